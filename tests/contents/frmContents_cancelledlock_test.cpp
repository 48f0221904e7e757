// Cancel on another program's lock once the program is running: every command of the contents
// window and every window opened from it or from a window it opened leaves the program running,
// the contents window shown as it was, the bank untouched, and the window that was to open not
// open, with nothing handed to it. Only the program's first window quits on Cancel.
#include "app/frmSplash.h"
#include "bank/BankConnection.h"
#include "contents/ContentsTest.h"
#include "dormant/frmNR.h"
#include "dormant/frmReview.h"
#include "printing/frmBuild.h"
#include "study/frmMain.h"
#include "support/BankLock.h"
#include "support/UserInput.h"
#include "terminology/frmTerms.h"
#include "terminology/frmVocab.h"

#include <QRegularExpression>
#include <functional>

namespace {

// The command a person gives under the lock, and what should then stand.
struct Case {
    const char* name;
    const char* lastChapter; // the last session's chapter, which the contents window opens on
    std::function<void(frmContents&)> before;  // done while the bank is free
    std::function<void(frmContents&)> command; // done while another program holds it
    // The window the command would have opened: it must not exist afterwards.
    std::function<fw::Window*()> notOpened;
    // The window it was given in, which must still be shown (the contents window when none).
    std::function<fw::Window*()> opener = [] { return nullptr; };
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

template <class W> std::function<fw::Window*()> existing() {
    return [] { return static_cast<fw::Window*>(fw::Existing<W>()); };
}

// What the contents window shows of the chosen chapter, its statistics and best score.
QStringList shownBy(const frmContents& w) {
    return {"chapter " + w.txtChapter->Text(),
            "source " + w.txtNewChapter->Text(),
            "key " + w.txtK->Text(),
            "row " + QString::number(w.List1->ListIndex()),
            "statistics " + w.staCount->Text(),
            "incorrect " + support::rowsOf(w.List2).join("|"),
            "counts " + QStringList{w.txtN->Text(), w.txtUn->Text(), w.txtCC->Text(), w.txtTC->Text(),
                                    w.txtXX->Text()}
                            .join("/"),
            "best " + w.txtLastScore->Text(),
            QString("load chapter ") + (w.cmdLoadChapter->Enabled() ? "on" : "off"),
            QString("delete ") + (w.cmdDelete->Enabled() ? "on" : "off")};
}

// The person's steps, as a user takes them; the dormant windows' openers are hidden buttons, pushed.
void click(QWidget* control) {
    support::click(control);
}
frmMain& study() {
    return *fw::Existing<frmMain>();
}
frmTerms& library() {
    return *fw::Existing<frmTerms>();
}
frmNR& examLauncher() {
    return *fw::Existing<frmNR>();
}

// clang-format off
const std::vector<Case> cases = {
    {"pick in the chapter list", "Pumps", {},
     [](frmContents& w) { support::clickRow(w.List1, "Hose"); }, {}},
    {"Find All", "Pumps", {},
     [](frmContents& w) { click(w.Reset); }, {}},
    {"Load All Chapters", "Pumps", {},
     [](frmContents& w) { click(w.cmdLoadAll); }, existing<frmMain>()},
    {"Load Chapter", "Pumps", {},
     [](frmContents& w) { click(w.cmdLoadChapter); }, existing<frmMain>()},
    {"Load Chapter on the whole bank", "All", {},
     [](frmContents& w) { click(w.cmdLoadChapter); }, existing<frmMain>()},
    {"Load Unanswered Questions Only", "Pumps", {},
     [](frmContents& w) { click(w.PushButton1); }, existing<frmMain>()},
    {"Load Incorrect Questions Only", "Pumps", {},
     [](frmContents& w) { click(w.cmdMistakes); }, existing<frmMain>()},
    {"Resume Test", "Pumps", {},
     [](frmContents& w) { click(w.cmdReLoad); }, existing<frmMain>()},
    {"printing centre", "Pumps",
     [](frmContents& w) { click(w.cmdMistakes); },
     [](frmContents&) { click(study().cmdBuild); }, existing<frmBuild>(), existing<frmMain>()},
    {"terminology library", "Pumps", {},
     [](frmContents& w) { click(w.cmdTerms); }, existing<frmTerms>()},
    {"vocabulary test editor", "Pumps",
     [](frmContents& w) { click(w.cmdTerms); },
     [](frmContents&) { click(library().cmdCreate); }, existing<frmVocab>(), existing<frmTerms>()},
    {"printing centre from the vocabulary test editor", "Pumps",
     [](frmContents& w) { click(w.cmdTerms); click(library().cmdCreate); },
     [](frmContents&) { click(fw::Existing<frmVocab>()->cmdPirint); }, existing<frmBuild>(), existing<frmVocab>()},
    {"practice-exam launcher", "Pumps", {},
     [](frmContents& w) { w.cmdNR->Push(); }, existing<frmNR>()},
    {"chapter-review notes window", "Pumps", {},
     [](frmContents& w) { w.cmdReview->Push(); }, existing<frmReview>()},
    {"practice-exam launcher's Launch", "Pumps",
     [](frmContents& w) { w.cmdNR->Push(); support::clickRow(examLauncher().List1, "NR - Trauma"); },
     [](frmContents&) { click(examLauncher().cmdLaunch); }, existing<frmMain>(), existing<frmNR>()},
};
// clang-format on

class frmContentsCancelledLock : public support::ContentsTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        ContentsTest::SetUp();
        fx().addChapter("Pumps", "75");
        fx().addChapter("Hose");
        fx().addQuestion({{"Chapter", "Pumps"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"X", "X"}, {"Remember", "X"}});
        fx().addQuestion({{"Chapter", "Hose"}});
        fx().exec("INSERT INTO Terms (terms, def) VALUES (?, ?)", {"Axe", "Cuts."});
    }
};

