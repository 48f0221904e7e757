// The window draws its backdrop at its natural size, then its Paint event over it; a press on
// the window outside every control reaches its MouseDown in content coordinates.
#include "platform/Design.h"
#include "platform/Graphics.h"
#include "support/UserInput.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QEvent>

namespace {

// Test window: a 40 by 30 green backdrop, a red square painted by Event_Paint at x 50, a label at
// (100,100) and a 60 by 60 canvas at (100,10) that paints blue and records its presses, contextual
// flags and entry.
class frmPainted : public fw::Window {
public:
    fw::Label* lblCaption = nullptr;
    fw::Canvas* Canvas1 = nullptr;
    QList<QPoint> windowPresses, canvasPresses;
    QList<bool> contextual;
    bool canvasEntered = false;
    int paints = 0;

    void Event_Paint(fw::Graphics& g) override {
        // Counts every Event_Paint so a test can tell whether painting happened inside a call or
        // later.
        ++paints;
        g.ForeColor = QColor(255, 0, 0);
        g.FillRect(50, 0, 10, 10);
    }
    bool Event_MouseDown(int x, int y) override {
        windowPresses << QPoint(x, y);
        return true;
    }
    void Canvas1_Paint(fw::Graphics& g) {
        g.ForeColor = QColor(0, 0, 255);
        g.FillRect(0, 0, 5, 5);
    }
    bool Canvas1_MouseDown(int x, int y) {
        canvasPresses << QPoint(x, y);
        // Read inside the handler because IsContextualClick is only meaningful while a mouse
        // handler runs; the test shows it false afterwards.
        contextual << fw::IsContextualClick();
        return true;
    }
    void Canvas1_MouseEnter() { canvasEntered = true; }

protected:
    void Layout() override {
        ApplyDesign({.Width = 200, .Height = 150});
        // The backdrop is smaller than the 200 by 150 content area so the test can check that it
        // is not stretched.
        QImage backdrop(40, 30, QImage::Format_RGB32);
        backdrop.fill(QColor(0, 255, 0));
        SetBackdrop(backdrop);
    }
    void CreateControls() override {
        using D = fw::Design<frmPainted>;
        // clang-format off
        D::create(this, {
            D::label (&frmPainted::lblCaption, "lblCaption", 100, 100, 80, 20, "Caption"),
            D::canvas(&frmPainted::Canvas1,    "Canvas1",    100,  10, 60, 60).onPaint(&frmPainted::Canvas1_Paint)
                .onMouseDown(&frmPainted::Canvas1_MouseDown).onMouseEnter(&frmPainted::Canvas1_MouseEnter),
        });
        // clang-format on
    }
};

using WindowPaint = support::WindowTest;

TEST_F(WindowPaint, BackdropAtItsNaturalSizeThenPaintThenControls) {
    frmPainted& window = fw::Instance<frmPainted>();
    const QImage image = window.contentArea()->grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(0, 255, 0));    // backdrop
    // (45,35) lies outside the 40 by 30 backdrop, so it is not green, showing the backdrop is not
    // stretched.
    EXPECT_NE(image.pixelColor(45, 35), QColor(0, 255, 0));  // beyond the backdrop's own size
    EXPECT_EQ(image.pixelColor(55, 5), QColor(255, 0, 0));   // Event_Paint
    // Canvas point (2,2) sits at content (102,12) because the canvas is placed at (100,10), inside
    // its 5 by 5 blue square.
    EXPECT_EQ(image.pixelColor(102, 12), QColor(0, 0, 255)); // the canvas's Paint, at its place
}

TEST_F(WindowPaint, RefreshAsksForAPaintAndUpdateNowPaintsAtOnce) {
    frmPainted& window = fw::Instance<frmPainted>();
    // Pending paints are flushed first so before is a settled count; Refresh only requests a
    // paint, while UpdateNow paints synchronously.
    support::runEventLoop();
    const int before = window.paints;
    window.Refresh(true);
    EXPECT_EQ(window.paints, before);
    window.UpdateNow();
    EXPECT_GT(window.paints, before); // inside the caller, not later from the event loop
}

TEST_F(WindowPaint, PressOutsideEveryControlReachesTheWindow) {
    frmPainted& window = fw::Instance<frmPainted>();
    // (20,30) hits no control, so only this press reaches the window; the press on the label is
    // not the window's, and the canvas press arrives in canvas coordinates (7,8).
    support::click(window.contentArea(), QPoint(20, 30));
    support::click(window.lblCaption, QPoint(5, 5)); // on a control: not the window's
    support::click(window.Canvas1, QPoint(7, 8));
    EXPECT_EQ(window.windowPresses, QList<QPoint>{QPoint(20, 30)});
    EXPECT_EQ(window.canvasPresses, QList<QPoint>{QPoint(7, 8)});
}

TEST_F(WindowPaint, RightClickIsAContextualClick) {
    frmPainted& window = fw::Instance<frmPainted>();
    support::click(window.Canvas1, QPoint(1, 1));
    support::click(window.Canvas1, QPoint(1, 1), Qt::RightButton);
    EXPECT_EQ(window.contextual, (QList<bool>{false, true}));
    EXPECT_FALSE(fw::IsContextualClick()); // only while the handler runs
}

TEST_F(WindowPaint, MouseEnteringACanvas) {
    frmPainted& window = fw::Instance<frmPainted>();
    QEvent enter(QEvent::Enter);
    // Delivering an Enter event straight to the canvas is enough to run its MouseEnter handler.
    QApplication::sendEvent(window.Canvas1, &enter);
    EXPECT_TRUE(window.canvasEntered);
}

} // namespace
