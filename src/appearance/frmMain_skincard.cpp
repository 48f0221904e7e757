// The question card's picture at open: the card picture of the skin the contents window holds,
// at its own size. Rebuilding it to the card's size on every resize comes with the skins.
#include "appearance/SkinCatalogue.h"
#include "contents/frmContents.h"
#include "study/frmMain.h"

// A skin name that is none of the eighteen leaves the designed picture.
void frmMain::showSkinCard() {
    const frmContents* contents = fw::Existing<frmContents>();
    if (!contents) return;
    if (const Skin* skin = findSkin(contents->txtSkin->Text()))
        Canvas1->SetBackdrop(fw::ProjectPicture(skin->cardPicture));
}

// Not built yet: paints the window, the card and the labels in the colours of the skin in txtSkin.
void frmMain::GetColors() {}
