// The wait cursor's guard: the wait cursor while it lives, then the cursor it replaced, so that
// guards nest; the scripted seam records each change, the real one keeps Qt's override cursor.
#include "platform/QtSeam.h"
#include "platform/WaitCursor.h"
#include "support/TestSeam.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

using fw::Cursor;

TEST(WaitCursor, NestedGuardsPutBackTheCursorEachOneReplaced) {
    support::ScopedTestSeam seam;
    {
        const fw::WaitCursor outer;
        EXPECT_EQ(seam->CurrentCursor(), Cursor::Wait);
        { const fw::WaitCursor inner; }
        EXPECT_EQ(seam->CurrentCursor(), Cursor::Wait);
    }
    EXPECT_EQ(seam->CurrentCursor(), Cursor::Arrow);
    EXPECT_EQ(seam->cursors(),
              std::vector<Cursor>({Cursor::Wait, Cursor::Wait, Cursor::Wait, Cursor::Arrow}));
}

TEST(WaitCursor, OnTheRealSeamTheWaitCursorStaysUntilTheOuterGuardGoes) {
    std::unique_ptr<fw::Seam> scripted = fw::setSeam(std::make_unique<fw::QtSeam>());
    EXPECT_EQ(fw::seam().CurrentCursor(), Cursor::Arrow);
    {
        const fw::WaitCursor outer;
        {
            const fw::WaitCursor inner;
            EXPECT_EQ(fw::seam().CurrentCursor(), Cursor::Wait);
        }
        ASSERT_TRUE(QGuiApplication::overrideCursor());
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    fw::setSeam(std::move(scripted));
}

} // namespace
