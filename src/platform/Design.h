// Design tables: a window declares its controls as one table per panel, one row per control,
// naming only the values that differ from the kind's defaults and binding the events the window
// handles to its member handlers; its CreateControls makes the rows of all its tables in its one
// creation order.
//
//     frmMain::Rows frmMain::navigationBarRows() { // Rows: std::vector<fw::DesignRow<frmMain>>
//         using D = fw::Design<frmMain>;
//         // clang-format off
//         return {
//             D::group (&frmMain::GroupBox9, "GroupBox9",    2, 676, 324, 44),
//             D::button(&frmMain::cmdNext,   "cmdNext",    200, 686,  66, 20, ">Next>").in("GroupBox9"),
//             D::field (&frmMain::txtK,      "txtK",      1300, 600,  80, 22).hidden(),
//             D::timer (&frmMain::Timer1,    "Timer1", 2, 1).on(&frmMain::Timer1_Action),
//         };
//         // clang-format on
//     }
//
//     void frmMain::CreateControls() {
//         fw::Design<frmMain>::createInOrder(this, {navigationBarRows(), ...}, creationOrder());
//     }
//
// A table is kept out of clang-format's reach, so that each row stays one line, its columns
// aligned, as the designed layout lists it. A window whose controls form one table may make it
// with Design::create, in the table's order.
//
// Each row makes its control on the window (inside the container named by .in(), else on the
// window), sets its name, its design values in the row's order, its place in window coordinates,
// Visible and Enabled, stores it in the member and binds its events last, so no design value
// raises an event. Lookup by name (window->Find<fw::PushButton>("cmdNext")) reaches it as well.
// Handlers are member functions of the window; `.on()` binds a kind's Action.
#pragma once

#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Listbox.h"
#include "platform/MagicSpellerTA.h"
#include "platform/MoviePlayer.h"
#include "platform/Picture.h"
#include "platform/Timer.h"
#include "platform/Window.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

