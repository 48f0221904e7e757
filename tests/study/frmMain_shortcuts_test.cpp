// The study window's menu shortcuts as Ctrl keys, with the one clash settled: Select All keeps
// Ctrl+A and the random test of the whole bank answers Ctrl+Shift+A.
#include "study/frmMain.h"
#include "support/BankWindowTest.h"

#include <QAction>
#include <QMenuBar>
#include <QSet>

namespace {

using frmMainShortcuts = support::BankWindowTest;

TEST_F(frmMainShortcuts, EachShortcutRunsOneItem) {
    frmMain& window = fw::Instance<frmMain>();
    const QList<QPair<QString, QString>> expected = {
        {"EditUndo", "Ctrl+Z"},
        {"EditCut", "Ctrl+X"},
        {"EditCopy", "Ctrl+C"},
        {"EditPaste", "Ctrl+V"},
        {"EditSelectAll", "Ctrl+A"},
        {"SpellCheck", "Ctrl+K"},
        {"QuestionsLockQuestions", "Ctrl+L"},
        {"QuestionsUnlockQuestions", "Ctrl+U"},
        {"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter", "Ctrl+I"},
        {"QuestionsAllElephant", "Ctrl+E"},
        {"RandomFromCurrent", "Ctrl+R"},
        {"RandomMultiple", "Ctrl+M"},
        {"RandomAll", "Ctrl+Shift+A"},
    };
    for (const auto& [item, keys] : expected) {
        QAction* action = window.MenuAction(item);
        ASSERT_NE(action, nullptr) << item.toStdString();
        EXPECT_EQ(action->shortcut(), QKeySequence(keys)) << item.toStdString();
    }

    // No other item has a shortcut, so no two items share one.
    int withShortcut = 0;
    for (QAction* action : window.menuBar()->findChildren<QAction*>())
        if (!action->shortcut().isEmpty()) ++withShortcut;
    EXPECT_EQ(withShortcut, expected.size());
}

} // namespace
