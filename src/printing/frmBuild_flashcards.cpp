// Flash cards: the questions on one side of the paper and their correct answers on the other, four
// cards a page in the same four places, so that the stack turned over as Help says puts every
// answer behind its question; and the spoken Help.
#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/Seam.h"
#include "printing/PageFrame.h"
#include "printing/frmBuild.h"
#include "questionset/QuestionTexts.h"
#include "study/frmMain.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int CardsPerPage = 4;
constexpr double CardLeft = 150;
constexpr double CardTop = 75;
constexpr double CardPitch = 175;
constexpr double CardWrap = 288;
constexpr double SmallestCardSize = 6;

// A card owns the 175 points that begin at the top of its first line at the printer size, where
// the card above it ends. A text too tall for them is drawn a point smaller at a time down to 6
// points, and cut at the card's end when even that is too tall.
void drawCard(fw::Graphics& page, QString text, int slot) {
    const double y = CardTop + slot * CardPitch;
    const double end = y - page.TextAscent() + CardPitch;
    const auto fits = [&](double height) { return y - page.TextAscent() + height <= end; };
    // The page's default size, 0, has no number to step down from: it steps down from 12.
    double size = page.TextSize > 0 ? page.TextSize : 12;
    while (!fits(page.StringHeight(text, CardWrap)) && size > SmallestCardSize) {
        size = std::max(SmallestCardSize, size - 1);
        page.TextSize = size;
    }
    if (!fits(page.StringHeight(text, CardWrap))) {
        qsizetype kept = printing::fittingWords(page, text, CardWrap, fits);
        if (kept == 0) kept = printing::fittingCharacters(page, text, CardWrap, fits);
        text.truncate(kept);
    }
    if (!text.isEmpty()) page.DrawString(text, CardLeft, y, CardWrap);
}

// No title, footer or number: a page is ended only when a fifth card comes, so a set that fills
// its last page exactly leaves no empty page after it.
void printCards(frmBuild& centre, const std::function<QString(const questionset::QuestionTexts&)>& cardText) {
    const frmBuild::QuestionSetPrint print = centre.openQuestionSetPrinter();
    if (!print.page) return;
    fw::Graphics* const page = print.page.get();
    printing::PageStyle style = centre.printStyle();
    style.header = false;
    style.fixedHeight = printing::LayoutHeight;
    printing::PageFrame frame(*page, style, {});
    frmMain& study = *print.study;
    int slot = CardsPerPage;
    printing::readEachQuestion(study, [&](const questionset::QuestionTexts& question) {
        if (slot == CardsPerPage) {
            frame.beginPage();
            slot = 0;
        }
        frame.useTypeface();
        page->ForeColor = style.textColor;
        frame.useBodySize();
        drawCard(*page, cardText(question), slot++);
    });
}

} // namespace

void frmBuild::cmdFlash1_Action() {
    printCards(*this, [](const questionset::QuestionTexts& question) { return question.question; });
}

// A card whose answer letter is none of the four is left blank.
void frmBuild::cmdFlash2_Action() {
    printCards(*this, [](const questionset::QuestionTexts& question) { return question.correctChoice(); });
}

// The caption tells what the next push does; it stays "Stop" when the speech ends by itself. The
// sentences keep their original wording.
void frmBuild::cmdRead_Action() {
    static const char* const help[] = {
        "When making flashcards it is important that you know that the software does not automatically "
        "format the paper for you.  Its simply reads your questions and converts them to flashcards in the "
        "same order they are displayed.",
        "So. it is important that you follow these directions. First, print side one of the flash cards. "
        "Remove the paper from the printer and take the first sheet on top and lay it on a table.",
        " Place the next sheet in the stack on top of the sheet on the table.  Repeat this until all the "
        "sheets are on the table.",
        "The paper should now placed back into the print in the correct orientation.",
        "Print side two.  You paper should be in the correct order.",
    };
    if (cmdRead->Caption() == "Help") {
        for (const char* sentence : help)
            fw::seam().Speak(sentence, false);
        cmdRead->SetCaption("Stop");
    } else if (cmdRead->Caption() == "Stop") {
        fw::seam().Speak(" ", true);
        cmdRead->SetCaption("Help");
    }
}
