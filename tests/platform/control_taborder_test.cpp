// The Tab key: it walks each container's controls by their designed TabIndex, a container's
// members right after the container, and keeps the creation order where a window numbers none;
// a text field that accepts tabs keeps the focus on Tab and types the tab where it is writable.
#include "platform/Design.h"
#include "support/UserInput.h"
#include "support/WindowTest.h"

namespace {

// Tab indexes out of creation order, on the window and inside a group.
class frmNumbered : public fw::Window {
public:
    fw::PushButton *cmdLast = nullptr, *cmdFirst = nullptr, *cmdInner2 = nullptr, *cmdInner1 = nullptr;
    fw::GroupBox* GroupBox1 = nullptr;
    fw::TextField *txtTabs = nullptr, *txtLocked = nullptr;

protected:
    void CreateControls() override {
        using D = fw::Design<frmNumbered>;
        // clang-format off
        D::create(this, {
            D::button(&frmNumbered::cmdLast,   "cmdLast",    10,  10, 60, 20, "Last").tabIndex(9),
            D::group (&frmNumbered::GroupBox1, "GroupBox1",  10,  40, 200, 60).tabIndex(4),
            D::button(&frmNumbered::cmdInner2, "cmdInner2",  20,  60, 60, 20, "Inner 2").in("GroupBox1").tabIndex(2),
            D::button(&frmNumbered::cmdInner1, "cmdInner1", 100,  60, 60, 20, "Inner 1").in("GroupBox1").tabIndex(1),
            D::button(&frmNumbered::cmdFirst,  "cmdFirst",   10, 110, 60, 20, "First").tabIndex(0),
            D::field (&frmNumbered::txtTabs,   "txtTabs",    10, 140, 60, 22).acceptTabs().tabIndex(5),
            D::field (&frmNumbered::txtLocked, "txtLocked",  80, 140, 60, 22).readOnly().acceptTabs().tabIndex(6),
        });
        // clang-format on
    }
};

// The same buttons with no Tab index: the creation order.
class frmUnnumbered : public fw::Window {
public:
    fw::PushButton *cmdB = nullptr, *cmdA = nullptr;

protected:
    void CreateControls() override {
        using D = fw::Design<frmUnnumbered>;
        // clang-format off
        D::create(this, {
            D::button(&frmUnnumbered::cmdB, "cmdB", 80, 10, 60, 20, "B"),
            D::button(&frmUnnumbered::cmdA, "cmdA", 10, 10, 60, 20, "A"),
        });
        // clang-format on
    }
};

using ControlTabOrder = support::WindowTest;

TEST_F(ControlTabOrder, TabFollowsTheTabIndexesContainerByContainer) {
    frmNumbered& window = fw::Instance<frmNumbered>();
    window.txtTabs->SetVisible(false);
    window.txtLocked->SetVisible(false);
    EXPECT_EQ(support::tabWalk(&window, window.cmdFirst, 4),
              (QStringList{"cmdFirst", "cmdInner1", "cmdInner2", "cmdLast", "cmdFirst"}));
}

TEST_F(ControlTabOrder, AWindowThatNumbersNoneKeepsTheCreationOrder) {
    frmUnnumbered& window = fw::Instance<frmUnnumbered>();
    EXPECT_EQ(support::tabWalk(&window, window.cmdB, 2), (QStringList{"cmdB", "cmdA", "cmdB"}));
}

TEST_F(ControlTabOrder, AFieldThatAcceptsTabsKeepsTheFocusAndTypesTheTabWhereWritable) {
    frmNumbered& window = fw::Instance<frmNumbered>();
    support::typeText(window.txtTabs, "a");
    EXPECT_EQ(support::tabWalk(&window, window.txtTabs, 2), (QStringList{"txtTabs", "txtTabs", "txtTabs"}));
    EXPECT_EQ(window.txtTabs->Text(), "a\t\t");
    EXPECT_EQ(support::tabWalk(&window, window.txtLocked, 1), (QStringList{"txtLocked", "txtLocked"}));
    EXPECT_EQ(window.txtLocked->Text(), "");
    EXPECT_EQ(support::tabWalk(&window, window.txtLocked, 1, true), (QStringList{"txtLocked", "txtTabs"}))
        << "Shift+Tab still moves back";
}

} // namespace
