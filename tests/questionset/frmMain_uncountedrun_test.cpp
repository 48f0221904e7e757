// Every study run starts with every position uncounted, whatever the last run left in the Mark
// rows (a quit from the contents window, a logout or a crash leave them there): the study window's
// opening clears them in one change with the text appearance it stores, so that right picks at
// those positions count. Another program's hold asks once; Cancel opens no study window and
// leaves the bank byte for byte; Retry opens the window once, the marks cleared.
#include "bank/BankConnection.h"
#include "contents/ContentsTest.h"
#include "study/frmMain.h"
#include "support/BankLock.h"
#include "support/UserInput.h"

namespace {

using Hold = support::BankLock::Hold;

// Three questions of Pumps, answered B, C and D: each right pick is of another choice than the one
// before, which the answer area may still show checked just after Next. Bypass Answer Button
// judges a pick at once and stays on the question. Hose: one missed question.
class UncountedRun : public support::ContentsTest {
protected:
    void SetUp() override {
        ContentsTest::SetUp();
        fx().exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
        fx().addChapter("Pumps");
        fx().addChapter("Hose");
        for (int i = 1; i <= 3; ++i)
            fx().addQuestion({{"Chapter", "Pumps"},
                              {"Question", QString("P%1").arg(i)},
                              {"Answer", QString(QChar('A' + i))}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "H1"}, {"Answer", "B"}, {"X", "X"}});
    }
    // The marks a run that ended outside the study window's exits left at positions 1 to 3.
    void leaveMarksOfAPastRun() { fx().exec("UPDATE Mark SET XX = 'X' WHERE ID <= 3"); }
    QStringList marks() { return fx().column("SELECT IFNULL(XX, '') FROM Mark WHERE ID <= 3 ORDER BY ID"); }

    frmMain* loadChapter(const QString& chapter) {
        frmContents& w = contents();
        support::clickRow(w.List1, chapter);
        support::click(w.cmdLoadChapter);
        return fw::Existing<frmMain>();
    }
    static constexpr fw::RadioButton* frmMain::*rightChoice[] = {&frmMain::optB, &frmMain::optC,
                                                                 &frmMain::optD};
    // Right picks at the first `n` positions; the session's Count, Correct, Incorrect and Score.
    static QStringList pickRightAtFirst(frmMain& s, int n) {
        for (int i = 0; i < n; ++i) {
            if (i > 0) support::click(s.cmdNext);
            EXPECT_EQ(s.lblX->Text(), "") << "position " << i + 1 << " shows counted before its pick";
            support::click(s.*rightChoice[i]);
        }
        return {s.txtCount1->Text(), s.txtCorrect->Text(), s.txtIncorrect->Text(), s.txtScore->Text()};
    }
};

class frmMainUncountedRun : public UncountedRun {};

TEST_F(frmMainUncountedRun, RightPicksWherePastRunsMarkedCountAsOnACleanBank) {
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "marks left by a past run" : "a clean bank");
        fx().exec("UPDATE Mark SET XX = ''");
        if (marked) leaveMarksOfAPastRun();
        frmMain* s = loadChapter("Pumps");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->lblX->Text(), "");
        EXPECT_EQ(marks(), QStringList({"", "", ""}));
        EXPECT_EQ(pickRightAtFirst(*s, 3), QStringList({"3", "3", "0", "100"}));
        EXPECT_EQ(marks(), QStringList({"X", "X", "X"}));
        EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join(" | ").toStdString();
        fw::CloseAllWindows();
        support::runEventLoop();
    }
}

// As a user meets it: Load Incorrect Questions Only keeps the contents window beside the study
// window; a pick marks position 1; the contents window's Exit quits the program with the mark left.
// The next run counts a right pick there.
TEST_F(frmMainUncountedRun, AQuitFromTheContentsWindowLeavesTheNextRunUncounted) {
    frmContents& w = contents();
    support::clickRow(w.List1, "Hose");
    support::click(w.cmdMistakes);
    frmMain* first = fw::Existing<frmMain>();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(w.Visible());
    support::click(first->optB);
    ASSERT_EQ(fx().value("SELECT XX FROM Mark WHERE ID = 1"), "X");
    support::click(w.cmdExit);
    EXPECT_EQ(seam->quitCalls(), 1);
    fw::CloseAllWindows();
    support::runEventLoop();

    frmMain* next = loadChapter("Pumps");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(pickRightAtFirst(*next, 1), QStringList({"1", "1", "0", "100"}));
}

