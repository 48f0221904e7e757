// The Cheat button: asks before it shows the hidden score, and hides it again without asking.
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

namespace {

// The whole prompt, trailing blank included, is compared against the first message each Cheat
// press shows.
const QString kQuestion =
    "Its builds character to face the unknown. Do you really want to see how you are doing on this test? ";

class frmMainCheat : public support::BankWindowTest {
protected:
    // The score hidden, as the answer mode "Don't Tell Me How I'm Doing" leaves it.
    frmMain& openWithScoreHidden() {
        frmMain& window = fw::Instance<frmMain>();
        // Hiding grp1 directly gives the starting state without going through any answer mode.
        window.grp1->SetVisible(false);
        return window;
    }
};

TEST_F(frmMainCheat, NoLeavesTheScoreHiddenAndAsksAgainNextTime) {
    frmMain& window = openWithScoreHidden();
    // The queued No answers only the prompt; the reply "You are truly bold?" follows as a second,
    // plain message.
    seam->answerMsgBox(fw::MsgNo);
    support::click(window.cmdCheat);
    ASSERT_EQ(seam->messages().size(), 2u);
    EXPECT_EQ(seam->messages()[0].text, kQuestion);
    EXPECT_EQ(seam->messages()[0].buttons, 36);
    EXPECT_EQ(seam->messages()[0].title, "");
    EXPECT_EQ(seam->messages()[1].text, "You are truly bold?");
    EXPECT_FALSE(window.grp1->Visible());
    EXPECT_EQ(window.cmdCheat->Caption(), "Cheat");

    // A second refusal must ask again: the first No leaves no state that skips the prompt.
    seam->answerMsgBox(fw::MsgNo);
    support::click(window.cmdCheat);
    // mid(2) drops the first round's two messages, so only the new prompt and reply are compared.
    EXPECT_EQ(seam->messageTexts().mid(2), (QStringList{kQuestion, "You are truly bold?"}));
}

TEST_F(frmMainCheat, YesShowsTheScoreAndTheNextPressHidesItWithoutAsking) {
    frmMain& window = openWithScoreHidden();
    seam->answerMsgBox(fw::MsgYes);
    support::click(window.cmdCheat);
    EXPECT_EQ(seam->messageTexts(), (QStringList{kQuestion, "I am disappointed"}));
    EXPECT_TRUE(window.grp1->Visible());
    EXPECT_EQ(window.cmdCheat->Caption(), "Hide score?");

    // With the score shown, the press only hides it, so the message count stays at the two from
    // showing it.
    support::click(window.cmdCheat);
    EXPECT_EQ(seam->messages().size(), 2u) << "hiding asks nothing";
    EXPECT_FALSE(window.grp1->Visible());
    EXPECT_EQ(window.cmdCheat->Caption(), "Cheat");

    // After hiding, the next press asks again, as on the first press.
    seam->answerMsgBox(fw::MsgNo);
    support::click(window.cmdCheat);
    EXPECT_EQ(seam->messageTexts().mid(2), (QStringList{kQuestion, "You are truly bold?"}));
}

} // namespace
