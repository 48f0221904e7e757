// How the study window stands in each answer mode: the Options menu's mode items, the Answer and
// Cheat buttons, the score panel, which of the four choices show, and the spoken feedback.
#include "answering/CorrectLetter.h"
#include "appearance/SettingsRow.h"
#include "bank/BankJobs.h"
#include "platform/Menu.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "study/frmMain.h"

namespace {

// One answer mode: the mode item it hides (the others show) and its buttons and score panel.
struct AnswerMode {
    const char* text;
    const char* hiddenItem; // nullptr: the four items are left as they are
    bool answerButton, cheat, scorePanel;
};

// "Show Only Correct Answer" hides only Cheat; a text that is no mode changes nothing.
constexpr AnswerMode answerModes[] = {
    {"Use Answer Button", "mnuUserAnswerButton", true, false, true},
    {"Bypass Answer Button", "mnuBipassAnswerButton", false, false, true},
    {"Turbo-Answer", "OptionsTurboAnswer", false, false, true},
    {"Don't Tell Me How I'm Doing", "OptionsDontTell", false, true, false},
};

} // namespace

void frmMain::setUpAnswerMode() {
    const QString mode = txtOption->Text();
    if (fw::textEquals(mode, "Show Only Correct Answer")) {
        cmdCheat->SetVisible(false);
        return;
    }
    for (const AnswerMode& m : answerModes) {
        if (!fw::textEquals(mode, m.text)) continue;
        for (const char* item :
             {"mnuUserAnswerButton", "mnuBipassAnswerButton", "OptionsTurboAnswer", "OptionsDontTell"})
            Item(item)->SetVisible(QLatin1String(item) != QLatin1String(m.hiddenItem));
        cmdAnswer2->SetVisible(m.answerButton);
        cmdCheat->SetVisible(m.cheat);
        if (!m.scorePanel) grp1->SetVisible(false);
        return;
    }
}

// Stored first, then applied as stored. A refused change (the settings row not read, Cancel while
// another program holds the bank, a failed write) is told and leaves the window in the mode it
// was in, as held here: a bank that cannot be written cannot be read back either. Unlike opening,
// a command sets every control the mode touches.
void frmMain::chooseAnswerMode(const QString& mode) {
    const QString stored = fw::Trim(mode);
    if (storeSettings(QR5D, rs2, "The answer mode", [&stored](fw::RecordSet& row) {
            row.Field("state").SetStringValue(stored);
        }) != BankRead::Done)
        return;
    txtOption->SetText(stored);
    for (const char* item :
         {"mnuUserAnswerButton", "mnuBipassAnswerButton", "OptionsTurboAnswer", "OptionsDontTell"})
        Item(item)->SetVisible(true);
    const AnswerMode* own = nullptr;
    for (const AnswerMode& m : answerModes)
        if (fw::textEquals(stored, m.text)) own = &m;
    if (own) Item(own->hiddenItem)->SetVisible(false);
    cmdAnswer2->SetVisible(own && own->answerButton);
    grp1->SetVisible(!own || own->scorePanel);
    cmdCheat->SetVisible(own && own->cheat);
    showChoices();
}

void frmMain::showChoices() {
    if (fw::textEquals(txtOption->Text(), "Show Only Correct Answer")) {
        CallAnswerShow();
        return;
    }
    for (fw::TextArea* choice : {txtA, txtB, txtC, txtD})
        choice->SetVisible(true);
}

// A letter other than A to D changes nothing.
void frmMain::CallAnswerShow() {
    const QString letter = correctLetter(txtAnswer->Text());
    const bool allTheAbove =
        fw::textEquals(txtD->Text(), "All the above.") || fw::textEquals(txtD->Text(), "All of the above");
    const std::pair<const char*, fw::TextArea*> choices[] = {
        {"A", txtA}, {"B", txtB}, {"C", txtC}, {"D", txtD}};
    for (const auto& [choice, area] : choices) {
        if (letter != choice) continue;
        for (const auto& [other, otherArea] : choices)
            otherArea->SetVisible(otherArea == area || (area == txtD && allTheAbove));
        return;
    }
}

// Only the correct letter's choice is named, and only after a wrong answer.
QStringList frmMain::feedback() const {
    if (fw::textEquals(txtSA->Text(), "Correct")) return {"Correct!"};
    if (!fw::textEquals(txtSA->Text(), "Incorrect")) return {};
    const std::pair<const char*, fw::TextArea*> choices[] = {
        {"A", txtA}, {"B", txtB}, {"C", txtC}, {"D", txtD}};
    for (const auto& [letter, area] : choices) {
        if (correctLetter(txtAnswer->Text()) != letter) continue;
        // C's announcement has always been spoken without the trailing blank the others have.
        const QString announcement =
            QString("The Correct Answer was %1!%2").arg(letter, area == txtC ? "" : " ");
        return {"Incorrect!", announcement, area->Text()};
    }
    return {"Incorrect!"};
}

void frmMain::CallSpeak() {
    for (const QString& text : feedback())
        fw::seam().Speak(text, false);
}
