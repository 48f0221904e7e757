// The splash window's commands that nothing in the program shows, pushes or chooses: its two
// invisible database buttons and a menu handler for an item no menu bar declares.
#include "app/frmSplash.h"

#include "platform/Seam.h"

namespace {

// The program's database engine has no encryption. An encrypted bank would be one that no window
// of the program could open again (none gives a key when it connects), so the two buttons say so
// and leave the file exactly as it is.
void sayNoEncryption(const QString& command) {
    fw::seam().MsgBox("The question bank cannot be " + command +
                      ": this copy of the program has no database encryption. The file is left as it is.");
}

} // namespace

void frmSplash::cmdEncrypt_Action() {
    sayNoEncryption("encrypted");
}

void frmSplash::PushButton1_Action() {
    sayNoEncryption("decrypted");
}

// Bound to an item name that no menu bar declares; it has nothing to do.
bool frmSplash::Untitled1_Action() {
    return true;
}
