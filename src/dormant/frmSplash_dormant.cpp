// The splash window's commands that nothing in the program shows, pushes or chooses: its two
// invisible database buttons and a menu handler for an item no menu bar declares.
#include "app/frmSplash.h"

void frmSplash::cmdEncrypt_Action() {
    // Will encrypt the question database through the window's own connection with the program's key.
}

void frmSplash::PushButton1_Action() {
    // Will remove that encryption again through the same connection.
}

bool frmSplash::Untitled1_Action() {
    // Bound to an item name that no menu bar declares; it has nothing to do.
    return true;
}
