// Another program holding the question bank while the terminology library writes or picks a term:
// each write asks Retry or Cancel before anything changes; Cancel leaves the bank byte for byte,
// the fields, the list and the count as they were, and never quits; Retry once the other program
// has let go stores the change once. A pick that meets the lock asks the same and never quits.
#include "bank/BankConnection.h"
#include "support/BankLock.h"
#include "terminology/TermsTest.h"

#include <functional>
#include <vector>

namespace {

using Hold = support::BankLock::Hold;

const QString kDeleteHydrant = "Do you really want to delete definition Hydrant? ";

struct Write {
    const char* name;
    std::function<void(frmTerms&)> prepare; // what the user has done before the command
    std::function<void(frmTerms&)> command;
    bool asksFirst;       // the command's own Yes/No question comes before the write
    QStringList stored;   // the Terms rows after Retry
    QStringList listRows; // the list after Retry
    const char* count;
};

void PrintTo(const Write& w, std::ostream* out) {
    *out << w.name;
}

class frmTermsHeldBank : public TermsTest {
public:
    // The write commands, each after what the user does before it.
    static std::vector<Write> writes() {
        return {
            {"new term",
             [](frmTerms& w) {
                 support::click(w.cmdUnlock);
                 support::click(w.cmdNew);
                 support::typeText(w.txtTerm, " Nozzle ");
                 support::typeText(w.txtDef, "Shapes the stream.");
             },
             [](frmTerms& w) { support::click(w.cmdSave); },
             false,
             {"Pump Test = A test of a pump's capacity.", "Hydrant = A water outlet.",
              "Nozzle = Shapes the stream."},
             {"Hydrant", "Pump Test", " Nozzle "},
             "3"},
            {"update of the term shown",
             [](frmTerms& w) {
                 pick(w, "Hydrant");
                 retype(w.txtTerm, "Fire hydrant");
                 retype(w.txtDef, "A street water outlet.");
             },
             [](frmTerms& w) { support::click(w.cmdSave); },
             false,
             {"Pump Test = A test of a pump's capacity.", "Fire hydrant = A street water outlet."},
             {"Fire hydrant", "Pump Test"},
             "2"},
            {"delete",
             [](frmTerms& w) { pick(w, "Hydrant"); },
             [](frmTerms& w) { support::click(w.cmdDelete); },
             true,
             {"Pump Test = A test of a pump's capacity."},
             {"Pump Test"},
             "1"},
        };
    }

protected:
    void SetUp() override {
        TermsTest::SetUp();
        addTerm("Pump Test", "A test of a pump's capacity.");
        addTerm("Hydrant", "A water outlet.");
    }
    // What the window shows that a command may change, as one text.
    static QString state(const frmTerms& w) {
        return shown(w) + " | " + rows(w).join(",") + " | " + w.txtCount->Text() + " | " + editButtons(w);
    }
};

class frmTermsHeldWrite : public frmTermsHeldBank,
                          public ::testing::WithParamInterface<std::tuple<Write, Hold>> {
protected:
    const Write& write() const { return std::get<0>(GetParam()); }
    Hold hold() const { return std::get<1>(GetParam()); }
    QStringList asked() const {
        return write().asksFirst ? QStringList{kDeleteHydrant, BankInUseCancelLeaves}
                                 : QStringList{BankInUseCancelLeaves};
    }
};

TEST_P(frmTermsHeldWrite, CancelLeavesTheBankAndTheWindowAsTheyWere) {
    frmTerms& w = library();
    write().prepare(w);
    const QString before = state(w);
    const QByteArray bytes = fx().databaseBytes();
    {
        support::BankLock lock(fx().databasePath(), hold());
        if (write().asksFirst) seam->answerMsgBox(fw::MsgYes);
        seam->answerMsgBox(fw::MsgCancel);
        write().command(w);
    }
    EXPECT_EQ(seam->messageTexts(), asked());
    EXPECT_EQ(seam->messages().back().buttons, 5 + 48);
    EXPECT_EQ(fx().databaseBytes(), bytes);
    EXPECT_EQ(state(w), before);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(seam->quitCalls(), 0);
}

TEST_P(frmTermsHeldWrite, RetryOnceTheBankIsLetGoStoresTheChangeOnce) {
    frmTerms& w = library();
    write().prepare(w);
    {
        support::BankLock lock(fx().databasePath(), hold());
        if (write().asksFirst) seam->answerMsgBox(fw::MsgYes);
        seam->answerMsgBoxWith([&] {
            lock.Release();
            return fw::MsgRetry;
        });
        write().command(w);
    }
    EXPECT_EQ(seam->messageTexts(), asked());
    EXPECT_EQ(storedTerms(), write().stored);
    EXPECT_EQ(rows(w), write().listRows);
    EXPECT_EQ(w.txtCount->Text(), write().count);
    EXPECT_EQ(editButtons(w).at(2) == 'D', !write().asksFirst) << "Delete is offered for a row stored";
}

INSTANTIATE_TEST_SUITE_P(Writes, frmTermsHeldWrite,
                         ::testing::Combine(::testing::ValuesIn(frmTermsHeldBank::writes()),
                                            ::testing::Values(Hold::Everything, Hold::Writes, Hold::Reads)),
                         [](const auto& info) {
                             return support::heldCaseName(std::get<0>(info.param).name,
                                                          std::get<1>(info.param));
                         });

// A pick makes a fresh connection and reads the term: Cancel leaves the term shown, the one Update
// then writes, and the program running; Retry shows the term picked.
TEST_F(frmTermsHeldBank, APickThatMeetsTheLockNeverQuits) {
    frmTerms& w = library();
    const QString before = shown(w);
    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBox(fw::MsgCancel);
        pick(w, "Hydrant");
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(shown(w), before);
    EXPECT_EQ(w.txtK->Text(), "txtK");

    retype(w.txtDef, "Checks a pump.");
    support::click(w.cmdSave);
    EXPECT_EQ(storedTerms(), (QStringList{"Pump Test = Checks a pump.", "Hydrant = A water outlet."}));

    {
        support::BankLock lock(fx().databasePath());
        seam->answerMsgBoxWith([&] {
            lock.Release();
            return fw::MsgRetry;
        });
        pick(w, "Pump Test");
        pick(w, "Hydrant");
    }
    EXPECT_EQ(shown(w), "Hydrant / A water outlet. | Hydrant / A water outlet.");
    EXPECT_EQ(seam->quitCalls(), 0);
}

} // namespace
