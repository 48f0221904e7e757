// The spell-check kit's text area: a TextArea whose misspelt words are marked and whose
// contextual menu offers the kit's spelling items. It raises its key and menu events under the
// kit's own names, so a window's handlers read txtNotes_MagicSpellerTA_KeyDown and
// txtNotes_MagicSpeller_ConstructContextualMenu; GotFocus is the TextArea's.
//
// Marking starts when it is asked for (MagicSpeller_hiliteErrors) or, with
// AutomaticallyCheckSpelling on, when the user first types into the area; from then on the area
// is marked as its text changes.
#pragma once

#include "platform/Controls.h"

#include <functional>

class QContextMenuEvent;

namespace fw {

class MenuItem;

class MagicSpellerTA : public TextArea {
    Q_OBJECT
public:
    // The kind's design values: no border, read-only, styled, spelling checked while typing.
    explicit MagicSpellerTA(QWidget* parent);

    bool AutomaticallyCheckSpelling() const { return autoCheck_; }
    void SetAutomaticallyCheckSpelling(bool on) { autoCheck_ = on; }

    // The key typed (the framework's key text); true consumes it, so it is not typed.
    std::function<bool(const QString& key)> MagicSpellerTA_KeyDown;
    // The contextual menu being built, already holding the kit's spelling items for the word
    // under the pointer; x and y inside the area. True shows the menu as the handler left it;
    // false (or no handler) shows the kit's own menu, the spelling items and the editing items.
    std::function<bool(MenuItem* base, int x, int y)> MagicSpeller_ConstructContextualMenu;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool autoCheck_ = true;
};

} // namespace fw
