// New, Save, Update and Update Database in the study window: the numbers New proposes, what Save
// and Update store as another connection reads it, their refusals, the row shown afterwards and a
// write the bank refuses.
#include "contents/frmContents.h"
#include "platform/Menu.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <algorithm>

namespace {

const QString kNoLetter = "Please enter a letter answer in the answer box.";
const QString kBadLevel = "You must enter a level of either 1 or 2.";

class frmMainNewSave : public support::BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().exec("UPDATE Settings1 SET state = ''");
        fx().addChapter("Pumps");
    }
    frmMain& openUnlocked(const QString& key = "Pumps") {
        fw::Instance<frmContents>().txtK->SetText(key);
        frmMain& w = fw::Instance<frmMain>();
        EXPECT_TRUE(w.ChooseMenuItem("QuestionsUnlockQuestions"));
        return w;
    }
    // The study window opened on Pumps with saved session 1 loaded, then unlocked.
    frmMain& openSavedSessionUnlocked() {
        fw::Instance<frmContents>().txtK->SetText("Pumps");
        frmMain& w = fw::Instance<frmMain>();
        support::click(w.cmdRecall);
        w.List2->SetListIndex(0);
        seam->answerMsgBox(fw::MsgYes);
        support::click(w.cmdLoad);
        EXPECT_TRUE(w.ChooseMenuItem("QuestionsUnlockQuestions"));
        return w;
    }
    // A search for "flow" under the key Pumps finds one question of Pumps and two of Hose; the card
    // stands on the second hit, "Hose flow".
    frmMain& searchOverTwoChapters() {
        fx().addChapter("Hose");
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Pump flow"}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "Hose flow"}, {"Picture", "hose.png"}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "Hose flow again"}});
        frmMain& w = openUnlocked();
        support::click(w.cmdSearch);
        support::typeText(w.txtInput, "flow");
        support::typeKey(w.txtInput, Qt::Key_Return, "\r");
        support::runEventLoop();
        support::click(w.cmdNext);
        return w;
    }
    // Every row of the bank, every column the editing touches, to show what changed.
    QStringList rows() {
        return fx().column("SELECT ID || '|' || IFNULL(Question,'') || '|' || IFNULL(Answer,'') || '|' || "
                           "IFNULL(QNUM,'') || '|' || IFNULL(Call,'') || '|' || IFNULL(A,'') || '|' || "
                           "IFNULL(Memo,'') || '|' || IFNULL(FF,'') FROM Questions ORDER BY ID");
    }
};

// Twelve questions of Pumps among 300: three of them level 1, the others level 2; one number of
// the chapter stored as "07" and one Call out of order, so that neither a count nor text order
// gives the next number.
TEST_F(frmMainNewSave, NewProposesTheNextNumbersOfTheBankAlsoOverADrill) {
    for (int call = 1; call <= 300; ++call) {
        const int pumps = call % 25 == 0 ? call / 25 : 0; // calls 25, 50, ... 300 are Pumps 1 to 12
        if (pumps)
            fx().addQuestion({{"Chapter", "Pumps"},
                              {"QNUM", pumps == 7 ? "07" : QString::number(pumps)},
                              {"Call", QString::number(call)},
                              {"FF", pumps <= 3 ? "1" : "2"}});
        else
            fx().addQuestion({{"Chapter", "Hose"}, {"Call", QString::number(call)}});
    }
    for (bool drill : {false, true}) {
        SCOPED_TRACE(drill ? "a drill on screen" : "the chapter on screen");
        frmMain& w = openUnlocked();
        if (drill) {
            ASSERT_TRUE(w.ChooseMenuItem("QuestionsDisplayLevel1QuestionsOnly"));
            ASSERT_EQ(w.txtCount->Text(), "3");
        }
        support::click(w.cmdNew);
        EXPECT_EQ(w.txtQNUM->Text(), "13");
        EXPECT_EQ(w.txtCall->Text(), "301");
        EXPECT_EQ(w.txtLevel->Text(), "2");
        EXPECT_EQ(w.txtRemember->Text(), "R");
        w.Close();
        support::runEventLoop();
    }
}

