// The contents window's chapter panel while another program holds the bank: Delete Chapter, Add
// New Chapter's Save, Rename, Merge and Copy each ask Retry or Cancel before any change; Cancel
// leaves the bank byte for byte, the program running and the window with its fields and what was
// typed as they were, and Retry once the other program has let go stores the change once.
#include "bank/BankConnection.h"
#include "contents/ContentsTest.h"
#include "support/BankLock.h"
#include "support/UserInput.h"

#include <functional>

namespace {

class frmContentsHeldBank : public support::ContentsTest {
protected:
    // Pumps has two questions, Hose one; each case starts from these again.
    void addChapters() {
        fx().exec("DELETE FROM Questions");
        fx().exec("DELETE FROM Chapters");
        fx().addChapter("Pumps", "85");
        fx().addChapter("Hose");
        fx().addQuestion({{"Chapter", "Pumps"}});
        fx().addQuestion({{"Chapter", "Pumps"}});
        fx().addQuestion({{"Chapter", "Hose"}});
    }
    // Pumps chosen in the list, as the person does before each command.
    frmContents& choosePumps() {
        frmContents& w = contents();
        w.List1->SetListIndex(rows(w.List1).indexOf("Pumps"));
        return w;
    }
    static QStringList shown(const frmContents& w) {
        return {w.txtChapter->Text(),
                w.txtNewChapter->Text(),
                w.txtK->Text(),
                w.txtRename->Text(),
                QString::number(w.txtRename->Visible()),
                w.lblSelect->Text(),
                w.lblSource->Text(),
                rows(w.List1).join(','),
                QString::number(w.List1->ListIndex()),
                QString::number(w.cmdSave->Enabled()),
                QString::number(w.cmdDelete->Enabled()),
                QString::number(w.cmdRename->Visible()),
                QString::number(w.cmdNew->Enabled())};
    }
    // The chapters and where each question is.
    QString bank() {
        return fx().value("SELECT (SELECT GROUP_CONCAT(Chapter) FROM Chapters) || '/' || "
                          "(SELECT GROUP_CONCAT(Chapter) FROM Questions)");
    }
};

TEST_F(frmContentsHeldBank, EachWriteAsksRetryOrCancelAndCancelLeavesEverythingAsItWas) {
    const auto arm = [](fw::PushButton* frmContents::*button, const char* destination) {
        return [button, destination](frmContents& w) {
            support::click(w.*button);
            support::typeText(w.txtRename, destination);
        };
    };
    const struct {
        const char* name;
        std::function<void(frmContents&)> prepare; // up to the press that writes
        fw::PushButton* frmContents::*press;
        int confirmations;       // Yes answers the command asks for before it writes
        const char* afterwards;  // the bank once the change is stored
        bool readsFirst = false; // it reads the bank before it asks for them
    } commands[] = {
        {"Delete Chapter", [](frmContents&) {}, &frmContents::cmdDelete, 1, "Hose/Hose"},
        {"Add New Chapter's Save",
         [](frmContents& w) {
             support::click(w.cmdNew);
             support::typeText(w.txtNewChapter, "Ladders");
         },
         &frmContents::cmdSave, 0, "Pumps,Hose,Ladders/Pumps,Pumps,Hose"},
        {"Rename", arm(&frmContents::cmdInput, "Ladders"), &frmContents::cmdRename, 1,
         "Ladders,Hose/Ladders,Ladders,Hose"},
        {"Merge", arm(&frmContents::cmdMerge, "Hose"), &frmContents::cmdRename, 1,
         "Pumps,Hose/Hose,Hose,Hose", true},
        {"Copy", arm(&frmContents::cmdCopy, "Hose"), &frmContents::cmdRename, 1,
         "Pumps,Hose/Pumps,Pumps,Hose,Hose,Hose"},
    };
    for (const auto kind : {support::BankLock::Hold::Everything, support::BankLock::Hold::Writes,
                            support::BankLock::Hold::Reads}) {
        for (const auto& command : commands) {
            SCOPED_TRACE(support::heldCaseName(command.name, kind));
            addChapters();
            frmContents& w = choosePumps();
            command.prepare(w);
            const QStringList before = shown(w);
            const QString stored = bank();
            const QByteArray bytes = fx().databaseBytes();
            const size_t seen = seam->messages().size();
            // An exclusive lock stops the reads too: the question comes at the first of them.
            const int asked =
                command.readsFirst && kind == support::BankLock::Hold::Everything ? 0 : command.confirmations;
            {
                support::BankLock lock(fx().databasePath(), kind);
                for (int i = 0; i < asked; ++i)
                    seam->answerMsgBox(fw::MsgYes);
                seam->answerMsgBox(fw::MsgCancel);
                (w.*command.press)->Push();
            }
            ASSERT_EQ(seam->messages().size(), seen + asked + 1)
                << seam->messageTexts().join("\n").toStdString();
            EXPECT_EQ(seam->messages().back().text, BankInUseCancelLeaves);
            EXPECT_EQ(fx().databaseBytes(), bytes);
            EXPECT_EQ(shown(w), before);
            EXPECT_EQ(seam->quitCalls(), 0);
            EXPECT_EQ(fw::Existing<frmContents>(), &w);
            EXPECT_TRUE(w.Visible());

            {
                support::BankLock lock(fx().databasePath(), kind);
                for (int i = 0; i < asked; ++i)
                    seam->answerMsgBox(fw::MsgYes);
                seam->answerMsgBoxWith([&lock] {
                    lock.Release();
                    return fw::MsgRetry;
                });
                for (int i = asked; i < command.confirmations; ++i)
                    seam->answerMsgBox(fw::MsgYes);
                (w.*command.press)->Push();
            }
            EXPECT_NE(stored, command.afterwards);
            EXPECT_EQ(bank(), command.afterwards);
            fw::CloseAllWindows();
            support::runEventLoop();
        }
    }
}

} // namespace
