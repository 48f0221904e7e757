// The study window's skin pictures as the window changes size: the window picture stretched over
// the whole window at every paint, and the question card's picture rebuilt at the card's size.
#include "appearance/SkinCatalogue.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "study/frmMain.h"

#include <QPainter>

// Reads the contents window's skin, not this window's copy, so a skin chosen while the study
// window is open shows at its next repaint.
void frmMain::Event_Paint(fw::Graphics& g) {
    paintSkinPicture(g, currentSkinName(), &Skin::studyPainted);
}

// The kit has moved and sized the card before either event.
void frmMain::Event_Resizing() {
    DrawMyCanvas();
}

void frmMain::Event_Resized() {
    DrawMyCanvas();
    Refresh(true);
}

// A card with no area (a window shrunk to nothing) or a card picture missing from the resources
// keeps the backdrop it has.
void frmMain::DrawMyCanvas() {
    const Skin* skin = findSkin(currentSkinName());
    if (!skin) return;
    const QImage card = fw::ProjectPicture(skin->cardPicture);
    const int width = Canvas1->Width(), height = Canvas1->Height();
    if (card.isNull() || width <= 0 || height <= 0) return;
    QImage backdrop(width, height, QImage::Format_RGB32);
    QPainter painter(&backdrop);
    fw::PainterGraphics g(&painter, width, height);
    g.DrawPicture(card, 0, 0, width, height, 0, 0, card.width(), card.height());
    painter.end();
    Canvas1->SetBackdrop(backdrop);
}
