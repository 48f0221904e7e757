// Another program holding the question bank while the study window reads a new set (a search's
// too), a list or the count dialog's draw: the window waits, asks whether to try again, and Cancel
// leaves the set, its position, the Mark cursor and the session marks as they were, never quitting.
#include "bank/BankConnection.h"
#include "contents/frmContents.h"
#include "questionset/frmInput.h"
#include "study/frmMain.h"
#include "support/BankLock.h"
#include "support/BankWindowTest.h"
#include "support/ListRows.h"
#include "support/UserInput.h"

#include <functional>

namespace {

class frmMainBusyBank : public support::BankWindowTest {
protected:
    // Three questions of Pumps, the first two answered wrong before, and one of Hose; the session
    // stands on the second question with the first one marked.
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().addChapter("Pumps");
        fx().addChapter("Hose");
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "P1"}, {"X", "X"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "P2"}, {"X", "X"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "P3"}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "H1"}});
    }
    frmMain& openOnSecond() {
        fw::Instance<frmContents>().txtK->SetText("Pumps");
        frmMain& w = fw::Instance<frmMain>();
        fx().exec("UPDATE Mark SET XX = CASE ID WHEN 2 THEN 'X' ELSE '' END");
        w.questionSet.readMarks();
        support::click(w.cmdNext);
        support::runEventLoop();
        return w;
    }
};

// The user picks the chapter pop-up's row of that text.
void choose(frmMain& w, const QString& row) {
    for (int i = 0; i < w.cmb1->ListCount(); ++i)
        if (w.cmb1->List(i) == row) return w.cmb1->SetListIndex(i);
    FAIL() << "no row " << row.toStdString();
}

// The user opens the search box, types the text and presses Return.
void searchFor(frmMain& w, const QString& text) {
    support::click(w.cmdSearch);
    w.txtInput->SetText("");
    support::typeText(w.txtInput, text);
    support::typeKey(w.txtInput, Qt::Key_Return, "\r");
}

struct Command {
    const char* name;
    std::function<void(frmMain&)> run;
    std::function<bool(const frmMain&)> done; // what the command shows once the bank is read
};

void PrintTo(const Command& c, std::ostream* out) {
    *out << c.name;
}

const Command commands[] = {
    {"saved sessions", [](frmMain& w) { support::click(w.cmdRecall); },
     [](const frmMain& w) { return w.CanRecall->Visible(); }},
    {"incorrect drill",
     [](frmMain& w) { w.ChooseMenuItem("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter"); },
     [](const frmMain& w) { return w.questionSet.count() == 2 && w.txtSet->Text() == "1"; }},
    {"chapter change", [](frmMain& w) { choose(w, "Hose"); },
     [](const frmMain& w) { return w.txtQuestion->Text() == "H1" && w.txtK->Text() == "Hose"; }},
    {"Transport", [](frmMain& w) { support::click(w.cmdTransfer); },
     [](const frmMain& w) { return w.grpQuizwright->Visible() && w.List1->ListCount() == 2; }},
    {"search", [](frmMain& w) { searchFor(w, "H1"); },
     [](const frmMain& w) {
         return w.questionSet.count() == 1 && w.txtQuestion->Text() == "H1" && w.txtSet->Text() == "1";
     }},
};

class frmMainBusyBankCommand : public frmMainBusyBank, public ::testing::WithParamInterface<Command> {};