TEST_F(frmMainNewSave, SaveStoresTheTypedFieldsTrimmedAndShowsTheWholeChapterOnTheNewRow) {
    fx().addQuestion({{"Chapter", "Pumps"}, {"FF", "1"}});
    fx().addQuestion({{"Chapter", "Pumps"}, {"FF", "2"}});
    fx().addQuestion({{"Chapter", "Hose"}});
    frmMain& w = openUnlocked();
    ASSERT_TRUE(w.ChooseMenuItem("QuestionsDisplayLevel1QuestionsOnly"));
    // The drill leaves the window unlocked.
    ASSERT_EQ(w.lblState->Text(), "Unlocked");
    w.txtNotes->SetReadOnly(false);
    support::click(w.cmdNew);
    const QString big(100000, QChar(u'\u05D0'));
    const struct {
        fw::Control* field;
        QString typed;
    } typing[] = {{w.txtQuestion, " It's 100% \"_\" e\u0301 \U0001F525 "},
                  {w.txtA, "  one"},
                  {w.txtB, big},
                  {w.txtC, "three  "},
                  {w.txtD, "four"},
                  {w.txtAnswer, "b"}}; // the answer field takes one character
    for (const auto& t : typing) {
        // A long text, and one with a character beyond a single key's (the emoji), is pasted.
        const bool pasted = t.typed.size() > 100 || std::any_of(t.typed.begin(), t.typed.end(),
                                                                [](QChar c) { return c.isSurrogate(); });
        if (pasted)
            static_cast<fw::MagicSpellerTA*>(t.field)->insertPlainText(t.typed);
        else
            support::typeText(t.field->widget(), t.typed);
    }
    support::click(w.cmdSave);

    EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
    const fw::RecordSet row = fx().select("SELECT * FROM Questions WHERE ID = 4");
    EXPECT_EQ(row.Field("Question").StringValue(), "It's 100% \"_\" e\u0301 \U0001F525");
    EXPECT_EQ(row.Field("A").StringValue(), "one");
    EXPECT_EQ(row.Field("B").StringValue(), big);
    EXPECT_EQ(row.Field("C").StringValue(), "three");
    EXPECT_EQ(row.Field("D").StringValue(), "four");
    EXPECT_EQ(row.Field("Answer").StringValue(), "b");
    EXPECT_EQ(row.Field("QNUM").StringValue(), "3");
    EXPECT_EQ(row.Field("Call").StringValue(), "4");
    EXPECT_EQ(row.Field("Chapter").StringValue(), "Pumps");
    EXPECT_EQ(row.Field("FF").StringValue(), "2");
    EXPECT_EQ(row.Field("Remember").StringValue(), "R");
    EXPECT_EQ(row.Field("Picture").StringValue(), "");
    // The whole chapter, standing on the new question, the Mark cursor with it.
    EXPECT_EQ(w.txtCount->Text(), "3");
    EXPECT_EQ(w.txtSet->Text(), "3");
    EXPECT_EQ(w.txtKey->Text(), "3");
    EXPECT_EQ(w.txtQuestion->Text(), row.Field("Question").StringValue());
    EXPECT_EQ(w.txtSqlCall->Text(), "4");
    EXPECT_FALSE(w.AddMode);
}

TEST_F(frmMainNewSave, SaveRefusesAnAnswerThatIsNoLetterAndALevelOtherThanOneOrTwo) {
    fx().addQuestion({{"Chapter", "Pumps"}});
    const struct {
        QString answer, level, message;
    } cases[] = {
        {"", "2", kNoLetter},    {"   ", "2", kNoLetter}, {"E", "2", kNoLetter},
        {"C", "1.5", kBadLevel}, {"C", "7", kBadLevel},
    };
    const QStringList before = rows();
    for (const auto& c : cases) {
        SCOPED_TRACE((c.answer + " / " + c.level).toStdString());
        const qsizetype seen = seam->messageTexts().size();
        frmMain& w = openUnlocked();
        support::click(w.cmdNew);
        support::typeText(w.txtQuestion, "Q");
        w.txtAnswer->SetText(c.answer);
        w.txtLevel->SetText(c.level);
        support::click(w.cmdSave);
        EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{c.message});
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(w.lblState->Text(), "New");
        EXPECT_TRUE(w.cmdSave->Enabled());
        EXPECT_EQ(w.txtQuestion->Text(), "Q");
        w.Close();
        support::runEventLoop();
    }
}

