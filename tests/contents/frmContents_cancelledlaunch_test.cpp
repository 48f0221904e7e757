// The contents window's launchers while another program holds the bank: held for everything, for
// writes only (the study window's opening reads all it needs and meets the hold at the write of
// its text appearance) or by a reader's open transaction (which stops that write's commit). Cancel
// opens no study window and leaves the contents window shown as it was, the bank untouched; so
// does Cancel on a step of the command the launcher hands to the study window, where a study
// window open before keeps what it showed. Retry once the holder lets go carries the launch out.
#include "bank/BankConnection.h"
#include "bank/BankStatements.h"
#include "bank/ChapterKey.h"
#include "contents/ContentsTest.h"
#include "study/frmMain.h"
#include "support/BankLock.h"
#include "support/UserInput.h"

#include <QRegularExpression>
#include <functional>

namespace {

using Hold = support::BankLock::Hold;

const QString NoElephant =
    QStringLiteral("You have no Elephant Memory questions currently stored.\r\rQuestion Database Resetting.");

frmMain* study() {
    return fw::Existing<frmMain>();
}

// What the contents window shows of the chosen chapter and its statistics.
QStringList shownBy(const frmContents& w) {
    return {w.txtChapter->Text(),  w.txtK->Text(), QString::number(w.List1->ListIndex()),
            w.staCount->Text(),    w.txtN->Text(), w.txtUn->Text(),
            w.txtLastScore->Text()};
}

// What the study window shows of its set and session.
QStringList shownBy(const frmMain& s) {
    return {s.txtQuestion->Text(), s.txtSet->Text(),     s.txtCount->Text(), s.txtK->Text(),
            s.txtChapter->Text(),  s.txtCorrect->Text(), s.lblX->Text()};
}

// Pumps: one question in the Question Memory, two unanswered, none in the Elephant Memory. Hose:
// one in the Elephant Memory. Ladders: one question, in no memory.
class CancelledLaunch : public support::ContentsTest {
protected:
    void SetUp() override {
        ContentsTest::SetUp();
        fx().addChapter("Pumps", "60");
        fx().addChapter("Hose");
        fx().addChapter("Ladders");
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "P1"}, {"X", "X"}, {"Remember", "X"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "P2"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "P3"}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "H1"}, {"Elephant", "X"}});
        fx().addQuestion({{"Chapter", "Ladders"}, {"Question", "L1"}, {"Remember", "X"}});
        setLastSession({{"Chapter", "Pumps"}});
    }
};

struct Launcher {
    const char* name;
    std::function<void(frmContents&)> launch;
    bool stepsAside; // the contents window hides once the launch is carried out
};

void PrintTo(const Launcher& l, std::ostream* out) {
    *out << l.name;
}

// clang-format off
const Launcher launchers[] = {
    {"Load Chapter", [](frmContents& w) { support::click(w.cmdLoadChapter); }, true},
    {"chapter double click", [](frmContents& w) { w.List1_DoubleClick(); }, true},
    {"Load Unanswered Questions Only", [](frmContents& w) { support::click(w.PushButton1); }, true},
    {"Load Questions From Elephant Memory", [](frmContents& w) { support::click(w.PushButton2); }, true},
    {"Load Incorrect Questions Only", [](frmContents& w) { support::click(w.cmdMistakes); }, false},
};
// clang-format on

class frmContentsCancelledLaunch : public CancelledLaunch,
                                   public ::testing::WithParamInterface<std::tuple<Launcher, Hold>> {};

