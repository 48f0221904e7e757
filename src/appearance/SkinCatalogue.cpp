// The skin catalogue.
#include "appearance/SkinCatalogue.h"

#include "platform/Text.h"

#include <array>

namespace {
constexpr std::array<Skin, 18> skins = {{
    {"Apple", "Apple2", LabelScheme::Black},
    {"Beach 1", "beach1", LabelScheme::White},
    {"Beach 2", "Beach22", LabelScheme::White},
    {"Beach 3", "Beach3", LabelScheme::White},
    {"Beach 4", "Beach4", LabelScheme::Black},
    {"Beach 5", "Beach5", LabelScheme::White},
    {"Blue Linin", "back1", LabelScheme::White},
    {"Bluff", "Bluff", LabelScheme::White},
    {"Breakers", "breakers", LabelScheme::Mixed},
    {"Dune", "Dune2", LabelScheme::Black},
    {"Fire", "Fire", LabelScheme::White},
    {"Gray", "Gray", LabelScheme::White},
    {"Marrowvale 1", "Marrowvale11", LabelScheme::Black},
    {"Marrowvale 2", "MarrowvaleNite", LabelScheme::White},
    {"Plasma", "Plasma", LabelScheme::White},
    {"Quennick Cherry", "Cherry", LabelScheme::White},
    {"Sunset", "sunset", LabelScheme::White},
    {"White", "White", LabelScheme::Black},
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
