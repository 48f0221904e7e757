// Moving through the question set: First, Back, Next and Last, and what every move does to the
// card and its aids.
#include "platform/Seam.h"
#include "platform/Text.h"
#include "study/frmMain.h"

#include <algorithm>

namespace {

int position(const fw::Label* txtSet) {
    return fw::toInt32(fw::Val(txtSet->Text()));
}

} // namespace

// The position, the question set and the Mark cursor move together, by one row each or to an end;
// a cursor that another command left out of step with the position still never passes either end
// of its set.
void frmMain::cmdFirst_Action() {
    leaveQuestion();
    txtSet->SetText("1");
    rs.MoveFirst();
    wq.MoveFirst();
    UpdateDisplay();
    navigationTail(false);
}

void frmMain::cmdPrevious_Action() {
    leaveQuestion();
    const int at = position(txtSet);
    if (at > 1) {
        txtSet->SetText(fw::Format(at - 1, "0"));
        rs.MovePrevious();
        wq.MovePrevious();
        if (rs.AtBOF()) rs.MoveFirst();
        if (wq.AtBOF()) wq.MoveFirst();
    }
    UpdateDisplay();
    navigationTail(false);
}

// The last-position test compares numbers, so an empty set (position 1, count 0) stops here too.
void frmMain::cmdNext_Action() {
    leaveQuestion();
    txtCount->SetText(fw::Format(rs.RecordCount(), "0"));
    const int at = position(txtSet);
    if (at >= rs.RecordCount()) {
        fw::seam().MsgBox("This is the last question.");
        if (fw::textEquals(txtOption->Text(), "Don't Tell Me How I'm Doing")) {
            cmdCheat->SetVisible(false);
            grp1->SetVisible(true);
        }
    } else {
        txtSet->SetText(fw::Format(at + 1, "0"));
        wq.MoveNext();
        rs.MoveNext();
        if (rs.AtEOF()) rs.MoveLast();
        UpdateDisplay();
    }
    navigationTail(true);
}

// The Mark cursor goes to the last position's row in the whole bank too, so that the position's
// session mark is the one shown and tested.
void frmMain::cmdLast_Action() {
    leaveQuestion();
    const int last = std::max(rs.RecordCount(), 1);
    txtSet->SetText(fw::Format(last, "0"));
    rs.MoveLast();
    moveMarkTo(last);
    UpdateDisplay();
    navigationTail(false);
}

// Leaving a question whose video is showing repaints the window, and the focus ends on Next.
void frmMain::leaveQuestion() {
    txtAnswer->SetVisible(false);
    if (!cmdVideo->Visible()) return;
    Refresh(true);
    cmb1->SetFocus();
    cmdNext->SetFocus();
}

// Next clears the answer area once the event that moved has finished (Timer4), so that a judge
// that pushed Next finishes first; in Turbo-Answer it clears at once and keeps the result showing.
void frmMain::navigationTail(bool next) {
    ProgressBar1->SetValue(position(txtSet));
    if (!next)
        clearAnswerArea(false);
    else if (fw::textEquals(txtOption->Text(), "Turbo-Answer"))
        clearAnswerArea(true);
    else
        Timer4->SetMode(fw::Timer::ModeSingle);
    if (chkSpeak->Value()) cmdRead->Push();
    Canvas4->SetVisible(false);
    mov1->SetVisible(false);
    showAidButtons();
    showChoices();
}
