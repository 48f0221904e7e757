// The contents window's chapter-authoring panel: new, rename, merge, copy and delete chapter.
// Named stubs until chapter authoring is built.
#include "contents/frmContents.h"

// Disarms the armed chapter operation.
void frmContents::cmdCancel_Action() {}
// Arms Copy.
void frmContents::cmdCopy_Action() {}
// Arms Merge.
void frmContents::cmdMerge_Action() {}
// Carries out the armed rename, merge or copy.
void frmContents::cmdRename_Action() {}
// Stores the new chapter.
void frmContents::cmdSave_Action() {}
// Starts a new chapter.
void frmContents::cmdNew_Action() {}
// Deletes the selected chapter and its questions.
void frmContents::cmdDelete_Action() {}
// Arms Rename.
void frmContents::cmdInput_Action() {}
// Looks the destination chapter up.
void frmContents::CheckList() {}
// Copies a chapter's questions.
void frmContents::CallCopy() {}
// A message nothing shows.
void frmContents::CallMessage() {}
