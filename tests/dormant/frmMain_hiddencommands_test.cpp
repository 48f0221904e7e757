// The study window's hidden Input, Update and Review buttons, pushed, and the finders of tagged
// questions: each as its live counterpart, with the position and the Mark cursor on the question
// shown.
#include "contents/frmContents.h"
#include "questionset/frmInput.h"
#include "review/frmRead.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <QSet>

namespace {

class frmMainHiddenCommands : public support::BankWindowTest {
protected:
    frmMain& openOn(const QString& chapter) {
        fw::Instance<frmContents>().txtK->SetText(chapter);
        return fw::Instance<frmMain>();
    }
    void addQuestions(const QString& chapter, int count) {
        fx().addChapter(chapter);
        for (int i = 0; i < count; ++i)
            fx().addQuestion({{"Chapter", chapter}});
    }
    // The questions of the set, in order, read through the cursor.
    static QStringList setQuestions(frmMain& w) {
        QStringList out;
        w.questionSet.forEachRow(
            [&](const questionset::CurrentRow& row) {
                out << row.Field("Question").StringValue();
                return true;
            },
            w.questionSet.position());
        return out;
    }
};

// Ten distinct questions of the chapter (of the whole bank for "All") are on screen at position
// 1 while the size box asks, in mode "1", for the test's size.
TEST_F(frmMainHiddenCommands, InputDrawsTenQuestionsAndAsksForTheSize) {
    addQuestions("Pumps", 25);
    addQuestions("Ladders", 5);
    for (const char* key : {"Pumps", "All"}) {
        SCOPED_TRACE(key);
        frmMain& w = openOn(key);
        support::click(w.cmdNext);
        w.cmdInput->Push();
        const QStringList drawn = setQuestions(w);
        EXPECT_EQ(QSet<QString>(drawn.begin(), drawn.end()).size(), 10);
        if (QString(key) == "Pumps") {
            for (const QString& question : drawn)
                EXPECT_EQ(fx().value("SELECT Chapter FROM Questions WHERE Question = ?", {question}),
                          "Pumps");
        }
        EXPECT_EQ(w.txtK->Text(), key);
        EXPECT_EQ(w.txtSet->Text(), "1");
        EXPECT_EQ(w.txtKey->Text(), "1");
        EXPECT_EQ(w.txtQuestion->Text(), drawn.first());
        frmInput* box = fw::Existing<frmInput>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->Visible());
        EXPECT_EQ(box->lblTitle->Text(), "How Many Questions Would Like For This Test?");
        EXPECT_EQ(box->txtTrace->Text(), "1");
        fw::CloseAllWindows();
    }
}

// "All" draws from the whole bank, not from a chapter named "ALL": a bank of fewer than ten gives
// every question of every chapter.
TEST_F(frmMainHiddenCommands, InputOnTheWholeBankDrawsFromEveryChapter) {
    addQuestions("Pumps", 4);
    addQuestions("Ladders", 3);
    frmMain& w = openOn("All");
    w.cmdInput->Push();
    QStringList drawn = setQuestions(w);
    drawn.sort();
    EXPECT_EQ(drawn, fx().column("SELECT Question FROM Questions ORDER BY Question"));
}

