// Windows, their construction, implicit instances and closing, and the menu bar each shows.
#include "platform/Window.h"

#include "platform/Controls.h"
#include "platform/Design.h"
#include "platform/Graphics.h"
#include "platform/Menu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <limits>
#include <unordered_map>

namespace fw {

namespace {

std::unordered_map<std::type_index, Window*>& registry() {
    static std::unordered_map<std::type_index, Window*> windows;
    return windows;
}

std::vector<Window*>& liveWindows() {
    static std::vector<Window*> windows;
    return windows;
}

// Undo, cut, copy, paste, delete and select-all act on the focused text control of the window
// before any handler of the window.
bool standardEdit(const QWidget* window, const QString& item) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window) return false;
    return PerformEditItem(focus, item);
}

} // namespace

// The content area: the designed Width x Height, where the controls lie. It paints the window's
// background, backdrop and Paint event, and takes presses that fall on no control.
class Window::ContentArea : public QWidget {
public:
    explicit ContentArea(Window* window) : QWidget(window), window_(window) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        window_->paintContent(painter);
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        if (childAt(at) || !window_->mouseDownOnContent(at.x(), at.y())) event->ignore();
    }

private:
    Window* window_;
};

namespace detail {
Window* registered(std::type_index key) {
    auto found = registry().find(key);
    return found == registry().end() ? nullptr : found->second;
}
void registerWindow(std::type_index key, Window* window) {
    registry()[key] = window;
}
} // namespace detail

std::vector<Window*> AllWindows() {
    return liveWindows();
}

void CloseAllWindows() {
    for (Window* window : AllWindows())
        if (!window->IsClosed()) window->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A window whose deletion waited for a handler that returned as the event loop ended.
    if (!HandlerScope::Active())
        for (Window* window : AllWindows())
            delete window;
}

Window::Window() : QMainWindow(nullptr), content_(new ContentArea(this)) {
    // The program runs until Quit: hiding its last window never ends it, and the close box of the
    // last one quits through the seam (closeEvent), as the Quit command does.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    setCentralWidget(content_);
    liveWindows().push_back(this);
}

Window::~Window() {
    if (detail::registered(registryKey_) == this) registry().erase(registryKey_);
    std::erase(liveWindows(), this);
}

void Window::construct() {
    constructing_ = true;
    {
        HandlerScope scope;
        Layout();
        buildMenuView();
        SetSize(design_.Width, design_.Height);
        CreateControls();
        orderTabStops();
        linkLabels();
        AddMenuHandlers();
        openWindow();
    }
    constructing_ = false;
    constructed_ = true;
    if (!closed_ && !visibilityChosen_ && design_.Visible) Show();
}

void Window::openControls() {
    for (fw::Control* control : controls_)
        fire(control->Open);
}

void Window::openWindow() {
    openControls();
    Event_Open();
}

void Window::ApplyDesign(const WindowDesign& design) {
    design_ = design;
    SetTitle(design.Title);
    applyFlags();
    content_->setAutoFillBackground(design.HasBackColor);
    if (design.HasBackColor) {
        QPalette palette = content_->palette();
        palette.setColor(QPalette::Window, design.BackColor);
        content_->setPalette(palette);
    }
    if (constructed_) SetSize(design.Width, design.Height);
}

void Window::applyFlags() {
    Qt::WindowFlags flags = Qt::Window;
    switch (design_.Frame) {
    case 1:
    case 2:
    case 11:
        flags = Qt::Dialog;
        break;
    case 3:
    case 7:
        flags = Qt::Tool;
        break;
    default:
        break;
    }
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (design_.CloseButton) flags |= Qt::WindowCloseButtonHint;
    if (design_.MinimizeButton) flags |= Qt::WindowMinimizeButtonHint;
    if (design_.MaximizeButton && design_.Resizeable) flags |= Qt::WindowMaximizeButtonHint;
    const bool shown = isVisible();
    setWindowFlags(flags); // Qt hides a window whose flags change
    if (shown) show();
    setWindowModality(design_.Frame == 1 || design_.Frame == 2 ? Qt::ApplicationModal : Qt::NonModal);
}

