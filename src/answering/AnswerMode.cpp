// The answer modes by the texts the settings row stores and the status bar shows.
#include "answering/AnswerMode.h"

#include "platform/Text.h"

#include <utility>

AnswerMode answerModeOf(const QString& text) {
    const std::pair<const char*, AnswerMode> modes[] = {
        {"Use Answer Button", AnswerMode::UseAnswerButton},
        {"Bypass Answer Button", AnswerMode::BypassAnswerButton},
        {"Turbo-Answer", AnswerMode::TurboAnswer},
        {"Don't Tell Me How I'm Doing", AnswerMode::DontTell},
        {"Show Only Correct Answer", AnswerMode::ShowOnlyCorrect},
    };
    for (const auto& [name, mode] : modes)
        if (fw::textEquals(text, name)) return mode;
    return AnswerMode::Unknown;
}