TEST_P(frmMainBusyBankCommand, CancelLeavesTheSetWhereItWas) {
    frmMain& w = openOnSecond();
    const QByteArray before = fx().databaseBytes();
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgCancel);
        GetParam().run(w);
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(seam->messages()[0].buttons, 5 + 48);
    EXPECT_TRUE(seam->messages()[0].detail.contains("database is locked"))
        << seam->messages()[0].detail.toStdString();
    EXPECT_FALSE(GetParam().done(w));
    EXPECT_EQ(w.txtQuestion->Text(), "P2");
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_EQ(w.txtK->Text(), "Pumps");
    EXPECT_EQ(w.lblX->Text(), "X");
    EXPECT_EQ(w.questionSet.count(), 3);
    EXPECT_FALSE(w.CanRecall->Visible());
    EXPECT_FALSE(w.grpQuizwright->Visible());
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_EQ(fx().databaseBytes(), before);
    // The set and the Mark cursor still go together.
    support::click(w.cmdNext);
    support::runEventLoop();
    EXPECT_EQ(w.txtQuestion->Text(), "P3");
    EXPECT_EQ(w.txtSet->Text(), "3");
    EXPECT_EQ(w.lblX->Text(), "");
}

TEST_P(frmMainBusyBankCommand, RetryOnceTheBankIsLetGoCarriesTheCommandOut) {
    frmMain& w = openOnSecond();
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBoxWith([&] {
            lock.Release();
            return fw::MsgRetry;
        });
        GetParam().run(w);
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_TRUE(GetParam().done(w));
}

INSTANTIATE_TEST_SUITE_P(Commands, frmMainBusyBankCommand, ::testing::ValuesIn(commands));

// A search cancelled under a held bank leaves the session as it stood: CL saves its three
// questions with the question on screen, and Exit records that question for Resume Test.
TEST_F(frmMainBusyBank, ACancelledSearchLeavesTheSessionToSaveAndToEnd) {
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "CL" : "Exit");
        fx().exec("DELETE FROM Clone");
        frmMain& w = openOnSecond();
        {
            support::BankLock lock(fx().databasePath());
            seam->answerMsgBox(fw::MsgCancel);
            searchFor(w, "H1");
        }
        support::runEventLoop();
        EXPECT_EQ(w.txtQuestion->Text(), "P2");
        EXPECT_EQ(w.txtInput->Text(), "H1"); // kept for another try
        if (save) {
            support::click(w.cmdClone);
            EXPECT_EQ(seam->messageTexts().back(), "Cloning Operation Completed");
            EXPECT_EQ(fx().column("SELECT Question FROM Clone ORDER BY ID"), (QStringList{"P1", "P2", "P3"}));
            EXPECT_EQ(fx().column("SELECT DISTINCT MarkLast FROM Clone"), QStringList{"2"});
            w.Close();
        } else {
            support::click(w.cmdExit);
            EXPECT_EQ(fx().value("SELECT Total FROM Settings1"), "2");
            EXPECT_EQ(fx().value("SELECT Chapter FROM Settings1"), "Pumps");
        }
    }
}

// A chapter pick cancelled under a held bank puts the pop-up back on the set's chapter, so that
// the chapter cancelled can be picked again once the bank is free.
TEST_F(frmMainBusyBank, ACancelledChapterPickPutsThePopUpBackOnTheSetsChapter) {
    frmMain& w = openOnSecond();
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgCancel);
        choose(w, "Hose");
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(w.cmb1->Text(), "Pumps");
    EXPECT_EQ(w.txtK->Text(), "Pumps");
    EXPECT_EQ(w.txtQuestion->Text(), "P2");
    choose(w, "Hose");
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(w.cmb1->Text(), "Hose");
    EXPECT_EQ(w.txtK->Text(), "Hose");
    EXPECT_EQ(w.txtQuestion->Text(), "H1");
}

