// The random-test chooser's handlers: filling the list of available chapters, moving chapters
// between the two lists by double-click with their count, and the spoken help.
#include "bank/BankJobs.h"
#include "bank/BankStatements.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "study/frmMain.h"

void frmMain::cmdLoadList_Action() {
    loadAvailableChapters();
}

// Leaves the chapters already included where they are: a reopened chooser lists every chapter on
// the left again and counts from 0. The chapters are read through the lock wait before the list
// changes: a list that cannot be read is never shown emptied (a failure told, unless opening told
// the table missing).
bool frmMain::loadAvailableChapters() {
    fw::RecordSet chapters;
    if (readChapterRows(QR5D, chapters) != BankRead::Done) return false;
    List11->DeleteAllRows();
    for (; !chapters.AtEOF(); chapters.MoveNext())
        List11->AddRow(chapters.Field("Chapter").StringValue());
    NZ = 0;
    txtCount2->SetText("0");
    return true;
}

// The lists, their count, the number typed and the question set stay as they are.
void frmMain::cmdCancel1_Action() {
    canChapters->SetVisible(false);
    for (fw::Control* shown : std::initializer_list<fw::Control*>{Canvas1, txtA, txtB, txtC, txtD})
        shown->SetVisible(true);
}

// The question set and its size in the chapter bar are left as they are. Both lists are emptied
// only once the chapters are read again: a read that did not succeed leaves them as they were.
void frmMain::cmdClear_Action() {
    if (!loadAvailableChapters()) return;
    List12->DeleteAllRows();
}

// Each included chapter is matched by its trimmed name in any letter case, every name a bound
// value. A refused count, an empty choice or a test with no questions keeps the chooser open,
// with the current set behind it unchanged.
void frmMain::cmdCreate_Action() {
    const std::optional<int> count = randomTestCount(txtNum->Text());
    if (!count) {
        txtNum->SetText("");
        txtNum->SetFocus();
        return;
    }
    if (List12->ListCount() == 0) {
        fw::seam().MsgBox("Choose at least one chapter for the random test.");
        return;
    }
    QVariantList params;
    QStringList placeholders;
    for (int row = 0; row < List12->ListCount(); ++row) {
        params.append(fw::Trim(List12->Cell(row, 0)));
        placeholders.append("UPPER(?)");
    }
    params.append(*count);
    if (!drawRandomTest(randomDrawStatement(" WHERE UPPER(Chapter) IN (" + placeholders.join(", ") + ")"),
                        params))
        return;
    Show();
    Canvas1->SetVisible(true);
    canChapters->SetVisible(false);
}

// Return builds the test here and goes no further: the window would otherwise push Create Test,
// its default button, a second time.
bool frmMain::txtNum_KeyDown(const QString& key) {
    if (key != fw::Chr(13)) return false;
    cmdCreate->Push();
    return true;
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

// The list takes dropped text once its drop handler is bound, so opening has nothing to declare.
void frmMain::List12_Open() {}

void frmMain::List12_Change() {
    txtList->SetText(List12->Text());
}

void frmMain::List12_DoubleClick() {
    moveChapter(List12, List11, -1);
}

void frmMain::List12_MouseEnter() {
    List12->SetMouseCursor(fw::Cursor::Finger);
}

void frmMain::List11_DoubleClick() {
    moveChapter(List11, List12, +1);
}

void frmMain::List11_Change() {
    txtList->SetText(List11->Text());
}

void frmMain::List11_MouseEnter() {
    List11->SetMouseCursor(fw::Cursor::Finger);
}

// The chapter moved is the one last selected in either list (txtList); a chapter moved back goes
// to the end of the list, not to its former place. Nothing moves without a selected row.
void frmMain::moveChapter(fw::Listbox* from, fw::Listbox* to, int step) {
    if (txtList->Text().isEmpty() || from->ListIndex() < 0) return;
    to->AddRow(txtList->Text());
    from->RemoveRow(from->ListIndex());
    NZ += step;
    txtCount2->SetText(fw::Format(NZ, "0"));
}
