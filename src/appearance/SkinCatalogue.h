// The eighteen skins, in the order the contents window's skin chooser lists them: each name with
// its window and card pictures, the label schemes of the handlers that apply it and the contents
// window's list colours. Names match as whole texts without regard to letter case, never trimmed.
#pragma once

#include <QRgb>
#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace fw {
class Graphics;
class Label;
} // namespace fw

// Which colour routine colours a window's skin-coloured labels. No skin uses Gray.
enum class LabelScheme { White, Black, Mixed, Gray };

struct Skin {
    const char* name;
    const char* contentsPicture; // the contents window's picture
    const char* studyPicture;    // the study window's backdrop
    const char* studyPainted;    // the picture painted over the study window
    const char* cardPicture;     // the picture under the study window's question card
    // The scheme the contents window takes when it opens on the skin, and the study window always.
    LabelScheme schemeAtOpen;
    // The scheme a choice in the skin chooser gives the contents window's labels: Beach 2 and Bluff
    // turn black there, though they open white, as the program has always done.
    LabelScheme schemeChosen;
    // The contents window's list colours. Marrowvale 1 has no row fills: its rows show the list's
    // own background.
    std::optional<QRgb> rowColour;
    std::optional<QRgb> selectedRowColour;
    QRgb rowTextColour;
};

std::span<const Skin> skinCatalogue();
// The skin of that name, or nullptr when the name is none of the eighteen.
const Skin* findSkin(const QString& name);
// The skin a window shows for a stored name: that skin, or "Marrowvale 2" (the study window's
// designed backdrop) for an empty or unknown name, so that the skin's white texts stay readable
// on a fresh or foreign bank. The fallback is only shown, never stored.
const Skin& shownSkin(const QString& name);

// The skin in force: the contents window's skin field, which both main windows read afresh at
// every paint and resize; "" when the contents window is not open. Reading it never opens the
// contents window, so a paint that comes while the program closes cannot bring one back.
QString currentSkinName();

// Draws the skin's picture stretched over the whole of `g`, for the window picture of either main
// window (`picture` picks the column). A name of no skin, or a picture that cannot be loaded,
// draws nothing.
void paintSkinPicture(fw::Graphics& g, const QString& skinName, const char* Skin::*picture);

// A label a scheme colours, and whether the Mixed scheme makes it black.
struct SkinLabel {
    fw::Label* label;
    bool blackWhenMixed;
};
// Sets the text colour of every label as the scheme gives it.
void applyLabelScheme(const std::vector<SkinLabel>& labels, LabelScheme scheme);

// Runs the window's routine of that scheme; both main windows have one routine per scheme.
template <class Window> void runLabelScheme(Window& window, LabelScheme scheme) {
    switch (scheme) {
    case LabelScheme::White:
        window.CallWhite();
        break;
    case LabelScheme::Black:
        window.CallBlack();
        break;
    case LabelScheme::Mixed:
        window.CallMixColors();
        break;
    case LabelScheme::Gray:
        window.CallGray();
        break;
    }
}
