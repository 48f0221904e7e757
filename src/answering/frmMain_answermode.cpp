// How the study window stands in each answer mode: the Options menu's mode items, the Answer and
// Cheat buttons, the score panel, and which of the four choices show.
#include "platform/Menu.h"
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
    const QString letter = txtAnswer->Text();
    const bool allTheAbove = txtD->Text() == "All the above." || txtD->Text() == "All of the above";
    const std::pair<const char*, fw::TextArea*> choices[] = {
        {"A", txtA}, {"B", txtB}, {"C", txtC}, {"D", txtD}};
    for (const auto& [choice, area] : choices) {
        if (!fw::textEquals(letter, choice)) continue;
        for (const auto& [other, otherArea] : choices)
            otherArea->SetVisible(otherArea == area || (area == txtD && allTheAbove));
        return;
    }
}