// Two questions of the chapter share QNUM 1: the second one updated is the one shown afterwards.
TEST_F(frmMainNewSave, UpdateWritesTheDisplayedRowOnlyAndShowsItAgain) {
    fx().addQuestion({{"Chapter", "Pumps"}, {"QNUM", "1"}, {"Question", "first"}});
    fx().addQuestion({{"Chapter", "Pumps"}, {"QNUM", "1"}, {"Question", "second"}, {"X", "X"}});
    fx().addQuestion({{"Chapter", "Pumps"}, {"QNUM", "3"}, {"Question", "third"}});
    frmMain& w = openUnlocked();
    support::click(w.cmdNext);
    QStringList expected = rows();
    support::typeText(w.txtA, " new ");
    const QString typedA = w.txtA->Text();
    support::click(w.cmdSave2);

    EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
    expected[1] = QString("2|second|A|1|2|%1||1").arg(typedA.trimmed());
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(fx().value("SELECT X FROM Questions WHERE ID = 2"), "X");
    EXPECT_EQ(w.txtQuestion->Text(), "second");
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_EQ(w.txtKey->Text(), "2");
    EXPECT_EQ(w.lblB->Text(), "1");
}

TEST_F(frmMainNewSave, UpdateInTheNewStateWritesNothing) {
    fx().addQuestion({{"Chapter", "Pumps"}});
    frmMain& w = openUnlocked();
    support::click(w.cmdNew);
    support::typeText(w.txtQuestion, "half");
    const QByteArray before = fx().databaseBytes();
    w.cmdSave2->Push(); // as the panel's buttons can
    EXPECT_EQ(seam->messages().size(), 1u);
    EXPECT_EQ(fx().databaseBytes(), before);
    EXPECT_EQ(w.lblState->Text(), "New");
    EXPECT_EQ(w.txtQuestion->Text(), "half");
}

// A loaded saved session shows copies of its questions: neither Update nor the authoring panel's
// Answer, which updates first, writes into the copy or the chapter's question.
TEST_F(frmMainNewSave, UpdateIsRefusedOnALoadedSavedSessionsQuestion) {
    const QString refused =
        "A question of a saved session can not be updated.  Please open its chapter to edit it.";
    fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Q1"}});
    fx().exec("INSERT INTO Clone (Bookmark, Question, Call, QNUM, Chapter, Answer, A, B, C, D, Right, Wrong, "
              "Score, MarkLast) VALUES ('1', 'Q1', '1', '1', 'Pumps', 'A', 'a', 'b', 'c', 'd', '0', '0', "
              "'0', '1')");
    const std::pair<const char*, fw::PushButton * frmMain::*> pushes[] = {{"Update", &frmMain::cmdSave2},
                                                                          {"Answer", &frmMain::cmdAnswer}};
    for (const auto& [name, button] : pushes) {
        SCOPED_TRACE(name);
        frmMain& w = openSavedSessionUnlocked();
        ASSERT_EQ(w.txtA->Text(), "a"); // the session's copy
        support::typeText(w.txtA, "x");
        const QString typed = w.txtA->Text();
        const QByteArray before = fx().databaseBytes();
        const qsizetype seen = seam->messageTexts().size();
        (w.*button)->Push();
        EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{refused});
        EXPECT_EQ(fx().databaseBytes(), before);
        EXPECT_EQ(w.txtA->Text(), typed);
        EXPECT_EQ(w.txtCount1->Text(), "0");
        w.Close();
        support::runEventLoop();
    }
}

