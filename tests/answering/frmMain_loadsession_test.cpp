// The saved-sessions panel: loading a session back as the current set with its counters and its
// question, deleting one session or all of them, and what stays offered after each.
#include "answering/SavedSessionTest.h"
#include "bank/BankConnection.h"
#include "support/BankLock.h"
#include "support/UserInput.h"

namespace {

class frmMainLoadSession : public SavedSessionTest {
protected:
    // Question numbers within the chapter that differ from the places in the set.
    void SetUp() override {
        SavedSessionTest::SetUp();
        fx().addChapter("Pumps");
        fx().addChapter("Hose");
        for (int n = 1; n <= 3; ++n)
            fx().addQuestion({{"Chapter", "Pumps"},
                              {"QNUM", QString::number(10 + n)},
                              {"Question", QString("Q%1").arg(n)}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "H1"}, {"Teach", "Couplings."}});
    }
    frmMain& openPanel(frmMain& w, int row) {
        support::click(w.cmdRecall);
        w.List2->SetListIndex(row);
        return w;
    }
};

TEST_F(frmMainLoadSession, SaveListAndLoadRestoreTheCountersAndTheQuestion) {
    fx().exec("UPDATE Mark SET XX = ''");
    frmMain& w = openOn("Pumps");
    support::click(w.optA); // Q1 right
    w.cmdNext->Push();
    support::click(w.optB); // Q2 wrong
    support::runEventLoop();
    support::click(w.cmdClone); // saved on Q2: 1 right, 1 wrong, 50
    w.cmdNext->Push();
    w.cmdNext->Push();
    support::click(w.optA); // Q3 right: 2 right, 66
    support::runEventLoop();
    ASSERT_EQ(w.txtScore->Text(), "66");
    const QString answered = w.txtCount1->Text();
    seam->answerMsgBox(fw::MsgYes);

    support::click(openPanel(w, 0).cmdLoad);

    EXPECT_EQ(seam->messageTexts().back(), "Are you sure you would like to resume Saved Session 1? ");
    EXPECT_EQ(seam->messages().back().buttons, 36);
    EXPECT_EQ(w.txtQuestion->Text(), "Q2");
    EXPECT_EQ(w.txtCorrect->Text(), "1");
    EXPECT_EQ(w.txtIncorrect->Text(), "1");
    EXPECT_EQ(w.txtScore->Text(), "50");
    EXPECT_EQ(w.txtCount1->Text(), answered);
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_EQ(w.txtQNUM->Text(), "12");
    EXPECT_EQ(w.lblX->Text(), "X"); // the Mark row of position 2, answered before the save
    EXPECT_EQ(w.txtK->Text(), "Pumps");
    EXPECT_FALSE(w.CanRecall->Visible());
    EXPECT_TRUE(w.Canvas1->Visible());
    EXPECT_TRUE(w.cmdClone->Enabled());
    EXPECT_TRUE(w.cmdRecall->Enabled());
    // The set is the session's rows, walked from the question's place.
    w.cmdNext->Push();
    EXPECT_EQ(w.txtQuestion->Text(), "Q3");
    EXPECT_EQ(w.txtSet->Text(), "3");
    w.cmdNext->Push();
    EXPECT_EQ(seam->messageTexts().back(), "This is the last question.");
    EXPECT_EQ(w.txtQuestion->Text(), "Q3");
}

// In a bank another tool wrote, whose Clone.ID is a plain column, the rows saved carry no ID of
// their own, and IDs there may run against the order saved: the session comes back in its own order.
TEST_F(frmMainLoadSession, ASessionOnABankWithPlainIDsComesBackInTheOrderItWasSaved) {
    fx().makeIdPlain("Clone");
    frmMain& w = openOn("Pumps");
    support::click(w.cmdClone);
    fx().exec("UPDATE Clone SET ID = CASE rowid WHEN 2 THEN NULL ELSE 10 - rowid END");
    seam->answerMsgBox(fw::MsgYes);
    support::click(openPanel(w, 0).cmdLoad);
    w.cmdFirst->Push();
    QStringList walked{w.txtQuestion->Text()};
    for (int i = 0; i < 2; ++i) {
        w.cmdNext->Push();
        walked << w.txtQuestion->Text();
    }
    EXPECT_EQ(walked, (QStringList{"Q1", "Q2", "Q3"}));
}

