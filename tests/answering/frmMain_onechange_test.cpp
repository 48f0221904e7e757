// A command of the study window that writes more than once with no question to the user between
// its writes stores them as one change: a pick in the modes where the Answer button follows at
// once (the memories, then the mark), the authoring panel's Answer (the question's update, the
// memories, the mark) and the Exit button (the session, then the best score it beats). Another
// program that begins reading as the command reaches its mark (the session's, for Exit) stops the
// commit of the whole change: Cancel leaves the bank, the counters, the card and the windows as
// they were, with nothing more said; Retry once it has let go stores the whole command once and
// only then shows it.
#include "bank/BankConnection.h"
#include "contents/frmContents.h"
#include "study/frmMain.h"
#include "support/BankLock.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <QRegularExpression>
#include <QSignalBlocker>
#include <functional>

namespace {

struct Command {
    const char* name;
    const char* mode; // the answer mode stored before the window opens
    std::function<void(frmMain&)> prepare;
    std::function<void(frmMain&)> press;
    QStringList stored; // the bank's rows that show the command, once it is stored
};

void PrintTo(const Command& c, std::ostream* out) {
    *out << c.name;
}

// P2's Snoop, X and Remember ("R" until answered) and its Update's session mark; the Mark rows; the last
// session's score; Pumps' best score.
const char* const Stored =
    "SELECT 'P2 ' || IFNULL(Snoop, '') || '|' || IFNULL(X, '') || '|' || "
    "IFNULL(Remember, '') || '|' || IFNULL(XX, '') FROM Questions WHERE Question = 'P2' "
    "UNION ALL SELECT 'Mark ' || GROUP_CONCAT(IFNULL(XX, ''), ',') FROM Mark WHERE ID <= 3 "
    "UNION ALL SELECT 'Score ' || IFNULL(Score, '') FROM Settings1 "
    "UNION ALL SELECT 'Best ' || IFNULL(Line, '') FROM Chapters WHERE Chapter = 'Pumps'";

// The first write of a Mark row: the session marks cleared, or one position marked.
bool markWritten(const QString& sql) {
    static const QRegularExpression update(R"(^\s*update\s+("?main"?\.)?"?Mark"?\s)",
                                           QRegularExpression::CaseInsensitiveOption);
    return update.match(sql).hasMatch();
}

void pickB(frmMain& w) {
    support::click(w.optB);
}

// clang-format off
const Command commands[] = {
    {"a pick bypassing Answer", "Bypass Answer Button", {}, pickB,
     {"P2 B||X|", "Mark X,X,", "Score ", "Best 40"}},
    {"a pick in Turbo Answer", "Turbo-Answer", {}, pickB,
     {"P2 B||X|", "Mark X,X,", "Score ", "Best 40"}},
    {"a pick telling nothing", "Don't Tell Me How I'm Doing", {}, pickB,
     {"P2 B||X|", "Mark X,X,", "Score ", "Best 40"}},
    {"the authoring panel Answer", "Use Answer Button",
     [](frmMain& w) {
         support::click(w.cmdTransfer);
         const QSignalBlocker quiet(w.optB);
         w.optB->setChecked(true);
     },
     [](frmMain& w) { support::click(w.cmdAnswer); },
     {"P2 B||X|X", "Mark X,X,", "Score ", "Best 40"}},
    {"the Exit button", "Use Answer Button", [](frmMain& w) { w.txtScore->SetText("75"); },
     [](frmMain& w) { support::click(w.cmdExit); },
     {"P2 |X|R|", "Mark ,,", "Score 75", "Best 75"}},
};
// clang-format on

class frmMainOneChange : public support::BankWindowTest, public ::testing::WithParamInterface<Command> {
protected:
    // Pumps, best score 40: P2 answered wrong before and answered B; the window stands on P2 with
    // the first position marked.
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().addChapter("Pumps", "40");
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "P1"}, {"Answer", "A"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "P2"}, {"Answer", "B"}, {"X", "X"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "P3"}, {"Answer", "C"}});
        fx().exec("UPDATE Settings1 SET state = ?", {GetParam().mode});
    }
    frmMain& openOnSecond() {
        frmContents& contents = fw::Instance<frmContents>();
        contents.txtK->SetText("Pumps");
        contents.GetLastScore();
        frmMain& w = fw::Instance<frmMain>();
        contents.Hide();
        fx().exec("UPDATE Mark SET XX = CASE ID WHEN 1 THEN 'X' ELSE '' END");
        EXPECT_TRUE(w.questionSet.readMarks());
        support::click(w.cmdNext);
        support::runEventLoop();
        return w;
    }
    // What the person sees of the session and of the best score.
    static QStringList shown(const frmMain& w) {
        const frmContents* contents = fw::Existing<frmContents>();
        return {w.txtQuestion->Text(),
                w.txtSet->Text(),
                w.lblX->Text(),
                w.txtCorrect->Text(),
                w.txtIncorrect->Text(),
                w.txtCount1->Text(),
                w.txtScore->Text(),
                w.txtSA->Text(),
                w.txtX->Text(),
                w.txtSnoop->Text(),
                w.txtRemember->Text(),
                QString::number(w.txtAnswer->Visible()),
                QString::number(w.txtSA->Visible()),
                QString::number(w.optB->Value()),
                QString::number(w.Visible()),
                QString::number(contents->Visible()),
                contents->txtLastScore->Text(),
                contents->lblScore->Text()};
    }
};

