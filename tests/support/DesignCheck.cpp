// The design tests' reading of controls and menus; see DesignCheck.h for the written forms.
#include "support/DesignCheck.h"

#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Listbox.h"
#include "platform/MagicSpellerTA.h"
#include "platform/MoviePlayer.h"

#include <QRect>
#include <gtest/gtest.h>

namespace support {

namespace {

// dynamic_cast yields null when the control is neither a K nor derived from one, so a subclass
// also answers for its base; every reader below relies on this to tell kinds apart.
template <class K> const K* as(const fw::Control* control) {
    return dynamic_cast<const K*>(control);
}

} // namespace

// The tests run in order and the first match wins, so a class derived from another listed class
// must be tested before it, or it would be reported under its base's name.
QString kindOf(const fw::Control* control) {
    if (as<fw::PushButton>(control)) return "PushButton";
    if (as<fw::TextField>(control)) return "TextField";
    if (as<fw::MagicSpellerTA>(control)) return "MagicSpellerTA";
    if (as<fw::TextArea>(control)) return "TextArea";
    if (as<fw::Label>(control)) return "Label";
    if (as<fw::GroupBox>(control)) return "GroupBox";
    if (as<fw::CheckBox>(control)) return "CheckBox";
    if (as<fw::RadioButton>(control)) return "RadioButton";
    if (as<fw::PopupMenu>(control)) return "PopupMenu";
    if (as<fw::ComboBox>(control)) return "ComboBox";
    if (as<fw::ProgressBar>(control)) return "ProgressBar";
    if (as<fw::Listbox>(control)) return "Listbox";
    if (as<fw::Canvas>(control)) return "Canvas";
    if (as<fw::ImageWell>(control)) return "ImageWell";
    if (as<fw::Rectangle>(control)) return "Rectangle";
    if (as<fw::Line>(control)) return "Line";
    if (as<fw::PopupArrow>(control)) return "PopupArrow";
    if (as<fw::MoviePlayer>(control)) return "MoviePlayer";
    return "other";
}

// Kinds with no text here, such as a Listbox, Canvas or Line, give "", so their Designed row must
// give "" as text rather than nullptr, which would demand a non-empty text.
QString textOf(const fw::Control* control) {
    if (auto* button = as<fw::PushButton>(control)) return button->Caption();
    if (auto* field = as<fw::TextField>(control)) return field->Text();
    if (auto* area = as<fw::TextArea>(control)) return area->Text();
    if (auto* label = as<fw::Label>(control)) return label->Text();
    if (auto* group = as<fw::GroupBox>(control)) return group->Caption();
    if (auto* check = as<fw::CheckBox>(control)) return check->Caption();
    if (auto* radio = as<fw::RadioButton>(control)) return radio->Caption();
    if (auto* popup = as<fw::PopupMenu>(control)) return popup->Text();
    if (auto* combo = as<fw::ComboBox>(control)) return combo->Text();
    return {};
}

// Each value is written only when it differs from its default, in the fixed order of the pushes
// below; a bold label with TextAlign 2 and nothing else gives "align 2; bold".
QString propertiesOf(const fw::Control* control) {
    QStringList values;
    auto* label = as<fw::Label>(control);
    auto* field = as<fw::TextField>(control);
    auto* area = as<fw::TextArea>(control);
    auto* button = as<fw::PushButton>(control);
    auto* list = as<fw::Listbox>(control);
    // Only a label or a field has an alignment; every other kind counts as 0 and never reports
    // one.
    const int align = label ? label->TextAlign() : field ? field->Alignment() : 0;
    if (align != 0) values << QString("align %1").arg(align);
    if (control->TextSize() != 0) values << QString("size %1").arg(control->TextSize());
    if (control->Bold()) values << "bold";
    if (control->Italic()) values << "italic";
    if (control->Underline()) values << "underline";
    // Kinds other than label and field fall back to black, so they never report a colour.
    const QColor color = label ? label->TextColor() : field ? field->TextColor() : QColor(Qt::black);
    // The mask drops the alpha byte, so black with any alpha counts as the default and is left
    // out.
    if ((color.rgb() & 0xFFFFFF) != 0) values << "color " + color.name();
    if (field && field->BackColor() != Qt::white) values << "back " + field->BackColor().name();
    if (label && label->Multiline()) values << "multiline";
    if (label && label->Selectable()) values << "selectable";
    if ((field && field->ReadOnly()) || (area && area->ReadOnly())) values << "read-only";
    if (area && !area->Border()) values << "no border";
    if (area && area->Styled()) values << "styled";
    // A limit of 0 is taken as the default and is not written.
    if (field && field->LimitText() != 0) values << QString("limit %1").arg(field->LimitText());
    if (field && field->AcceptTabs()) values << "accept tabs";
    if (button && button->Default()) values << "default";
    if (button && button->Cancel()) values << "cancel";
    if (auto* arrow = as<fw::PopupArrow>(control)) values << QString("facing %1").arg(arrow->Facing());
    // One column is the default, so only other counts are written.
    if (list && list->ColumnCount() != 1) values << QString("columns %1").arg(list->ColumnCount());
    if (list && !list->ColumnWidths().isEmpty()) values << QString("widths \"%1\"").arg(list->ColumnWidths());
    if (list && list->HasHeading()) values << "heading";
    if (list && list->EnableDrag()) values << "drag";
    if (list && list->EnableDragReorder()) values << "reorder";
    if (list && list->ScrollbarHorizontal()) values << "horizontal scroll bar";
    if (!control->HelpTag().isEmpty()) values << QString("help \"%1\"").arg(control->HelpTag());
    return values.join("; ");
}

// An event counts when its handler member tests true, that is, when a handler is bound to it.
QString eventsOf(const fw::Control* control) {
    auto* button = as<fw::PushButton>(control);
    auto* check = as<fw::CheckBox>(control);
    auto* radio = as<fw::RadioButton>(control);
    auto* popup = as<fw::PopupMenu>(control);
    auto* combo = as<fw::ComboBox>(control);
    auto* list = as<fw::Listbox>(control);
    auto* canvas = as<fw::Canvas>(control);
    auto* spell = as<fw::MagicSpellerTA>(control);
    QStringList events;
    // The pushes follow the alphabetical order of the event names, so a new event must be inserted
    // at its place, not appended at the end.
    if ((button && button->Action) || (check && check->Action) || (radio && radio->Action))
        events << "Action";
    if ((popup && popup->Change) || (combo && combo->Change) || (list && list->Change)) events << "Change";
    if (list && list->DoubleClick) events << "DoubleClick";
    if (list && list->DropObject) events << "DropObject";
    // These handlers belong to every control, so they are read without a kind test.
    if (control->GotFocus) events << "GotFocus";
    if (control->KeyDown) events << "KeyDown";
    if (control->KeyUp) events << "KeyUp";
    if (control->LostFocus) events << "LostFocus";
    if (spell && spell->MagicSpellerTA_KeyDown) events << "MagicSpellerTA_KeyDown";
    if (spell && spell->MagicSpeller_ConstructContextualMenu)
        events << "MagicSpeller_ConstructContextualMenu";
    if (control->MouseDown) events << "MouseDown";
    if (control->MouseEnter) events << "MouseEnter";
    if (control->Open) events << "Open";
    if (canvas && canvas->Paint) events << "Paint";
    return events.join(' ');
}

// SCOPED_TRACE puts the row's name on every failure inside the loop, so a mismatch says which
// control it concerns.
void expectDesigned(const fw::Window& window, std::span<const Designed> rows) {
    for (const Designed& d : rows) {
        SCOPED_TRACE(d.name);
        const fw::Control* control = window.Control(d.name);
        // ASSERT_NE returns from the whole function, so a missing control also skips the later
        // rows and the count check.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(kindOf(control), QString(d.kind));
        // A control placed on the window itself has no container and is compared with "".
        EXPECT_EQ(control->Container() ? control->Container()->Name() : QString(), QString(d.container));
        // The four values are compared as one rectangle, so a failure shows the whole designed and
        // actual placement together.
        EXPECT_EQ(QRect(control->Left(), control->Top(), control->Width(), control->Height()),
                  QRect(d.left, d.top, d.width, d.height));
        EXPECT_EQ(control->TabIndex(), d.tab);
        // A nullptr text only requires some text; a given text, including "", must match exactly.
        if (d.text) {
            EXPECT_EQ(textOf(control), QString(d.text));
        } else {
            EXPECT_FALSE(textOf(control).isEmpty());
        }
        // Both sides are std::string so gtest prints the texts; a row must list the values in
        // propertiesOf's order, joined by "; ".
        EXPECT_EQ(propertiesOf(control).toStdString(), d.properties);
        EXPECT_EQ(eventsOf(control).toStdString(), d.events);
        EXPECT_EQ(control->Visible(), d.visible);
        EXPECT_EQ(control->Enabled(), d.enabled);
    }
    // Catches controls the table leaves out; a name listed twice also breaks this, since the rows
    // then outnumber the window's controls.
    EXPECT_EQ(window.ControlCount(), int(rows.size())) << "a control the table does not know";
}

// Width and Height are the content size; "fixed" means the minimum and maximum sizes are equal,
// and each box name is added only when its window flag is set.
QString frameOf(const fw::Window& window) {
    QStringList parts{'"' + window.Title() + '"', QString("%1x%2").arg(window.Width()).arg(window.Height())};
    if (window.minimumSize() == window.maximumSize()) parts << "fixed";
    const Qt::WindowFlags flags = window.windowFlags();
    if (flags & Qt::WindowCloseButtonHint) parts << "close";
    if (flags & Qt::WindowMinimizeButtonHint) parts << "minimize";
    if (flags & Qt::WindowMaximizeButtonHint) parts << "maximize";
    return parts.join(' ');
}

QStringList controlNames(const fw::Window& window) {
    QStringList names;
    for (int i = 0; i < window.ControlCount(); ++i)
        names << window.ControlAt(i)->Name();
    return names;
}

QStringList namesOf(std::span<const Designed> rows) {
    QStringList names;
    for (const Designed& d : rows)
        names << d.name;
    return names;
}

// Follows Qt's focus chain, which is circular, from the widget of `from` until it comes back; the
// do-while counts `from` first when its container matches, and skips widgets that are not
// fw::Controls.
QStringList focusOrder(const fw::Control* from, const fw::Control* container) {
    QStringList names;
    QWidget* widget = from->widget();
    do {
        if (auto* control = dynamic_cast<const fw::Control*>(widget);
            control && control->Container() == container)
            names << control->Name();
        widget = widget->nextInFocusChain();
    } while (widget != from->widget());
    return names;
}

namespace {

// One line a menu item: where it lies, its name, caption and shortcut, and what is amiss.
QString menuLine(const QString& menu, const QString& name, const QString& text, const QString& shortcut) {
    // Designed and shown lines are built by this one function, so they compare as equal texts.
    return QStringList{menu, name, text, shortcut}.join(" | ");
}

// The lines of the items below `menu`, each followed by those of its own items.
void listItems(const fw::MenuItem& bar, const fw::MenuItem& menu, QStringList& lines) {
    // Depth first: each item's line comes before those of its own items, and an item without items
    // adds nothing more.
    for (int i = 0; i < menu.Count(); ++i) {
        const fw::MenuItem* item = menu.Item(i);
        // Items directly on the bar are the menus, so their menu column stays empty, as MenuRow
        // writes "".
        QString line = menuLine(&menu == &bar ? QString() : menu.Name(), item->Name(), item->Text(),
                                item->KeyboardShortcut());
        // These notes are added only to the shown lines, so any item that has one cannot equal its
        // designed row.
        if (!item->AutoEnable()) line += " (not auto-enabled)";
        // The lookup from the bar must return this very item; if two items share a name, the one
        // not returned is flagged.
        if (bar.Item(item->Name()) != item) line += " (not found by its name)";
        lines << line;
        listItems(bar, *item, lines);
    }
}

} // namespace

// Designed rows carry no notes, so an item that does not enable itself or is not found by its name
// fails the comparison.
void expectMenuBar(const fw::MenuItem& bar, std::span<const MenuRow> rows) {
    QStringList shown, designed;
    listItems(bar, bar, shown);
    for (const MenuRow& row : rows)
        designed << menuLine(row.menu, row.name, row.text, row.shortcut);
    // Compared as one text each, so that a failure shows the lines that differ.
    EXPECT_EQ(shown.join('\n').toStdString(), designed.join('\n').toStdString());
}

} // namespace support
