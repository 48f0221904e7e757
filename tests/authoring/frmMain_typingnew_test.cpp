// A new question left alone while it is typed: the commands that would walk or replace the study
// window's set through the card are refused in the "New" state, the card, the state and the typed
// text stay, and Save then stores the typed question once.
#include "authoring/ChaptersStudyTest.h"
#include "review/frmRead.h"
#include "support/UserInput.h"

#include <functional>

namespace {

const QString kNotSaved = "The new question is not saved yet.  Please press Save to store it first.";

class frmMainTypingNew : public ChaptersStudyTest {
protected:
    void SetUp() override {
        ChaptersStudyTest::SetUp();
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Lift?"}, {"Memo", "NTQ"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Flow?"}});
    }
    QStringList everyRow() {
        return fx().column(
            "SELECT ID || '|' || Chapter || '|' || Question || '|' || Answer || '|' || QNUM || "
            "'|' || Call FROM Questions ORDER BY ID");
    }
};

TEST_F(frmMainTypingNew, CommandsThatWalkTheSetAreRefusedAndSaveStoresTheTypedQuestionOnce) {
    const std::pair<const char*, std::function<void(frmMain&)>> commands[] = {
        {"Review", [](frmMain& w) { support::click(w.cmdReview1); }},
        {"Review Chapter", [](frmMain& w) { EXPECT_TRUE(w.ChooseMenuItem("OptionsReviewMode")); }},
        {"the review window's Number", [](frmMain&) { fw::Existing<frmRead>()->cmdYes->Push(); }},
        {"the review window's Don't Number", [](frmMain&) { fw::Existing<frmRead>()->cmdNo->Push(); }},
        {"the review window's Show Me All Answers",
         [](frmMain&) { fw::Existing<frmRead>()->PushButton1->Push(); }},
        {"the review window's Print", [](frmMain&) { fw::Existing<frmRead>()->cmdPrint->Push(); }},
        {"a hidden print-out", [](frmMain& w) { w.cmdPrint2->Push(); }},
        {"a tag finder", [](frmMain&) { fw::Instance<frmContents>().cmdFindNew->Push(); }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        fx().exec("DELETE FROM Questions WHERE ID > 2");
        frmMain& w = openOn("Pumps", true);
        const bool reviewOpen = QString(name).startsWith("the review window");
        if (reviewOpen) {
            ASSERT_TRUE(w.ChooseMenuItem("OptionsReviewMode"));
            ASSERT_NE(fw::Existing<frmRead>(), nullptr);
        }
        const QString review = reviewOpen ? fw::Existing<frmRead>()->txtRead->Text() : QString();
        const QStringList rowsBefore = everyRow();
        support::click(w.cmdNew);
        support::typeText(w.txtQuestion->widget(), "Typed?");
        support::typeText(w.txtAnswer->widget(), "d");
        const qsizetype seen = seam->messageTexts().size();
        command(w);
        EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{kNotSaved});
        EXPECT_EQ(seam->printDialogsShown(), 0);
        EXPECT_EQ(w.lblState->Text(), "New");
        EXPECT_EQ(w.txtQuestion->Text(), "Typed?");
        EXPECT_EQ(w.txtAnswer->Text(), "d");
        EXPECT_EQ(w.txtQNUM->Text(), "3");
        EXPECT_TRUE(w.cmdSave->Enabled());
        if (reviewOpen) {
            EXPECT_EQ(fw::Existing<frmRead>()->txtRead->Text(), review);
        }
        support::click(w.cmdSave);
        EXPECT_EQ(seam->messageTexts().size(), seen + 1) << seam->messageTexts().join("\n").toStdString();
        EXPECT_EQ(everyRow(), rowsBefore + QStringList{"3|Pumps|Typed?|d|3|3"});
        fw::CloseAllWindows();
        support::runEventLoop();
    }
}

} // namespace
