// A window of the program and its one implicit instance. Each window class (frmMain, frmContents,
// ...) derives from fw::Window or fw::ElasticWindow and is reached by fw::Instance<frmMain>(),
// which makes the window complete on first reference: Layout, CreateControls, AddMenuHandlers,
// the Open event, then shown if designed visible. Close ends the instance; the next reference
// makes a fresh one in its design state.
//
// The window is a QMainWindow: its menu bar above, its content area (the designed Width and
// Height, where the controls lie and where Backdrop and Paint draw) as the central widget.
#pragma once

#include "platform/Control.h"
#include "platform/Timer.h"

#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <typeindex>
#include <vector>

class QAction;
class QMenu;

namespace fw {

class Graphics;
class MenuBar;
class MenuItem;
class PushButton;

// The frame's design values, as a window's Layout gives them (only those that differ from these
// defaults need be named). Frame: 0 document window, 1 and 2 modal dialogs, 3 floating window,
// 11 modeless dialog. Placement: 0 where the platform puts it, 1 over the front window, 2 and 3
// centred on the screen.
struct WindowDesign {
    QString Title{};
    int Width = 600, Height = 400;
    int MinWidth = 64, MinHeight = 64, MaxWidth = 32000, MaxHeight = 32000;
    int Frame = 0;
    int Placement = 0;
    bool Visible = true;
    bool Resizeable = true;
    bool CloseButton = true, MinimizeButton = true, MaximizeButton = true;
    bool MenuBarVisible = true;
    bool FullScreen = false;
    bool HasBackColor = false;
    QColor BackColor = Qt::white;
};

class Window : public QMainWindow {
    Q_OBJECT
public:
    ~Window() override;

    // Shows the window, or brings it to the front when it is shown already.
    void Show();
    // Hides the window; it keeps all its state.
    void Hide();
    // Ends the window: runs Event_Close, hides it, stops its timers and clears its class's
    // instance at once; the object itself is deleted later, from the event loop, so the handler
    // that called Close (and any handler that pushed it) runs to its end. Its close box does the
    // same, and quits the program when no other window of it is shown.
    void Close();
    bool IsClosed() const { return closed_; }

    bool Visible() const { return isVisible(); }
    void SetVisible(bool visible) { visible ? Show() : Hide(); }
    void Maximize();
    void Minimize();
    void Restore();
    // Asks for a repaint; UpdateNow performs pending repaints at once, inside the caller.
    void Refresh(bool eraseBackground = true);
    void UpdateNow();

    QString Title() const { return windowTitle(); }
    void SetTitle(const QString& title);

    // Position of the content area on the screen, and its size (without the menu bar).
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);

    // The picture drawn at its natural size at the content area's origin, under Event_Paint.
    QImage Backdrop() const { return backdrop_; }
    void SetBackdrop(const QImage& picture);

    // Controls by name; Find also reaches timers. ControlAt counts in creation order.
    fw::Control* Control(const QString& name) const { return controlsByName_.value(name); }
    template <class T> T* Find(const QString& name) const;
    int ControlCount() const { return int(controls_.size()); }
    fw::Control* ControlAt(int index) const { return controls_.at(index); }
    fw::Timer* TimerNamed(const QString& name) const { return timersByName_.value(name); }
    // Adds a control or timer made for this window (design tables do this for every row).
    void AddControl(fw::Control* control);
    void AddTimer(fw::Timer* timer);

    // The bar the window shows: its own, else the application's default bar; nullptr while the
    // design hides the menu bar.
    fw::MenuBar* MenuBar() const;
    // An item of that bar by name, or nullptr.
    fw::MenuItem* Item(const QString& name) const;
    // Binds a menu item's name to a handler of this window; the handler returns true when it
    // handled the command. A name that is no item of the window's bar stops the program with a
    // design error, as a misspelt control in a design table does.
    void AddMenuHandler(const QString& itemName, std::function<bool()> handler);
    template <class W> void AddMenuHandler(const QString& itemName, bool (W::*handler)()) {
        AddMenuHandler(itemName, memberHandler(handler));
    }
    // The same for a name that the window's bar may lack (the handler then never runs), said
    // outright so that a misspelt name is never taken for one.
    void AddMenuHandlerMayBeAbsent(const QString& itemName, std::function<bool()> handler);
    template <class W> void AddMenuHandlerMayBeAbsent(const QString& itemName, bool (W::*handler)()) {
        AddMenuHandlerMayBeAbsent(itemName, memberHandler(handler));
    }
    // Chooses a shown and enabled item of the window's bar as a user would (its QAction is
    // triggered). Returns false when the bar has no such item or it cannot be chosen now.
    bool ChooseMenuItem(const QString& itemName);
    // The QAction standing for an item in this window's menu bar (for tests and shortcuts).
    QAction* MenuAction(const QString& itemName) const;