TEST_P(frmContentsCancelledLaunch, CancelOpensNoStudyWindowAndRetryOpensItOnce) {
    const auto& [launcher, hold] = GetParam();
    frmContents& w = contents();
    support::clickRow(w.List1, "Pumps");
    const QStringList before = shownBy(w);
    const QByteArray bank = fx().databaseBytes();
    {
        support::BankLock lock(fx().databasePath(), hold);
        seam->answerMsgBox(fw::MsgCancel);
        launcher.launch(w);
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_EQ(study(), nullptr);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(shownBy(w), before);
    EXPECT_EQ(fx().databaseBytes(), bank);

    {
        support::BankLock lock(fx().databasePath(), hold);
        seam->answerMsgBoxWith([&lock] {
            lock.Release();
            return fw::MsgRetry;
        });
        launcher.launch(w);
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts().count(BankInUseCancelLeaves), 2);
    EXPECT_EQ(seam->quitCalls(), 0);
    ASSERT_NE(study(), nullptr);
    EXPECT_TRUE(study()->Visible());
    EXPECT_EQ(study()->txtK->Text(), "Pumps");
    EXPECT_EQ(study()->txtSet->Text(), "1");
    EXPECT_EQ(w.Visible(), !launcher.stepsAside);
}

INSTANTIATE_TEST_SUITE_P(Launchers, frmContentsCancelledLaunch,
                         ::testing::Combine(::testing::ValuesIn(launchers),
                                            ::testing::Values(Hold::Everything, Hold::Writes, Hold::Reads)),
                         [](const auto& info) {
                             return support::heldCaseName(std::get<0>(info.param).name,
                                                          std::get<1>(info.param));
                         });

// A launcher whose study window opened, with the bank taken at a step of the command it hands over.
struct HandedStep {
    const char* name;
    const char* chapter; // chosen in the contents window
    std::function<void(frmContents&)> launch;
    const char* step;      // the other program takes the bank as a statement that begins so comes
    int nth;               // for the nth time
    QStringList toldFirst; // what the command says before it reads there
    QStringList questions; // the set once Retry carried the command out
};

void PrintTo(const HandedStep& h, std::ostream* out) {
    *out << h.name;
}

QStringList questionsOf(frmMain& s) {
    QStringList seen;
    const int count = s.txtCount->Text().toInt();
    for (int i = 0; i < count; ++i) {
        if (i > 0) support::click(s.cmdNext);
        seen << s.txtQuestion->Text();
    }
    return seen;
}

// clang-format off
const HandedStep handedSteps[] = {
    // The first read of the chapter is the study window's opening; the second, the Elephant drill's
    // whole chapter once it found none stored.
    {"Elephant Memory empty at the whole chapter", "Ladders",
     [](frmContents& w) { support::click(w.PushButton2); },
     bank::sql::ChapterQuestions, 2, {NoElephant}, {"L1"}},
    {"Unanswered at its drill", "Pumps",
     [](frmContents& w) { support::click(w.PushButton1); },
     "SELECT * FROM Questions WHERE UPPER(Remember)", 1, {}, {"P2", "P3"}},
};
// clang-format on

class frmContentsCancelledHandedStep : public CancelledLaunch,
                                       public ::testing::WithParamInterface<HandedStep> {};

TEST_P(frmContentsCancelledHandedStep, CancelClosesTheStudyWindowJustOpenedAndLeavesTheContentsWindowShown) {
    const HandedStep& h = GetParam();
    frmContents& w = contents();
    support::clickRow(w.List1, h.chapter);
    const QStringList before = shownBy(w);
    const QByteArray bank = fx().databaseBytes();
    {
        support::BankLockAt lock(fx().databasePath(), support::nthStatementStarting(h.step, h.nth));
        seam->answerMsgBox(fw::MsgCancel);
        h.launch(w);
        EXPECT_TRUE(lock.Taken());
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts(), h.toldFirst + QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_EQ(study(), nullptr);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(shownBy(w), before);
    EXPECT_EQ(fx().databaseBytes(), bank);
}

TEST_P(frmContentsCancelledHandedStep, RetryOnceTheBankIsLetGoCarriesTheLaunchOut) {
    const HandedStep& h = GetParam();
    frmContents& w = contents();
    support::clickRow(w.List1, h.chapter);
    {
        support::BankLockAt lock(fx().databasePath(), support::nthStatementStarting(h.step, h.nth));
        seam->answerMsgBoxWith([&lock] {
            lock.Release();
            return fw::MsgRetry;
        });
        h.launch(w);
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts(), h.toldFirst + QStringList{BankInUseCancelLeaves});
    ASSERT_NE(study(), nullptr);
    EXPECT_TRUE(study()->Visible());
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(study()->txtSet->Text(), "1");
    EXPECT_EQ(questionsOf(*study()), h.questions);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, frmContentsCancelledHandedStep, ::testing::ValuesIn(handedSteps), [](const auto& info) {
        return QString(info.param.name).replace(QRegularExpression("[^A-Za-z]+"), "_").toStdString();
    });

// The study window open beside the contents window on the Question Memory of Pumps, which has no
// Elephant Memory: the Elephant launcher's Cancel at the whole chapter leaves both windows shown,
// the study window on the set, question and session it showed.
TEST_F(CancelledLaunch, ElephantLauncherOverAnOpenStudyWindowLeavesBothAsTheyWere) {
    frmContents& w = contents();
    support::clickRow(w.List1, "Pumps");
    support::click(w.cmdMistakes);
    ASSERT_NE(study(), nullptr);
    frmMain& s = *study();
    s.txtCorrect->SetText("4");
    const QStringList studyBefore = shownBy(s);
    ASSERT_EQ(studyBefore.mid(0, 2), (QStringList{"P1", "1"}));
    const QStringList contentsBefore = shownBy(w);
    const QByteArray bank = fx().databaseBytes();
    {
        support::BankLockAt lock(fx().databasePath(),
                                 support::nthStatementStarting(bank::sql::ChapterQuestions, 1));
        seam->answerMsgBox(fw::MsgCancel);
        support::click(w.PushButton2);
        EXPECT_TRUE(lock.Taken());
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts(), (QStringList{NoElephant, BankInUseCancelLeaves}));
    EXPECT_EQ(study(), &s);
    EXPECT_TRUE(s.Visible());
    EXPECT_EQ(shownBy(s), studyBefore);
    EXPECT_EQ(s.questionSet.count(), 1);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(shownBy(w), contentsBefore);
    EXPECT_EQ(fx().databaseBytes(), bank);
}

} // namespace

// Load All Chapters shows the whole bank's statistics before the study window opens; a study
// window's opening cancelled under any hold puts the chosen chapter and its statistics back.
class frmContentsCancelledLoadAll : public CancelledLaunch, public ::testing::WithParamInterface<Hold> {};

TEST_P(frmContentsCancelledLoadAll, CancelLeavesTheChosenChapterAndRetryOpensTheWholeBank) {
    frmContents& w = contents();
    support::clickRow(w.List1, "Pumps");
    const QStringList before = shownBy(w);
    const QByteArray bank = fx().databaseBytes();
    {
        support::BankLock lock(fx().databasePath(), GetParam());
        seam->answerMsgBox(fw::MsgCancel);
        support::click(w.cmdLoadAll);
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(study(), nullptr);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(shownBy(w), before);
    EXPECT_TRUE(w.cmdLoadChapter->Enabled());
    EXPECT_EQ(fx().databaseBytes(), bank);

    {
        support::BankLock lock(fx().databasePath(), GetParam());
        seam->answerMsgBoxWith([&lock] {
            lock.Release();
            return fw::MsgRetry;
        });
        support::click(w.cmdLoadAll);
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts().count(BankInUseCancelLeaves), 2);
    ASSERT_NE(study(), nullptr);
    EXPECT_TRUE(study()->Visible());
    EXPECT_EQ(study()->txtK->Text(), bank::wholeBankKey());
    EXPECT_EQ(study()->txtCount->Text(), "5");
    EXPECT_FALSE(w.Visible());
}

INSTANTIATE_TEST_SUITE_P(Holds, frmContentsCancelledLoadAll,
                         ::testing::Values(Hold::Everything, Hold::Writes, Hold::Reads),
                         [](const auto& info) { return support::heldCaseName("Load All", info.param); });