// The count dialog draws through the study window's connection: a held bank asks, and Cancel
// cancels the draw only, the dialog left open with the count as typed and the study window's
// count as it was; Retry draws and closes the dialog.
TEST_F(frmMainBusyBank, TheCountDialogsOkUnderAHeldBankNeverQuits) {
    frmMain& w = openOnSecond();
    const QString countBefore = w.txtInput->Text();
    frmInput& input = fw::Instance<frmInput>();
    input.txtTrace->SetText("1");
    input.txtInput->SetText("2");
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgCancel);
        support::click(input.cmdOK);
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.txtQuestion->Text(), "P2");
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_EQ(w.txtInput->Text(), countBefore);
    ASSERT_EQ(fw::Existing<frmInput>(), &input);
    EXPECT_TRUE(input.Visible());
    EXPECT_EQ(input.txtInput->Text(), "2");

    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBoxWith([&lock] {
            lock.Release();
            return fw::MsgRetry;
        });
        support::click(input.cmdOK);
    }
    EXPECT_EQ(seam->messageTexts().count(BankInUseCancelLeaves), 2);
    EXPECT_EQ(fw::Existing<frmInput>(), nullptr);
    EXPECT_EQ(w.txtCount->Text(), "2");
    EXPECT_EQ(w.txtInput->Text(), "2");
}

// The random-test chooser's chapters are read through the lock wait: Cancel asks once and leaves
// "Available Chapters", the chapters to include and their count as they were, never emptied; Retry
// lists every chapter again and counts from 0.
TEST_F(frmMainBusyBank, TheChoosersChaptersAreNeverShownEmptied) {
    frmMain& w = openOnSecond();
    ASSERT_TRUE(w.ChooseMenuItem("RandomMultiple"));
    ASSERT_EQ(support::rowsOf(w.List11), (QStringList{"Pumps", "Hose"}));
    support::doubleClick(w.List11->viewport(), w.List11->visualItemRect(w.List11->topLevelItem(1)).center());
    ASSERT_EQ(support::rowsOf(w.List12), QStringList{"Hose"});
    support::click(w.cmdCancel1);
    fx().addChapter("Ladders");
    const QByteArray before = fx().databaseBytes();
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgCancel);
        w.ChooseMenuItem("RandomMultiple");
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_FALSE(w.canChapters->Visible());
    EXPECT_EQ(support::rowsOf(w.List11), QStringList{"Pumps"});
    EXPECT_EQ(support::rowsOf(w.List12), QStringList{"Hose"});
    EXPECT_EQ(w.txtCount2->Text(), "1");
    EXPECT_EQ(w.txtQuestion->Text(), "P2");
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_EQ(fx().databaseBytes(), before);
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBoxWith([&] {
            lock.Release();
            return fw::MsgRetry;
        });
        w.ChooseMenuItem("RandomMultiple");
    }
    EXPECT_EQ(seam->messageTexts().size(), 2);
    EXPECT_TRUE(w.canChapters->Visible());
    EXPECT_EQ(support::rowsOf(w.List11), (QStringList{"Pumps", "Hose", "Ladders"}));
    EXPECT_EQ(w.txtCount2->Text(), "0");
}

// Picking the authoring panel's chapter counts the bank and the chapter: a held bank asks, and
// Cancel leaves every count as it stood, never a 0 it did not count; Retry counts them.
TEST_F(frmMainBusyBank, TheQuestionCountsOfAHeldBankAreNeverShownAsZero) {
    frmMain& w = openOnSecond();
    support::click(w.cmdTransfer);
    ASSERT_EQ(w.txtSqlCall->Text(), "4");
    const QString chapterCount = w.txtQuestionCount->Text();
    const QString bankCount = w.txtDatabaseCount->Text();
    fx().addQuestion({{"Chapter", "Hose"}, {"Question", "H2"}});
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgCancel);
        support::clickRow(w.List1, "Hose");
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(w.txtSqlCall->Text(), "4");
    EXPECT_EQ(w.txtDatabaseCount->Text(), bankCount);
    EXPECT_EQ(w.txtQuestionCount->Text(), chapterCount);
    EXPECT_EQ(seam->quitCalls(), 0);
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBoxWith([&] {
            lock.Release();
            return fw::MsgRetry;
        });
        support::clickRow(w.List1, "Pumps");
    }
    EXPECT_EQ(w.txtSqlCall->Text(), "5");
    EXPECT_EQ(w.txtDatabaseCount->Text(), "5");
    EXPECT_EQ(w.txtQuestionCount->Text(), "3");
}

} // namespace
