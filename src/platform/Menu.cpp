// Menu items, bars, shortcuts and contextual menus.
#include "platform/Menu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTextEdit>

namespace fw {

namespace {

// A function-local static shared by SetDefaultMenuBar and DefaultMenuBar; it starts null, and the
// bar it points to is not owned here.
MenuBar*& defaultBar() {
    static MenuBar* bar = nullptr;
    return bar;
}

// Empty until SetChooser installs one; while it is set, Popup hands every contextual menu to it
// instead of showing a QMenu.
ContextMenu::Chooser& chooser() {
    static ContextMenu::Chooser installed;
    return installed;
}

// Pre-order and depth-first: each child is pushed before its own children, so the order is the
// bar's reading order, which ShortcutFor uses to decide which clashing item came earlier.
void collect(const MenuItem& item, std::vector<const MenuItem*>& out) {
    for (int i = 0; i < item.Count(); ++i) {
        out.push_back(item.Item(i));
        collect(*item.Item(i), out);
    }
}

} // namespace

// --- MenuItem

MenuItem::MenuItem(const QString& name, const QString& text, const QString& shortcut)
    : text_(text), shortcut_(shortcut) {
    setObjectName(name);
}

// Every setter emits changed even when the new value equals the old one.
void MenuItem::SetText(const QString& text) {
    text_ = text;
    emit changed();
}
void MenuItem::SetKeyboardShortcut(const QString& shortcut) {
    shortcut_ = shortcut;
    emit changed();
}
void MenuItem::SetVisible(bool visible) {
    visible_ = visible;
    emit changed();
}
void MenuItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    emit changed();
}
void MenuItem::SetChecked(bool checked) {
    checked_ = checked;
    emit changed();
}

// Edit items are recognised by object name alone, whatever their text or shortcut.
bool MenuItem::IsEditItem() const {
    static const QStringList names = {"EditUndo",  "EditCut",   "EditCopy",
                                      "EditPaste", "EditClear", "EditSelectAll"};
    return names.contains(Name());
}

// Returns true for any QLineEdit or QTextEdit, even when the name is none of the six (then nothing
// is done), and false for any other widget.
bool PerformEditItem(QWidget* textControl, const QString& item) {
    if (auto* line = qobject_cast<QLineEdit*>(textControl)) {
        if (item == "EditUndo")
            line->undo();
        else if (item == "EditCut")
            line->cut();
        else if (item == "EditCopy")
            line->copy();
        else if (item == "EditPaste")
            line->paste();
        else if (item == "EditClear")
            line->del();
        else if (item == "EditSelectAll")
            line->selectAll();
        return true;
    }
    if (auto* text = qobject_cast<QTextEdit*>(textControl)) {
        if (item == "EditUndo")
            text->undo();
        else if (item == "EditCut")
            text->cut();
        else if (item == "EditCopy")
            text->copy();
        else if (item == "EditPaste")
            text->paste();
        else if (item == "EditClear")
            text->textCursor().removeSelectedText();
        else if (item == "EditSelectAll")
            text->selectAll();
        return true;
    }
    return false;
}

// The item is parented here only when it has no parent yet. UniqueConnection forwards its
// structureChanged once even if it is appended again, so a change anywhere below reaches the root.
MenuItem* MenuItem::Append(MenuItem* item) {
    if (!item->parent()) item->setParent(this);
    children_.emplace_back(item);
    connect(item, &MenuItem::structureChanged, this, &MenuItem::structureChanged, Qt::UniqueConnection);
    emit structureChanged();
    return item;
}

MenuItem* MenuItem::Append(const QString& name, const QString& text, const QString& shortcut) {
    return Append(new MenuItem(name, text, shortcut));
}

MenuItem* MenuItem::Item(int index) const {
    return index >= 0 && index < Count() ? children_[index].data() : nullptr;
}

MenuItem* MenuItem::Child(const QString& name) const {
    for (const auto& child : children_)
        if (child && child->Name() == name) return child;
    return nullptr;
}

// Searches depth-first, checking each child before its descendants, so the first match in reading
// order wins; Child only looks at direct children.
MenuItem* MenuItem::Item(const QString& name) const {
    for (const auto& child : children_) {
        if (!child) continue;
        if (child->Name() == name) return child;
        if (MenuItem* below = child->Item(name)) return below;
    }
    return nullptr;
}

// --- MenuBar