TEST_F(frmMainNewSave, UpdateDatabaseEndsOnTheChaptersLastQuestion) {
    for (int i = 0; i < 4; ++i)
        fx().addQuestion({{"Chapter", "Pumps"}});
    frmMain& w = openUnlocked();
    support::click(w.cmdNext);
    support::typeText(w.txtD, "d");
    const QString typedD = w.txtD->Text();
    ASSERT_NE(typedD, "Choice D");
    w.cmdUpdateDatabase->Push();
    EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
    EXPECT_EQ(fx().value("SELECT D FROM Questions WHERE ID = 2"), typedD);
    EXPECT_EQ(w.txtSet->Text(), "4");
    EXPECT_EQ(w.txtQuestion->Text(), "Question 4");
}

// The bank refuses the write: the user is told, and the window stays as before the attempt.
TEST_F(frmMainNewSave, AWriteTheBankRefusesIsReportedAndNothingClaimsSuccess) {
    fx().addQuestion({{"Chapter", "Pumps"}});
    fx().exec("CREATE TRIGGER refuse_update BEFORE UPDATE ON Questions BEGIN SELECT RAISE(ABORT, 'no'); END");
    fx().exec("CREATE TRIGGER refuse_insert BEFORE INSERT ON Questions BEGIN SELECT RAISE(ABORT, 'no'); END");
    frmMain& w = openUnlocked();
    support::typeText(w.txtA, "x");
    support::click(w.cmdSave2);
    EXPECT_EQ(seam->messageTexts(), QStringList{"The question could not be updated."});
    EXPECT_TRUE(w.cmdSave2->Visible());
    EXPECT_TRUE(w.cmdSave2->Enabled());
    EXPECT_FALSE(w.cmdExit->Enabled());

    w.ChooseMenuItem("QuestionsLockQuestions");
    w.ChooseMenuItem("QuestionsUnlockQuestions");
    support::click(w.cmdNew);
    support::typeText(w.txtAnswer, "A");
    support::click(w.cmdSave);
    EXPECT_EQ(seam->messageTexts().mid(1), QStringList{"The new question could not be saved."});
    EXPECT_EQ(w.lblState->Text(), "New");
    EXPECT_TRUE(w.cmdSave->Enabled());
    EXPECT_EQ(fx().count("SELECT ID FROM Questions"), 1);
}

// A search hit of another chapter than the key's: Update stores it and leaves it on the card, in
// the search's set, at its place there.
TEST_F(frmMainNewSave, UpdateOfAQuestionOutsideTheKeysChapterKeepsItOnTheCardInTheSameSet) {
    frmMain& w = searchOverTwoChapters();
    ASSERT_EQ(w.txtQuestion->Text(), "Hose flow");
    support::typeText(w.txtQuestion->widget(), "!");
    support::click(w.cmdSave2);

    EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
    EXPECT_EQ(fx().column("SELECT Question FROM Questions ORDER BY ID"),
              (QStringList{"Pump flow", "!Hose flow", "Hose flow again"}));
    EXPECT_EQ(w.txtQuestion->Text(), "!Hose flow");
    EXPECT_EQ(w.txtChapter->Text(), "Hose");
    EXPECT_EQ(w.txtImage->Text(), "hose.png");
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_EQ(w.txtCount->Text(), "3");
    support::click(w.cmdNext);
    EXPECT_EQ(w.txtQuestion->Text(), "Hose flow again");
}