void Window::applyPlacement() {
    placed_ = true;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || design_.Placement == 0) return;
    QRect area = screen->availableGeometry();
    if (design_.Placement == 1)
        if (QWidget* front = QApplication::activeWindow(); front && front != this) area = front->geometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

// --- Showing and closing

void Window::Show() {
    if (constructing_) visibilityChosen_ = true;
    if (closed_) return;
    if (!placed_) applyPlacement();
    if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
    if (isVisible()) {
        raise(); // to the front
    } else if (design_.FullScreen) {
        showFullScreen();
    } else {
        show();
    }
    activateWindow();
}

void Window::Hide() {
    if (constructing_) visibilityChosen_ = true;
    hide();
}

void Window::Close() {
    if (closed_) return;
    closed_ = true;
    {
        HandlerScope scope;
        Event_Close();
    }
    for (fw::Timer* timer : timers_)
        timer->SetMode(Timer::ModeOff);
    for (fw::Control* control : controls_)
        control->windowClosing();
    hide();
    if (detail::registered(registryKey_) == this) registry().erase(registryKey_);
    deleteLater();
}

bool Window::event(QEvent* event) {
    // A window closed while a handler waits in a modal dialog (Quit closes every window, also
    // then) would be deleted by the dialog's event loop, under that handler; it goes once no
    // handler runs any more.
    if (event->type() == QEvent::DeferredDelete && HandlerScope::Active()) {
        HandlerScope::WhenIdle([self = QPointer<Window>(this)] {
            if (self) self->deleteLater();
        });
        return true;
    }
    return QMainWindow::event(event);
}

void Window::closeEvent(QCloseEvent* event) {
    if (!closed_ && event->spontaneous() && !design_.CloseButton) {
        event->ignore();
        return;
    }
    Close();
    event->accept();
    // The close box of the last window shown quits, as Quit does: the program never runs on
    // with no window to reach it by.
    const auto shown = [](const Window* window) { return !window->IsClosed() && window->isVisible(); };
    if (std::ranges::none_of(liveWindows(), shown)) seam().Quit();
}

