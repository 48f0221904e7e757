// Reading a window's design back for the design tests: each control's kind, text, the design
// values that differ from the defaults and the events bound to the window's handlers, each
// written the one way a test table lists them; and a menu bar's menus and items, walked in order.
//
//     const support::Designed kControls[] = {
//         {"cmdExit", "PushButton", "GroupBox11", 1205, 686, 55, 20, 2, "Exit", "", "Action"},
//         {"lblTime", "Label", "GroupBox5", 829, 732, 87, 18, -1, "lblTime", "align 2; bold", ""},
//     };
//     support::expectDesigned(window, kControls);
#pragma once

#include "platform/Control.h"
#include "platform/Menu.h"
#include "platform/Window.h"
#include "support/PrintQt.h"

#include <QStringList>
#include <span>

namespace support {

// One control as designed.
struct Designed {
    const char* name;
    const char* kind;      // as kindOf writes it
    const char* container; // "" for the window
    int left, top, width, height;
    int tab;                // TabIndex within its container; -1 for none
    const char* text;       // as textOf reads it; nullptr for free text, which must not be empty
    const char* properties; // as propertiesOf writes them
    const char* events;     // as eventsOf writes them
    bool visible = true;
    bool enabled = true;
};

// The control's kind by its platform class ("PushButton", "TextField", ...), "other" when the list
// below knows no such kind.
QString kindOf(const fw::Control* control);
// A button's or group's caption, a field's, area's or label's text, a pop-up's shown row.
QString textOf(const fw::Control* control);
// The design values that differ from the defaults, in one fixed order, separated by "; ":
// "align N" (a label's TextAlign, a field's Alignment), "size N", "bold", "italic", "underline",
// "color #rrggbb" (a label's or field's text colour other than black), "back #rrggbb" (a field's
// fill other than white), "multiline" (a label's), "selectable", "read-only" (a field's or area's),
// "no border" and "styled" (an area's), "limit N" and "accept tabs" (a field's), "default",
// "cancel", "facing N" (a pop-up arrow's), a list's "columns N", "widths \"…\"", "heading",
// "drag" and "horizontal scroll bar", "help \"tag\"".
QString propertiesOf(const fw::Control* control);
// The events bound to a handler, by event name in alphabetical order, separated by blanks.
QString eventsOf(const fw::Control* control);

// Checks every row's control against the row, and that the window has no control the rows do
// not list.
void expectDesigned(const fw::Window& window, std::span<const Designed> rows);

// The window's frame as one line: its title in quotes, its content size, "fixed" when it cannot be
// resized, and the title bar's boxes: "\"About\" 777x597 fixed close minimize".
QString frameOf(const fw::Window& window);

// The names of the window's controls in creation order.
QStringList controlNames(const fw::Window& window);
// The names of the rows, in the rows' order.
QStringList namesOf(std::span<const Designed> rows);
// The names of the controls the focus passes through from `from` round to it again, in Tab order;
// only those directly inside `container` when one is given, else only those on the window itself.
QStringList focusOrder(const fw::Control* from, const fw::Control* container = nullptr);

// One menu or menu item as designed: the menu it lies in ("" for the bar itself), its name, and
// its caption and shortcut as written ("-" for a separator, "" for no shortcut).
struct MenuRow {
    const char* menu;
    const char* name;
    const char* text;
    const char* shortcut = "";
};

// Walks the bar as a user reads it, each menu followed by its items (and an item by its own),
// and checks that it shows exactly the rows, in order; and that every item enables itself
// (AutoEnable) and is found by its name.
void expectMenuBar(const fw::MenuItem& bar, std::span<const MenuRow> rows);

} // namespace support
