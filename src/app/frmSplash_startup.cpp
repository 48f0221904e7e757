// The start-up work the splash window does as it opens: the spell-check kit gets its dictionary
// and suggestion limit, the window opens its own connection to the question database, and the
// start-up sound starts. Nothing here shows a message of its own or stops start-up.
#include "app/frmSplash.h"

#include "platform/Folders.h"
#include "platform/MagicSpeller.h"
#include "platform/MoviePlayer.h"

#include "bank/BankConnection.h"
#include <QDir>
#include <QFileInfo>

namespace {

// A child of a folder as the file layer finds it: its path, or "" when there is no such item
// (also when the folder itself is missing).
QString child(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return {};
    const QString path = fw::Folders::BareChild(folder, name);
    return !path.isEmpty() && QFileInfo::exists(path) ? path : QString();
}

} // namespace

void frmSplash::Event_Open() {
    // 1. The spelling dictionary: a missing one leaves the kit without a dictionary, silently.
    const QString dictionary =
        child(child(fw::Folders::ApplicationFolder(), "base dictionary"), "MagicSpeller SCOWL-6 base dict");
    if (!dictionary.isEmpty()) fw::MagicSpeller_initialize(dictionary);

    // 2. The suggestion limit, whether or not a dictionary was found.
    fw::MagicSpeller_setMaxSuggestions(5);

    // 3. The window's own connection. Its result is not tested: a missing database shows nothing
    // here (the contents window reports it), and connecting never creates a file.
    QR5D = openBankConnection();

    // 4. The start-up sound: a missing file gives the player no movie, and it stays silent.
    MoviePlayer1->SetMovie(child(fw::Folders::ApplicationFolder(), "splash1.aif"));
    MoviePlayer1->Play();
}
