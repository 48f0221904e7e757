// The study window's ways back to the contents window that clear the session marks first: a drill
// that finds nothing, and No to adding a question once the chapter's last one is deleted. While
// another program holds the bank (for everything, for writes, or by a reader's open transaction)
// Cancel on the clear keeps the study window open as it was, its set, question, position, counters
// and marks, and the contents window hidden as the launchers leave it; the bank is untouched.
// Retry once the holder lets go clears the marks and goes back once.
#include "bank/BankConnection.h"
#include "contents/frmContents.h"
#include "platform/Menu.h"
#include "study/frmMain.h"
#include "support/BankLock.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <functional>
#include <optional>

namespace {

using Hold = support::BankLock::Hold;

const QString NoLevel2 = QStringLiteral("THERE ARE NO LEVEL 2 QUESTIONS.");
const QString Offer = QStringLiteral("There are no questions in Chapter Pumps, would you like to add some?");

QStringList shownBy(const frmMain& s) {
    return {s.txtQuestion->Text(), s.txtSet->Text(),       s.txtCount->Text(), s.txtChapter->Text(),
            s.txtCorrect->Text(),  s.txtIncorrect->Text(), s.lblX->Text(),     s.lblState->Text()};
}

// A way back from the study window.
struct WayBack {
    const char* name;
    bool deletes; // the command deletes a question, asking first, and then offers a new one
    std::function<void(frmMain&)> prepare; // done while the bank is free
    std::function<void(frmMain&)> command; // met by the other program
    QStringList told;                      // what the command says before the clear
};

void PrintTo(const WayBack& w, std::ostream* out) {
    *out << w.name;
}

class frmMainCancelledWayBack : public support::BankWindowTest,
                                public ::testing::WithParamInterface<std::tuple<WayBack, Hold>> {
protected:
    // Pumps: two level-1 questions (one, where a question is deleted); Hose one.
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().addChapter("Pumps");
        fx().addChapter("Hose");
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "P1"}, {"FF", "1"}});
        if (!std::get<0>(GetParam()).deletes)
            fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "P2"}, {"FF", "1"}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "H1"}, {"FF", "1"}});
    }
    // The study window on Pumps, the contents window hidden behind it as a launcher leaves it. The
    // first position is answered (a pick, then Answer), so that the first Mark row holds a mark of
    // this session.
    frmMain& openOnPumps() {
        frmContents& contents = fw::Instance<frmContents>();
        contents.txtK->SetText("Pumps");
        frmMain& w = fw::Instance<frmMain>();
        support::click(w.optA);
        support::click(w.cmdAnswer2);
        EXPECT_EQ(fx().count("SELECT ID FROM Mark WHERE XX = 'X'"), 1);
        std::get<0>(GetParam()).prepare(w);
        contents.Hide();
        return w;
    }
    // The other program takes the bank as the clear begins; where a question is deleted first, it
    // takes it while the offer of a new question is on screen, and the person answers No. Then the
    // person answers the bank's question.
    void holdTheClear(std::optional<support::BankLockAt>& at, std::optional<support::BankLock>& held,
                      std::function<int()> answer) {
        const auto& [wayBack, hold] = GetParam();
        if (!wayBack.deletes) {
            at.emplace(fx().databasePath(), support::statementStarting("BEGIN IMMEDIATE"), hold);
        } else {
            seam->answerMsgBox(fw::MsgYes);
            seam->answerMsgBoxWith([this, &held, hold = hold] {
                held.emplace(fx().databasePath(), hold);
                return fw::MsgNo;
            });
        }
        seam->answerMsgBoxWith(std::move(answer));
    }
};

// clang-format off
const WayBack wayBacks[] = {
    {"emptied level filter", false,
     [](frmMain& w) { support::click(w.cmdNext); w.txtCorrect->SetText("3"); },
     [](frmMain& w) { w.ChooseMenuItem("QuestionsDisplayLevel2QuestionsOnly"); }, {NoLevel2}},
    {"No after the last question is deleted", true,
     [](frmMain& w) { w.ChooseMenuItem("QuestionsUnlockQuestions"); },
     [](frmMain& w) { support::click(w.cmdDelete); },
     {"Do you really want to delete this question? ", Offer}},
};
// clang-format on

TEST_P(frmMainCancelledWayBack, CancelOnTheClearKeepsTheStudyWindowAsItWas) {
    const WayBack& wayBack = std::get<0>(GetParam());
    frmMain& w = openOnPumps();
    support::runEventLoop();
    frmContents& contents = *fw::Existing<frmContents>();
    const QStringList before = shownBy(w);
    const QByteArray bank = fx().databaseBytes();
    {
        std::optional<support::BankLockAt> at;
        std::optional<support::BankLock> held;
        holdTheClear(at, held, [] { return fw::MsgCancel; });
        wayBack.command(w);
        EXPECT_TRUE(held || (at && at->Taken()));
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts(), wayBack.told + QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(seam->quitCalls(), 0);
    ASSERT_EQ(fw::Existing<frmMain>(), &w);
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(contents.Visible());
    if (!wayBack.deletes) {
        EXPECT_EQ(shownBy(w), before);
        EXPECT_EQ(fx().databaseBytes(), bank);
    } else {
        // The delete was stored before the offer; only the clear was cancelled.
        EXPECT_EQ(w.questionSet.count(), 0);
        EXPECT_EQ(w.txtQuestion->Text(), "");
    }
    EXPECT_EQ(fx().count("SELECT ID FROM Mark WHERE XX = 'X'"), 1);
}

TEST_P(frmMainCancelledWayBack, RetryOnceTheBankIsLetGoClearsTheMarksAndGoesBack) {
    const WayBack& wayBack = std::get<0>(GetParam());
    frmMain& w = openOnPumps();
    frmContents& contents = *fw::Existing<frmContents>();
    {
        std::optional<support::BankLockAt> at;
        std::optional<support::BankLock> held;
        holdTheClear(at, held, [&at, &held] {
            if (at) at->Release();
            held.reset();
            return fw::MsgRetry;
        });
        wayBack.command(w);
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts(), wayBack.told + QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    EXPECT_TRUE(contents.Visible());
    EXPECT_EQ(fx().count("SELECT ID FROM Mark WHERE XX = 'X'"), 0);
}

INSTANTIATE_TEST_SUITE_P(WaysBack, frmMainCancelledWayBack,
                         ::testing::Combine(::testing::ValuesIn(wayBacks),
                                            ::testing::Values(Hold::Everything, Hold::Writes, Hold::Reads)),
                         [](const auto& info) {
                             return support::heldCaseName(std::get<0>(info.param).name,
                                                          std::get<1>(info.param));
                         });

} // namespace
