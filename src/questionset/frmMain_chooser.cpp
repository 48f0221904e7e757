// The random-test chooser's handlers: filling the list of available chapters, moving chapters
// between the two lists by double-click with their count, and the spoken help.
#include "app/NotAvailable.h"
#include "bank/BankStatements.h"
#include "platform/Text.h"
#include "study/frmMain.h"

// Leaves the chapters already included where they are: a reopened chooser lists every chapter on
// the left again and counts from 0.
void frmMain::cmdLoadList_Action() {
    List11->DeleteAllRows();
    fw::RecordSet chapters = QR5D.SQLSelect(bank::sql::ChapterList);
    while (!chapters.AtEOF()) {
        List11->AddRow(chapters.Field("Chapter").StringValue());
        chapters.MoveNext();
    }
    NZ = 0;
    txtCount2->SetText("0");
}

// Not built yet: hides the chooser and shows the card with its four choices again.
void frmMain::cmdCancel1_Action() {
    notAvailableYet();
}

// Not built yet: empties both lists and fills the list of available chapters afresh, counting 0.
void frmMain::cmdClear_Action() {
    notAvailableYet();
}

// Not built yet: draws the number of questions in txtNum at random from the included chapters.
void frmMain::cmdCreate_Action() {
    notAvailableYet();
}

// Not built yet: Return in the number of questions pushes Create Test.
bool frmMain::txtNum_KeyDown(const QString&) {
    return false;
}

// The caption says what the next push does; it stays "Stop" when the help ends by itself, and
// the next push then only silences nothing and turns it back.
void frmMain::cmdHelp_Action() {
    if (fw::textEquals(cmdHelp->Caption(), "Help")) {
        fw::seam().Speak(
            "To make a random test from multiple chapters, double click on a chapter title in the "
            "left list box and it will transfer to the right list box.",
            false);
        fw::seam().Speak("Then enter the number of questions you would like to select from your chapters.",
                         false);
        fw::seam().Speak("Finally, click the Create Test Button.", false);
        cmdHelp->SetCaption("Stop");
    } else if (fw::textEquals(cmdHelp->Caption(), "Stop")) {
        fw::seam().Speak(" ", true);
        cmdHelp->SetCaption("Help");
    }
}

// A drop changes nothing: chapters move between the lists only by double-click.
void frmMain::List12_DropObject(const fw::DragItem&, int) {}

// Not built yet: lets the list of included chapters accept dropped text.
void frmMain::List12_Open() {}

void frmMain::List12_Change() {
    txtList->SetText(List12->Text());
}

void frmMain::List12_DoubleClick() {
    moveChapter(List12, List11, -1);
}

// Not built yet: the pointing-finger cursor over the list.
void frmMain::List12_MouseEnter() {}

void frmMain::List11_DoubleClick() {
    moveChapter(List11, List12, +1);
}

void frmMain::List11_Change() {
    txtList->SetText(List11->Text());
}

// Not built yet: the pointing-finger cursor over the list.
void frmMain::List11_MouseEnter() {}

// The chapter moved is the one last selected in either list (txtList); a chapter moved back goes
// to the end of the list, not to its former place. Nothing moves without a selected row.
void frmMain::moveChapter(fw::Listbox* from, fw::Listbox* to, int step) {
    if (txtList->Text().isEmpty() || from->ListIndex() < 0) return;
    to->AddRow(txtList->Text());
    from->RemoveRow(from->ListIndex());
    NZ += step;
    txtCount2->SetText(fw::Format(NZ, "0"));
}
