// The skin catalogue and the label schemes that every window's skin routines share.
#include "appearance/SkinCatalogue.h"

#include "contents/frmContents.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Text.h"

#include <array>

namespace {
using enum LabelScheme;
// Stands for a skin with no row fills in the table below; Marrowvale 1 is the only entry that uses
// it, for both of its row colours.
constexpr std::nullopt_t none = std::nullopt;

// clang-format off
constexpr std::array<Skin, 18> skins = {{
    // name               contents          study             study painted     card               open   chosen  row                    selected row           text
    {"Apple",           "Apple2",         "Apple2",         "Apple2",         "Apple2c",         Black, Black, qRgb(218, 218, 218), qRgb(148, 148, 148), qRgb(0, 0, 0)},
    {"Beach 1",         "beach1",         "beach1",         "beach1",         "beach1C",         White, White, qRgb(81, 119, 158),  qRgb(84, 123, 141),  qRgb(255, 255, 255)},
    {"Beach 2",         "Beach22",        "Beach22",        "Beach22",        "Beach22c",        White, Black, qRgb(110, 151, 183), qRgb(160, 165, 169), qRgb(255, 255, 255)},
    {"Beach 3",         "Beach3",         "Beach3",         "Beach3",         "Beach3c",         White, White, qRgb(133, 150, 168), qRgb(84, 123, 141),  qRgb(255, 255, 255)},
    {"Beach 4",         "Beach4",         "Beach4",         "Beach4",         "Beach4c",         Black, Black, qRgb(88, 126, 165),  qRgb(84, 123, 141),  qRgb(255, 255, 255)},
    {"Beach 5",         "Beach5",         "Beach5",         "Beach5",         "Beach5c",         White, White, qRgb(88, 126, 165),  qRgb(84, 123, 141),  qRgb(255, 255, 255)},
    {"Blue Linin",      "back1",          "back1",          "back1",          "bluec",           White, White, qRgb(94, 131, 182),  qRgb(182, 184, 186), qRgb(255, 255, 255)},
    {"Bluff",           "Bluff",          "Bluff",          "Bluff",          "Bluffc",          White, Black, qRgb(108, 144, 159), qRgb(84, 123, 141),  qRgb(255, 255, 255)},
    {"Breakers",        "breakers",       "breakers",       "breakers",       "BreakersC",       Mixed, Mixed, qRgb(89, 114, 97),   qRgb(84, 123, 141),  qRgb(255, 255, 255)},
    // The study window takes Dune3 as its backdrop and paints the contents window's Dune2 over it.
    {"Dune",            "Dune2",          "Dune3",          "Dune2",          "Dune3c",          Black, Black, qRgb(214, 221, 233), qRgb(182, 184, 186), qRgb(0, 0, 0)},
    {"Fire",            "Fire",           "Fire",           "Fire",           "FireC",           White, White, qRgb(50, 50, 50),    qRgb(182, 184, 186), qRgb(255, 255, 255)},
    {"Gray",            "Gray",           "Gray",           "Gray",           "Grayc",           White, White, qRgb(154, 159, 163), qRgb(182, 184, 186), qRgb(255, 255, 255)},
    {"Marrowvale 1",    "Marrowvale11",   "Marrowvale13",   "Marrowvale13",   "Whitec",          Black, Black, none,                none,                qRgb(80, 80, 80)},
    {"Marrowvale 2",    "MarrowvaleNite", "MarrowvaleNite", "MarrowvaleNite", "MarrowvaleNitec", White, White, qRgb(60, 84, 108),   qRgb(182, 184, 186), qRgb(255, 255, 255)},
    {"Plasma",          "Plasma",         "Plasma",         "Plasma",         "Plasmac",         White, White, qRgb(5, 89, 154),    qRgb(182, 184, 186), qRgb(255, 255, 255)},
    {"Quennick Cherry", "Cherry",         "Cherry",         "Cherry",         "Cherryc",         White, White, qRgb(235, 235, 235), qRgb(248, 247, 173), qRgb(80, 80, 80)},
    {"Sunset",          "sunset",         "sunset",         "sunset",         "sunsetc",         White, White, qRgb(127, 96, 84),   qRgb(232, 136, 49),  qRgb(255, 255, 255)},
    {"White",           "White",          "White",          "White",          "Whitec",          Black, Black, qRgb(255, 255, 255), qRgb(182, 184, 186), qRgb(80, 80, 80)},
}};
// clang-format on
} // namespace

// The span views the static table, so it stays valid for the whole run, and its order is the order
// the skin chooser lists.
std::span<const Skin> skinCatalogue() {
    return skins;
}

// A linear search that returns the first entry whose name equals `name` ignoring letter case;
// "beach 1" finds "Beach 1", but " Beach 1" with a leading blank finds nothing, since names are
// not trimmed.
const Skin* findSkin(const QString& name) {
    for (const Skin& skin : skins)
        if (fw::textEquals(name, QString::fromLatin1(skin.name))) return &skin;
    return nullptr;
}

// The fallback is dereferenced without a check, so "Marrowvale 2" must stay a name in the table;
// an empty or unknown stored name gives that entry.
const Skin& shownSkin(const QString& name) {
    const Skin* skin = findSkin(name);
    return skin ? *skin : *findSkin("Marrowvale 2");
}

// Existing, unlike Instance, only looks up an open contents window and never creates one, so the
// result is "" when it is closed.
QString currentSkinName() {
    const frmContents* contents = fw::Existing<frmContents>();
    return contents ? contents->txtSkin->Text() : QString();
}

// `picture` picks the column. For example, "Dune" with &Skin::studyPicture loads "Dune3", and with
// &Skin::contentsPicture loads "Dune2".
void paintSkinPicture(fw::Graphics& g, const QString& skinName, const char* Skin::*picture) {
    const Skin* skin = findSkin(skinName);
    if (!skin) return;
    // An empty or unknown name has already returned above, so only a picture that fails to load is
    // caught here.
    const QImage shown = fw::ProjectPicture(skin->*picture);
    if (shown.isNull()) return;
    // Scales the whole source image onto the whole target, so a picture of any size covers the
    // window, stretched if need be.
    g.DrawPicture(shown, 0, 0, g.Width(), g.Height(), 0, 0, shown.width(), shown.height());
}

// Each label gets a fixed colour: white, black, or grey (120, 125, 129). Under Mixed, a label's
// own flag picks black or white, so in the contents window only its four chapter-authoring labels
// turn black.
void applyLabelScheme(const std::vector<SkinLabel>& labels, LabelScheme scheme) {
    const QColor white(255, 255, 255), black(0, 0, 0), gray(120, 125, 129);
    for (const SkinLabel& skinLabel : labels) {
        // The scheme is the same for every label. Only the Mixed branch looks at the label itself.
        switch (scheme) {
        case White:
            skinLabel.label->SetTextColor(white);
            break;
        case Black:
            skinLabel.label->SetTextColor(black);
            break;
        case Mixed:
            skinLabel.label->SetTextColor(skinLabel.blackWhenMixed ? black : white);
            break;
        case Gray:
            skinLabel.label->SetTextColor(gray);
            break;
        }
    }
}
