// The study window's writes while another program holds the bank, for everything, for its writes,
// or as a reader whose open transaction stops every commit: a pick in each kind of answer mode,
// Answer, the authoring panel's Answer, Renumber, a chapter pick, the memory resets, Clear
// Markers, the answer mode, CL and Exit each ask Retry or Cancel, once, after any confirmation.
// Cancel leaves the card, the position, the counters, the memory panel and the bank file as they
// were and says nothing more; Retry once the other program has let go stores the whole change
// once.
#include "bank/BankConnection.h"
#include "contents/frmContents.h"
#include "platform/Menu.h"
#include "study/frmMain.h"
#include "support/BankLock.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <QSignalBlocker>
#include <functional>

namespace {

struct Write {
    const char* name;
    std::function<void(frmMain&)> prepare; // up to the press that writes, with the bank free
    std::function<void(frmMain&)> press;
    int confirmations;      // Yes answers the command asks for before it writes
    const char* stored;     // what shows the change in the bank
    const char* before;     // its value before
    const char* afterwards; // its value once the change is stored
    int notices = 0;        // plain messages after a change stored
};

void PrintTo(const Write& w, std::ostream* out) {
    *out << w.name;
}

// The user picks the chapter pop-up's row of that text.
void choose(frmMain& w, const QString& row) {
    for (int i = 0; i < w.cmb1->ListCount(); ++i)
        if (w.cmb1->List(i) == row) return w.cmb1->SetListIndex(i);
    FAIL() << "no row " << row.toStdString();
}

// The second question's Snoop and its position's mark.
const char* const snoopAndMark =
    "SELECT IFNULL(Snoop, '') || '|' || (SELECT IFNULL(XX, '') FROM Mark WHERE ID = 2) "
    "FROM Questions WHERE Question = 'P2'";

// clang-format off
const Write writes[] = {
    {"a pick", {}, [](frmMain& w) { support::click(w.optA); }, 0,
     "SELECT Snoop FROM Questions WHERE Question = 'P2'", "", "A"},
    {"Answer", [](frmMain& w) { support::click(w.optB); }, [](frmMain& w) { support::click(w.cmdAnswer2); }, 0,
     "SELECT XX FROM Mark WHERE ID = 2", "", "X"},
    {"Renumber Questions", {}, [](frmMain& w) { w.ChooseMenuItem("RenumberQuestions"); }, 0,
     "SELECT GROUP_CONCAT(QNUM, ',') FROM Questions WHERE Chapter = 'Pumps'", "7,8,9", "1,2,3"},
    // From the row that chooses nothing, so that the pick is a change whatever the pop-up showed.
    {"chapter pick", {}, [](frmMain& w) { choose(w, "List Of Chapters"); choose(w, "Hose"); }, 0,
     "SELECT GROUP_CONCAT(XX, '') FROM Mark WHERE ID <= 4", "X", ""},
    {"Question Memory reset", {}, [](frmMain& w) { support::click(w.cmdClearMemory); }, 1,
     "SELECT COUNT(*) FROM Questions WHERE X = 'X'", "2", "0", 1},
    {"Elephant Memory reset", {}, [](frmMain& w) { support::click(w.cmdClearElephant); }, 1,
     "SELECT COUNT(*) FROM Questions WHERE Elephant = 'X'", "1", "0", 1},
    {"Clear Markers", {}, [](frmMain& w) { w.ChooseMenuItem("ClearMarkers"); }, 0,
     "SELECT COUNT(*) FROM Questions WHERE Remember = 'R'", "0", "4", 1},
    {"answer mode", {}, [](frmMain& w) { w.ChooseMenuItem("OptionsTurboAnswer"); }, 0,
     "SELECT state FROM Settings1", "Use Answer Button", "Turbo-Answer"},
    // A pick in the modes where the Answer button follows at once: the memories and the mark are
    // one change, and the counters, the revealed answer and the move on come after it.
    {"a pick bypassing Answer", [](frmMain& w) { w.ChooseMenuItem("mnuBipassAnswerButton"); },
     [](frmMain& w) { support::click(w.optB); }, 0, snoopAndMark, "|", "B|X"},
    {"a pick in Turbo Answer", [](frmMain& w) { w.ChooseMenuItem("OptionsTurboAnswer"); },
     [](frmMain& w) { support::click(w.optB); }, 0, snoopAndMark, "|", "B|X"},
    {"a pick telling nothing", [](frmMain& w) { w.ChooseMenuItem("OptionsDontTell"); },
     [](frmMain& w) { support::click(w.optB); }, 0, snoopAndMark, "|", "B|X"},
    // The authoring panel's Answer: the question's Update, its memories and the position's mark.
    {"the authoring panel Answer",
     [](frmMain& w) {
         support::click(w.cmdTransfer);
         const QSignalBlocker quiet(w.optB);
         w.optB->setChecked(true);
     },
     [](frmMain& w) { support::click(w.cmdAnswer); }, 0,
     "SELECT IFNULL(q.XX, '') || '|' || IFNULL(q.Snoop, '') || '|' || IFNULL(m.XX, '') "
     "FROM Questions q, Mark m WHERE q.Question = 'P2' AND m.ID = 2", "||", "X|B|X"},
    // CL walks the set inside its change: under a reader's hold the walk runs before the commit
    // fails, and must leave the set, the position and the card where they were.
    {"CL", {}, [](frmMain& w) { support::click(w.cmdClone); }, 0,
     "SELECT COUNT(*) FROM Clone", "0", "3", 1},
    // Exit: the session, then the best score it beats, as one change.
    {"Exit", [](frmMain& w) { w.txtScore->SetText("75"); }, [](frmMain& w) { support::click(w.cmdExit); },
     0, "SELECT IFNULL(s.Score, '') || '|' || IFNULL(c.Line, '') FROM Settings1 s, Chapters c "
     "WHERE c.Chapter = 'Pumps'", "|", "75|75"},
};
// clang-format on

class frmMainHeldWrites : public support::BankWindowTest,
                          public ::testing::WithParamInterface<std::tuple<Write, support::BankLock::Hold>> {
protected:
    // Three questions of Pumps numbered 7 to 9, the first two answered wrong before, and one of
    // Hose; every question answered once. The session stands on the second question with the
    // first one marked, in "Use Answer Button" mode.
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().addChapter("Pumps");
        fx().addChapter("Hose");
        fx().addQuestion(
            {{"Chapter", "Pumps"}, {"Question", "P1"}, {"QNUM", "7"}, {"X", "X"}, {"Elephant", "X"}});
        fx().addQuestion(
            {{"Chapter", "Pumps"}, {"Question", "P2"}, {"QNUM", "8"}, {"X", "X"}, {"Answer", "B"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "P3"}, {"QNUM", "9"}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "H1"}});
        fx().exec("UPDATE Questions SET Remember = 'X'");
        fx().exec("UPDATE Settings1 SET state = 'Use Answer Button'");
    }
    frmMain& openOnSecond() {
        fw::Instance<frmContents>().txtK->SetText("Pumps");
        frmMain& w = fw::Instance<frmMain>();
        fx().exec("UPDATE Mark SET XX = CASE ID WHEN 1 THEN 'X' ELSE '' END");
        w.questionSet.readMarks();
        support::click(w.cmdNext);
        support::runEventLoop();
        return w;
    }
    // What the person sees of the session.
    static QStringList shown(const frmMain& w) {
        QStringList seen = {w.txtQuestion->Text(),
                            w.txtQNUM->Text(),
                            w.txtSet->Text(),
                            w.txtK->Text(),
                            w.lblX->Text(),
                            w.txtCount1->Text(),
                            w.txtCorrect->Text(),
                            w.txtIncorrect->Text(),
                            w.txtScore->Text(),
                            w.txtX->Text(),
                            w.txtSnoop->Text(),
                            w.txtRemember->Text(),
                            w.txtOption->Text(),
                            QString::number(w.questionSet.count()),
                            QString::number(w.txtAnswer->Visible()),
                            QString::number(w.txtSA->Visible()),
                            QString::number(w.cmdAnswer2->Visible())};
        for (const fw::RadioButton* option : {w.optA, w.optB, w.optC, w.optD})
            seen << QString::number(option->Value());
        return seen;
    }
};