// What the bank lacks changes nothing of the clear: without the settings row it is told once, as
// the font panel's Ok tells it; without the settings table or the Mark table nothing more is told
// than the opening of the bank tells.
TEST_F(frmMainUncountedRun, ABankLackingTheSettingsRowOrATableIsToldNoMoreThanBefore) {
    const struct {
        const char* name;
        const char* change;
        QStringList told; // each message's text, in order
        QStringList marks;
    } cases[] = {
        {"no settings row", "DELETE FROM Settings1", {"The type face could not be saved."}, {"", "", ""}},
        {"no settings table",
         "DROP TABLE Settings1",
         {"The database lacks these tables of the question bank: Settings1."},
         {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fx().exec("UPDATE Mark SET XX = ''");
        leaveMarksOfAPastRun();
        fx().exec(c.change);
        const qsizetype seen = seam->messageTexts().size();
        frmMain* s = loadChapter("Pumps");
        ASSERT_NE(s, nullptr);
        QStringList told = seam->messageTexts().mid(seen);
        for (QString& text : told)
            text = text.left(text.indexOf('.') + 1);
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(marks(), c.marks);
        EXPECT_EQ(s->lblX->Text(), "");
        fw::CloseAllWindows();
        support::runEventLoop();
    }
}

TEST_F(frmMainUncountedRun, ABankWithoutTheMarkTableOpensAndIsToldNoMore) {
    fx().exec("DROP TABLE Mark");
    frmMain* s = loadChapter("Pumps");
    ASSERT_NE(s, nullptr);
    QStringList told = seam->messageTexts();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.first().startsWith("The database lacks these tables of the question bank: Mark"))
        << told.first().toStdString();
    told.removeFirst();
    // The chapter's set is read as ever: its marks cannot be added, which it says.
    EXPECT_EQ(told, QStringList{"The position marks of this question set could not be added."})
        << told.join(" | ").toStdString();
    EXPECT_EQ(s->txtQuestion->Text(), "P1");
    EXPECT_EQ(fx().count("SELECT name FROM sqlite_master WHERE name = 'Mark'"), 0);
}

// A clear the bank refuses for another reason rolls the whole change back and is told once; the
// window opens all the same, on the marks as they are.
TEST_F(frmMainUncountedRun, AClearTheBankRefusesIsToldAndTheWindowOpens) {
    leaveMarksOfAPastRun();
    fx().exec(
        "CREATE TRIGGER refuse_clear BEFORE UPDATE OF XX ON Mark BEGIN SELECT RAISE(ABORT, 'refused'); END");
    frmContents& w = contents();
    support::clickRow(w.List1, "Pumps");
    const QByteArray bank = fx().databaseBytes();
    support::click(w.cmdLoadChapter);
    frmMain* s = fw::Existing<frmMain>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(seam->messageTexts(), QStringList{"The session marks could not be cleared."});
    EXPECT_TRUE(seam->messages().back().detail.contains("refused"))
        << seam->messages().back().detail.toStdString();
    EXPECT_TRUE(s->Visible());
    EXPECT_EQ(s->txtQuestion->Text(), "P1");
    EXPECT_EQ(s->lblX->Text(), "X");
    EXPECT_EQ(fx().databaseBytes(), bank);
}

class frmMainUncountedRunHeld : public UncountedRun, public ::testing::WithParamInterface<Hold> {};

TEST_P(frmMainUncountedRunHeld, TheOpeningAsksOnceCancelOpensNothingAndRetryOpensAndClearsOnce) {
    leaveMarksOfAPastRun();
    frmContents& w = contents();
    support::clickRow(w.List1, "Pumps");
    const QByteArray bank = fx().databaseBytes();
    {
        support::BankLock lock(fx().databasePath(), GetParam());
        seam->answerMsgBox(fw::MsgCancel);
        support::click(w.cmdLoadChapter);
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(fx().databaseBytes(), bank);

    {
        support::BankLock lock(fx().databasePath(), GetParam());
        seam->answerMsgBoxWith([&lock] {
            lock.Release();
            return fw::MsgRetry;
        });
        support::click(w.cmdLoadChapter);
    }
    support::runEventLoop();
    EXPECT_EQ(seam->messageTexts(), QStringList({BankInUseCancelLeaves, BankInUseCancelLeaves}));
    frmMain* s = fw::Existing<frmMain>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->Visible());
    EXPECT_EQ(marks(), QStringList({"", "", ""}));
    EXPECT_EQ(pickRightAtFirst(*s, 2), QStringList({"2", "2", "0", "100"}));
    EXPECT_EQ(marks(), QStringList({"X", "X", ""}));
}

INSTANTIATE_TEST_SUITE_P(Holds, frmMainUncountedRunHeld,
                         ::testing::Values(Hold::Everything, Hold::Writes, Hold::Reads),
                         [](const auto& info) { return support::heldCaseName("opening", info.param); });

} // namespace
