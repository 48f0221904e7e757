// A control's text size is in the framework's unit, one pixel, so that a designed text fits the
// box the design gives it on a screen of any resolution; size 0 keeps the platform's own size.
#include "platform/Design.h"
#include "support/WindowTest.h"

#include <QApplication>

namespace {

class frmSizes : public fw::Window {
public:
    fw::Label* lblPlain = nullptr;
    fw::Label* lblTitle = nullptr;

protected:
    void CreateControls() override {
        using D = fw::Design<frmSizes>;
        // clang-format off
        D::create(this, {
            D::label(&frmSizes::lblPlain, "lblPlain", 10, 10, 200, 20, "Plain"),
            D::label(&frmSizes::lblTitle, "lblTitle", 10, 40, 400, 25, "Title").textSize(15).bold(),
        });
        // clang-format on
    }
};

using ControlTextSize = support::WindowTest;

TEST_F(ControlTextSize, SizesArePixelsAndZeroKeepsThePlatformSize) {
    frmSizes& window = fw::Instance<frmSizes>();
    EXPECT_EQ(window.lblTitle->font().pixelSize(), 15);
    EXPECT_EQ(window.lblPlain->font().pointSizeF(), QApplication::font(window.lblPlain).pointSizeF());

    window.lblTitle->SetTextSize(9);
    EXPECT_EQ(window.lblTitle->font().pixelSize(), 9);
}

} // namespace
