// The answer mode the status bar shows, as a value: what a pick and the Answer button do follows
// from it.
#pragma once

#include <QString>

enum class AnswerMode {
    UseAnswerButton,
    BypassAnswerButton,
    TurboAnswer,
    DontTell,
    ShowOnlyCorrect,
    // A stored text that names no mode: nothing is revealed and nothing moves on, but a pick is
    // answered at once, as outside "Use Answer Button".
    Unknown,
};

// The mode a text names, without regard to case, as the settings row stores it.
AnswerMode answerModeOf(const QString& text);
