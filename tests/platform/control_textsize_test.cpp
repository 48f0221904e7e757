// A control's text size is in the framework's unit, one pixel, so that a designed text fits the
// box the design gives it on a screen of any resolution; size 0 and the "System" typeface are the
// platform's default, also in pixels.
#include "support/TestWindows.h"

#include <QFontInfo>

namespace {

using support::frmTexts;

using ControlTextSize = support::WindowTest;

TEST_F(ControlTextSize, SizesArePixelsAndZeroKeepsThePlatformSize) {
    frmTexts& window = fw::Instance<frmTexts>();
    EXPECT_EQ(window.lblTitle->font().pixelSize(), 15);
    EXPECT_EQ(window.lblPlain->font().pixelSize(), 12);
    for (const fw::Label* label : {window.lblPlain, window.lblTitle})
        EXPECT_EQ(QFontInfo(label->font()).family(), "DejaVu Sans Condensed");

    window.lblTitle->SetTextSize(9);
    EXPECT_EQ(window.lblTitle->font().pixelSize(), 9);
}

} // namespace