void Window::Maximize() {
    if (isVisible())
        showMaximized();
    else
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void Window::Minimize() {
    if (isVisible())
        showMinimized();
    else
        setWindowState(windowState() | Qt::WindowMinimized);
}

void Window::Restore() {
    if (isVisible())
        showNormal();
    else
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

void Window::Refresh(bool) {
    update();
    content_->update();
}

void Window::UpdateNow() {
    repaint();
}

void Window::SetTitle(const QString& title) {
    setWindowTitle(title);
    setAccessibleName(title);
}

// --- Geometry: Width and Height are the content area's

int Window::menuBarHeight() const {
    QWidget* bar = menuWidget();
    if (!bar || bar->isHidden()) return 0;
    if (auto* qtBar = qobject_cast<QMenuBar*>(bar); qtBar && qtBar->isNativeMenuBar()) return 0;
    // As Qt's layout places the bar above the central widget.
    int height = bar->heightForWidth(std::max(width(), bar->minimumWidth()));
    if (height < 0) height = bar->sizeHint().height();
    return std::max(height, bar->minimumSizeHint().height());
}

int Window::Left() const {
    return geometry().x();
}
int Window::Top() const {
    return geometry().y() + menuBarHeight();
}
int Window::Width() const {
    return width();
}
int Window::Height() const {
    return height() - menuBarHeight();
}
void Window::SetLeft(int left) {
    move(left, y());
}
void Window::SetTop(int top) {
    move(x(), top - menuBarHeight());
}
void Window::SetWidth(int width) {
    SetSize(width, Height());
}
void Window::SetHeight(int height) {
    SetSize(Width(), height);
}

void Window::SetSize(int width, int height) {
    const int bar = menuBarHeight();
    const QSize size(std::max(0, width), std::max(0, height) + bar);
    if (design_.Resizeable) {
        setMinimumSize(design_.MinWidth, design_.MinHeight + bar);
        setMaximumSize(design_.MaxWidth, design_.MaxHeight + bar);
        resize(size);
    } else {
        setFixedSize(size);
    }
    noteSizeChange();
}

void Window::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    noteSizeChange();
}

void Window::noteSizeChange() {
    const QSize now(Width(), Height());
    if (now == lastSize_) return;
    lastSize_ = now;
    if (constructed_ && !closed_) sizeChanged(QGuiApplication::mouseButtons() != Qt::NoButton);
}

void Window::sizeChanged(bool interactive) {
    HandlerScope scope;
    if (interactive)
        Event_Resizing();
    else
        Event_Resized();
}

void Window::SetBackdrop(const QImage& picture) {
    backdrop_ = picture;
    content_->update();
}

void Window::paintContent(QPainter& painter) {
    if (!backdrop_.isNull()) painter.drawImage(0, 0, backdrop_);
    PainterGraphics graphics(&painter, content_->width(), content_->height());
    HandlerScope scope;
    Event_Paint(graphics);
}

bool Window::mouseDownOnContent(int x, int y) {
    HandlerScope scope;
    return Event_MouseDown(x, y);
}

// --- Keys: the window's KeyDown, then Return and Escape for the default and cancel buttons

void Window::keyPressEvent(QKeyEvent* event) {
    const QString key = KeyText(event);
    if (!key.isEmpty()) {
        bool consumed = false;
        {
            HandlerScope scope;
            consumed = Event_KeyDown(key);
        }
        if (consumed) return;
        PushButton* button = nullptr;
        if (key == QChar(13) || key == QChar(3)) button = DefaultButton();
        if (key == QChar(27)) button = CancelButton();
        if (button) {
            button->Push();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

PushButton* Window::DefaultButton() const {
    for (fw::Control* control : controls_)
        if (auto* button = dynamic_cast<PushButton*>(control))
            if (button->Default() && button->isVisibleTo(content_) && button->isEnabled()) return button;
    return nullptr;
}

PushButton* Window::CancelButton() const {
    for (fw::Control* control : controls_)
        if (auto* button = dynamic_cast<PushButton*>(control))
            if (button->Cancel() && button->isVisibleTo(content_) && button->isEnabled()) return button;
    return nullptr;
}

// --- Controls

void Window::AddControl(fw::Control* control) {
    controls_.push_back(control);
    controlsByName_.insert(control->Name(), control);
}

void Window::AddTimer(fw::Timer* timer) {
    timer->setParent(this);
    timers_.push_back(timer);
    timersByName_.insert(timer->Name(), timer);
}

// Tab walks the controls of each container in the order of their TabIndex, and a container's
// members right after the container itself, as the design numbers them; controls without a
// TabIndex keep their creation order, after the numbered ones. A window whose design numbers
// none keeps Qt's order, which is the creation order.
void Window::orderTabStops() {
    QHash<QWidget*, std::vector<fw::Control*>> members;
    bool numbered = false;
    for (fw::Control* control : controls_) {
        members[control->Container() ? control->Container()->widget() : content_].push_back(control);
        numbered = numbered || control->TabIndex() >= 0;
    }
    if (!numbered) return;
    const auto place = [](const fw::Control* control) {
        return control->TabIndex() >= 0 ? control->TabIndex() : std::numeric_limits<int>::max();
    };
    std::vector<QWidget*> chain;
    const std::function<void(QWidget*)> walk = [&](QWidget* holder) {
        std::vector<fw::Control*>& list = members[holder];
        std::stable_sort(list.begin(), list.end(),
                         [&](const fw::Control* a, const fw::Control* b) { return place(a) < place(b); });
        for (fw::Control* control : list) {
            // Qt chains only widgets that take the focus; labels, frames and canvases are passed.
            if (control->widget()->focusPolicy() & Qt::TabFocus) chain.push_back(control->widget());
            walk(control->widget());
        }
    };
    walk(content_);
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// A captionless control takes the text of the label that names it as its accessible name, and
// the label is its buddy. The name is given outright because a screen reader looks for a buddy
// label only beside the control, and a design may place the label in another container. The buddy
// still counts: Qt on Unix names a pop-up by its chosen row, as the desktop's screen readers
// expect, and gives its caption through the buddy label beside it.
void Window::linkLabels() {
    for (fw::Control* control : controls_) {
        auto* label = dynamic_cast<fw::Label*>(control);
        if (!label || label->LabelFor().isEmpty()) continue;
        fw::Control* named = Control(label->LabelFor());
        if (!named) detail::designError("label " + label->Name() + " names no control " + label->LabelFor());
        label->setBuddy(named->widget());
        named->widget()->setAccessibleName(label->accessibleName());
    }
}

// --- Menus

fw::MenuBar* Window::MenuBar() const {
    if (!design_.MenuBarVisible) return nullptr;
    return ownBar_ ? ownBar_ : DefaultMenuBar();
}

void Window::SetMenuBar(fw::MenuBar* bar) {
    ownBar_ = bar;
    if (constructed_) buildMenuView();
}

fw::MenuItem* Window::Item(const QString& name) const {
    fw::MenuBar* bar = MenuBar();
    return bar ? bar->Item(name) : nullptr;
}

void Window::AddMenuHandler(const QString& itemName, std::function<bool()> handler) {
    if (!Item(itemName))
        detail::designError("menu handler " + itemName + " names no item of the window's menu bar");
    AddMenuHandlerMayBeAbsent(itemName, std::move(handler));
}

void Window::AddMenuHandlerMayBeAbsent(const QString& itemName, std::function<bool()> handler) {
    menuHandlers_.insert(itemName, std::move(handler));
}

QAction* Window::MenuAction(const QString& itemName) const {
    return menuActions_.value(itemName);
}

bool Window::ChooseMenuItem(const QString& itemName) {
    QAction* action = menuActions_.value(itemName);
    if (!action) return false;
    for (fw::MenuItem* item = Item(itemName); item && item != MenuBar(); item = item->Parent())
        if (!item->Visible() || !item->Enabled()) return false;
    action->trigger();
    return true;
}

void Window::runMenuItem(const QString& name) {
    fw::MenuItem* item = Item(name);
    if (item && item->IsEditItem() && standardEdit(this, name)) return;
    bool handled = false;
    if (auto found = menuHandlers_.constFind(name); found != menuHandlers_.constEnd()) handled = fire(*found);
    if (!handled && item && item->IsQuitItem()) seam().Quit();
}

void Window::buildMenuView() {
    for (auto& connection : menuConnections_)
        disconnect(connection);
    menuConnections_.clear();
    menuActions_.clear();
    fw::MenuBar* bar = MenuBar();
    if (!bar) {
        if (menuWidget()) setMenuWidget(nullptr);
        return;
    }
    auto* view = new QMenuBar(this);
    std::function<void(QWidget*, const fw::MenuItem&)> add = [&](QWidget* into, const fw::MenuItem& menu) {
        for (int i = 0; i < menu.Count(); ++i) {
            fw::MenuItem* item = menu.Item(i);
            QAction* action = nullptr;
            if (item->Count() > 0 || into == view) {
                auto* sub = new QMenu(item->Text(), into);
                add(sub, *item);
                action = sub->menuAction();
            } else {
                // A separator keeps no text: Qt draws a separator with text as a titled section.
                action = new QAction(item->IsSeparator() ? QString() : item->Text(), into);
                action->setSeparator(item->IsSeparator());
                action->setShortcut(bar->ShortcutFor(item));
                const QString name = item->Name();
                connect(action, &QAction::triggered, this, [this, name] { runMenuItem(name); });
            }
            into->addAction(action);
            auto sync = [action, item, bar] {
                if (action->menu()) {
                    action->menu()->setTitle(item->Text());
                } else if (!action->isSeparator()) {
                    action->setText(item->Text());
                    action->setShortcut(bar->ShortcutFor(item));
                }
                action->setVisible(item->Visible());
                action->setEnabled(item->Enabled());
                action->setCheckable(item->Checked());
                action->setChecked(item->Checked());
            };
            sync();
            menuConnections_.push_back(connect(item, &fw::MenuItem::changed, action, sync));
            menuActions_.insert(item->Name(), action);
        }
    };
    add(view, *bar);
    setMenuBar(view);
    menuConnections_.push_back(
        connect(bar, &fw::MenuItem::structureChanged, this, [this] { buildMenuView(); }));
}

} // namespace fw

namespace fw::detail {
void designError(const QString& message) {
    qFatal("Design table: %s", qPrintable(message));
}
} // namespace fw::detail