// The question on screen at the save is found by its Call; when no row has it the first row shows,
// and the set still walks from there to its end.
TEST_F(frmMainLoadSession, LoadFindsTheSavedQuestionOrStartsAtTheFirst) {
    const struct {
        const char* markLast;
        const char* question;
        const char* position;
        const char* after; // the question Next shows
    } cases[] = {
        {"3", "Saved 7/3", "2", "Saved 7/4"},
        {"4", "Saved 7/4", "3", "Saved 7/4"},
        {"99", "Saved 7/2", "1", "Saved 7/3"},
        {"", "Saved 7/2", "1", "Saved 7/3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markLast);
        fx().exec("DELETE FROM Clone");
        for (const char* call : {"2", "3", "4"})
            storeRow("7", call, c.markLast, "Hose");
        frmMain& w = openOn("Pumps");
        support::click(openPanel(w, 0).cmdLoad);
        EXPECT_EQ(w.txtQuestion->Text(), c.question);
        EXPECT_EQ(w.txtSet->Text(), c.position);
        EXPECT_EQ(w.txtK->Text(), "Hose");
        w.cmdNext->Push();
        EXPECT_EQ(w.txtQuestion->Text(), c.after);
        w.Close();
    }
}

TEST_F(frmMainLoadSession, LoadAnsweredNoOrWithNothingChosenChangesNothing) {
    storeRow("1", "1", "1");
    frmMain& w = openOn("Hose");
    openPanel(w, 0);
    const size_t before = seam->messages().size();
    seam->answerMsgBox(fw::MsgNo);
    support::click(w.cmdLoad);
    EXPECT_EQ(seam->messages().size(), before + 1);
    EXPECT_EQ(w.txtQuestion->Text(), "H1");
    EXPECT_TRUE(w.CanRecall->Visible());

    w.List2->SetListIndex(-1);
    EXPECT_FALSE(w.cmdLoad->Enabled());
    EXPECT_FALSE(w.cmdDelete2->Enabled());
    w.cmdLoad->Push();
    w.cmdDelete2->Push();
    EXPECT_EQ(seam->messages().size(), before + 1); // nothing asked
    EXPECT_EQ(w.txtQuestion->Text(), "H1");
    EXPECT_EQ(fx().count("SELECT * FROM Clone"), 1);
}

// A double-click on a row shows the card's canvas and asks to load that row's session.
TEST_F(frmMainLoadSession, DoubleClickOnARowLoadsIt) {
    storeRow("1", "1", "1");
    storeRow("2", "2", "2");
    frmMain& w = openOn("Hose");
    support::click(w.cmdRecall);
    QTreeWidgetItem* second = w.List2->topLevelItem(1);
    ASSERT_NE(second, nullptr);
    seam->answerMsgBox(fw::MsgNo);
    support::doubleClick(w.List2->viewport(), w.List2->visualItemRect(second).center());
    EXPECT_EQ(seam->messageTexts().back(), "Are you sure you would like to resume Saved Session 2? ");
    EXPECT_TRUE(w.CanRecall->Visible());
    EXPECT_EQ(w.txtQuestion->Text(), "H1");

    support::doubleClick(w.List2->viewport(), w.List2->visualItemRect(second).center());
    EXPECT_EQ(w.txtQuestion->Text(), "Saved 2/2");
    EXPECT_FALSE(w.CanRecall->Visible());
}

// One session goes with its rows and its list row; the other stays listed and loadable, and the
// question on screen and the set under it are not touched.
TEST_F(frmMainLoadSession, DeletingOneSessionKeepsTheOther) {
    for (const char* call : {"1", "2"})
        storeRow("3", call, "1");
    for (const char* call : {"3", "4"})
        storeRow("4", call, "4", "Hose");
    frmMain& w = openOn("Pumps");
    w.cmdNext->Push();
    openPanel(w, 0);

    seam->answerMsgBox(fw::MsgNo);
    support::click(w.cmdDelete2);
    EXPECT_EQ(seam->messageTexts().back(), "Do you really want to delete Session ID 3? ");
    EXPECT_EQ(stored("Bookmark"), (QStringList{"3", "3", "4", "4"}));
    EXPECT_EQ(w.List2->ListCount(), 2);

    support::click(w.cmdDelete2);
    EXPECT_EQ(stored("Bookmark"), (QStringList{"4", "4"}));
    EXPECT_EQ(listed(w), QStringList{"4|8:00:00 AM|Friday, May 1, 2026|Hose|50"});
    EXPECT_FALSE(w.cmdLoad->Enabled());
    EXPECT_FALSE(w.cmdDelete2->Enabled());
    EXPECT_EQ(w.txtQuestion->Text(), "Q2");
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_EQ(w.questionSet.count(), 3);

    w.List2->SetListIndex(0);
    EXPECT_EQ(w.txtID->Text(), "4");
    support::click(w.cmdLoad);
    EXPECT_EQ(w.txtQuestion->Text(), "Saved 4/4");
    EXPECT_EQ(w.txtSet->Text(), "2");
}

// A session deleted while it is the current set stays on screen; the window keeps working.
TEST_F(frmMainLoadSession, DeletingTheLoadedSessionLeavesItsQuestionsOnScreen) {
    for (const char* call : {"1", "2"})
        storeRow("5", call, "1");
    frmMain& w = openOn("Pumps");
    support::click(openPanel(w, 0).cmdLoad);
    support::click(openPanel(w, 0).cmdDelete2);
    EXPECT_EQ(fx().count("SELECT * FROM Clone"), 0);
    EXPECT_EQ(w.txtQuestion->Text(), "Saved 5/1");
    support::click(w.cmdCancel2);
    w.cmdNext->Push();
    EXPECT_EQ(w.txtQuestion->Text(), "Saved 5/2");
    EXPECT_EQ(w.txtSet->Text(), "2");
}

TEST_F(frmMainLoadSession, DelateAllEmptiesTheTableTheListAndTheFields) {
    storeRow("1", "1", "1");
    storeRow("2", "2", "2");
    frmMain& w = openOn("Pumps");
    openPanel(w, 1);
    ASSERT_EQ(w.txtID->Text(), "2");

    seam->answerMsgBox(fw::MsgNo);
    support::click(w.cmdDeleteAll);
    EXPECT_EQ(seam->messageTexts().back(), "Do you really want to delete all save Sessions? ");
    EXPECT_EQ(fx().count("SELECT * FROM Clone"), 2);
    EXPECT_EQ(w.List2->ListCount(), 2);
    EXPECT_EQ(w.txtID->Text(), "2");

    support::click(w.cmdDeleteAll);
    EXPECT_EQ(fx().count("SELECT * FROM Clone"), 0);
    EXPECT_EQ(w.List2->ListCount(), 0);
    EXPECT_EQ(w.txtID->Text(), "");
    EXPECT_EQ(w.txtChapter2->Text(), "");
    EXPECT_FALSE(w.cmdLoad->Enabled());
    EXPECT_FALSE(w.cmdDelete2->Enabled());
    EXPECT_EQ(w.txtQuestion->Text(), "Q1");
}

// Rows stored without a number (NULL, by a bank written elsewhere, or "") are listed as one
// session with an empty number, and that list row loads them and deletes them.
TEST_F(frmMainLoadSession, ASessionWithoutANumberLoadsAndDeletesFromItsListRow) {
    for (const char* call : {"1", "2"})
        storeRow("", call, "2", "Hose");
    storeRow("4", "3", "3");
    fx().exec("UPDATE Clone SET Bookmark = NULL WHERE Call = '1'");
    const QStringList both{"|8:00:00 AM|Friday, May 1, 2026|Hose|50",
                           "4|8:00:00 AM|Friday, May 1, 2026|Pumps|50"};
    frmMain& w = openOn("Pumps");
    openPanel(w, 0);
    ASSERT_EQ(listed(w), both);
    EXPECT_TRUE(w.cmdLoad->Enabled());

    support::click(w.cmdLoad);
    EXPECT_EQ(seam->messageTexts(), QStringList{"Are you sure you would like to resume Saved Session ? "});
    EXPECT_EQ(w.questionSet.count(), 2);
    EXPECT_EQ(w.txtQuestion->Text(), "Saved /2");
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_EQ(w.txtK->Text(), "Hose");
    EXPECT_FALSE(w.CanRecall->Visible());

    openPanel(w, 0);
    ASSERT_EQ(listed(w), both);
    support::click(w.cmdDelete2);
    EXPECT_EQ(seam->messageTexts().back(), "Do you really want to delete Session ID ? ");
    EXPECT_EQ(stored("Bookmark"), QStringList{"4"});
    EXPECT_EQ(listed(w), QStringList{both[1]});
    support::click(w.cmdCancel2);
    support::click(w.cmdRecall);
    EXPECT_EQ(listed(w), QStringList{both[1]});
}

// A session whose rows another program deleted after the listing: Load and Delete say so and
// leave the list, the set and the card as they were.
TEST_F(frmMainLoadSession, LoadAndDeleteOfASessionGoneSinceTheListingSaySo) {
    storeRow("3", "1", "1");
    storeRow("4", "2", "2");
    frmMain& w = openOn("Pumps");
    openPanel(w, 0);
    fx().exec("DELETE FROM Clone WHERE Bookmark = '3'");
    for (fw::PushButton* button : {w.cmdLoad, w.cmdDelete2}) {
        SCOPED_TRACE(button->Name().toStdString());
        const size_t before = seam->messages().size();
        support::click(button);
        ASSERT_EQ(seam->messages().size(), before + 2); // the question, then the answer
        EXPECT_EQ(seam->messageTexts().back(), "The saved session could not be found.");
        EXPECT_EQ(seam->messages().back().buttons, 0);
        EXPECT_EQ(listed(w).size(), 2);
        EXPECT_EQ(w.List2->ListIndex(), 0);
        EXPECT_EQ(w.txtID->Text(), "3");
        EXPECT_TRUE(w.CanRecall->Visible());
        EXPECT_EQ(w.txtQuestion->Text(), "Q1");
        EXPECT_EQ(w.questionSet.count(), 3);
    }
    EXPECT_EQ(stored("Bookmark"), QStringList{"4"});
}

// A delete that cannot be written is told, and the list keeps what the table keeps.
// Another program's lock is asked about once after the confirmation; Cancel deletes nothing, says
// nothing more and keeps the list.
TEST_F(frmMainLoadSession, ADeleteCancelledUnderALockKeepsTheList) {
    storeRow("1", "1", "1");
    frmMain& w = openOn("Pumps");
    openPanel(w, 0);
    for (fw::PushButton* button : {w.cmdDelete2, w.cmdDeleteAll}) {
        SCOPED_TRACE(button->Name().toStdString());
        const qsizetype seen = seam->messageTexts().size();
        {
            support::BankLock lock(fx().databasePath());
            seam->answerMsgBox(fw::MsgYes);
            seam->answerMsgBox(fw::MsgCancel);
            support::click(button);
        }
        ASSERT_EQ(seam->messageTexts().size(), seen + 2);
        EXPECT_EQ(seam->messageTexts().back(), BankInUseCancelLeaves);
        EXPECT_EQ(fx().count("SELECT * FROM Clone"), 1);
        EXPECT_EQ(w.List2->ListCount(), 1);
        EXPECT_TRUE(w.cmdLoad->Enabled());
    }
}

} // namespace
