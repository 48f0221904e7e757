// The study window's authoring writes while another program holds the bank: Save, Update, Delete
// and the authoring panel's Add each ask Retry or Cancel before any change; Cancel leaves the bank
// byte for byte and the window's fields as they were, and Retry once the other program has let go
// stores the change once.
#include "authoring/ChaptersStudyTest.h"
#include "bank/BankConnection.h"
#include "support/BankLock.h"
#include "support/UserInput.h"

#include <functional>

namespace {

class frmMainHeldBank : public ChaptersStudyTest {
protected:
    // Pumps has two questions, Hose one; each case starts from these again.
    void addQuestions() {
        fx().exec("DELETE FROM Questions");
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Lift?"}, {"Answer", "C"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Flow?"}, {"Answer", "B"}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "Couplings?"}});
    }
    // What the person sees and has typed, and what the edit bar offers.
    static QStringList shown(const frmMain& w) {
        return {w.txtQuestion->Text(),
                w.txtAnswer->Text(),
                w.txtQNUM->Text(),
                w.txtCall->Text(),
                w.txtChapter->Text(),
                w.lblState->Text(),
                w.txtSet->Text(),
                w.txtCount->Text(),
                w.txtSelectChapter->Text(),
                QString::number(w.cmdSave->Enabled()),
                QString::number(w.cmdSave2->Visible()),
                QString::number(w.cmdNew->Enabled())};
    }
};

// New reads the next numbers and the bank's count before the card changes: another program that
// takes the bank between the two reads leaves the card as it was after Cancel, and Retry begins
// the new question once.
TEST_F(frmMainHeldBank, NewCancelledAtTheBanksCountLeavesTheCardAsItWas) {
    addQuestions();
    frmMain& w = openOn("Pumps", true);
    const QStringList before = shown(w);
    {
        support::BankLockAt lock(fx().databasePath(),
                                 support::statementStarting("SELECT COUNT(*) FROM Questions"));
        seam->answerMsgBox(fw::MsgCancel);
        support::click(w.cmdNew);
        EXPECT_TRUE(lock.Taken());
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{BankInUseCancelLeaves});
    EXPECT_EQ(shown(w), before);

    {
        support::BankLockAt lock(fx().databasePath(),
                                 support::statementStarting("SELECT COUNT(*) FROM Questions"));
        seam->answerMsgBoxWith([&lock] {
            lock.Release();
            return fw::MsgRetry;
        });
        support::click(w.cmdNew);
    }
    EXPECT_EQ(seam->messageTexts().count(BankInUseCancelLeaves), 2);
    EXPECT_EQ(w.lblState->Text(), "New");
    EXPECT_EQ(w.txtQNUM->Text(), "3");
    EXPECT_EQ(w.txtSqlCall->Text(), "3");
}

TEST_F(frmMainHeldBank, EachWriteAsksRetryOrCancelAndCancelLeavesEverythingAsItWas) {
    const struct {
        const char* name;
        std::function<void(frmMain&)> prepare; // up to the press that writes
        std::function<void(frmMain&)> press;
        int confirmations;      // Yes answers the command asks for before it writes
        const char* stored;     // what shows the change
        const char* before;     // its value before
        const char* afterwards; // its value once the change is stored
    } commands[] = {
        {"Save",
         [](frmMain& w) {
             support::click(w.cmdNew);
             support::typeText(w.txtQuestion->widget(), "Typed?");
             support::typeText(w.txtAnswer->widget(), "b");
         },
         [](frmMain& w) { support::click(w.cmdSave); }, 0,
         "SELECT COUNT(*) || '|' || IFNULL(MAX(QNUM), '') FROM Questions WHERE Question = 'Typed?'", "0|",
         "1|3"},
        {"Update", [](frmMain& w) { support::typeText(w.txtQuestion->widget(), " more"); },
         [](frmMain& w) { support::click(w.cmdSave2); }, 0,
         "SELECT COUNT(*) FROM Questions WHERE Question LIKE '%more%'", "0", "1"},
        {"Delete", [](frmMain&) {}, [](frmMain& w) { support::click(w.cmdDelete); }, 1,
         "SELECT GROUP_CONCAT(Question || QNUM) FROM Questions WHERE Chapter = 'Pumps'", "Lift?1,Flow?2",
         "Flow?1"},
        {"the panel's Add",
         [](frmMain& w) {
             support::click(w.cmdTransfer);
             w.List1->SetListIndex(1);
         },
         [](frmMain& w) { support::click(w.cmdAdd); }, 0,
         "SELECT COUNT(*) FROM Questions WHERE Chapter = 'Hose' AND Question = 'Lift?'", "0", "1"},
    };
    for (const auto kind : {support::BankLock::Hold::Everything, support::BankLock::Hold::Writes,
                            support::BankLock::Hold::Reads}) {
        for (const auto& command : commands) {
            SCOPED_TRACE(support::heldCaseName(command.name, kind));
            addQuestions();
            frmMain& w = openOn("Pumps", true);
            command.prepare(w);
            const QStringList before = shown(w);
            const QByteArray bytes = fx().databaseBytes();
            const size_t seen = seam->messages().size();
            {
                support::BankLock lock(fx().databasePath(), kind);
                for (int i = 0; i < command.confirmations; ++i)
                    seam->answerMsgBox(fw::MsgYes);
                seam->answerMsgBox(fw::MsgCancel);
                command.press(w);
            }
            ASSERT_EQ(seam->messages().size(), seen + command.confirmations + 1)
                << seam->messageTexts().join("\n").toStdString();
            EXPECT_EQ(seam->messages().back().text, BankInUseCancelLeaves);
            EXPECT_EQ(fx().databaseBytes(), bytes);
            EXPECT_EQ(shown(w), before);
            EXPECT_EQ(fx().value(command.stored), command.before);
            EXPECT_EQ(seam->quitCalls(), 0);

            {
                support::BankLock lock(fx().databasePath(), kind);
                for (int i = 0; i < command.confirmations; ++i)
                    seam->answerMsgBox(fw::MsgYes);
                seam->answerMsgBoxWith([&lock] {
                    lock.Release();
                    return fw::MsgRetry;
                });
                command.press(w);
            }
            EXPECT_EQ(fx().value(command.stored), command.afterwards);
            EXPECT_EQ(seam->messages().back().text, BankInUseCancelLeaves);
            fw::CloseAllWindows();
            support::runEventLoop();
        }
    }
}

} // namespace