namespace fw {

// One row of a design table, ready to make its control on a window of class W. The name lets a
// window gather the rows of several tables and make them in its own creation order.
template <class W> struct DesignRow {
    std::function<void(W&)> make;
    QString name;
};

namespace detail {
[[noreturn]] void designError(const QString& message);
} // namespace detail

// The row builder of a control of kind K on a window of class W. Each setter names one design
// value; the setters a kind does not carry do not compile for it.
template <class W, class K> class ControlRow {
public:
    template <class M>
    ControlRow(M* W::*member, const QString& name, int left, int top, int width, int height)
        : name_(name), bounds_(left, top, width, height) {
        static_assert(std::is_convertible_v<K*, M*>, "the member's type must hold this kind of control");
        if (member) assign_ = [member](W& window, K* control) { window.*member = control; };
    }

    // The container the control lies in, by name (created earlier in the tables).
    ControlRow& in(const QString& container) {
        container_ = container;
        return *this;
    }
    ControlRow& hidden() {
        visible_ = false;
        return *this;
    }
    ControlRow& disabled() {
        enabled_ = false;
        return *this;
    }
    ControlRow& helpTag(const QString& tag) {
        return with([tag](K& k) { k.SetHelpTag(tag); });
    }
    // The control's place in the Tab order among the members of its container.
    ControlRow& tabIndex(int index) {
        return with([index](K& k) { k.SetTabIndex(index); });
    }
    // The name a screen reader gives a control that shows no caption of its own and that no label
    // names (the text of a question card, a list without a heading).
    ControlRow& accessibleName(const QString& name) {
        return with([name](K& k) { k.widget()->setAccessibleName(name); });
    }
    // A label's: the captionless control, by name, that it names for a screen reader.
    ControlRow& labelFor(const QString& control) requires requires(K& k) { k.SetLabelFor(control); }
    {
        return with([control](K& k) { k.SetLabelFor(control); });
    }
    ControlRow& font(const QString& face) {
        return with([face](K& k) { k.SetTextFont(face); });
    }
    ControlRow& textSize(double points) {
        return with([points](K& k) { k.SetTextSize(points); });
    }
    ControlRow& bold() {
        return with([](K& k) { k.SetBold(true); });
    }
    ControlRow& italic() {
        return with([](K& k) { k.SetItalic(true); });
    }
    ControlRow& underline() {
        return with([](K& k) { k.SetUnderline(true); });
    }
    // The kind's own alignment numbers: a label's TextAlign (0 left, 1 centre, 2 right), a text
    // field's or area's Alignment (0 default, 1 left, 2 centre, 3 right).
    ControlRow& align(int alignment) requires requires(K& k) { k.SetTextAlign(0); } || requires(K& k) {
        k.SetAlignment(0);
    }
    {
        return with([alignment](K& k) {
            if constexpr (requires { k.SetTextAlign(0); })
                k.SetTextAlign(alignment);
            else
                k.SetAlignment(alignment);
        });
    }
    ControlRow& readOnly(bool on = true) requires requires(K& k) { k.SetReadOnly(true); }
    {
        return with([on](K& k) { k.SetReadOnly(on); });
    }
    ControlRow& multiline(bool on = true) requires requires(K& k) { k.SetMultiline(true); }
    {
        return with([on](K& k) { k.SetMultiline(on); });
    }
    ControlRow& border(bool on) requires requires(K& k) { k.SetBorder(true); }
    {
        return with([on](K& k) { k.SetBorder(on); });
    }
    ControlRow& password() requires requires(K& k) { k.SetPassword(true); }
    {
        return with([](K& k) { k.SetPassword(true); });
    }
    ControlRow& limitText(int characters) requires requires(K& k) { k.SetLimitText(0); }
    {
        return with([characters](K& k) { k.SetLimitText(characters); });
    }
    ControlRow& cueText(const QString& text) requires requires(K& k) { k.SetCueText(text); }
    {
        return with([text](K& k) { k.SetCueText(text); });
    }
    ControlRow& acceptTabs() requires requires(K& k) { k.SetAcceptTabs(true); }
    {
        return with([](K& k) { k.SetAcceptTabs(true); });
    }
    ControlRow& textColor(const QColor& color) requires requires(K& k) { k.SetTextColor(color); }
    {
        return with([color](K& k) { k.SetTextColor(color); });
    }
    ControlRow& backColor(const QColor& color) requires requires(K& k) { k.SetBackColor(color); }
    {
        return with([color](K& k) { k.SetBackColor(color); });
    }
    ControlRow& scrollbars(bool vertical, bool horizontal) requires requires(K& k) {
        k.SetScrollbarVertical(true);
    }
    {
        return with([vertical, horizontal](K& k) {
            k.SetScrollbarVertical(vertical);
            k.SetScrollbarHorizontal(horizontal);
        });
    }
    ControlRow& styled(bool on = true) requires requires(K& k) { k.SetStyled(true); }
    {
        return with([on](K& k) { k.SetStyled(on); });
    }
    ControlRow& selectable() requires requires(K& k) { k.SetSelectable(true); }
    {
        return with([](K& k) { k.SetSelectable(true); });
    }
    ControlRow& isDefault() requires requires(K& k) { k.SetDefault(true); }
    {
        return with([](K& k) { k.SetDefault(true); });
    }
    ControlRow& isCancel() requires requires(K& k) { k.SetCancel(true); }
    {
        return with([](K& k) { k.SetCancel(true); });
    }
    // A check box's or radio button's Value, a progress bar's Value.
    template <class V> ControlRow& value(V v) requires requires(K& k) { k.SetValue(v); }
    {
        return with([v](K& k) { k.SetValue(v); });
    }
    ControlRow& maximum(int maximum) requires requires(K& k) { k.SetMaximum(0); }
    {
        return with([maximum](K& k) { k.SetMaximum(maximum); });
    }
    // A pop-up's or combo box's rows at creation, one per line; the first is selected.
    ControlRow& rows(const QString& initialValue) requires requires(K& k) { k.SetInitialValue(initialValue); }
    {
        return with([initialValue](K& k) {
            k.SetInitialValue(initialValue);
            if (initialValue.isEmpty()) return;
            k.AddRows(QString(initialValue).replace("\r\n", "\n").replace('\r', '\n').split('\n'));
            k.SetListIndex(0);
        });
    }
    ControlRow& listIndex(int row) requires requires(K& k) { k.SetListIndex(0); }
    {
        return with([row](K& k) { k.SetListIndex(row); });
    }
    ControlRow& columns(int count) requires requires(K& k) { k.SetColumnCount(0); }
    {
        return with([count](K& k) { k.SetColumnCount(count); });
    }
    ControlRow& columnWidths(const QString& widths) requires requires(K& k) { k.SetColumnWidths(widths); }
    {
        return with([widths](K& k) { k.SetColumnWidths(widths); });
    }
    // Shows the heading row, its headings given later by code.
    ControlRow& hasHeading() requires requires(K& k) { k.SetHasHeading(true); }
    {
        return with([](K& k) { k.SetHasHeading(true); });
    }
    // Shows the heading row with these column headings.
    ControlRow& headings(const QStringList& texts) requires requires(K& k) { k.SetHeading(0, QString()); }
    {
        return with([texts](K& k) {
            k.SetHasHeading(true);
            for (int column = 0; column < texts.size(); ++column)
                k.SetHeading(column, texts[column]);
        });
    }
    ControlRow& enableDrag() requires requires(K& k) { k.SetEnableDrag(true); }
    {
        return with([](K& k) { k.SetEnableDrag(true); });
    }
    ControlRow& enableDragReorder() requires requires(K& k) { k.SetEnableDragReorder(true); }
    {
        return with([](K& k) { k.SetEnableDragReorder(true); });
    }
    // A canvas's backdrop, a project picture by name.
    ControlRow& backdrop(const QString& picture) requires requires(K& k) { k.SetBackdrop(QImage()); }
    {
        return with([picture](K& k) { k.SetBackdrop(ProjectPicture(picture)); });
    }
    // An image well's picture, a project picture by name.
    ControlRow& image(const QString& picture) requires requires(K& k) { k.SetImage(QImage()); }
    {
        return with([picture](K& k) { k.SetImage(ProjectPicture(picture)); });
    }
    ControlRow& fillColor(const QColor& color) requires requires(K& k) { k.SetFillColor(color); }
    {
        return with([color](K& k) { k.SetFillColor(color); });
    }
    ControlRow& borderWidth(int pixels) requires requires(K& k) { k.SetBorderWidth(0); }
    {
        return with([pixels](K& k) { k.SetBorderWidth(pixels); });
    }
    ControlRow& edgeColors(const QColor& topLeft, const QColor& bottomRight) requires requires(K& k) {
        k.SetTopLeftColor(topLeft);
    }
    {
        return with([topLeft, bottomRight](K& k) {
            k.SetTopLeftColor(topLeft);
            k.SetBottomRightColor(bottomRight);
        });
    }
    ControlRow& lineColor(const QColor& color) requires requires(K& k) { k.SetLineColor(color); }
    {
        return with([color](K& k) { k.SetLineColor(color); });
    }
    ControlRow& facing(int direction) requires requires(K& k) { k.SetFacing(0); }
    {
        return with([direction](K& k) { k.SetFacing(direction); });
    }
    ControlRow& autoPlay() requires requires(K& k) { k.SetAutoPlay(true); }
    {
        return with([](K& k) { k.SetAutoPlay(true); });
    }
    // A movie player's controller: 0 none, any other the full bar (the default).
    ControlRow& controller(int style) requires requires(K& k) { k.SetController(0); }
    {
        return with([style](K& k) { k.SetController(style); });
    }
    // Any other design value of the kind: .with([](fw::Listbox& l) { l.SetBorder(false); }).
    ControlRow& with(std::function<void(K&)> step) {
        steps_.push_back(std::move(step));
        return *this;
    }

    // Events, each bound to a member handler of the window.
    template <class H> ControlRow& on(H handler) {
        return bind([handler](K& k, W* w) { k.Action = [w, handler] { std::invoke(handler, w); }; });
    }
    template <class H> ControlRow& onMouseDown(H handler) {
        return bind([handler](K& k, W* w) {
            k.MouseDown = [w, handler](int x, int y) -> bool { return std::invoke(handler, w, x, y); };
        });
    }
    template <class H> ControlRow& onMouseEnter(H handler) {
        return bind([handler](K& k, W* w) { k.MouseEnter = [w, handler] { std::invoke(handler, w); }; });
    }
    template <class H> ControlRow& onKeyDown(H handler) {
        return bind([handler](K& k, W* w) {
            k.KeyDown = [w, handler](const QString& key) -> bool { return std::invoke(handler, w, key); };
        });
    }
    template <class H> ControlRow& onKeyUp(H handler) {
        return bind([handler](K& k, W* w) {
            k.KeyUp = [w, handler](const QString& key) { std::invoke(handler, w, key); };
        });
    }
    template <class H> ControlRow& onGotFocus(H handler) {
        return bind([handler](K& k, W* w) { k.GotFocus = [w, handler] { std::invoke(handler, w); }; });
    }
    template <class H> ControlRow& onLostFocus(H handler) {
        return bind([handler](K& k, W* w) { k.LostFocus = [w, handler] { std::invoke(handler, w); }; });
    }
    template <class H> ControlRow& onOpen(H handler) {
        return bind([handler](K& k, W* w) { k.Open = [w, handler] { std::invoke(handler, w); }; });
    }
    template <class H> ControlRow& onChange(H handler) {
        return bind([handler](K& k, W* w) { k.Change = [w, handler] { std::invoke(handler, w); }; });
    }
    template <class H> ControlRow& onTextEdited(H handler) requires requires(K& k) { k.TextEdited; }
    {
        return bind([handler](K& k, W* w) { k.TextEdited = [w, handler] { std::invoke(handler, w); }; });
    }
    template <class H> ControlRow& onDoubleClick(H handler) {
        return bind([handler](K& k, W* w) { k.DoubleClick = [w, handler] { std::invoke(handler, w); }; });
    }
    template <class H> ControlRow& onPaint(H handler) {
        return bind(
            [handler](K& k, W* w) { k.Paint = [w, handler](Graphics& g) { std::invoke(handler, w, g); }; });
    }
    template <class H> ControlRow& onCellBackgroundPaint(H handler) {
        return bind([handler](K& k, W* w) {
            k.CellBackgroundPaint = [w, handler](Graphics& g, int row, int column) -> bool {
                return std::invoke(handler, w, g, row, column);
            };
        });
    }
    template <class H> ControlRow& onCellTextPaint(H handler) {
        return bind([handler](K& k, W* w) {
            k.CellTextPaint = [w, handler](Graphics& g, int row, int column, int x, int y) -> bool {
                return std::invoke(handler, w, g, row, column, x, y);
            };
        });
    }
    template <class H> ControlRow& onDropObject(H handler) {
        return bind([handler](K& k, W* w) {
            k.DropObject = [w, handler](const DragItem& item, int action) {
                std::invoke(handler, w, item, action);
            };
        });
    }
    // The spell-checking area's own events: each key typed, and the contextual menu being built.
    template <class H> ControlRow& onMagicSpellerTAKeyDown(H handler) requires requires(K& k) {
        k.MagicSpellerTA_KeyDown;
    }
    {
        return bind([handler](K& k, W* w) {
            k.MagicSpellerTA_KeyDown = [w, handler](const QString& key) -> bool {
                return std::invoke(handler, w, key);
            };
        });
    }
    template <class H> ControlRow& onMagicSpellerContextualMenu(H handler) requires requires(K& k) {
        k.MagicSpeller_ConstructContextualMenu;
    }
    {
        return bind([handler](K& k, W* w) {
            k.MagicSpeller_ConstructContextualMenu = [w, handler](MenuItem* base, int x, int y) -> bool {
                return std::invoke(handler, w, base, x, y);
            };
        });
    }
    // Binds an event a subclass adds: the step receives the control and the window.
    ControlRow& bind(std::function<void(K&, W*)> binding) {
        bindings_.push_back(std::move(binding));
        return *this;
    }

    operator DesignRow<W>() const {
        return {[row = *this](W& window) { row.make(window); }, name_};
    }

private:
    void make(W& window) const {
        QWidget* parent = window.contentArea();
        if (!container_.isEmpty()) {
            fw::Control* holder = window.Control(container_);
            if (!holder)
                detail::designError(
                    QString("%1 lies in %2, which is not made before it").arg(name_, container_));
            parent = holder->widget();
        }
        K* control = new K(parent);
        control->SetName(name_);
        for (const auto& step : steps_)
            step(*control);
        control->SetBounds(bounds_.x(), bounds_.y(), bounds_.width(), bounds_.height());
        control->SetVisible(visible_);
        control->SetEnabled(enabled_);
        window.AddControl(control);
        if (assign_) assign_(window, control);
        for (const auto& binding : bindings_)
            binding(*control, &window);
    }

    QString name_;
    QRect bounds_;
    QString container_;
    bool visible_ = true, enabled_ = true;
    std::function<void(W&, K*)> assign_;
    std::vector<std::function<void(K&)>> steps_;
    std::vector<std::function<void(K&, W*)>> bindings_;
};

// A timer's row: name, Mode and Period (always given), whether it drives a clock display, and its
// Action.
template <class W> class TimerRow {
public:
    TimerRow(Timer* W::*member, const QString& name, int mode, int period)
        : member_(member), name_(name), mode_(mode), period_(period) {}
    TimerRow& clock() {
        clock_ = true;
        return *this;
    }
    template <class H> TimerRow& on(H handler) {
        action_ = [handler](W* w) {
            return std::function<void()>([w, handler] { std::invoke(handler, w); });
        };
        return *this;
    }
    operator DesignRow<W>() const {
        auto make = [row = *this](W& window) {
            auto* timer = new Timer(&window);
            timer->SetName(row.name_);
            window.AddTimer(timer);
            if (row.member_) window.*(row.member_) = timer;
            timer->SetShowsAClock(row.clock_);
            timer->SetMode(row.mode_);
            timer->SetPeriod(row.period_);
            if (row.action_) timer->Action = row.action_(&window);
        };
        return {make, name_};
    }

private:
    Timer* W::*member_;
    QString name_;
    int mode_, period_;
    bool clock_ = false;
    std::function<std::function<void()>(W*)> action_;
};

// The row factories of window class W. The text argument is the kind's caption or text.
template <class W> class Design {
public:
    using Rows = std::vector<DesignRow<W>>;

    // Makes the rows' controls on the window, in order.
    static void create(W* window, std::initializer_list<DesignRow<W>> rows) {
        for (const DesignRow<W>& row : rows)
            row.make(*window);
    }

    // Makes the rows of a window's panel tables in the window's one creation order, by name,
    // whichever table holds each row: the order decides which control lies above which and the
    // keyboard order, and it interleaves the tables. A name whose table is not written yet makes
    // nothing; a row designed twice, or one the order does not name, is a design error.
    static void createInOrder(W* window, std::initializer_list<Rows> tables, const QStringList& order) {
        QHash<QString, const DesignRow<W>*> byName;
        for (const Rows& table : tables)
            for (const DesignRow<W>& row : table)
                if (byName.contains(row.name))
                    detail::designError(row.name + " is designed twice");
                else
                    byName.insert(row.name, &row);
        for (const QString& name : order) {
            const DesignRow<W>* row = byName.take(name);
            if (!row) detail::designError(name + " has no row in the window's tables");
            row->make(*window);
        }
        if (!byName.isEmpty())
            detail::designError(QStringList(byName.keys()).join(", ") +
                                " not in the window's creation order");
    }

    static ControlRow<W, PushButton> button(PushButton* W::*m, const QString& name, int l, int t, int w,
                                            int h, const QString& caption) {
        return ControlRow<W, PushButton>(m, name, l, t, w, h).with([caption](PushButton& k) {
            k.SetCaption(caption);
        });
    }
    static ControlRow<W, TextField> field(TextField* W::*m, const QString& name, int l, int t, int w, int h,
                                          const QString& text = {}) {
        return ControlRow<W, TextField>(m, name, l, t, w, h).with([text](TextField& k) { k.SetText(text); });
    }
    static ControlRow<W, TextArea> area(TextArea* W::*m, const QString& name, int l, int t, int w, int h,
                                        const QString& text = {}) {
        return ControlRow<W, TextArea>(m, name, l, t, w, h).with([text](TextArea& k) { k.SetText(text); });
    }
    // The spell-check kit's text area: read-only, borderless and styled unless the row says else.
    static ControlRow<W, MagicSpellerTA> spellArea(MagicSpellerTA* W::*m, const QString& name, int l, int t,
                                                   int w, int h, const QString& text = {}) {
        return ControlRow<W, MagicSpellerTA>(m, name, l, t, w, h).with([text](MagicSpellerTA& k) {
            k.SetText(text);
        });
    }
    static ControlRow<W, Label> label(Label* W::*m, const QString& name, int l, int t, int w, int h,
                                      const QString& text) {
        return ControlRow<W, Label>(m, name, l, t, w, h).with([text](Label& k) { k.SetText(text); });
    }
    static ControlRow<W, GroupBox> group(GroupBox* W::*m, const QString& name, int l, int t, int w, int h,
                                         const QString& caption = {}) {
        return ControlRow<W, GroupBox>(m, name, l, t, w, h).with([caption](GroupBox& k) {
            k.SetCaption(caption);
        });
    }
    static ControlRow<W, CheckBox> check(CheckBox* W::*m, const QString& name, int l, int t, int w, int h,
                                         const QString& caption = {}) {
        return ControlRow<W, CheckBox>(m, name, l, t, w, h).with([caption](CheckBox& k) {
            k.SetCaption(caption);
        });
    }
    static ControlRow<W, RadioButton> radio(RadioButton* W::*m, const QString& name, int l, int t, int w,
                                            int h, const QString& caption = {}) {
        return ControlRow<W, RadioButton>(m, name, l, t, w, h).with([caption](RadioButton& k) {
            k.SetCaption(caption);
        });
    }
    static ControlRow<W, PopupMenu> popup(PopupMenu* W::*m, const QString& name, int l, int t, int w, int h) {
        return ControlRow<W, PopupMenu>(m, name, l, t, w, h);
    }
    static ControlRow<W, ComboBox> combo(ComboBox* W::*m, const QString& name, int l, int t, int w, int h) {
        return ControlRow<W, ComboBox>(m, name, l, t, w, h);
    }
    static ControlRow<W, Listbox> list(Listbox* W::*m, const QString& name, int l, int t, int w, int h) {
        return ControlRow<W, Listbox>(m, name, l, t, w, h);
    }
    static ControlRow<W, Canvas> canvas(Canvas* W::*m, const QString& name, int l, int t, int w, int h) {
        return ControlRow<W, Canvas>(m, name, l, t, w, h);
    }
    static ControlRow<W, ImageWell> imageWell(ImageWell* W::*m, const QString& name, int l, int t, int w,
                                              int h) {
        return ControlRow<W, ImageWell>(m, name, l, t, w, h);
    }
    static ControlRow<W, ProgressBar> progress(ProgressBar* W::*m, const QString& name, int l, int t, int w,
                                               int h) {
        return ControlRow<W, ProgressBar>(m, name, l, t, w, h);
    }
    static ControlRow<W, Rectangle> rectangle(Rectangle* W::*m, const QString& name, int l, int t, int w,
                                              int h) {
        return ControlRow<W, Rectangle>(m, name, l, t, w, h);
    }
    // A line from (x1, y1) to (x2, y2), in window coordinates; its bounds hold both ends.
    static ControlRow<W, Line> line(Line* W::*m, const QString& name, int x1, int y1, int x2, int y2) {
        return ControlRow<W, Line>(m, name, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1,
                                   std::abs(y2 - y1) + 1);
    }
    static ControlRow<W, PopupArrow> arrow(PopupArrow* W::*m, const QString& name, int l, int t, int w, int h,
                                           int facing) {
        return ControlRow<W, PopupArrow>(m, name, l, t, w, h).facing(facing);
    }
    static ControlRow<W, MoviePlayer> movie(MoviePlayer* W::*m, const QString& name, int l, int t, int w,
                                            int h) {
        return ControlRow<W, MoviePlayer>(m, name, l, t, w, h);
    }
    static TimerRow<W> timer(Timer* W::*m, const QString& name, int mode, int period) {
        return TimerRow<W>(m, name, mode, period);
    }
    // A control of any other kind K (a subclass of a standard kind, such as the spell-checking
    // text area), stored in a member that holds K or one of its bases.
    template <class K, class M>
    static ControlRow<W, K> control(M* W::*m, const QString& name, int l, int t, int w, int h) {
        return ControlRow<W, K>(m, name, l, t, w, h);
    }
};

} // namespace fw
