// A test that opens a context menu or the spell-check dialog without scripting it fails at once
// instead of waiting for a person; the program gets no choice and no change.
#include "platform/Menu.h"
#include "platform/SpellCheckDialog.h"
#include "support/TestSeam.h"

#include <QTextEdit>
#include <gtest/gtest-spi.h>

namespace {

TEST(UnscriptedDialogs, ContextMenuFailsTheTestAndChoosesNothing) {
    fw::ContextMenu menu;
    menu.Base().Append("Cut", "Cut");
    fw::MenuItem* picked = reinterpret_cast<fw::MenuItem*>(1);
    EXPECT_NONFATAL_FAILURE(picked = menu.Popup(QPoint(10, 10)), "no choice scripted");
    EXPECT_EQ(picked, nullptr);
}

TEST(UnscriptedDialogs, SpellCheckDialogFailsTheTestAndChangesNothing) {
    QTextEdit area;
    area.setPlainText("Teh crew");
    bool accepted = true;
    EXPECT_NONFATAL_FAILURE(accepted = fw::RunSpellCheck({&area}), "no answers scripted");
    EXPECT_FALSE(accepted);
    EXPECT_EQ(area.toPlainText(), "Teh crew");
}

} // namespace
