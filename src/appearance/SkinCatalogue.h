// The eighteen skins, in the order the contents window's skin chooser lists them: each name with
// the contents window's picture, the study window's card picture and the label scheme the contents
// window takes when it opens on that skin. Names match as whole texts without regard to letter
// case, never trimmed.
#pragma once

#include <QString>
#include <span>

// Which colour routine colours a window's skin-coloured labels.
enum class LabelScheme { White, Black, Mixed };

struct Skin {
    const char* name;
    const char* contentsPicture; // a project picture
    const char* cardPicture;     // the project picture under the study window's question card
    // Beach 2 and Bluff open white although choosing them in the chooser gives black labels, as
    // the program has always done.
    LabelScheme schemeAtOpen;
};

std::span<const Skin> skinCatalogue();
// The skin of that name, or nullptr when the name is none of the eighteen.
const Skin* findSkin(const QString& name);
// The skin a window shows for a stored name: that skin, or "Marrowvale 2" (the study window's
// designed backdrop) for an empty or unknown name, so that the skin's white texts stay readable
// on a fresh or foreign bank. The fallback is only shown, never stored.
const Skin& shownSkin(const QString& name);
