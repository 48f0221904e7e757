// Another program holding the question bank while the vocabulary-test editor stores a change:
// each double-click and Clear List asks Retry or Cancel before anything changes; Cancel leaves the
// bank byte for byte, both lists and both counts as they were; Retry once the other program has
// let go stores the change once.
#include "bank/BankConnection.h"
#include "support/BankLock.h"
#include "terminology/VocabTest.h"

#include <functional>
#include <vector>

namespace {

using Hold = support::BankLock::Hold;

// One user action under test, with what the bank and the window should show once Retry has stored
// it.
struct Change {
    const char* name;
    std::function<void(frmVocab&)> command;
    bool asksFirst; // the command's own Yes/No question comes before the write
    QStringList stored;
    const char* after; // state() after Retry
};

// GoogleTest finds this overload by argument lookup and prints a parameter by its name alone, not
// by its bytes.
void PrintTo(const Change& c, std::ostream* out) {
    *out << c.name;
}

class frmVocabHeldBank : public VocabTest {
public:
    // The changes, each as the user makes it.
    static std::vector<Change> changes() {
        return {
            {"word added",
             [](frmVocab& w) { doubleClickRow(w.List1, "Hose"); },
             false,
             {"Pike pole", "Hose"},
             "Axe | Pike pole,Hose | 2 / 2"},
            {"word removed",
             [](frmVocab& w) { doubleClickRow(w.List2, "Pike pole"); },
             false,
             {},
             "Axe,Hose,Pike pole |  | 2 / 0"},
            {"clear list",
             [](frmVocab& w) { support::click(w.cmdClear); },
             true,
             {},
             "Axe,Hose,Pike pole |  | 2 / 0"},
        };
    }

protected:
    void SetUp() override {
        VocabTest::SetUp();
        addTerm("Axe", "Cuts.");
        addTerm("Hose", "Carries water.");
        addWord("Pike pole", "Pulls ceilings.");
    }
    // Glossary list, test list and counts in one string; after SetUp it reads "Axe,Hose | Pike
    // pole | 2 / 1", since Pike pole is stored only in the test.
    static QString state(const frmVocab& w) {
        return left(w).join(",") + " | " + right(w).join(",") + " | " + counts(w);
    }
};

class frmVocabHeldChange : public frmVocabHeldBank,
                           public ::testing::WithParamInterface<std::tuple<Change, Hold>> {
protected:
    const Change& change() const { return std::get<0>(GetParam()); }
    Hold hold() const { return std::get<1>(GetParam()); }
    // The messages expected in order: the command's own Clear question when it has one, then the
    // bank-in-use prompt.
    QStringList asked() const {
        const QStringList own = change().asksFirst
                                    ? QStringList{"Do you really want to delete this vocabulary "
                                                  "test ?  This process cannot be undone."}
                                    : QStringList{};
        return own + QStringList{BankInUseCancelLeaves};
    }
};

TEST_P(frmVocabHeldChange, CancelLeavesTheBankAndBothListsAsTheyWere) {
    frmVocab& w = editor();
    const QString before = state(w);
    const QByteArray bytes = fx().databaseBytes();
    {
        // The lock lives only inside this block, so the bank is let go before the checks below
        // read it.
        support::BankLock lock(fx().databasePath(), hold());
        // Answers are queued in the order the questions come: Yes to the command's own question,
        // then Cancel to the bank-in-use prompt.
        if (change().asksFirst) seam->answerMsgBox(fw::MsgYes);
        seam->answerMsgBox(fw::MsgCancel);
        change().command(w);
    }
    EXPECT_EQ(seam->messageTexts(), asked());
    // Comparing the whole file catches any write, even one that leaves the rows the same.
    EXPECT_EQ(fx().databaseBytes(), bytes);
    EXPECT_EQ(state(w), before);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(seam->quitCalls(), 0);
}

TEST_P(frmVocabHeldChange, RetryOnceTheBankIsLetGoStoresTheChangeOnce) {
    frmVocab& w = editor();
    {
        support::BankLock lock(fx().databasePath(), hold());
        if (change().asksFirst) seam->answerMsgBox(fw::MsgYes);
        // The answer is computed when the prompt appears, so the lock is released just before
        // Retry is chosen and the retried write can go through.
        seam->answerMsgBoxWith([&] {
            lock.Release();
            return fw::MsgRetry;
        });
        change().command(w);
    }
    EXPECT_EQ(seam->messageTexts(), asked());
    EXPECT_EQ(fx().column("SELECT Terms FROM Vocab ORDER BY ID"), change().stored);
    EXPECT_EQ(state(w), change().after);
}

// Three changes, each under three kinds of hold, make nine cases for each test above.
INSTANTIATE_TEST_SUITE_P(Changes, frmVocabHeldChange,
                         ::testing::Combine(::testing::ValuesIn(frmVocabHeldBank::changes()),
                                            ::testing::Values(Hold::Everything, Hold::Writes, Hold::Reads)),
                         [](const auto& info) {
                             // Builds each case's name from the change's name and the hold.
                             return support::heldCaseName(std::get<0>(info.param).name,
                                                          std::get<1>(info.param));
                         });

} // namespace
