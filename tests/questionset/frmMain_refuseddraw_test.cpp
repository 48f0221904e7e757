// A random test that draws nothing, made away from the first question: through the count dialog
// or through the chooser, the set, its position and the Mark cursor stay together, so the answer
// given next marks the position on screen and no other.
#include "contents/frmContents.h"
#include "questionset/ChooserTest.h"
#include "questionset/frmInput.h"
#include "study/frmMain.h"
#include "support/UserInput.h"

#include <functional>

namespace {

class frmMainRefusedDraw : public support::ChooserTest {
protected:
    // Pumps has 6 questions; Empty has none.
    void SetUp() override {
        // The base setup runs first, so that fx() has a bank for these chapters and questions.
        ChooserTest::SetUp();
        fx().addChapter("Pumps");
        fx().addChapter("Empty");
        for (int i = 1; i <= 6; ++i)
            fx().addQuestion({{"Chapter", "Pumps"}, {"Question", QString("Pumps %1").arg(i)}});
    }
};

TEST_F(frmMainRefusedDraw, TheNextAnswerMarksThePositionOnScreen) {
    // Each case is one way of asking for a random test that draws nothing; both run against a
    // window left at position 4.
    struct Case {
        const char* how;
        std::function<void(frmMain&)> refuse;
    };
    const Case cases[] = {
        {"count dialog, the chapter's questions moved away behind the window",
         [this](frmMain& window) {
             // Moves every question out of Pumps after the window has loaded them, so the set on
             // screen still holds six while a draw from the current chapter finds none.
             fx().exec("UPDATE Questions SET Chapter = 'Moved'");
             ASSERT_TRUE(window.ChooseMenuItem("RandomFromCurrent"));
             frmInput* input = fw::Existing<frmInput>();
             ASSERT_NE(input, nullptr);
             support::typeText(input->txtInput, "3");
             support::click(input->cmdOK);
         }},
        {"chooser with only a chapter that has no questions",
         [](frmMain& window) {
             // The chooser path includes only Empty and asks for 3; after Create is refused,
             // cmdCancel1 leaves the chooser.
             showChooser(window);
             include(window, "Empty");
             window.txtNum->SetText("3");
             support::click(window.cmdCreate);
             support::click(window.cmdCancel1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        fw::Instance<frmContents>().txtK->SetText("Pumps");
        frmMain& window = fw::Instance<frmMain>();
        // Three Next clicks go from position 1 to 4, so a refusal that reset the position or the
        // Mark cursor would show as 1.
        for (int step = 0; step < 3; ++step)
            support::click(window.cmdNext);
        ASSERT_EQ(window.txtSet->Text(), "4");

        // Only messages told after this count are checked.
        const qsizetype seen = seam->messageTexts().size();
        c.refuse(window);
        EXPECT_EQ(seam->messageTexts().mid(seen),
                  QStringList{"There are no questions to make this random test from."});
        EXPECT_EQ(window.txtSet->Text(), "4");
        EXPECT_EQ(window.txtQuestion->Text(), "Pumps 4");
        EXPECT_EQ(window.questionSet.question().Field("Question").StringValue(), "Pumps 4");
        EXPECT_EQ(window.txtKey->Text(), "4");

        // The answer given now must mark ID 4 in Mark alone; a cursor left elsewhere would mark
        // another row.
        support::click(window.optB);
        support::click(window.cmdAnswer2);
        EXPECT_EQ(fx().column("SELECT ID FROM Mark WHERE XX = 'X'"), QStringList{"4"});
        EXPECT_EQ(window.lblX->Text(), "X");
        fw::CloseAllWindows();
        // Clears the marks and brings the questions back to Pumps, undoing the first case's move,
        // so each case starts from the same bank.
        fx().exec("UPDATE Mark SET XX = ''");
        fx().exec("UPDATE Questions SET Chapter = 'Pumps'");
    }
}

} // namespace
