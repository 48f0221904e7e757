// The contents window keeps its controls in proportion: twice the size gives twice the geometry
// and twice the designed text size, hidden fields included.
#include "contents/ContentsTest.h"

namespace {

using frmContentsResize = support::ContentsTest;

TEST_F(frmContentsResize, TwiceTheSizeDoublesEveryControl) {
    frmContents& w = contents();
    ASSERT_EQ(w.Width(), 1280);
    ASSERT_EQ(w.Height(), 778);
    w.SetSize(2560, 1556);
    EXPECT_EQ(QRect(w.List1->Left(), w.List1->Top(), w.List1->Width(), w.List1->Height()),
              QRect(40, 164, 698, 918));
    EXPECT_EQ(QRect(w.txtK->Left(), w.txtK->Top(), w.txtK->Width(), w.txtK->Height()),
              QRect(1708, -14, 488, 42));
    EXPECT_EQ(w.cmdReport2->TextSize(), 20);
    EXPECT_EQ(w.lblPercent->TextSize(), 20);
    EXPECT_EQ(w.List1->TextSize(), 0); // the system size stays the system size
    EXPECT_FALSE(w.txtK->isVisible());
    EXPECT_TRUE(w.grpQuizwright->isVisible());

    w.SetSize(1280, 778);
    EXPECT_EQ(QRect(w.List1->Left(), w.List1->Top(), w.List1->Width(), w.List1->Height()),
              QRect(20, 82, 349, 459));
    EXPECT_EQ(w.cmdReport2->TextSize(), 10);
}

} // namespace
