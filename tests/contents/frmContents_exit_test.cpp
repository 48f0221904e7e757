// The contents window's Exit: the button, and Escape, which pushes it as the window's cancel
// button, quit the program at once, as File > Quit does, without a question.
#include "contents/ContentsTest.h"
#include "support/UserInput.h"

#include <functional>

namespace {

using frmContentsExit = support::ContentsTest;

struct Exit {
    const char* name;
    std::function<void(frmContents&)> take;
};

const Exit exits[] = {
    {"the Exit button", [](frmContents& w) { support::click(w.cmdExit); }},
    {"Escape", [](frmContents& w) { support::typeKey(&w, Qt::Key_Escape, QString(QChar(27))); }},
    {"File > Quit", [](frmContents& w) { EXPECT_TRUE(w.ChooseMenuItem("FileQuit")); }},
};

TEST_F(frmContentsExit, EachExitQuitsAtOnce) {
    frmContents& w = contents();
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.name);
        const int quits = seam->quitCalls();
        exit.take(w);
        // Once only: the framework's Quit item must not quit again after the handler has quit.
        EXPECT_EQ(seam->quitCalls(), quits + 1);
    }
    EXPECT_TRUE(seam->messages().empty());
    EXPECT_TRUE(w.Visible()); // Quit ends the event loop; the window stays until then
}

} // namespace
