// A launch that does not go through leaves the contents window as it was before it: refused by a
// study window where a new question is typed, or cancelled while another program holds the bank.
// Load All Chapters keeps the chosen chapter, its statistics and Load Chapter's state; Print Test
// Results keeps the key and the tick of "Include All Questions Incorrectly Answered?"; Print keeps
// the key; the double-click in the incorrect questions keeps the question it would have looked for.
#include "bank/BankConnection.h"
#include "contents/ContentsTest.h"
#include "study/frmMain.h"
#include "support/BankLock.h"
#include "support/UserInput.h"

#include <functional>

namespace {

using Hold = support::BankLock::Hold;

const QString kNotSaved = "The new question is not saved yet.  Please press Save to store it first.";

// What the contents window shows and keeps of the chosen chapter, its statistics and its reports.
QStringList shownBy(const frmContents& w) {
    QStringList shown{w.txtChapter->Text(),
                      w.txtK->Text(),
                      QString::number(w.List1->ListIndex()),
                      w.txtCC->Text(),
                      w.txtXX->Text(),
                      w.txtTC->Text(),
                      w.txtN->Text(),
                      w.txtUn->Text(),
                      w.staCount->Text(),
                      w.txtLastScore->Text(),
                      w.txtQuestion->Text(),
                      w.chkQuestions->Value() ? "ticked" : "not ticked",
                      w.cmdLoadChapter->Enabled() ? "Load Chapter enabled" : "Load Chapter disabled"};
    for (int row = 0; row < w.List2->ListCount(); ++row)
        shown << w.List2->List(row);
    return shown;
}

// Pumps: one missed question and one more. Hose: one question, none missed, so that Print Test
// Results untick the missed questions there. The last session was of Pumps.
class RefusedLaunch : public support::ContentsTest {
protected:
    void SetUp() override {
        ContentsTest::SetUp();
        fx().exec("UPDATE Settings1 SET state = ''");
        fx().addChapter("Pumps", "70");
        fx().addChapter("Hose", "40");
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Lift?"}, {"X", "X"}, {"Remember", "X"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Flow?"}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "Nozzle?"}});
        setLastSession({{"Chapter", "Pumps"}, {"Total", "1"}});
    }
};

// A launcher, with the chapter chosen before it and what the user does there first.
struct Launcher {
    const char* name;
    const char* chapter;
    std::function<void(frmContents&)> prepare;
    std::function<void(frmContents&)> launch;
};

void PrintTo(const Launcher& l, std::ostream* out) {
    *out << l.name;
}

// clang-format off
const Launcher launchers[] = {
    {"Load All Chapters", "Hose", {}, [](frmContents& w) { support::click(w.cmdLoadAll); }},
    {"Print Test Results", "Hose",
     [](frmContents& w) { w.chkQuestions->SetValue(true); },
     [](frmContents& w) { support::click(w.cmdPrint); }},
    {"Print", "Hose",
     [](frmContents& w) { support::typeText(w.txtChapter, " Lines"); },
     [](frmContents& w) { support::click(w.cmdReport2); }},
    {"incorrect question double click", "Pumps",
     [](frmContents& w) { support::clickRow(w.List2, "Lift?"); },
     [](frmContents& w) { w.List2_DoubleClick(); }},
};
// clang-format on

class frmContentsRefusedLaunch : public RefusedLaunch, public ::testing::WithParamInterface<Launcher> {};

// The study window, opened beside the contents window by Load Incorrect Questions Only, holds a new
// question being typed; the contents window then chooses the launcher's chapter.
TEST_P(frmContentsRefusedLaunch, OverATypedQuestionLeavesTheContentsWindowAsItWas) {
    const Launcher& l = GetParam();
    frmContents& w = contents();
    support::clickRow(w.List1, "Pumps");
    support::click(w.cmdMistakes);
    frmMain* study = fw::Existing<frmMain>();
    ASSERT_NE(study, nullptr);
    ASSERT_TRUE(study->ChooseMenuItem("QuestionsUnlockQuestions"));
    support::click(study->cmdNew);
    support::typeText(study->txtQuestion->widget(), "Typed?");
    support::clickRow(w.List1, l.chapter);
    if (l.prepare) l.prepare(w);
    const QStringList before = shownBy(w);
    const QByteArray bank = fx().databaseBytes();
    const qsizetype seen = seam->messageTexts().size();

    l.launch(w);
    support::runEventLoop();

    EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{kNotSaved});
    EXPECT_EQ(seam->printDialogsShown(), 0);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(shownBy(w), before);
    EXPECT_EQ(fx().databaseBytes(), bank);
    ASSERT_EQ(fw::Existing<frmMain>(), study);
    EXPECT_EQ(study->lblState->Text(), "New");
    EXPECT_EQ(study->txtQuestion->Text(), "Typed?");
    EXPECT_EQ(study->txtK->Text(), "Pumps");
}

INSTANTIATE_TEST_SUITE_P(Launchers, frmContentsRefusedLaunch, ::testing::ValuesIn(launchers),
                         [](const auto& info) {
                             return QString(info.param.name).replace(' ', '_').toStdString();
                         });

class frmContentsCancelledLaunchPutsBack : public RefusedLaunch,
                                           public ::testing::WithParamInterface<std::tuple<Launcher, Hold>> {
};

// No study window is open: the launch's opening (or, held for everything, Load All's statistics)
// meets the hold.
TEST_P(frmContentsCancelledLaunchPutsBack, CancelLeavesTheContentsWindowAsItWas) {
    const auto& [l, hold] = GetParam();
    frmContents& w = contents();
    support::clickRow(w.List1, l.chapter);
    if (l.prepare) l.prepare(w);
    const QStringList before = shownBy(w);
    const QByteArray bank = fx().databaseBytes();
    {
        support::BankLock lock(fx().databasePath(), hold);
        seam->answerMsgBox(fw::MsgCancel);
        l.launch(w);
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_EQ(seam->printDialogsShown(), 0);
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(shownBy(w), before);
    EXPECT_EQ(fx().databaseBytes(), bank);
}

INSTANTIATE_TEST_SUITE_P(Launchers, frmContentsCancelledLaunchPutsBack,
                         ::testing::Combine(::testing::ValuesIn(launchers),
                                            ::testing::Values(Hold::Everything, Hold::Writes, Hold::Reads)),
                         [](const auto& info) {
                             return support::heldCaseName(std::get<0>(info.param).name,
                                                          std::get<1>(info.param));
                         });

} // namespace
