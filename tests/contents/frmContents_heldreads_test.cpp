// Another program taking the bank in the middle of a command of the contents window, or of a
// window it opens: each read as the contents window and the study window open, the best score and
// the window mode wait for it and ask Retry or Cancel once. Cancel opens nothing and changes
// nothing (at start-up the program quits, having nothing to go back to); Retry once the other
// program has let go carries the command out. The window-mode commands and the Exit button's
// best score, writes, do the same under a bank held for everything or for writes.
#include "app/MenuBar1.h"
#include "bank/BankConnection.h"
#include "bank/BankStatements.h"
#include "contents/ContentsTest.h"
#include "study/frmMain.h"
#include "support/BankLock.h"
#include "support/UserInput.h"

#include <functional>

namespace {

bool itemEnabled(const char* name) {
    const fw::MenuItem* item = theMenuBar1().Item(name);
    return item->Enabled() && item->AutoEnable();
}

// A read a window takes, by the text its statement begins with.
struct Read {
    const char* name;
    const char* statement;
};

void PrintTo(const Read& r, std::ostream* out) {
    *out << r.name;
}

class frmContentsHeldReads : public support::ContentsTest {
protected:
    void SetUp() override {
        ContentsTest::SetUp();
        fx().addChapter("Pumps", "40");
        fx().addChapter("Hose", "90");
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "P1"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "P2"}, {"X", "X"}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "H1"}});
        setLastSession({{"Chapter", "Pumps"}});
    }
    // What the contents window shows of the chosen chapter, its statistics and best score.
    static QStringList shownBy(const frmContents& w) {
        return {w.txtChapter->Text(),
                w.txtK->Text(),
                QString::number(w.List1->ListIndex()),
                w.staCount->Text(),
                w.txtN->Text(),
                w.txtLastScore->Text(),
                w.lblScore->Text(),
                QString::number(w.lblPercent->Visible())};
    }
};

// The contents window's reads as it opens at start-up.
class frmContentsHeldOpening : public frmContentsHeldReads, public ::testing::WithParamInterface<Read> {};

TEST_P(frmContentsHeldOpening, CancelOpensNothingAndQuitsAtStartUp) {
    const QByteArray bytes = fx().databaseBytes();
    {
        support::BankLockAt lock(fx().databasePath(), support::statementStarting(GetParam().statement));
        seam->answerMsgBox(fw::MsgCancel);
        fw::Instance<frmContents>();
        EXPECT_TRUE(lock.Taken());
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelQuits});
    EXPECT_EQ(seam->quitCalls(), 1);
    const frmContents* opened = fw::Existing<frmContents>();
    EXPECT_TRUE(!opened || !opened->Visible());
    EXPECT_EQ(fx().databaseBytes(), bytes);
}

TEST_P(frmContentsHeldOpening, RetryOnceTheBankIsLetGoOpensTheWindowWithItsFigures) {
    {
        support::BankLockAt lock(fx().databasePath(), support::statementStarting(GetParam().statement));
        seam->answerMsgBoxWith([&lock] {
            lock.Release();
            return fw::MsgRetry;
        });
        contents();
        EXPECT_TRUE(lock.Taken());
    }
    frmContents& w = contents();
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelQuits});
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(rows(w.List1), (QStringList{"Pumps", "Hose"}));
    EXPECT_EQ(w.txtChapter->Text(), "Pumps");
    EXPECT_EQ(w.txtLastScore->Text(), "40");
    EXPECT_EQ(w.txtDetect->Text(), "Normal");
    EXPECT_TRUE(w.staCount->Text().startsWith("Pumps has 2 questions.")) << w.staCount->Text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Reads, frmContentsHeldOpening,
                         ::testing::Values(Read{"chapter_list", bank::sql::ChapterList},
                                           Read{"last_session", "select fontmain"},
                                           Read{"best_score", "SELECT * FROM Chapters WHERE"},
                                           Read{"window_mode", bank::sql::RecallRows}));

