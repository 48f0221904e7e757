// A loaded saved session whose rows another tool stored without a number (NULL or empty): its card
// still shows a saved session's copy, so Update and Delete are refused as for any saved session,
// and neither its own row nor the bank question of the same rowid is written.
#include "authoring/ChaptersStudyTest.h"
#include "platform/Listbox.h"
#include "support/UserInput.h"

namespace {

using frmMainSavedSessionNumber = ChaptersStudyTest;

TEST_F(frmMainSavedSessionNumber, UpdateAndDeleteOfASessionWithoutANumberAreRefused) {
    const struct {
        const char* name;
        fw::PushButton* frmMain::*button;
        const char* refusal;
    } commands[] = {
        {"Update", &frmMain::cmdSave2,
         "A question of a saved session can not be updated.  Please open its chapter to edit it."},
        {"Delete", &frmMain::cmdDelete,
         "A question of a saved session can not be deleted.  Please open its chapter to delete it."},
    };
    const QVariant numbers[] = {QVariant(), QString("")};
    for (const auto& command : commands) {
        for (const QVariant& number : numbers) {
            SCOPED_TRACE(std::string(command.name) + (number.isNull() ? ", number NULL" : ", number empty"));
            fx().exec("DELETE FROM Questions");
            fx().exec("DELETE FROM Clone");
            fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Q1"}, {"A", "bank a"}});
            fx().exec(
                "INSERT INTO Clone (Bookmark, Question, Call, QNUM, Chapter, Answer, A, B, C, D, Right, "
                "Wrong, Score, MarkLast) VALUES (?, 'Q1', '1', '1', 'Pumps', 'A', 'a', 'b', 'c', 'd', "
                "'0', '0', '0', '1')",
                {number});
            ASSERT_EQ(fx().value("SELECT rowid FROM Clone"), fx().value("SELECT rowid FROM Questions"));
            frmMain& w = openOn("Pumps");
            support::click(w.cmdRecall);
            w.List2->SetListIndex(0);
            seam->answerMsgBox(fw::MsgYes);
            support::click(w.cmdLoad);
            ASSERT_TRUE(w.ChooseMenuItem("QuestionsUnlockQuestions"));
            ASSERT_EQ(w.txtA->Text(), "a"); // the session's copy
            support::typeText(w.txtA, "x");
            const QString typed = w.txtA->Text();
            const QByteArray before = fx().databaseBytes();
            const qsizetype seen = seam->messageTexts().size();

            (w.*command.button)->Push();

            EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{command.refusal});
            EXPECT_EQ(fx().databaseBytes(), before);
            EXPECT_EQ(w.txtA->Text(), typed);
            EXPECT_EQ(w.txtQuestion->Text(), "Q1");
            w.Close();
            support::runEventLoop();
        }
    }
}

} // namespace