// The stored columns are trimmed, Remember among them; the teaching text, level and picture stay as
// stored; the row is found again by its ID (a number typed as 07 is not found as 7), also on "All".
TEST_F(frmMainHiddenCommands, UpdateStoresTheQuestionAndFindsItAgain) {
    fx().addChapter("Pumps");
    for (const char* key : {"Pumps", "All"}) {
        SCOPED_TRACE(key);
        fx().exec("DELETE FROM Questions");
        fx().addQuestion({{"Chapter", "Pumps"}});
        const qint64 id = fx().addQuestion({{"Chapter", "Pumps"}, {"Teach", "kept"}, {"FF", "2"}});
        fx().addQuestion({{"Chapter", "Pumps"}});
        frmMain& w = openOn(key);
        support::click(w.cmdNext);
        w.txtQuestion->SetText("  Which pump?  ");
        w.txtA->SetText(" Centrifugal ");
        w.txtQNUM->SetText("07");
        w.txtRemember->SetText(" ");
        w.txtTeach->SetText("changed");
        w.txtLevel->SetText("1");
        w.cmdUpdate->Push();
        const fw::RecordSet row = fx().select("SELECT * FROM Questions WHERE ID = ?", {id});
        EXPECT_EQ(QStringList({row.Field("Question").StringValue(), row.Field("A").StringValue(),
                               row.Field("QNUM").StringValue(), row.Field("Remember").StringValue(),
                               row.Field("Teach").StringValue(), row.Field("FF").StringValue()}),
                  QStringList({"Which pump?", "Centrifugal", "07", "", "kept", "2"}));
        EXPECT_EQ(w.lblB->Text(), "7");
        EXPECT_EQ(w.txtQuestion->Text(), "Which pump?");
        EXPECT_EQ(w.txtSet->Text(), "2");
        EXPECT_EQ(w.txtKey->Text(), "2");
        EXPECT_EQ(w.questionSet.count(), 3);
        EXPECT_TRUE(w.cmdSave2->Visible());
        EXPECT_FALSE(w.cmdSave2->Enabled());
        EXPECT_TRUE(w.cmdNext->Visible());
        EXPECT_TRUE(w.cmdNew->Enabled());
        fw::CloseAllWindows();
    }
}

// A saved session's rows are copies: the update is refused with a message and nothing is written.
TEST_F(frmMainHiddenCommands, UpdateRefusesASavedSessionRow) {
    addQuestions("Pumps", 2);
    fx().exec("INSERT INTO Clone (Bookmark, Question, Call, QNUM, Chapter, Answer, Right, Wrong, Score, "
              "MarkLast, Date, Time) VALUES ('3', 'Saved', '1', '1', 'Pumps', 'A', '1', '0', '100', '1', "
              "'Friday, May 1, 2026', '8:00:00 AM')");
    frmMain& w = openOn("Pumps");
    support::click(w.cmdRecall);
    w.List2->SetListIndex(0);
    support::click(w.cmdLoad);
    ASSERT_EQ(w.txtQuestion->Text(), "Saved");
    const QByteArray before = fx().databaseBytes();
    w.txtQuestion->SetText("Changed");
    const size_t shown = seam->messages().size();
    w.cmdUpdate->Push();
    ASSERT_EQ(seam->messages().size(), shown + 1);
    EXPECT_EQ(seam->messages().back().text,
              "A question of a saved session can not be updated.  Please open its chapter to edit it.");
    EXPECT_EQ(fx().databaseBytes(), before);
}

// The bank refuses the write: the user is told, and no re-find or button change claims success.
TEST_F(frmMainHiddenCommands, UpdateReportsAWriteTheBankRefuses) {
    addQuestions("Pumps", 3);
    fx().exec("CREATE TRIGGER refuse_update BEFORE UPDATE ON Questions BEGIN SELECT RAISE(ABORT, 'no'); END");
    frmMain& w = openOn("Pumps");
    support::click(w.cmdNext);
    w.cmdSave2->SetEnabled(true);
    w.txtQuestion->SetText("Changed");
    w.cmdUpdate->Push();
    EXPECT_EQ(seam->messageTexts(), QStringList{"The question could not be updated."});
    EXPECT_EQ(fx().value("SELECT Question FROM Questions WHERE ID = 2"), "Question 2");
    EXPECT_EQ(w.txtQuestion->Text(), "Changed");
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_TRUE(w.cmdSave2->Enabled());
}