TEST_P(frmMainHeldWrites, CancelLeavesEverythingAsItWasAndRetryStoresOnce) {
    const auto& [write, hold] = GetParam();
    frmMain& w = openOnSecond();
    if (write.prepare) write.prepare(w);
    support::runEventLoop();
    const QStringList before = shown(w);
    const QByteArray bytes = fx().databaseBytes();
    const qsizetype seen = seam->messageTexts().size();
    ASSERT_EQ(fx().value(write.stored), write.before);
    QStringList whenAsked; // nothing moves before the change is stored, also while the person is asked
    {
        support::BankLock lock(fx().databasePath(), hold);
        for (int i = 0; i < write.confirmations; ++i)
            seam->answerMsgBox(fw::MsgYes);
        seam->answerMsgBoxWith([&] {
            whenAsked = shown(w);
            return fw::MsgCancel;
        });
        write.press(w);
    }
    // The choice a pick checks is the person's click itself.
    EXPECT_EQ(whenAsked.mid(0, before.size() - 4), before.mid(0, before.size() - 4));
    support::runEventLoop();
    ASSERT_EQ(seam->messageTexts().size(), seen + write.confirmations + 1)
        << seam->messageTexts().join("\n").toStdString();
    EXPECT_EQ(seam->messageTexts().back(), BankInUseCancelLeaves);
    EXPECT_EQ(seam->messages().back().buttons, 5 + 48);
    EXPECT_EQ(fx().databaseBytes(), bytes);
    EXPECT_EQ(shown(w), before);
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_TRUE(w.Visible());

    const qsizetype asked = seam->messageTexts().size();
    {
        support::BankLock lock(fx().databasePath(), hold);
        for (int i = 0; i < write.confirmations; ++i)
            seam->answerMsgBox(fw::MsgYes);
        seam->answerMsgBoxWith([&lock] {
            lock.Release();
            return fw::MsgRetry;
        });
        write.press(w);
    }
    support::runEventLoop();
    EXPECT_EQ(fx().value(write.stored), write.afterwards);
    const QStringList told = seam->messageTexts().mid(asked);
    ASSERT_EQ(told.size(), write.confirmations + 1 + write.notices) << told.join("\n").toStdString();
    EXPECT_EQ(told[write.confirmations], BankInUseCancelLeaves);
}

INSTANTIATE_TEST_SUITE_P(Writes, frmMainHeldWrites,
                         ::testing::Combine(::testing::ValuesIn(writes),
                                            ::testing::Values(support::BankLock::Hold::Everything,
                                                              support::BankLock::Hold::Writes,
                                                              support::BankLock::Hold::Reads)),
                         [](const auto& info) {
                             return support::heldCaseName(std::get<0>(info.param).name,
                                                          std::get<1>(info.param));
                         });

} // namespace
