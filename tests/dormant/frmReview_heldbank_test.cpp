// Another program holding the question bank while the chapter-review notes window writes or picks
// a review: each write asks Retry or Cancel before anything changes; Cancel leaves the bank byte
// for byte, the fields, the list and the count as they were, and never quits; Retry once the other
// program has let go stores the change once. A pick that meets the lock asks the same and never
// quits.
#include "bank/BankConnection.h"
#include "dormant/DormantTest.h"
#include "support/BankLock.h"

#include <functional>
#include <vector>

namespace {

using Hold = support::BankLock::Hold;

struct Write {
    const char* name;
    std::function<void(frmReview&)> prepare; // what the user has done before the command
    std::function<void(frmReview&)> command;
    QStringList asked;    // before the write: Delete's own question, after the first row is read
    QStringList stored;   // the Recall rows after Retry
    QStringList listRows; // the list after Retry
    const char* count;
};

void PrintTo(const Write& w, std::ostream* out) {
    *out << w.name;
}

class frmReviewHeldBank : public DormantTest {
public:
    // The write commands, each after what the user does before it.
    static std::vector<Write> writes() {
        return {
            {"new review",
             [](frmReview& w) {
                 support::click(w.cmdUnlock);
                 support::click(w.cmdNew);
                 support::typeText(w.txtTerm, "Ropes");
                 support::typeText(w.txtDef, "Knots hold.");
             },
             [](frmReview& w) { support::click(w.cmdSave); },
             {},
             {" = ", "Hose = Hose carries water.", "Ropes = Knots hold."},
             {"", "Hose", "Ropes"},
             "3"},
            {"update of the review shown",
             [](frmReview& w) {
                 support::clickRow(w.List1, "Hose");
                 retype(w.txtDef, "Hose moves water.");
             },
             [](frmReview& w) { support::click(w.cmdSave); },
             {},
             {" = ", "Hose = Hose moves water."},
             {"", "Hose"},
             "2"},
            {"delete",
             [](frmReview& w) { support::clickRow(w.List1, "Hose"); },
             [](frmReview& w) { support::click(w.cmdDelete); },
             {"Do you really want to delete definition Hose? "},
             {" = "},
             {""},
             "1"},
        };
    }

protected:
    void SetUp() override {
        DormantTest::SetUp();
        addReview("Hose", "Hose carries water.");
    }
    static QString state(const frmReview& w) {
        return shown(w) + " | " + support::rowsOf(w.List1).join(",") + " | " + w.txtCount->Text() + " | " +
               editButtons(w);
    }
};

class frmReviewHeldWrite : public frmReviewHeldBank,
                           public ::testing::WithParamInterface<std::tuple<Write, Hold>> {
protected:
    const Write& write() const { return std::get<0>(GetParam()); }
    Hold hold() const { return std::get<1>(GetParam()); }
    // The questions in the order they come: Delete's own one answered Yes, the bank's by `inUse`.
    void answer(const QStringList& questions, const std::function<int()>& inUse) {
        for (const QString& question : questions)
            seam->answerMsgBoxWith(question == BankInUseCancelLeaves ? inUse : [] { return fw::MsgYes; });
    }
    // Held whole, the bank keeps Delete from reading the first row, so it asks before Delete's own
    // question, which Cancel then spares; held for writes or by a reader, it is read.
    QStringList asked(bool cancel) const {
        const QStringList inUse{BankInUseCancelLeaves};
        if (hold() != Hold::Everything) return write().asked + inUse;
        return cancel ? inUse : inUse + write().asked;
    }
};

TEST_P(frmReviewHeldWrite, CancelLeavesTheBankAndTheWindowAsTheyWere) {
    frmReview& w = openReviews();
    write().prepare(w);
    const QString before = state(w);
    const QByteArray bytes = fx().databaseBytes();
    {
        support::BankLock lock(fx().databasePath(), hold());
        answer(asked(true), [] { return fw::MsgCancel; });
        write().command(w);
    }
    EXPECT_EQ(seam->messageTexts(), asked(true));
    EXPECT_EQ(fx().databaseBytes(), bytes);
    EXPECT_EQ(state(w), before);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(seam->quitCalls(), 0);
}

TEST_P(frmReviewHeldWrite, RetryOnceTheBankIsLetGoStoresTheChangeOnce) {
    frmReview& w = openReviews();
    write().prepare(w);
    {
        support::BankLock lock(fx().databasePath(), hold());
        answer(asked(false), [&] {
            lock.Release();
            return fw::MsgRetry;
        });
        write().command(w);
    }
    EXPECT_EQ(seam->messageTexts(), asked(false));
    EXPECT_EQ(storedReviews(), write().stored);
    EXPECT_EQ(support::rowsOf(w.List1), write().listRows);
    EXPECT_EQ(w.txtCount->Text(), write().count);
}

INSTANTIATE_TEST_SUITE_P(Writes, frmReviewHeldWrite,
                         ::testing::Combine(::testing::ValuesIn(frmReviewHeldBank::writes()),
                                            ::testing::Values(Hold::Everything, Hold::Writes, Hold::Reads)),
                         [](const auto& info) {
                             return support::heldCaseName(std::get<0>(info.param).name,
                                                          std::get<1>(info.param));
                         });

// A pick makes a fresh connection and reads the review: Cancel leaves the review shown and the
// program running; Retry shows the review picked.
TEST_F(frmReviewHeldBank, APickThatMeetsTheLockNeverQuits) {
    frmReview& w = openReviews();
    const QString before = shown(w);
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgCancel);
        support::clickRow(w.List1, "Hose");
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(shown(w), before);
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBoxWith([&] {
            lock.Release();
            return fw::MsgRetry;
        });
        support::clickRow(w.List1, "");
        support::clickRow(w.List1, "Hose");
    }
    EXPECT_EQ(shown(w), "Hose / Hose carries water. | Hose / Hose carries water.");
    EXPECT_EQ(seam->quitCalls(), 0);
}

} // namespace