// A pick in the chapter list with the bank taken at its best score: Cancel keeps the chapter
// chosen before, its statistics and its best score, never an empty one; Retry shows the pick's.
TEST_F(frmContentsHeldReads, APicksBestScoreIsNeverShownEmpty) {
    frmContents& w = contents();
    const QStringList before = shownBy(w);
    ASSERT_EQ(w.txtLastScore->Text(), "40");
    {
        support::BankLockAt lock(fx().databasePath(),
                                 support::statementStarting("SELECT * FROM Chapters WHERE"));
        seam->answerMsgBox(fw::MsgCancel);
        support::clickRow(w.List1, "Hose");
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(shownBy(w), before);
    {
        support::BankLockAt lock(fx().databasePath(),
                                 support::statementStarting("SELECT * FROM Chapters WHERE"));
        seam->answerMsgBoxWith([&lock] {
            lock.Release();
            return fw::MsgRetry;
        });
        support::clickRow(w.List1, "Pumps");
        support::clickRow(w.List1, "Hose");
    }
    EXPECT_EQ(w.txtChapter->Text(), "Hose");
    EXPECT_EQ(w.txtLastScore->Text(), "90");
    EXPECT_EQ(w.lblScore->Text(), "High Score -->");
}

// The study window's reads as Load Chapter opens it: Cancel opens no study window and leaves the
// contents window shown as it was, the program running.
class frmContentsHeldStudyOpening : public frmContentsHeldReads,
                                    public ::testing::WithParamInterface<Read> {};

TEST_P(frmContentsHeldStudyOpening, CancelOpensNoStudyWindowAndRetryOpensIt) {
    frmContents& w = contents();
    support::clickRow(w.List1, "Pumps");
    const QStringList before = shownBy(w);
    const QByteArray bytes = fx().databaseBytes();
    {
        support::BankLockAt lock(fx().databasePath(), support::statementStarting(GetParam().statement));
        seam->answerMsgBox(fw::MsgCancel);
        support::click(w.cmdLoadChapter);
        EXPECT_TRUE(lock.Taken());
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(shownBy(w), before);
    EXPECT_EQ(fx().databaseBytes(), bytes);

    {
        support::BankLockAt lock(fx().databasePath(), support::statementStarting(GetParam().statement));
        seam->answerMsgBoxWith([&lock] {
            lock.Release();
            return fw::MsgRetry;
        });
        support::click(w.cmdLoadChapter);
    }
    support::runEventLoop();
    frmMain* study = fw::Existing<frmMain>();
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(study->Visible());
    EXPECT_EQ(study->txtQuestion->Text(), "P1");
    EXPECT_EQ(study->txtCount->Text(), "2");
    EXPECT_EQ(rows(study->cmb1).mid(1), (QStringList{"Pumps", "Hose"}));
    EXPECT_EQ(seam->messageTexts().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Reads, frmContentsHeldStudyOpening,
                         ::testing::Values(Read{"marks", bank::sql::MarkRows},
                                           Read{"chapter_list", bank::sql::ChapterList},
                                           Read{"bank_count", "SELECT COUNT(*) FROM Questions"},
                                           Read{"question_set", bank::sql::ChapterQuestions},
                                           Read{"settings", "select fontmain"}));

// Options > Maximize Window and Normal Window Size under a bank held for everything or for writes.
struct ModeCommand {
    const char* name;
    const char* item;
    const char* stored; // the mode stored before
    const char* chosen;
};

void PrintTo(const ModeCommand& c, std::ostream* out) {
    *out << c.name;
}

class frmContentsHeldWindowMode
    : public frmContentsHeldReads,
      public ::testing::WithParamInterface<std::tuple<ModeCommand, support::BankLock::Hold>> {};

TEST_P(frmContentsHeldWindowMode, CancelLeavesTheWindowAndTheStoredModeAndRetryStoresOnce) {
    const auto& [command, hold] = GetParam();
    fx().exec("UPDATE Recall SET Count = ?", {command.stored});
    frmContents& w = contents();
    support::runEventLoop();
    const QStringList before = {w.Title(), w.txtDetect->Text(), QString::number(w.isMaximized()),
                                QString::number(itemEnabled("mnuMax")),
                                QString::number(itemEnabled("mnuNormal"))};
    const QByteArray bytes = fx().databaseBytes();
    {
        support::BankLock lock(fx().databasePath(), hold);
        seam->answerMsgBox(fw::MsgCancel);
        w.ChooseMenuItem(command.item);
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(
        QStringList({w.Title(), w.txtDetect->Text(), QString::number(w.isMaximized()),
                     QString::number(itemEnabled("mnuMax")), QString::number(itemEnabled("mnuNormal"))}),
        before);
    EXPECT_EQ(fx().databaseBytes(), bytes);
    EXPECT_EQ(seam->quitCalls(), 0);

    {
        support::BankLock lock(fx().databasePath(), hold);
        seam->answerMsgBoxWith([&lock] {
            lock.Release();
            return fw::MsgRetry;
        });
        w.ChooseMenuItem(command.item);
    }
    EXPECT_EQ(seam->messageTexts().size(), 2);
    EXPECT_EQ(fx().value("SELECT Count FROM Recall"), command.chosen);
    EXPECT_EQ(w.Title(),
              QString("Table Of Contents - Veltrane Version 2.0  - Apple Version  - ") + command.chosen);
    EXPECT_EQ(w.isMaximized(), QString(command.chosen) == "Max");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, frmContentsHeldWindowMode,
    ::testing::Combine(::testing::Values(ModeCommand{"Maximize", "mnuMax", "Normal", "Max"},
                                         ModeCommand{"Normal", "mnuNormal", "Max", "Normal"}),
                       ::testing::Values(support::BankLock::Hold::Everything, support::BankLock::Hold::Writes,
                                         support::BankLock::Hold::Reads)),
    [](const auto& info) {
        return support::heldCaseName(std::get<0>(info.param).name, std::get<1>(info.param));
    });

// The Exit button's session and the new best score it beats, stored as one change: Cancel leaves
// the study window on its session, the best score, the last session and the marks as they were,
// and the contents window's best-score line too; Retry stores the session and the best score once
// and goes back.
class frmContentsHeldBestScore : public frmContentsHeldReads,
                                 public ::testing::WithParamInterface<support::BankLock::Hold> {};

TEST_P(frmContentsHeldBestScore, CancelLeavesTheSessionOnScreenAndRetryStoresTheScore) {
    frmContents& w = contents();
    support::clickRow(w.List1, "Pumps");
    support::click(w.cmdLoadChapter);
    frmMain& study = *fw::Existing<frmMain>();
    study.txtScore->SetText("75");
    const QString bestShown = w.txtLastScore->Text();
    const QByteArray bytes = fx().databaseBytes();
    {
        support::BankLock lock(fx().databasePath(), GetParam());
        seam->answerMsgBox(fw::MsgCancel);
        support::click(study.cmdExit);
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(fw::Existing<frmMain>(), &study);
    EXPECT_TRUE(study.Visible());
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(w.txtLastScore->Text(), bestShown);
    EXPECT_EQ(w.txtK->Text(), "Pumps");
    EXPECT_EQ(fx().databaseBytes(), bytes);

    {
        support::BankLock lock(fx().databasePath(), GetParam());
        seam->answerMsgBoxWith([&lock] {
            lock.Release();
            return fw::MsgRetry;
        });
        support::click(study.cmdExit);
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts().size(), 2);
    EXPECT_EQ(fx().value("SELECT Line FROM Chapters WHERE Chapter = 'Pumps'"), "75");
    EXPECT_EQ(fx().value("SELECT Score FROM Settings1"), "75");
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    EXPECT_TRUE(w.Visible());
}

// With the contents window closed (its close box) while the study window is open, Exit asks once:
// its change comes first, and only the way back opens the contents window afresh. Cancel opens
// nothing and leaves the study window on its session and the bank as it was; Retry stores the
// session and the best score and goes back to a contents window that shows them.
TEST_P(frmContentsHeldBestScore, ExitWithTheContentsWindowClosedAsksOnce) {
    frmContents& w = contents();
    support::clickRow(w.List1, "Pumps");
    support::click(w.cmdLoadChapter);
    frmMain& study = *fw::Existing<frmMain>();
    w.Close();
    support::runEventLoop();
    ASSERT_EQ(fw::Existing<frmContents>(), nullptr);
    study.txtScore->SetText("75");
    const QByteArray bytes = fx().databaseBytes();
    {
        support::BankLock lock(fx().databasePath(), GetParam());
        seam->answerMsgBox(fw::MsgCancel);
        support::click(study.cmdExit);
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(fw::Existing<frmContents>(), nullptr);
    EXPECT_EQ(fw::Existing<frmMain>(), &study);
    EXPECT_TRUE(study.Visible());
    EXPECT_EQ(study.txtScore->Text(), "75");
    EXPECT_EQ(fx().databaseBytes(), bytes);

    {
        support::BankLock lock(fx().databasePath(), GetParam());
        seam->answerMsgBoxWith([&lock] {
            lock.Release();
            return fw::MsgRetry;
        });
        support::click(study.cmdExit);
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts(), (QStringList{BankInUseCancelLeaves, BankInUseCancelLeaves}));
    EXPECT_EQ(fx().value("SELECT Line FROM Chapters WHERE Chapter = 'Pumps'"), "75");
    EXPECT_EQ(fx().value("SELECT Score FROM Settings1"), "75");
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    frmContents* back = fw::Existing<frmContents>();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->Visible());
    EXPECT_EQ(back->txtK->Text(), "Pumps");
    EXPECT_EQ(back->txtLastScore->Text(), "75");
    EXPECT_EQ(back->lblScore->Text(), "New High Score --> ");
}

INSTANTIATE_TEST_SUITE_P(Holds, frmContentsHeldBestScore,
                         ::testing::Values(support::BankLock::Hold::Everything,
                                           support::BankLock::Hold::Writes, support::BankLock::Hold::Reads),
                         [](const auto& info) { return support::heldCaseName("Exit", info.param); });

} // namespace