TEST_F(frmMainHiddenCommands, ReviewRefusesTheWholeBankAndOtherwiseOpensTheReviewWindow) {
    addQuestions("Pumps", 2);
    frmMain& w = openOn("Pumps");
    for (const char* key : {"All", "ALL", "aLL"}) {
        w.txtK->SetText(key);
        w.cmdReview->Push();
        EXPECT_EQ(seam->messages().back().text, "Cannot Use Review Mode When Selecting All Chapters. Select "
                                                "a single chapter to use this feature");
        EXPECT_EQ(fw::Existing<frmRead>(), nullptr);
    }
    w.txtK->SetText("Pumps");
    w.cmdReview->Push();
    EXPECT_NE(fw::Existing<frmRead>(), nullptr);
}

// The invisible default button is never what Return pushes.
TEST_F(frmMainHiddenCommands, ReturnNeverPushesTheInvisibleReviewButton) {
    addQuestions("Pumps", 2);
    frmMain& w = openOn("Pumps");
    ASSERT_TRUE(w.cmdReview->Default());
    ASSERT_NE(w.DefaultButton(), w.cmdReview);
    support::typeKey(&w, Qt::Key_Return, "\r");
    EXPECT_EQ(fw::Existing<frmRead>(), nullptr);
    w.txtK->SetText("All");
    support::typeKey(&w, Qt::Key_Return, "\r");
    EXPECT_FALSE(seam->messageTexts().contains(
        "Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use this feature"));
}

// Tagged questions of every chapter, a tag inside a longer note and in small letters included,
// empty notes never; the key still names the chapter, and a second find gives the same set.
TEST_F(frmMainHiddenCommands, FindersFindTheTaggedQuestionsOfTheWholeBank) {
    fx().addChapter("Pumps");
    fx().addChapter("Ladders");
    const struct {
        const char* chapter;
        const char* memo; // "" stores NULL
    } rows[] = {
        {"Pumps", "NTQ"},
        {"Ladders", "Added: ntq in this release"},
        {"Pumps", ""},
        {"Ladders", "CodeRQ 2024"},
        {"Pumps", "scenario SCQ"},
        {"Pumps", "NTQ and SCQ"},
        {"Ladders", "plain"},
    };
    for (const auto& r : rows)
        fx().addQuestion({{"Chapter", r.chapter}, {"Memo", *r.memo ? QVariant(r.memo) : QVariant()}});
    const struct {
        void (frmMain::*find)();
        QStringList found;
    } finders[] = {
        {&frmMain::FindNew, {"Question 1", "Question 2", "Question 6"}},
        {&frmMain::FindChange, {"Question 4"}},
        {&frmMain::FindScene, {"Question 5", "Question 6"}},
    };
    frmMain& w = openOn("Pumps");
    support::click(w.cmdNext);
    for (const auto& f : finders) {
        SCOPED_TRACE(f.found.join(",").toStdString());
        for (int twice = 0; twice < 2; ++twice) {
            (w.*f.find)();
            EXPECT_EQ(setQuestions(w), f.found);
            EXPECT_EQ(w.txtQuestion->Text(), f.found.first());
            EXPECT_EQ(w.txtSet->Text(), "1");
            EXPECT_EQ(w.txtKey->Text(), "1");
            EXPECT_EQ(w.txtCount->Text(), QString::number(f.found.size()));
            EXPECT_EQ(w.txtK->Text(), "Pumps");
            support::click(w.cmdNext);
        }
    }
}

// Nothing tagged: the empty set is shown, with nothing read past it.
TEST_F(frmMainHiddenCommands, FinderWithNothingFoundShowsTheEmptySet) {
    addQuestions("Pumps", 3);
    frmMain& w = openOn("Pumps");
    support::click(w.cmdNext);
    w.FindScene();
    EXPECT_EQ(w.questionSet.count(), 0);
    EXPECT_EQ(w.txtQuestion->Text(), "");
    EXPECT_EQ(w.txtCount->Text(), "0");
    EXPECT_EQ(w.txtSet->Text(), "1");
    support::click(w.cmdNext);
    support::click(w.cmdLast);
    EXPECT_EQ(w.txtQuestion->Text(), "");
}

} // namespace
