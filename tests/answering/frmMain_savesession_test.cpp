// "CL" and "R": saving the current set as a numbered session in the Clone table, and listing the
// saved sessions in the panel over the card.
#include "answering/SavedSessionTest.h"
#include "bank/BankConnection.h"
#include "support/BankLock.h"
#include "support/UserInput.h"

namespace {

class frmMainSaveSession : public SavedSessionTest {
protected:
    void SetUp() override {
        SavedSessionTest::SetUp();
        fx().addChapter("Pumps");
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "  Q1 "}, {"Memo", "note 1 "}});
        fx().addQuestion(
            {{"Chapter", "Pumps"}, {"Question", "Q2"}, {"Picture", "pump.jpg"}, {"Video", "pump.mov"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Q3"}, {"Teach", "Lift is limited."}});
    }
};

TEST_F(frmMainSaveSession, TheNewNumberIsOneMoreThanTheLargestStoredNumber) {
    const struct {
        QStringList before; // session numbers already stored, in stored order
        const char* next;
    } cases[] = {
        {{}, "1"},           {{"7"}, "8"},        {{"1", "7", "3"}, "8"},
        {{"9", "10"}, "11"}, {{"10", "9"}, "11"}, {{"", "x"}, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.join(',').toStdString());
        fx().exec("DELETE FROM Clone");
        for (const QString& number : c.before)
            storeRow(number, "1", "1");
        frmMain& w = openOn("Pumps");
        w.cmdClone->Push();
        EXPECT_EQ(stored("Bookmark").mid(c.before.size()), QStringList(3, c.next));
        w.Close();
    }
}

// Deleting the highest session frees its number; deleting another does not.
TEST_F(frmMainSaveSession, NumbersFollowTheSessionsThatAreLeft) {
    frmMain& w = openOn("Pumps");
    for (int save = 0; save < 3; ++save)
        w.cmdClone->Push();
    fx().exec("DELETE FROM Clone WHERE Bookmark = '3'");
    w.cmdClone->Push();
    fx().exec("DELETE FROM Clone WHERE Bookmark = '2'");
    w.cmdClone->Push();
    EXPECT_EQ(fx().column("SELECT DISTINCT Bookmark FROM Clone ORDER BY ID"), (QStringList{"1", "3", "4"}));
}

// The session is saved with the counters and the question on screen when CL is pressed, and the
// window ends on the first question with the position and the Mark cursor on its row: the first
// position is the one not answered in this run.
TEST_F(frmMainSaveSession, SavesEveryQuestionWithTheSessionAndEndsOnTheFirst) {
    seam->setLongDate("Friday, May 1, 2026");
    seam->setLongTime("8:15:00 AM");
    frmMain& w = openOn("Pumps");
    w.cmdNext->Push();
    support::click(w.optA); // Q2 right
    w.cmdNext->Push();
    support::click(w.optB); // Q3 wrong
    support::runEventLoop();
    ASSERT_EQ(w.txtScore->Text(), "50");
    ASSERT_EQ(w.txtSet->Text(), "3");
    seam->setLongTime("9:45:00 AM"); // the session's start is saved, not the time of saving

    support::click(w.cmdClone);

    EXPECT_EQ(stored("Question"), (QStringList{"Q1", "Q2", "Q3"}));
    EXPECT_EQ(stored("Call"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(stored("QNUM"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(stored("Memo"), (QStringList{"note 1", "", ""}));
    EXPECT_EQ(stored("Picture"), (QStringList{"", "pump.jpg", ""}));
    EXPECT_EQ(stored("Video"), (QStringList{"", "pump.mov", ""}));
    EXPECT_EQ(stored("Teach"), (QStringList{"", "", "Lift is limited."}));
    EXPECT_EQ(stored("Chapter"), QStringList(3, "Pumps"));
    for (const auto& [column, value] : {std::pair{"Bookmark", "1"},
                                        {"Right", "1"},
                                        {"Wrong", "1"},
                                        {"Score", "50"},
                                        {"MarkLast", "3"},
                                        {"Date", "Friday, May 1, 2026"},
                                        {"Time", "8:15:00 AM"}}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(stored(column), QStringList(3, value));
    }
    EXPECT_EQ(seam->messageTexts().count("Cloning Operation Completed"), 1);
    EXPECT_EQ(w.txtQuestion->Text(), "  Q1 ");
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.lblX->Text(), "");
    EXPECT_EQ(w.txtKey->Text(), "1");
    w.cmdNext->Push();
    EXPECT_EQ(w.txtQuestion->Text(), "Q2");
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_EQ(w.lblX->Text(), "X");
    EXPECT_EQ(w.txtCorrect->Text(), "1");
}

// Each saved text is the question's text as the set holds it less the blanks at either end,
// Unicode ones too; a byte that is not UTF-8 is saved as the replacement character, and an empty
// column (NULL) as empty text.
TEST_F(frmMainSaveSession, EachSavedTextIsTheQuestionsTextTrimmed) {
    const struct {
        const char* what;
        const char* memo;  // the question's Memo, as SQL
        const char* saved; // the saved Memo's bytes, in hex
    } cases[] = {
        {"plain", "'Q1'", "5131"},
        {"blanks and a tab", "' \tQ1 '", "5131"},
        {"no-break spaces", "CAST(X'C2A05131C2A0' AS TEXT)", "5131"},
        {"inner blanks", "'a  b'", "61202062"},
        {"a stray byte inside", "CAST(X'61FF62' AS TEXT)", "61EFBFBD62"},
        {"a stray byte at the end", "CAST(X'6162FF' AS TEXT)", "6162EFBFBD"},
        {"NULL", "NULL", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fx().exec("DELETE FROM Clone");
        fx().exec(QString("UPDATE Questions SET Memo = %1 WHERE Question = '  Q1 '").arg(c.memo));
        frmMain& w = openOn("Pumps");
        w.cmdClone->Push();
        EXPECT_EQ(fx().value("SELECT hex(Memo) FROM Clone WHERE Call = '1'"), c.saved);
        EXPECT_EQ(fx().column("SELECT DISTINCT typeof(Memo) FROM Clone"), QStringList{"text"});
        w.Close();
    }
}

// Success is told only when the rows were written: not for an empty set, not for a failed write.
// A write that fails for another reason than a lock is told once, and the card goes to the first
// question, as after a save.
TEST_F(frmMainSaveSession, NothingWrittenIsNeverToldAsSaved) {
    fx().addChapter("Empty");
    {
        frmMain& w = openOn("Empty");
        w.cmdClone->Push();
        EXPECT_EQ(fx().count("SELECT * FROM Clone"), 0);
        EXPECT_EQ(seam->messageTexts().back(), "There are no questions to save.");
        w.Close();
    }
    frmMain& w = openOn("Pumps");
    w.cmdNext->Push();
    fx().exec("ALTER TABLE Clone RENAME TO CloneGone");
    const qsizetype told = seam->messageTexts().size();
    w.cmdClone->Push();
    ASSERT_EQ(seam->messageTexts().size(), told + 1);
    EXPECT_TRUE(
        seam->messageTexts().back().startsWith("The session could not be saved; nothing was written."))
        << seam->messageTexts().back().toStdString();
    EXPECT_EQ(fx().count("SELECT * FROM CloneGone"), 0);
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.txtQuestion->Text(), "  Q1 ");
}

// A save started while another program holds the bank asks whether to try again before it
// reads the new number: Retry, once the bank is let go, stores one new session under the next
// number and ends on the first question; Cancel stores none, says nothing more and leaves the
// card, the position and the set where they were. No row ever joins a stored session.
TEST_F(frmMainSaveSession, ASaveUnderAHeldBankTakesTheNextNumberOnRetryAndNothingOnCancel) {
    const struct {
        int answer;
        QStringList numbers; // the stored sessions' rows afterwards
        QStringList told;    // after the question
        const char* position;
        const char* question;
    } cases[] = {
        {fw::MsgRetry, {"1", "2", "2", "2"}, {"Cloning Operation Completed"}, "1", "  Q1 "},
        {fw::MsgCancel, {"1"}, {}, "3", "Q3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        fx().exec("DELETE FROM Clone");
        storeRow("1", "1", "1");
        frmMain& w = openOn("Pumps");
        w.cmdNext->Push();
        w.cmdNext->Push();
        const QString lastClone = w.txtLastClone->Text();
        const qsizetype told = seam->messageTexts().size();
        const QByteArray bank = fx().databaseBytes();
        {
            support::BankLock lock(fx().databasePath());
            seam->answerMsgBoxWith([&] {
                if (c.answer == fw::MsgRetry) lock.Release();
                return c.answer;
            });
            support::click(w.cmdClone);
        }
        EXPECT_EQ(seam->messageTexts().mid(told), QStringList{BankInUseCancelLeaves} + c.told);
        EXPECT_EQ(seam->messages()[size_t(told)].buttons, 5 + 48);
        EXPECT_EQ(stored("Bookmark"), c.numbers);
        EXPECT_EQ(w.txtSet->Text(), c.position);
        EXPECT_EQ(w.txtQuestion->Text(), c.question);
        EXPECT_EQ(w.questionSet.count(), 3);
        if (c.answer == fw::MsgCancel) {
            EXPECT_EQ(fx().databaseBytes(), bank);
            EXPECT_EQ(w.txtLastClone->Text(), lastClone);
        }
        w.Close();
    }
}

TEST_F(frmMainSaveSession, TheListShowsOneRowPerSessionInTheOrderSaved) {
    storeRow("2", "5", "5", "Hose", "75");
    storeRow("2", "6", "5", "Pumps", "75");
    storeRow("10", "1", "1", "Pumps", "40");
    storeRow("1", "3", "3", "Ladders", "90");
    frmMain& w = openOn("Pumps");

    support::click(w.cmdRecall);

    EXPECT_TRUE(w.CanRecall->Visible());
    EXPECT_FALSE(w.GroupBox14->Visible());
    EXPECT_FALSE(w.Canvas1->Visible());
    EXPECT_FALSE(w.cmdRecall->Enabled());
    EXPECT_FALSE(w.cmdClone->Enabled());
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(w.List2->Heading(column), (QStringList{"ID", "Time", "Date", "Chapter", "Score"}[column]));
    EXPECT_EQ(listed(w), (QStringList{"2|8:00:00 AM|Friday, May 1, 2026|Hose|75",
                                      "10|8:00:00 AM|Friday, May 1, 2026|Pumps|40",
                                      "1|8:00:00 AM|Friday, May 1, 2026|Ladders|90"}));
    EXPECT_FALSE(w.cmdLoad->Enabled());
    EXPECT_FALSE(w.cmdDelete2->Enabled());

    support::click(w.cmdCancel2);
    EXPECT_FALSE(w.CanRecall->Visible());
    EXPECT_TRUE(w.GroupBox14->Visible());
    EXPECT_TRUE(w.Canvas1->Visible());
    EXPECT_TRUE(w.cmdRecall->Enabled());
    EXPECT_TRUE(w.cmdClone->Enabled());
    EXPECT_EQ(w.txtQuestion->Text(), "  Q1 ");

    // Opened again, the list is made afresh; with no sessions it holds none.
    fx().exec("DELETE FROM Clone");
    support::click(w.cmdRecall);
    EXPECT_EQ(w.List2->ListCount(), 0);
    EXPECT_EQ(w.List2->Heading(4), "Score");
}

} // namespace
