// Menus built from code: a menu bar is a tree of named menu items (the bar's children are the
// menus, theirs the items). Code finds an item by its name and sets its Visible, Enabled, Text or
// Checked; a window binds handlers to item names (Window::AddMenuHandler). One bar object may
// serve several windows: each window shows it through its own Qt menu bar, kept in step.
//
// Shortcuts are written as the framework writes them ("Cmd+Q"); Cmd becomes Ctrl. Where two items
// of one bar share a shortcut, the text-editing item (EditUndo, EditCut, EditCopy, EditPaste,
// EditClear, EditSelectAll) keeps it and the other gets Ctrl+Shift.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QMenu;
class QWidget;

namespace fw {

class MenuItem : public QObject {
    Q_OBJECT
public:
    explicit MenuItem(const QString& name = {}, const QString& text = {}, const QString& shortcut = {});

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }
    // The caption; "&" marks the access key, "-" makes the item a separator.
    QString Text() const { return text_; }
    void SetText(const QString& text);
    bool IsSeparator() const { return text_ == "-"; }
    // "Cmd+" and a letter, as the framework writes it; "" for none.
    QString KeyboardShortcut() const { return shortcut_; }
    void SetKeyboardShortcut(const QString& shortcut);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool AutoEnable() const { return autoEnable_; }
    void SetAutoEnable(bool on) { autoEnable_ = on; }
    // The framework's quit item: when no handler of the window handles it, it quits the program.
    virtual bool IsQuitItem() const { return false; }
    // One of the standard text-editing items, which act on the focused text control first.
    bool IsEditItem() const;

    // Appends an item. An item that belongs to no menu yet becomes this menu's; an item of
    // another menu (the Edit items shown again in a context menu) is shown here as well.
    MenuItem* Append(MenuItem* item);
    // Makes and appends an item.
    MenuItem* Append(const QString& name, const QString& text, const QString& shortcut = {});
    int Count() const { return int(children_.size()); }
    MenuItem* Item(int index) const;
    // The direct child of that name, or nullptr.
    MenuItem* Child(const QString& name) const;
    // The item of that name at any depth below this one, or nullptr.
    MenuItem* Item(const QString& name) const;
    // The menu the item was first appended to (nullptr for a bar or a free item).
    MenuItem* Parent() const { return qobject_cast<MenuItem*>(parent()); }

signals:
    // Text, shortcut, Visible, Enabled or Checked changed.
    void changed();
    // An item was appended to this item or below it.
    void structureChanged();

private:
    QString text_, shortcut_;
    bool visible_ = true, enabled_ = true, checked_ = false, autoEnable_ = true;
    std::vector<QPointer<MenuItem>> children_;
};

class QuitMenuItem : public MenuItem {
    Q_OBJECT
public:
    using MenuItem::MenuItem;
    bool IsQuitItem() const override { return true; }
};

// A menu bar: its children are the menus.
class MenuBar : public MenuItem {
    Q_OBJECT
public:
    MenuBar() = default;
    // The Qt key sequence the item answers to in this bar, after clashes are settled.
    QKeySequence ShortcutFor(const MenuItem* item) const;
};

// The one instance of a menu-bar class, made and built on first use and kept for the whole run.
template <class T> T& SharedMenuBar() {
    static T* bar = new T();
    return *bar;
}

// The application's default menu bar: the bar of every window that has none of its own.
void SetDefaultMenuBar(MenuBar* bar);
MenuBar* DefaultMenuBar();

// "Cmd+Shift+Z" as Qt reads it ("Ctrl+Shift+Z"); a shortcut of a lone key means Cmd and the key.
QKeySequence ShortcutSequence(const QString& shortcut);

// Fills a Qt menu with the items below `base` (menus become submenus); `chosen` runs with the
// item a user picks.
void FillMenu(QMenu* menu, const MenuItem& base, const std::function<void(MenuItem*)>& chosen);

// Carries out a standard text-editing item (EditUndo, EditCut, EditCopy, EditPaste, EditClear,
// EditSelectAll) on a text field or text area; false when the widget is neither.
bool PerformEditItem(QWidget* textControl, const QString& itemName);

// A contextual menu: code appends items to Base(), then Popup shows them at a point of the
// screen and returns the item the user chose, or nullptr. Tests never see a menu open: they
// install a chooser, which receives the menu as built (Texts() is what a user would see) and
// returns the item to choose.
class ContextMenu {
public:
    ContextMenu();
    ~ContextMenu();
    MenuItem& Base() { return *base_; }
    MenuItem* Popup(const QPoint& globalPosition);
    using Chooser = std::function<MenuItem*(const ContextMenu& menu)>;
    // Installs the tests' chooser (an empty one restores the real menu) and returns the old one.
    static Chooser SetChooser(Chooser chooser);
    // The texts of the shown items, in order ("-" for a separator): what a user would see.
    QStringList Texts() const;

private:
    MenuItem* base_;
};

} // namespace fw
