// The splash window's commands that nothing in the program shows, pushes or chooses: its two
// invisible database buttons and a menu handler for an item no menu bar declares.
#include "app/frmSplash.h"

// Not built yet: encrypts the question database through the window's own connection.
void frmSplash::cmdEncrypt_Action() {}

// Not built yet: removes that encryption again through the same connection.
void frmSplash::PushButton1_Action() {}

// Bound to an item name that no menu bar declares; it has nothing to do.
bool frmSplash::Untitled1_Action() {
    return true;
}
