// Controls inside containers keep window coordinates, a hidden container hides its members
// without touching their own Visible, and later controls lie above earlier ones.
#include "platform/Design.h"
#include "support/WindowTest.h"

namespace {

class frmStatus : public fw::Window {
public:
    fw::GroupBox* GroupBox1 = nullptr;
    fw::GroupBox* GroupBox3 = nullptr;
    fw::Label* txtTimer2 = nullptr;
    fw::Canvas* canUnder = nullptr;
    fw::Canvas* canOver = nullptr;

protected:
    // Window size from the design; GroupBox1's 1278 width and 718 top are kept as written, so the
    // tests below see these exact numbers.
    void Layout() override { ApplyDesign({.Width = 1277, .Height = 765}); }
    // Every position here is in window coordinates, even for a control placed in a container with
    // in(). txtTimer2 at (471, 732) lies inside GroupBox3 at (467, 727), which lies inside
    // GroupBox1.
    void CreateControls() override {
        using D = fw::Design<frmStatus>;
        // clang-format off
        D::create(this, {
            D::group (&frmStatus::GroupBox1, "GroupBox1",   2, 718, 1278,  39),
            D::group (&frmStatus::GroupBox3, "GroupBox3", 467, 727,   48,  25).in("GroupBox1"),
            D::label (&frmStatus::txtTimer2, "txtTimer2", 471, 732,   44,  17, "00:00").in("GroupBox3").align(1).bold(),
            D::canvas(&frmStatus::canUnder,  "canUnder",   10,  10,  100, 100),
            D::canvas(&frmStatus::canOver,   "canOver",    50,  50,  100, 100),
        });
        // clang-format on
    }
};

using ControlCoordinates = support::WindowTest;

TEST_F(ControlCoordinates, ControlInsideContainersKeepsWindowCoordinates) {
    frmStatus& window = fw::Instance<frmStatus>();
    EXPECT_EQ(window.txtTimer2->Left(), 471);
    EXPECT_EQ(window.txtTimer2->Top(), 732);
    EXPECT_EQ(window.txtTimer2->Width(), 44);
    EXPECT_EQ(window.txtTimer2->Height(), 17);
    // Qt's own position is relative to the parent widget: 471 - 467 = 4 and 732 - 727 = 5.
    EXPECT_EQ(window.txtTimer2->pos(), QPoint(4, 5)); // Qt's position, inside GroupBox3
    EXPECT_EQ(window.txtTimer2->Container(), window.GroupBox3);
    EXPECT_EQ(window.GroupBox3->Container(), window.GroupBox1);
    EXPECT_EQ(window.GroupBox1->Container(), nullptr);
}

TEST_F(ControlCoordinates, MovingAContainerCarriesItsMembers) {
    frmStatus& window = fw::Instance<frmStatus>();
    // GroupBox1 moves up by 18 (718 to 700), so its members move with it: txtTimer2's top goes
    // from 732 to 714.
    window.GroupBox1->SetTop(700);
    EXPECT_EQ(window.txtTimer2->Top(), 714);
    window.txtTimer2->SetLeft(480);
    EXPECT_EQ(window.txtTimer2->Left(), 480);
    // GroupBox3's left is still 467, so a window left of 480 becomes Qt x 480 - 467 = 13.
    EXPECT_EQ(window.txtTimer2->pos().x(), 13);
}

TEST_F(ControlCoordinates, HiddenContainerHidesItsMembersButNotTheirOwnFlag) {
    frmStatus& window = fw::Instance<frmStatus>();
    // isVisible is Qt's effective visibility, which follows the parents. Visible is the control's
    // own flag, which hiding the container leaves at true.
    window.GroupBox1->SetVisible(false);
    EXPECT_FALSE(window.txtTimer2->isVisible());
    EXPECT_TRUE(window.txtTimer2->Visible());
    window.GroupBox1->SetVisible(true);
    EXPECT_TRUE(window.txtTimer2->isVisible());
}

TEST_F(ControlCoordinates, LaterControlsLieAboveEarlierOnes) {
    frmStatus& window = fw::Instance<frmStatus>();
    // (60, 60) lies inside both canvases. canOver was created after canUnder, so it is on top and
    // childAt returns it; once canOver is hidden, the point falls through to canUnder.
    EXPECT_EQ(window.contentArea()->childAt(60, 60), window.canOver);
    window.canOver->SetVisible(false);
    EXPECT_EQ(window.contentArea()->childAt(60, 60), window.canUnder);
}

TEST_F(ControlCoordinates, ControlsAreFoundByNameAndKindInCreationOrder) {
    frmStatus& window = fw::Instance<frmStatus>();
    EXPECT_EQ(window.Find<fw::Label>("txtTimer2"), window.txtTimer2);
    EXPECT_EQ(window.Find<fw::TextField>("txtTimer2"), nullptr); // a label, not a field
    EXPECT_EQ(window.Control("GroupBox3"), window.GroupBox3);
    EXPECT_EQ(window.Control("nothing"), nullptr);
    // The count covers nested controls too, in creation order: GroupBox1, GroupBox3 and txtTimer2
    // take indexes 0, 1 and 2.
    ASSERT_EQ(window.ControlCount(), 5);
    EXPECT_EQ(window.ControlAt(2), window.txtTimer2);
    EXPECT_EQ(window.txtTimer2->TextAlign(), 1);
    EXPECT_TRUE(window.txtTimer2->Bold());
    EXPECT_TRUE(window.txtTimer2->font().bold());
}

TEST_F(ControlCoordinates, AControlDoesNotTakeItsContainersTextStyle) {
    frmStatus& window = fw::Instance<frmStatus>();
    window.GroupBox3->SetTextSize(30);
    window.GroupBox3->SetItalic(true);
    EXPECT_FALSE(window.txtTimer2->font().italic());
    // txtTimer2 keeps its own bold font from the design, so its container's size and italic leave
    // it unchanged.
    EXPECT_NE(window.txtTimer2->font().pointSizeF(), 30);
}

} // namespace