QKeySequence MenuBar::ShortcutFor(const MenuItem* item) const {
    // Items without a shortcut, and edit items, keep their own. Otherwise a clash with an edit
    // item, or with any item before this one, adds Shift to the first key. For example, two items
    // on "Cmd+N": the first keeps Ctrl+N and the second gets Ctrl+Shift+N.
    const QKeySequence own = ShortcutSequence(item->KeyboardShortcut());
    if (own.isEmpty() || item->IsEditItem()) return own;
    std::vector<const MenuItem*> all;
    collect(*this, all);
    bool earlier = true;
    for (const MenuItem* other : all) {
        if (other == item) {
            earlier = false;
            continue;
        }
        if (ShortcutSequence(other->KeyboardShortcut()) != own) continue;
        // The editing item keeps the shortcut; between two others, the first in the bar does.
        if (other->IsEditItem() || earlier) return QKeySequence(own[0].toCombined() | Qt::SHIFT);
    }
    return own;
}

void SetDefaultMenuBar(MenuBar* bar) {
    defaultBar() = bar;
}
MenuBar* DefaultMenuBar() {
    return defaultBar();
}

// Splits on '+', takes the last part as the key and maps the rest to Ctrl, Shift or Alt, dropping
// words it does not know. For example, "Cmd+Shift+s" becomes "Ctrl+Shift+S".
QKeySequence ShortcutSequence(const QString& shortcut) {
    const QString trimmed = shortcut.trimmed();
    if (trimmed.isEmpty()) return {};
    QStringList parts = trimmed.split('+');
    const QString key = parts.takeLast().trimmed();
    QStringList modifiers;
    for (const QString& part : parts) {
        const QString word = part.trimmed().toLower();
        if (word == "cmd" || word == "command" || word == "ctrl" || word == "control")
            modifiers << "Ctrl";
        else if (word == "shift")
            modifiers << "Shift";
        else if (word == "option" || word == "alt" || word == "opt")
            modifiers << "Alt";
    }
    // Without Ctrl or Alt, Ctrl is put first, so a bare "Q" becomes Ctrl+Q. removeDuplicates folds
    // "Cmd+Ctrl+K" into a single Ctrl.
    if (!modifiers.contains("Ctrl") && !modifiers.contains("Alt")) modifiers.prepend("Ctrl");
    modifiers.removeDuplicates();
    return QKeySequence::fromString(modifiers.join('+') + '+' + key.toUpper(), QKeySequence::PortableText);
}

// Items with children become submenus filled recursively; only leaf actions report a choice
// through chosen.
void FillMenu(QMenu* menu, const MenuItem& base, const std::function<void(MenuItem*)>& chosen) {
    for (int i = 0; i < base.Count(); ++i) {
        MenuItem* item = base.Item(i);
        QAction* action = nullptr;
        if (item->Count() > 0) {
            QMenu* sub = menu->addMenu(item->Text());
            FillMenu(sub, *item, chosen);
            action = sub->menuAction();
        } else if (item->IsSeparator()) {
            action = menu->addSeparator();
        } else {
            action = menu->addAction(item->Text());
            QObject::connect(action, &QAction::triggered, menu, [item, chosen] { chosen(item); });
        }
        action->setObjectName(item->Name());
        action->setVisible(item->Visible());
        action->setEnabled(item->Enabled());
        // An item is checkable only while checked, so an unchecked item shows no check box at all.
        action->setCheckable(item->Checked());
        action->setChecked(item->Checked());
    }
}

// --- ContextMenu

ContextMenu::ContextMenu() : base_(new MenuItem) {}
// The base item is owned by the menu; appended items that had no parent become its QObject
// children and are deleted with it.
ContextMenu::~ContextMenu() {
    delete base_;
}

// With a chooser installed, no menu is shown and the chooser's result is the pick. Otherwise exec
// blocks until the menu closes, and the result is null when nothing was chosen.
MenuItem* ContextMenu::Popup(const QPoint& globalPosition) {
    if (chooser()) return chooser()(*this);
    QMenu menu;
    MenuItem* picked = nullptr;
    FillMenu(&menu, *base_, [&picked](MenuItem* item) { picked = item; });
    menu.exec(globalPosition);
    return picked;
}

// Returns the previous chooser so the caller can put it back.
ContextMenu::Chooser ContextMenu::SetChooser(Chooser replacement) {
    Chooser old = std::move(chooser());
    chooser() = std::move(replacement);
    return old;
}

// Lists only the visible top-level items, without submenu contents.
QStringList ContextMenu::Texts() const {
    QStringList texts;
    for (int i = 0; i < base_->Count(); ++i)
        if (base_->Item(i)->Visible()) texts << base_->Item(i)->Text();
    return texts;
}

} // namespace fw
