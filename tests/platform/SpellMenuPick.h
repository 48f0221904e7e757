// Plays the user's part in a contextual menu: records what the menu showed and picks the item
// with the given text ("" picks nothing). Installed for its lifetime.
#pragma once

#include "platform/Menu.h"

#include <QStringList>

class SpellMenuPick {
public:
    explicit SpellMenuPick(const QString& pick = {}) : pick_(pick) {
        old_ = fw::ContextMenu::SetChooser([this](const fw::ContextMenu& shown) -> fw::MenuItem* {
            ++shows;
            texts = shown.Texts();
            fw::MenuItem& base = const_cast<fw::ContextMenu&>(shown).Base();
            for (int i = 0; i < base.Count(); ++i) {
                fw::MenuItem* item = base.Item(i);
                if (!pick_.isEmpty() && item->Text() == pick_) {
                    pickedEnabled = item->Enabled();
                    return item->Enabled() ? item : nullptr;
                }
            }
            return nullptr;
        });
    }
    ~SpellMenuPick() { fw::ContextMenu::SetChooser(old_); }
    SpellMenuPick(const SpellMenuPick&) = delete;
    SpellMenuPick& operator=(const SpellMenuPick&) = delete;

    int shows = 0;              // menus shown
    QStringList texts;          // the items of the last one ("-" for a separator)
    bool pickedEnabled = false; // whether the item picked could be chosen

private:
    QString pick_;
    fw::ContextMenu::Chooser old_;
};