TEST_P(frmMainOneChange, AReaderAtTheMarkStopsTheWholeCommandAndRetryStoresItOnce) {
    const Command& command = GetParam();
    frmMain& w = openOnSecond();
    if (command.prepare) command.prepare(w);
    support::runEventLoop();
    const QStringList before = shown(w);
    const QStringList storedBefore = fx().column(Stored);
    const QByteArray bytes = fx().databaseBytes();
    ASSERT_NE(storedBefore, command.stored);
    {
        support::BankLockAt lock(fx().databasePath(), markWritten, support::BankLock::Hold::Reads);
        seam->answerMsgBox(fw::MsgCancel);
        command.press(w);
        EXPECT_TRUE(lock.Taken());
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(fx().databaseBytes(), bytes);
    EXPECT_EQ(fx().column(Stored), storedBefore);
    ASSERT_EQ(fw::Existing<frmMain>(), &w);
    EXPECT_EQ(shown(w), before);

    {
        support::BankLockAt lock(fx().databasePath(), markWritten, support::BankLock::Hold::Reads);
        seam->answerMsgBoxWith([&lock] {
            lock.Release();
            return fw::MsgRetry;
        });
        command.press(w);
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts(), (QStringList{BankInUseCancelLeaves, BankInUseCancelLeaves}));
    EXPECT_EQ(fx().column(Stored), command.stored);
}

// Once stored, each shows what it did, counted once: the picks and the panel's Answer count P2's
// right answer, Exit goes back to a contents window that shows the new best score.
TEST_P(frmMainOneChange, RetryShowsTheCommandOnceStored) {
    const Command& command = GetParam();
    frmMain& w = openOnSecond();
    if (command.prepare) command.prepare(w);
    support::runEventLoop();
    {
        support::BankLock lock(fx().databasePath(), support::BankLock::Hold::Reads);
        seam->answerMsgBoxWith([&lock] {
            lock.Release();
            return fw::MsgRetry;
        });
        command.press(w);
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    if (fw::Existing<frmMain>() == nullptr) {
        const frmContents& contents = *fw::Existing<frmContents>();
        EXPECT_TRUE(contents.Visible());
        EXPECT_EQ(contents.txtLastScore->Text(), "75");
        EXPECT_EQ(contents.lblScore->Text(), "New High Score --> ");
        return;
    }
    EXPECT_EQ(w.txtCorrect->Text(), "1");
    EXPECT_EQ(w.txtCount1->Text(), "1");
    EXPECT_EQ(w.txtScore->Text(), "100");
}

INSTANTIATE_TEST_SUITE_P(Commands, frmMainOneChange, ::testing::ValuesIn(commands), [](const auto& info) {
    return QString(info.param.name).replace(' ', '_').toStdString();
});

} // namespace