// A new question typed over a search hit of another chapter is stored in that chapter, which the
// key's chapter is not: it joins the set on screen at its end and stands on the card.
TEST_F(frmMainNewSave, SaveOfANewQuestionOutsideTheKeysChapterShowsItAtTheEndOfTheSet) {
    frmMain& w = searchOverTwoChapters();
    ASSERT_EQ(w.txtChapter->Text(), "Hose");
    support::click(w.cmdNew);
    support::typeText(w.txtQuestion->widget(), "Hose length");
    support::typeText(w.txtAnswer, "b");
    support::click(w.cmdSave);

    EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
    EXPECT_EQ(fx().column("SELECT Chapter || '|' || Question FROM Questions ORDER BY rowid"),
              (QStringList{"Pumps|Pump flow", "Hose|Hose flow", "Hose|Hose flow again", "Hose|Hose length"}));
    EXPECT_EQ(w.txtQuestion->Text(), "Hose length");
    EXPECT_EQ(w.txtSet->Text(), "4");
    EXPECT_EQ(w.txtCount->Text(), "4");
    support::click(w.cmdFirst);
    EXPECT_EQ(w.txtQuestion->Text(), "Pump flow");
}

// Over a loaded saved session, whose rows are copies in Clone with rowids of their own: a new
// question of another chapter than the key's is stored, and the session's rows stay on screen in
// their order at the same place, read again from Clone (a Questions row does not join them). A new
// question of the key's chapter shows that chapter whole on the new question.
TEST_F(frmMainNewSave, SaveOverASavedSessionKeepsItsRowsUnlessTheKeysChapterIsShown) {
    fx().addChapter("Hose");
    fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Bank P1"}});
    fx().addQuestion({{"Chapter", "Hose"}, {"Question", "Bank H1"}});
    fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Bank P2"}});
    const QString kSavedRows = "SELECT rowid || '|' || Question || '|' || Chapter || '|' || Call FROM Clone "
                               "ORDER BY rowid";
    const struct {
        const char* name;
        int position; // the session's question New is pressed over
        QStringList walked;
        QString shown;
        QString setAfter;
        QString storedChapter;
    } cases[] = {
        {"another chapter", 2, {"Saved S1", "Saved S2", "Saved S3"}, "Saved S2", "2", "Hose"},
        {"the key's chapter", 1, {"Bank P1", "Bank P2", "Typed"}, "Typed", "3", "Pumps"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fx().exec("DELETE FROM Questions WHERE ID > 3");
        fx().exec("DELETE FROM Clone");
        int call = 0;
        for (const char* chapter : {"Pumps", "Hose", "Pumps"}) {
            ++call;
            fx().exec(
                "INSERT INTO Clone (Bookmark, Question, Call, QNUM, Chapter, Answer, A, B, C, D, Right, "
                "Wrong, Score, MarkLast) VALUES ('1', ?, ?, '1', ?, 'A', 'a', 'b', 'c', 'd', '0', '0', "
                "'0', '1')",
                {QString("Saved S%1").arg(call), QString::number(call), chapter});
        }
        const QStringList saved = fx().column(kSavedRows);
        frmMain& w = openSavedSessionUnlocked();
        ASSERT_EQ(w.txtQuestion->Text(), "Saved S1");
        for (int i = 1; i < c.position; ++i)
            support::click(w.cmdNext);
        support::click(w.cmdNew);
        support::typeText(w.txtQuestion->widget(), "Typed");
        support::typeText(w.txtAnswer, "a");
        const qsizetype seen = seam->messageTexts().size();
        support::click(w.cmdSave);

        EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{});
        EXPECT_EQ(fx().value("SELECT Chapter FROM Questions WHERE Question = 'Typed'"), c.storedChapter);
        EXPECT_EQ(fx().column(kSavedRows), saved);
        EXPECT_EQ(w.txtQuestion->Text(), c.shown);
        EXPECT_EQ(w.txtSet->Text(), c.setAfter);
        EXPECT_EQ(w.txtCount->Text(), QString::number(c.walked.size()));
        QStringList walked;
        support::click(w.cmdFirst);
        for (qsizetype i = 0; i < c.walked.size(); ++i) {
            if (i > 0) support::click(w.cmdNext);
            walked << w.txtQuestion->Text();
        }
        EXPECT_EQ(walked, c.walked);
        fw::CloseAllWindows();
        support::runEventLoop();
    }
}