TEST_P(frmContentsCancelledLock, LeavesTheProgramRunningAndTheContentsWindowAsItWas) {
    const Case& c = GetParam();
    setLastSession({{"Chapter", c.lastChapter}});
    frmContents& w = contents();
    if (c.before) c.before(w);
    const QStringList before = shownBy(w);
    ASSERT_TRUE(w.Visible());
    fw::Window* opener = c.opener();
    const QByteArray bank = fx().databaseBytes();
    const qsizetype toldBefore = seam->messageTexts().size();
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgCancel);
        c.command(w);
    }

    // One question, answered Cancel: nothing was handed on that would ask or say more.
    EXPECT_EQ(seam->messageTexts().mid(toldBefore), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_EQ(fw::Existing<frmContents>(), &w);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(shownBy(w), before);
    if (c.notOpened) {
        EXPECT_EQ(c.notOpened(), nullptr);
    }
    if (opener) {
        EXPECT_EQ(c.opener(), opener);
        EXPECT_TRUE(opener->Visible());
    }
    EXPECT_EQ(fx().databaseBytes(), bank);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, frmContentsCancelledLock, ::testing::ValuesIn(cases), [](const auto& info) {
        return QString(info.param.name).replace(QRegularExpression("[^A-Za-z]+"), "_").toStdString();
    });

// A pick in the practice-exam launcher reads the scores again over a fresh connection: Cancel keeps
// the scores shown and the launcher open.
TEST_F(frmContentsCancelledLock, APickInThePracticeExamLauncherKeepsItsScores) {
    fx().addChapter("NR - Trauma", "80");
    contents().cmdNR->Push();
    frmNR* launcher = fw::Existing<frmNR>();
    ASSERT_NE(launcher, nullptr);
    ASSERT_EQ(launcher->txt3->Text(), "80");
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgCancel);
        support::clickRow(launcher->List1, "NR - Cardiology And Resuscitation");
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_EQ(fw::Existing<frmNR>(), launcher);
    EXPECT_TRUE(launcher->Visible());
    EXPECT_EQ(launcher->txt3->Text(), "80");
    EXPECT_EQ(launcher->txtScore->Text(), "16");
}

// Launched from the splash window, the contents window is the program's first: the question says
// Cancel quits, and it does.
TEST_F(frmContentsCancelledLock, AtStartUpCancelQuits) {
    frmSplash& splash = fw::Instance<frmSplash>();
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgCancel);
        support::click(splash.cmdLaunch);
    }
    EXPECT_EQ(seam->messageTexts(),
              (QStringList{BankInUseCancelQuits, "Cannot open the database.  Aborting."}));
    EXPECT_EQ(seam->quitCalls(), 1);
    EXPECT_EQ(fw::Existing<frmContents>(), nullptr);
}

// A contents window opened again after its close box closed it is no longer the first: Cancel
// leaves the window it was asked for from shown, and the program running.
TEST_F(frmContentsCancelledLock, OpenedAgainLaterCancelLeavesTheWindowItWasAskedFrom) {
    contents().cmdNR->Push();
    frmNR* launcher = fw::Existing<frmNR>();
    ASSERT_NE(launcher, nullptr);
    contents().close(); // the close box, beside the launcher
    ASSERT_EQ(fw::Existing<frmContents>(), nullptr);
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgCancel);
        support::click(launcher->cmdExit);
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_EQ(fw::Existing<frmContents>(), nullptr);
    EXPECT_EQ(fw::Existing<frmNR>(), launcher);
    EXPECT_TRUE(launcher->Visible());
}

} // namespace
