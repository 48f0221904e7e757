// The close box of the last window shown quits the program, as its Quit command does; while
// another window is still shown, it only closes its own.
#include "platform/Design.h"
#include "support/WindowTest.h"

namespace {

class frmFirst : public fw::Window {
protected:
    void Layout() override { ApplyDesign({.Title = "First", .Width = 200, .Height = 100}); }
};

class frmSecond : public fw::Window {
protected:
    void Layout() override { ApplyDesign({.Title = "Second", .Width = 200, .Height = 100}); }
};

using WindowCloseBox = support::WindowTest;

TEST_F(WindowCloseBox, ClosingTheLastWindowShownQuits) {
    frmFirst& first = fw::Instance<frmFirst>();
    frmSecond& second = fw::Instance<frmSecond>();

    second.close(); // the close box
    EXPECT_EQ(fw::Existing<frmSecond>(), nullptr);
    EXPECT_EQ(seam->quitCalls(), 0);

    first.close();
    EXPECT_EQ(fw::Existing<frmFirst>(), nullptr);
    EXPECT_EQ(seam->quitCalls(), 1);
}

TEST_F(WindowCloseBox, AHiddenWindowDoesNotKeepTheProgramRunning) {
    frmFirst& first = fw::Instance<frmFirst>();
    frmSecond& second = fw::Instance<frmSecond>();
    second.Hide();
    first.close();
    EXPECT_EQ(seam->quitCalls(), 1);
    EXPECT_EQ(fw::Existing<frmSecond>(), &second); // quitting ends it with the process
}

TEST_F(WindowCloseBox, ClosingByTheProgramDoesNotQuit) {
    fw::Instance<frmFirst>().Close();
    EXPECT_EQ(seam->quitCalls(), 0);
}

} // namespace
