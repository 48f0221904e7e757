// A control's text size is in the framework's unit, one pixel, so that a designed text fits the
// box the design gives it on a screen of any resolution; size 0 keeps the platform's own size.
#include "support/TestWindows.h"

#include <QApplication>

namespace {

using support::frmTexts;

using ControlTextSize = support::WindowTest;

TEST_F(ControlTextSize, SizesArePixelsAndZeroKeepsThePlatformSize) {
    frmTexts& window = fw::Instance<frmTexts>();
    EXPECT_EQ(window.lblTitle->font().pixelSize(), 15);
    EXPECT_EQ(window.lblPlain->font().pointSizeF(), QApplication::font(window.lblPlain).pointSizeF());

    window.lblTitle->SetTextSize(9);
    EXPECT_EQ(window.lblTitle->font().pixelSize(), 9);
}

} // namespace
