// Judging a choice on the question card: the four choice buttons, the letters beside them, the
// picture radios that are never shown, the two Answer buttons and the clean-up after Next.
#include "answering/Score.h"
#include "app/NotAvailable.h"
#include "platform/Picture.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "study/frmMain.h"

// The row is written before anything is counted, and a failed write is reported and counts
// nothing: the counters and the stored memories never disagree. With no question on screen there
// is nothing to judge. In "Use Answer Button" mode each pick before Answer counts.
void frmMain::judge(const QString& letter) {
    questionset::CurrentRow question = questionSet.question();
    if (!question.HasRow() || !question.Edit()) return;
    const bool right = fw::textEquals(fw::Trim(txtAnswer->Text()), letter);
    txtSA->SetText(right ? "Correct" : "Incorrect");
    const auto store = [&question](fw::TextField* field, const char* column, const QString& value) {
        field->SetText(value);
        question.Field(column).SetStringValue(fw::Trim(field->Text()));
    };
    store(txtX, "X", right ? "" : "X");
    if (!right) {
        store(txtElephant, "Elephant", "X");
        store(txtE, "E", "X");
    }
    store(txtSnoop, "snoop", letter);
    store(txtRemember, "Remember", "X");
    if (!question.Update() || !QR5D.Commit()) {
        fw::seam().MsgBox("Your answer could not be saved.", 0, {}, QR5D.ErrorMessage());
        return;
    }
    if (lblX->Text().isEmpty()) {
        fw::TextField* counter = right ? txtCorrect : txtIncorrect;
        counter->SetText(fw::Format(fw::toInt32(fw::Val(counter->Text())) + 1, "0"));
    }
    if (!fw::textEquals(txtOption->Text(), "Use Answer Button")) cmdAnswer2->Push();
}

void frmMain::optA_Action() {
    judge("A");
}

void frmMain::optB_Action() {
    judge("B");
}

void frmMain::optC_Action() {
    judge("C");
}

void frmMain::optD_Action() {
    judge("D");
}

// The press selects A, which judges it; the label keeps no press.
bool frmMain::lblA_MouseDown(int, int) {
    optA->SetValue(true);
    return false;
}

// Not built yet: as lblA_MouseDown for B; a label takes no keys, so it is never raised.
bool frmMain::lblB1_KeyDown(const QString&) {
    return false;
}

// Not built yet: as lblA_MouseDown for C; a label takes no keys, so it is never raised.
bool frmMain::lblC_KeyDown(const QString&) {
    return false;
}

// Not built yet: as lblA_MouseDown for D; a label takes no keys, so it is never raised.
bool frmMain::lblD_KeyDown(const QString&) {
    return false;
}

// Not built yet: marks the clicked picture radio on and arms Timer3; the radios are never shown.
bool frmMain::radB_MouseDown(int, int) {
    return false;
}

// Not built yet: as radB_MouseDown for C.
bool frmMain::radC_MouseDown(int, int) {
    return false;
}

// Not built yet: as radB_MouseDown for D.
bool frmMain::radD_MouseDown(int, int) {
    return false;
}

// Not built yet: as radB_MouseDown for A.
bool frmMain::radA_MouseDown(int, int) {
    return false;
}

// A choice is still selected only on the question where it was judged, so without one the result
// in txtSA belongs to an earlier question and is neither shown nor spoken. The feedback is taken
// before Next, so that it names the judged question and not the one Next shows.
void frmMain::cmdAnswer2_Action() {
    fw::seam().Speak(" ", true);
    const QString mode = txtOption->Text();
    const bool judgedHere = optA->Value() || optB->Value() || optC->Value() || optD->Value();
    if (fw::textEquals(mode, "Use Answer Button") || fw::textEquals(mode, "Bypass Answer Button")) {
        txtAnswer->SetVisible(true);
        txtSA->SetVisible(judgedHere);
    }
    if (!fw::textEquals(lblX->Text(), "X")) {
        txtCount1->SetText(fw::Format(fw::toInt32(fw::Val(txtCount1->Text())) + 1, "0"));
        txtScore->SetText(fw::Format(scorePercent(fw::toInt32(fw::Val(txtCorrect->Text())),
                                                  fw::toInt32(fw::Val(txtIncorrect->Text()))),
                                     "0"));
    }
    UpDateMark();
    const QStringList said = chkSpeak->Value() && judgedHere ? feedback() : QStringList();
    if (fw::textEquals(mode, "Turbo-Answer")) {
        txtSA->SetVisible(judgedHere);
        cmdNext->Push();
    } else if (fw::textEquals(mode, "Don't Tell Me How I'm Doing")) {
        cmdNext->Push();
    }
    for (const QString& text : said)
        fw::seam().Speak(text, false);
}

// The mark goes through the Mark cursor, so that coming back to the position shows it.
void frmMain::UpDateMark() {
    lblX->SetText("X");
    questionset::CurrentRow mark = questionSet.mark();
    if (!mark.Edit()) return;
    mark.Field("XX").SetStringValue(fw::Trim(lblX->Text()));
    if (!mark.Update() || !QR5D.Commit())
        fw::seam().MsgBox("This question could not be marked as answered.", 0, {}, QR5D.ErrorMessage());
}

// Not built yet: saves the question on the card, then judges and counts the selected choice.
void frmMain::cmdAnswer_Action() {
    notAvailableYet();
}

// Not built yet: turns on the choice button whose picture radio shows radOn.
void frmMain::Timer3_Action() {}

// After Next: the answer area is cleared once the handler that pushed Next has finished.
void frmMain::Timer4_Action() {
    clearAnswerArea(false);
}

// Turning a choice off raises no Action, so nothing is judged here.
void frmMain::clearAnswerArea(bool keepResult) {
    for (fw::RadioButton* option : {optA, optB, optC, optD})
        option->SetValue(false);
    txtAnswer->SetVisible(false);
    if (!keepResult) txtSA->SetVisible(false);
    const QImage off = fw::ProjectPicture("radOff");
    for (fw::Canvas* picture : {radA, radB, radC, radD})
        picture->SetBackdrop(off);
}
