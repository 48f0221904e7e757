// Moving through the question set: First, Back, Next and Last, and what every move does to the
// card and its aids.
#include "platform/Seam.h"
#include "platform/Text.h"
#include "study/frmMain.h"

// The position, the question set and the Mark cursor move together, by one row each or to an end.
// The four buttons keep their own rule while a new question is typed (the first keystroke disables
// them), so they fill the card past the hold that refuses every other command there.
void frmMain::cmdFirst_Action() {
    leaveQuestion();
    questionSet.first();
    copyRowToCard();
    navigationTail(false);
}

void frmMain::cmdPrevious_Action() {
    leaveQuestion();
    questionSet.back();
    copyRowToCard();
    navigationTail(false);
}

// An empty set (position 1, count 0) stops at the end too.
void frmMain::cmdNext_Action() {
    leaveQuestion();
    txtCount->SetText(fw::Format(questionSet.count(), "0"));
    if (!questionSet.next()) {
        fw::seam().MsgBox("This is the last question.");
        if (fw::textEquals(txtOption->Text(), "Don't Tell Me How I'm Doing")) {
            cmdCheat->SetVisible(false);
            grp1->SetVisible(true);
        }
    } else {
        copyRowToCard();
    }
    navigationTail(true);
}

// The Mark cursor goes to the last position's row in the whole bank too, so that the position's
// session mark is the one shown and tested.
void frmMain::cmdLast_Action() {
    leaveQuestion();
    questionSet.last();
    copyRowToCard();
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

// A new set starts as First starts a question: no choice selected, so that the first pick is
// judged, the correct letter and the result hidden, and the choices shown as the answer mode shows
// them for this question. Nothing more of a move is done (no reading aloud, no Timer4).
void frmMain::showCardOfNewSet() {
    clearAnswerArea(false);
    showChoices();
}

// Next clears the answer area once the event that moved has finished (Timer4), so that a judge
// that pushed Next finishes first; in Turbo-Answer it clears at once and keeps the result showing.
void frmMain::navigationTail(bool next) {
    ProgressBar1->SetValue(questionSet.position());
    if (!next)
        clearAnswerArea(false);
    else if (fw::textEquals(txtOption->Text(), "Turbo-Answer"))
        clearAnswerArea(true);
    else
        Timer4->SetMode(fw::Timer::ModeSingle);
    if (chkSpeak->Value()) cmdRead->Push();
    Canvas4->SetVisible(false);
    showAidButtons();
    showChoices();
}