    // The window's default and cancel buttons, pushed by Return and Escape: the first shown and
    // enabled push button designed Default (Cancel), or nullptr.
    PushButton* DefaultButton() const;
    PushButton* CancelButton() const;

    QWidget* contentArea() const { return content_; }

protected:
    Window();

    // Construction hooks, run in this order by the first reference to the window.
    // Layout gives the frame's design values (ApplyDesign), backdrop and menu bar.
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers() {}

    void ApplyDesign(const WindowDesign& design);
    const WindowDesign& DesignValues() const { return design_; }
    // The window's own menu bar (kept by its class for the whole run); nullptr: the default one.
    void SetMenuBar(fw::MenuBar* bar);

    // Window events.
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_Paint(Graphics& g) { (void)g; }
    // A press on the content area outside every control; x and y in content coordinates.
    virtual bool Event_MouseDown(int x, int y) {
        (void)x, (void)y;
        return false;
    }
    virtual void Event_Resized() {}
    virtual void Event_Resizing() {}
    virtual bool Event_KeyDown(const QString& key) {
        (void)key;
        return false;
    }

    // The Open step of construction: the controls' Open events, then Event_Open.
    virtual void openWindow();
    void openControls();
    // Called once per change of the content size, after construction.
    virtual void sizeChanged(bool interactive);
    bool constructed() const { return constructed_; }

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class ContentArea;

    template <class W> std::function<bool()> memberHandler(bool (W::*handler)()) {
        W* self = static_cast<W*>(this);
        return [self, handler] { return (self->*handler)(); };
    }
    template <class T> friend T& Instance();

    void construct();
    void orderTabStops();
    void linkLabels();
    void applyFlags();
    void applyPlacement();
    void noteSizeChange();
    int menuBarHeight() const;
    void buildMenuView();
    void runMenuItem(const QString& name);
    void paintContent(QPainter& painter);
    bool mouseDownOnContent(int x, int y);

    QWidget* content_; // a ContentArea
    WindowDesign design_;
    QImage backdrop_;
    std::vector<fw::Control*> controls_;
    QHash<QString, fw::Control*> controlsByName_;
    std::vector<fw::Timer*> timers_;
    QHash<QString, fw::Timer*> timersByName_;
    fw::MenuBar* ownBar_ = nullptr;
    QHash<QString, std::function<bool()>> menuHandlers_;
    QHash<QString, QAction*> menuActions_;
    std::vector<QMetaObject::Connection> menuConnections_;
    std::type_index registryKey_ = typeid(void);
    bool constructing_ = false, constructed_ = false, closed_ = false;
    bool visibilityChosen_ = false, placed_ = false;
    QSize lastSize_;
};

namespace detail {
Window* registered(std::type_index key);
void registerWindow(std::type_index key, Window* window);
} // namespace detail

// The one live instance of window class T, made complete on first reference: the reference
// returns only after Layout, CreateControls, AddMenuHandlers and the Open event have run and the
// window is shown (if designed visible).
template <class T> T& Instance() {
    static_assert(std::is_base_of_v<Window, T>, "Instance<T> is for window classes");
    if (Window* live = detail::registered(typeid(T))) return *static_cast<T*>(live);
    T* window = new T();
    window->registryKey_ = typeid(T);
    detail::registerWindow(typeid(T), window);
    window->construct();
    return *window;
}

// The live instance of T, or nullptr; never makes one.
template <class T> T* Existing() {
    return static_cast<T*>(detail::registered(typeid(T)));
}

// The live instance of T, made as Instance<T>() makes it; nullptr when its Open handler closed it,
// so that a caller hands nothing to a window that did not open.
template <class T> T* Opened() {
    T& window = Instance<T>();
    return window.IsClosed() ? nullptr : &window;
}

// Every live window (shown, hidden, or closed and waiting to be deleted), oldest first.
std::vector<Window*> AllWindows();
// Closes every window and deletes them at once (for tests: each test starts with none).
void CloseAllWindows();

template <class T> T* Window::Find(const QString& name) const {
    if constexpr (std::is_base_of_v<fw::Timer, T>)
        return dynamic_cast<T*>(timersByName_.value(name));
    else
        return dynamic_cast<T*>(controlsByName_.value(name));
}

} // namespace fw
