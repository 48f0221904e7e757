// The kit's text area: its design values, its key event and its contextual menu.
#include "platform/MagicSpellerTA.h"

#include "platform/SpellHighlighter.h"
#include "platform/SpellingMenu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

namespace fw {

MagicSpellerTA::MagicSpellerTA(QWidget* parent) : TextArea(parent) {
    SetBorder(false);
    SetReadOnly(true);
    SetStyled(true);
    new SpellHighlighter(this, SpellMarking::OnRequest);
}

void MagicSpellerTA::keyPressEvent(QKeyEvent* event) {
    const QString key = KeyText(event);
    if (!key.isEmpty() && fire(MagicSpellerTA_KeyDown, key)) return;
    const int revision = document()->revision();
    TextArea::keyPressEvent(event);
    SpellHighlighter* highlighter = SpellHighlighter::of(this);
    if (autoCheck_ && !highlighter->marking() && document()->revision() != revision)
        highlighter->setMarking(true);
}

void MagicSpellerTA::contextMenuEvent(QContextMenuEvent* event) {
    // A scroll area hands the event over in viewport coordinates.
    SpellingMenu menu(this, event->pos());
    const QPoint at = viewport()->mapTo(this, event->pos());
    if (!fire(MagicSpeller_ConstructContextualMenu, &menu.Base(), at.x(), at.y())) menu.AppendEditItems();
    menu.Popup(event->globalPos());
    event->accept();
}

} // namespace fw
