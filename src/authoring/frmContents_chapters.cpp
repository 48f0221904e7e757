// The contents window's chapter-authoring panel: new, rename, merge, copy and delete chapter.
#include "app/NotAvailable.h"
#include "contents/frmContents.h"

// Not built yet: disarms the armed chapter operation.
void frmContents::cmdCancel_Action() {
    notAvailableYet();
}

// Not built yet: arms Copy.
void frmContents::cmdCopy_Action() {
    notAvailableYet();
}

// Not built yet: arms Merge.
void frmContents::cmdMerge_Action() {
    notAvailableYet();
}

// Not built yet: carries out the armed rename, merge or copy.
void frmContents::cmdRename_Action() {}

// Not built yet: stores the new chapter.
void frmContents::cmdSave_Action() {
    notAvailableYet();
}

// Not built yet: starts a new chapter.
void frmContents::cmdNew_Action() {
    notAvailableYet();
}

// Not built yet: deletes the selected chapter and its questions.
void frmContents::cmdDelete_Action() {
    notAvailableYet();
}

// Not built yet: arms Rename.
void frmContents::cmdInput_Action() {
    notAvailableYet();
}

// Not built yet: looks the destination chapter up.
void frmContents::CheckList() {}

// Not built yet: copies a chapter's questions.
void frmContents::CallCopy() {}

// Not built yet: composes a message that nothing shows.
void frmContents::CallMessage() {}
