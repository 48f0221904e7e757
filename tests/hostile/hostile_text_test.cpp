// Hostile text in every field of the bank (see HostileBank.h), met by the program's main paths as
// a user drives them, each path once over every value: the study window opened on a chapter of
// each name, the card shown, walked and judged, the search box, saving and loading a session,
// Resume Test, the contents window's statistics, last session and chapter panel, Update, printing,
// review, and the terminology library's search and editing. After every path: no message but the
// program's own (none carries a database's words or a failure's cause), nothing played or loaded
// outside the video folder, the values no path writes stored exactly as before, and an undamaged
// bank.
#include "bank/ChapterKey.h"
#include "hostile/HostileBank.h"
#include "platform/Listbox.h"
#include "questionset/QuestionFiles.h"
#include "review/ReviewTest.h"
#include "support/ListRows.h"
#include "support/UserInput.h"
#include "terminology/frmTerms.h"
#include "terminology/frmVocab.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

using hostile::kHostileChapter;
using hostile::RawBank;
using hostile::Value;
using hostile::values;

int valueCount() {
    return int(values().size());
}

// The text without the blanks at either end, as the program stores what it writes.
QString withoutEndBlanks(QString text) {
    while (text.startsWith(' '))
        text.remove(0, 1);
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

// A value the program wrote back: as it was, or without the blanks at either end.
bool writtenBack(const QString& stored, const QString& was) {
    return stored == was || stored == withoutEndBlanks(was);
}

// A text value the card's fields show as stored: one line, no NUL.
bool plainLine(const Value& v) {
    return v.isText() && !v.text().contains(QRegularExpression("[\\r\\n\\x{0}]"));
}

class HostileText : public ReviewTest {
protected:
    void SetUp() override {
        ReviewTest::SetUp();
        hostile::fill(fx());
        RawBank raw(fx().databasePath());
        for (const char* table : {"Chapters", "Clone", "Recall", "Terms", "Vocab", "Settings1"})
            before_[table] = raw.snapshot(table);
        before_["QuestionTexts"] = questionTexts(raw);
    }

    // The windows close first, since closing may write; then the bank and the record are checked.
    void TearDown() override {
        fw::CloseAllWindows();
        RawBank raw(fx().databasePath());
        EXPECT_EQ(raw.rows("PRAGMA integrity_check"), QStringList{"ok"});
        for (const support::TestSeam::Message& message : seam->messages()) {
            SCOPED_TRACE(message.text.left(200).toStdString());
            EXPECT_EQ(message.detail, "") << "a failure was reported";
            EXPECT_FALSE(message.text.contains(
                QRegularExpression("sql|syntax|no such|unrecognized token|near \"|datatype|constraint",
                                   QRegularExpression::CaseInsensitiveOption)));
        }
        const QString videos = questionset::questionFolder(questionset::QuestionFileKind::Video) + "/";
        for (const auto* calls : {&seam->loaded(), &seam->played()})
            for (const support::TestSeam::MediaCall& call : *calls)
                EXPECT_TRUE(call.path.isEmpty() || call.path.startsWith(videos)) << call.path.toStdString();
        for (const QString& table : unwritten_)
            EXPECT_EQ(changedRows(before_[table],
                                  table == "QuestionTexts" ? questionTexts(raw) : raw.snapshot(table)),
                      QStringList{})
                << table.toStdString() << " changed";
        ReviewTest::TearDown();
    }

    // The tables the path must leave exactly as they were ("QuestionTexts": Questions' texts).
    void expectUnwritten(const QStringList& tables) { unwritten_ = tables; }

    // The rows that differ, as "before -> after" with the changed columns only.
    static QStringList changedRows(const QStringList& before, const QStringList& after) {
        if (before.size() != after.size())
            return {QString("%1 rows became %2").arg(before.size()).arg(after.size())};
        QStringList changed;
        for (qsizetype row = 0; row < before.size(); ++row) {
            const QStringList was = before[row].split('|'), is = after[row].split('|');
            for (qsizetype column = 0; column < was.size(); ++column)
                if (was[column] != is.value(column))
                    changed << QString("row %1 column %2: %3 -> %4")
                                   .arg(row)
                                   .arg(column)
                                   .arg(was[column].left(80), is.value(column).left(80));
        }
        return changed;
    }

    static QStringList questionTexts(RawBank& raw) {
        QStringList except = hostile::kQuestionNumbers;
        except << "Mark";
        return raw.snapshot("Questions", except);
    }

    frmMain& openHostile() {
        frmMain& w = openStudy(kHostileChapter);
        EXPECT_EQ(w.txtCount->Text(), QString::number(valueCount()));
        return w;
    }

    QMap<QString, QStringList> before_;
    QStringList unwritten_;
};

const QStringList kReadOnly = {"QuestionTexts", "Chapters", "Terms", "Vocab"};

// Each value's chapter opens on its one question; the whole bank's key opens the whole bank.
TEST_F(HostileText, TheStudyWindowOpensOnAChapterOfEachName) {
    expectUnwritten(kReadOnly + QStringList{"Clone"});
    const int bank = fx().count("SELECT ID FROM Questions");
    for (int i = 0; i < valueCount(); ++i) {
        const Value& v = values()[size_t(i)];
        if (!v.isText()) continue; // no key a user can choose names them
        SCOPED_TRACE(v.name.toStdString());
        frmMain& w = openStudy(v.text());
        if (bank::isWholeBank(v.text()))
            EXPECT_EQ(w.txtCount->Text(), QString::number(bank));
        else if (!v.text().trimmed().isEmpty()) {
            EXPECT_EQ(w.txtCount->Text(), "1");
            EXPECT_EQ(w.txtQuestion->Text(), QString("In chapter %1").arg(i));
        }
        w.Close();
    }
}

// Every question is shown and judged once, right (A) and wrong (B) in turn, which writes the card
// back; the walk goes back and forth.
TEST_F(HostileText, TheCardShowsWalksAndJudgesEveryQuestion) {
    expectUnwritten(kReadOnly + QStringList{"Clone"});
    frmMain& w = openHostile();
    QStringList shown;
    for (int i = 0; i < valueCount(); ++i) {
        shown << w.txtQuestion->Text();
        support::click(i % 2 ? w.optB : w.optA);
        support::click(w.cmdNext);
    }
    EXPECT_EQ(w.txtCorrect->Text(), QString::number((valueCount() + 1) / 2));
    EXPECT_EQ(w.txtIncorrect->Text(), QString::number(valueCount() / 2));
    for (const Value& v : values())
        if (plainLine(v)) {
            EXPECT_TRUE(shown.contains(v.text())) << v.name.toStdString();
        }
    support::click(w.cmdLast);
    support::click(w.cmdPrevious);
    support::click(w.cmdFirst);
    EXPECT_EQ(w.txtSet->Text(), "1");
}

// A search for each value finds at least the question that holds it.
TEST_F(HostileText, TheSearchBoxTakesEveryValue) {
    expectUnwritten(kReadOnly + QStringList{"Clone"});
    frmMain& w = openHostile();
    for (const Value& v : values()) {
        if (!v.isText()) continue;
        SCOPED_TRACE(v.name.toStdString());
        support::click(w.cmdSearch);
        w.txtInput->SetText(v.text());
        support::typeKey(w.txtInput, Qt::Key_Return, "\r");
        support::runEventLoop();
        if (!v.text().contains(QChar(0))) {
            EXPECT_GE(w.txtCount->Text().toInt(), 1);
        }
        if (v.text().size() > 50000) { // longer than any pattern SQLite takes
            EXPECT_EQ(w.txtCount->Text(), "1");
            EXPECT_EQ(w.txtQuestion->Text(), v.text());
        }
    }
}

// The saved copy holds every text it copies of its question, without blanks at either end; the saved session
// and every hostile one load.
TEST_F(HostileText, ASessionIsSavedExactlyAndEverySessionLoads) {
    expectUnwritten(kReadOnly);
    const int firstNew = fx().value("SELECT MAX(ID) + 1 FROM Clone").toInt();
    frmMain& w = openHostile();
    support::click(w.cmdClone);
    ASSERT_EQ(fx().count("SELECT ID FROM Clone WHERE ID >= ?", {firstNew}), valueCount());
    RawBank raw(fx().databasePath());
    for (int i = 0; i < valueCount(); ++i) {
        const Value& v = values()[size_t(i)];
        SCOPED_TRACE(v.name.toStdString());
        for (const char* column : {"Question", "A", "B", "C", "D", "Memo", "Picture", "Video", "Teach"}) {
            const QStringList saved = raw.rows(QString("SELECT %1 FROM Clone WHERE ID >= %2 AND Call = '%3'")
                                                   .arg(column)
                                                   .arg(firstNew)
                                                   .arg(i + 1));
            ASSERT_EQ(saved.size(), 1) << column;
            if (v.isText()) {
                EXPECT_EQ(saved[0], withoutEndBlanks(v.text())) << column;
            }
        }
    }
    bool number = false;
    const QString bookmark = fx().value("SELECT Bookmark FROM Clone WHERE ID = ?", {firstNew});
    EXPECT_GT(bookmark.toLongLong(&number), 0);
    EXPECT_TRUE(number) << bookmark.toStdString();

    support::click(w.cmdRecall);
    const int sessions = w.List2->ListCount();
    ASSERT_GT(sessions, 1);
    for (int row = 0; row < sessions; ++row) {
        SCOPED_TRACE(row);
        if (row > 0) support::click(w.cmdRecall);
        w.List2->SetListIndex(row);
        const bool saved = w.List2->Cell(row, 0) == bookmark;
        support::click(w.cmdLoad);
        if (saved) {
            EXPECT_EQ(w.txtCount->Text(), QString::number(valueCount()));
        }
        for (int i = 0; i < 3; ++i)
            support::click(w.cmdNext);
    }
}

// The last session and the best score read from each value, and Resume Test over it.
TEST_F(HostileText, TheContentsWindowAndResumeTestReadEveryValue) {
    expectUnwritten(kReadOnly);
    for (const Value& v : values()) {
        SCOPED_TRACE(v.name.toStdString());
        hostile::setSettings(fx(), v);
        frmContents& w = contents();
        EXPECT_FALSE(w.staScores2->Text().isEmpty());
        support::click(w.cmdReLoad);
        fw::CloseAllWindows();
    }
}

// The statistics of every chapter, and each value's chapter renamed through the chapter panel.
TEST_F(HostileText, TheChapterPanelShowsAndRenamesEveryChapter) {
    expectUnwritten({"Terms", "Vocab"});
    frmContents& w = contents();
    for (int row = 0; row < w.List1->ListCount(); ++row) {
        w.List1->SetListIndex(row);
        EXPECT_FALSE(w.staCount->Text().isEmpty()) << row;
    }
    for (int i = 0; i < valueCount(); ++i) {
        const Value& v = values()[size_t(i)];
        if (!v.isText() || v.text().trimmed().isEmpty() || bank::isWholeBank(v.text())) continue;
        SCOPED_TRACE(v.name.toStdString());
        const int row = int(support::rowsOf(w.List1).indexOf(v.text()));
        ASSERT_GE(row, 0);
        w.List1->SetListIndex(row);
        support::click(w.cmdInput);
        const QString renamed = QString("Renamed %1").arg(i);
        support::typeText(w.txtRename, renamed);
        support::click(w.cmdRename);
        EXPECT_EQ(fx().column("SELECT Question FROM Questions WHERE Chapter = ?", {renamed}),
                  QStringList{QString("In chapter %1").arg(i)});
        EXPECT_EQ(fx().count("SELECT ID FROM Chapters WHERE Chapter = ?", {renamed}), 1);
    }
}

// Update of every question writes its texts back as they were, but for the blanks at either end.
TEST_F(HostileText, UpdateWritesEveryTextBackUnchanged) {
    expectUnwritten({"Chapters", "Terms", "Vocab", "Clone"});
    frmMain& w = openHostile();
    ASSERT_TRUE(w.ChooseMenuItem("QuestionsUnlockQuestions"));
    for (int i = 0; i < valueCount(); ++i) {
        support::click(w.cmdSave2);
        if (i + 1 < valueCount()) support::click(w.cmdNext);
    }
    RawBank raw(fx().databasePath());
    for (int i = 0; i < valueCount(); ++i) {
        const Value& v = values()[size_t(i)];
        if (!v.isText()) continue;
        SCOPED_TRACE(v.name.toStdString());
        for (const QString& column : hostile::kQuestionTexts) {
            const QStringList stored =
                raw.rows(QString("SELECT %1 FROM Questions WHERE Chapter = '%2' AND Call = '%3'")
                             .arg(column)
                             .arg(kHostileChapter)
                             .arg(i + 1));
            ASSERT_EQ(stored.size(), 1);
            EXPECT_TRUE(writtenBack(stored[0], v.text())) << column.toStdString();
        }
    }
    EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("|").left(500).toStdString();
}

// Every print-out of the printing centre over the chapter, each one a PDF.
TEST_F(HostileText, EveryPrintOutIsPrinted) {
    expectUnwritten(kReadOnly + QStringList{"Clone"});
    frmBuild& centre = openCentre(openHostile());
    const std::initializer_list<fw::PushButton* frmBuild::*> prints = {
        &frmBuild::cmdBuild,     &frmBuild::PushButton1,    &frmBuild::cmdPrintPictures,
        &frmBuild::cmdAnswers,   &frmBuild::cmdAnswerSheet, &frmBuild::cmdCorrection,
        &frmBuild::cmCustomTest, &frmBuild::cmdGlossary,    &frmBuild::cmdFlash1,
        &frmBuild::cmdFlash2};
    support::click(centre.optNotesAnswers);
    for (fw::PushButton* frmBuild::*print : prints) {
        SCOPED_TRACE(((centre.*print)->objectName()).toStdString());
        const size_t jobs = seam->printJobs().size();
        support::click(centre.*print);
        ASSERT_EQ(seam->printJobs().size(), jobs + 1);
    }
    centre.Close();
    for (const support::TestSeam::PrintJob& job : seam->printJobs())
        EXPECT_GT(QFileInfo(job.pdfPath).size(), 0) << job.pdfPath.toStdString();
}

// The review text of the chapter, numbered and not, with all answers, read aloud and printed.
TEST_F(HostileText, ReviewShowsReadsAndPrintsTheChapter) {
    expectUnwritten(kReadOnly + QStringList{"Clone"});
    frmRead& review = openReview(openHostile());
    EXPECT_FALSE(review.txtRead->Text().isEmpty());
    for (fw::PushButton* push : {review.cmdNo, review.cmdYes, review.PushButton1, review.cmdRead})
        support::click(push);
    seam->finishAllSpeech();
    support::click(review.cmdPrint);
    EXPECT_EQ(seam->printJobs().size(), 1u);
}

// A search for each term, and Update of every term writes it back as it was but for the blanks at
// either end; the vocabulary editor lists every word.
TEST_F(HostileText, TheTerminologyLibrarySearchesAndUpdatesEveryTerm) {
    expectUnwritten({"QuestionTexts", "Chapters", "Clone", "Vocab"});
    frmTerms& w = fw::Instance<frmTerms>();
    EXPECT_EQ(w.txtCount->Text(), QString::number(valueCount()));
    for (const Value& v : values()) {
        if (!v.isText()) continue;
        SCOPED_TRACE(v.name.toStdString());
        w.txtSearch->SetText(v.text());
        support::typeKey(w.txtSearch, Qt::Key_End);
    }
    support::click(w.cmdUnlock);
    for (int row = 0; row < w.List1->ListCount(); ++row) {
        SCOPED_TRACE(row);
        support::click(w.List1->viewport(), w.List1->visualItemRect(w.List1->topLevelItem(row)).center());
        support::click(w.cmdSave);
    }
    RawBank raw(fx().databasePath());
    for (int i = 0; i < valueCount(); ++i) {
        const Value& v = values()[size_t(i)];
        if (!v.isText()) continue;
        SCOPED_TRACE(v.name.toStdString());
        for (const char* column : {"terms", "def"}) {
            const QStringList stored =
                raw.rows(QString("SELECT %1 FROM Terms WHERE ID = %2").arg(column).arg(1000 + i));
            ASSERT_EQ(stored.size(), 1);
            EXPECT_TRUE(writtenBack(stored[0], v.text())) << column;
        }
    }
    support::click(w.cmdCreate);
    frmVocab* vocab = fw::Existing<frmVocab>();
    ASSERT_NE(vocab, nullptr);
    EXPECT_EQ(vocab->List2->ListCount(), valueCount());
}

} // namespace