// A stored number that cannot grow: New says so and changes nothing on the card.
TEST_F(frmMainNewSave, NewRefusesNumbersThatCannotGrow) {
    for (const char* column : {"QNUM", "Call"}) {
        SCOPED_TRACE(column);
        fx().exec("DELETE FROM Questions");
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Full"}, {column, "9223372036854775807"}});
        frmMain& w = openUnlocked();
        const QByteArray bytes = fx().databaseBytes();
        support::click(w.cmdNew);
        EXPECT_EQ(seam->messageTexts().mid(seam->messageTexts().size() - 1),
                  QStringList{"The question can not be numbered: the chapter or the bank already holds the "
                              "largest question number there can be.  Please renumber the questions first."});
        EXPECT_EQ(w.lblState->Text(), "Unlocked");
        EXPECT_EQ(w.txtQuestion->Text(), "Full");
        EXPECT_FALSE(w.AddMode);
        EXPECT_EQ(fx().databaseBytes(), bytes);
        fw::CloseAllWindows();
        support::runEventLoop();
    }
}

// Another program adds a question with the numbers New proposed before Save: the numbers are read
// again as the question is stored, and the two questions differ; numbers typed over the proposed
// ones are stored as typed.
TEST_F(frmMainNewSave, SaveNumbersTheQuestionAfterOneAddedSinceNew) {
    const struct {
        const char* name;
        const char* typedQNUM; // nothing: as New proposed
        const char* stored;
    } cases[] = {{"as proposed", nullptr, "2|2,3|3"}, {"typed", "7", "2|2,7|3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fx().exec("DELETE FROM Questions");
        fx().addQuestion({{"Chapter", "Pumps"}, {"QNUM", "1"}, {"Call", "1"}});
        frmMain& w = openUnlocked();
        support::click(w.cmdNew);
        ASSERT_EQ(w.txtQNUM->Text() + "|" + w.txtCall->Text(), "2|2");
        fx().addQuestion({{"Chapter", "Pumps"}, {"QNUM", "2"}, {"Call", "2"}});
        support::typeText(w.txtQuestion->widget(), "Typed?");
        support::typeText(w.txtAnswer->widget(), "a");
        if (c.typedQNUM) w.txtQNUM->SetText(c.typedQNUM);
        support::click(w.cmdSave);
        EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
        EXPECT_EQ(fx().column("SELECT QNUM || '|' || Call FROM Questions WHERE ID > 1 ORDER BY ID").join(','),
                  c.stored);
        EXPECT_EQ(w.txtQuestion->Text(), "Typed?");
        fw::CloseAllWindows();
        support::runEventLoop();
    }
}

// A bank written elsewhere may hold two rows under one ID: Save shows the row it inserted, and
// Update then writes that row alone.
TEST_F(frmMainNewSave, SaveThenUpdateTouchOnlyTheNewRowWhereIDsRepeat) {
    fx().exec("CREATE TABLE Loose AS SELECT * FROM Questions"); // ID no longer the rowid
    fx().exec("DROP TABLE Questions");
    fx().exec("ALTER TABLE Loose RENAME TO Questions");
    for (const char* question : {"Twin 1", "Twin 2"})
        fx().exec("INSERT INTO Questions (ID, Chapter, Question, Answer, QNUM, Call, FF) "
                  "VALUES (9, 'Pumps', ?, 'A', '1', '1', '2')",
                  {question});
    frmMain& w = openUnlocked();
    support::click(w.cmdNew);
    support::typeText(w.txtQuestion->widget(), "New one");
    support::typeText(w.txtAnswer->widget(), "c");
    support::click(w.cmdSave);
    EXPECT_EQ(w.txtQuestion->Text(), "New one");
    EXPECT_EQ(w.txtSet->Text(), "3");
    support::typeText(w.txtQuestion->widget(), "!");
    support::click(w.cmdSave2);
    EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
    EXPECT_EQ(fx().column("SELECT IFNULL(ID, '') || '|' || Question FROM Questions ORDER BY rowid"),
              (QStringList{"9|Twin 1", "9|Twin 2", "|!New one"}));
    EXPECT_EQ(w.txtQuestion->Text(), "!New one");
}

} // namespace
