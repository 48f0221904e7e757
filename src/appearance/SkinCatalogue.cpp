// The skin catalogue.
#include "appearance/SkinCatalogue.h"

#include "platform/Text.h"

#include <array>

namespace {
constexpr std::array<Skin, 18> skins = {{
    {"Apple", "Apple2", "Apple2c", LabelScheme::Black},
    {"Beach 1", "beach1", "beach1C", LabelScheme::White},
    {"Beach 2", "Beach22", "Beach22c", LabelScheme::White},
    {"Beach 3", "Beach3", "Beach3c", LabelScheme::White},
    {"Beach 4", "Beach4", "Beach4c", LabelScheme::Black},
    {"Beach 5", "Beach5", "Beach5c", LabelScheme::White},
    {"Blue Linin", "back1", "bluec", LabelScheme::White},
    {"Bluff", "Bluff", "Bluffc", LabelScheme::White},
    {"Breakers", "breakers", "BreakersC", LabelScheme::Mixed},
    {"Dune", "Dune2", "Dune3c", LabelScheme::Black},
    {"Fire", "Fire", "FireC", LabelScheme::White},
    {"Gray", "Gray", "Grayc", LabelScheme::White},
    {"Marrowvale 1", "Marrowvale11", "Whitec", LabelScheme::Black},
    {"Marrowvale 2", "MarrowvaleNite", "MarrowvaleNitec", LabelScheme::White},
    {"Plasma", "Plasma", "Plasmac", LabelScheme::White},
    {"Quennick Cherry", "Cherry", "Cherryc", LabelScheme::White},
    {"Sunset", "sunset", "sunsetc", LabelScheme::White},
    {"White", "White", "Whitec", LabelScheme::Black},
}};
} // namespace

std::span<const Skin> skinCatalogue() {
    return skins;
}

const Skin* findSkin(const QString& name) {
    for (const Skin& skin : skins)
        if (fw::textEquals(name, QString::fromLatin1(skin.name))) return &skin;
    return nullptr;
}

const Skin& shownSkin(const QString& name) {
    const Skin* skin = findSkin(name);
    return skin ? *skin : *findSkin("Marrowvale 2");
}
