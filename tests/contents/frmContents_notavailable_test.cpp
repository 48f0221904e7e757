// The contents window's commands that are not built yet: each visible button among them says so
// in one message, so that none silently does nothing, and the window stays as it was.
#include "contents/ContentsTest.h"
#include "support/UserInput.h"

#include <QTreeWidgetItem>

namespace {

using frmContentsNotAvailable = support::ContentsTest;

const QString kNotAvailable = "This command is not available yet.";

TEST_F(frmContentsNotAvailable, EachUnbuiltButtonSaysSo) {
    frmContents& w = contents();
    QStringList shown;
    for (const char* name : {"cmdCancel", "cmdCopy", "cmdMerge", "cmdNew", "cmdDelete", "cmdInput"}) {
        SCOPED_TRACE(name);
        fw::PushButton* button = w.Find<fw::PushButton>(name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        support::click(button);
        shown << kNotAvailable; // one message more, each time
        EXPECT_EQ(seam->messageTexts(), shown);
        EXPECT_TRUE(w.Visible());
    }
    EXPECT_EQ(seam->quitCalls(), 0);
}

} // namespace
