// Reading the question on the card aloud through the speech synthesizer: Read, Stop and the
// Voice Assist switch that makes every move read the new question.
#include "answering/CorrectLetter.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "study/frmMain.h"

namespace {

void queue(const QString& text) {
    fw::seam().Speak(text, false);
}

void silence() {
    fw::seam().Speak(" ", true);
}

} // namespace

// The texts are spoken as they stand on the card, nothing trimmed. Showing only the correct
// answer reads the question and that answer and queues behind what is still being said; every
// other mode starts over and announces each choice by its letter.
void frmMain::cmdRead_Action() {
    const std::pair<const char*, fw::TextArea*> choices[] = {
        {"A", txtA}, {"B", txtB}, {"C", txtC}, {"D", txtD}};
    if (fw::textEquals(txtOption->Text(), "Show Only Correct Answer")) {
        queue(txtQuestion->Text());
        const QString correct = correctLetter(txtAnswer->Text());
        // "All the above." as the answer reads every choice, itself last.
        const bool all = correct == "D" && fw::textEquals(txtD->Text(), "All the above.");
        for (const auto& [letter, area] : choices)
            if (all || correct == letter) queue(area->Text() + ".");
        return;
    }
    silence();
    queue(txtQuestion->Text());
    for (const auto& [letter, area] : choices) {
        queue(QString(letter) + "!");
        queue(area->Text() + ".");
    }
}

void frmMain::cmdStop_Action() {
    silence();
}

// The label is the check box's caption: a click on it toggles the box.
bool frmMain::lblSpeak_MouseDown(int, int) {
    chkSpeak->SetValue(!chkSpeak->Value());
    return false;
}
