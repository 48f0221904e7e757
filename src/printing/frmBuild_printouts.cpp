// The printing centre's print-outs of the study window's question set: the test in its four forms,
// each question with its correct answer and the questions with their pictures, each a block in the
// page frame; and the print-outs that are not built yet.
#include "answering/CorrectLetter.h"
#include "appearance/SettingsRow.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "printing/PageFrame.h"
#include "printing/frmBuild.h"
#include "questionset/QuestionFiles.h"
#include "questionset/QuestionTexts.h"
#include "study/frmMain.h"

#include <QImage>

#include <memory>

namespace {

void printTest(frmBuild& centre, double titleY, bool answer, bool notes) {
    centre.printQuestionSet(titleY, [&](printing::PageFrame& frame, const QString& first,
                                        const questionset::QuestionTexts& question) {
        printing::questionBlock(frame, first, question, answer, notes);
    });
}

} // namespace

printing::PageStyle frmBuild::printStyle(double titleY) const {
    return {.typeface = txtFont->Text(),
            .titleColor = recTitleColor->FillColor(),
            .textColor = recTextColor->FillColor(),
            .bodySize = textSizeFromText(txtPrintFont->Text()),
            .titleY = titleY};
}

// The print dialog opens only when there is something to print. A study window whose opening
// was cancelled while another program held the bank is handed nothing: no dialog, no message.
frmBuild::QuestionSetPrint frmBuild::openQuestionSetPrinter(bool emptyTold) {
    QuestionSetPrint print;
    print.study = fw::Opened<frmMain>();
    if (print.study)
        print.page = emptyTold ? printing::openQuestionSetPrinter(*print.study)
                               : printing::openSetPrinter(*print.study);
    return print;
}

void frmBuild::printQuestionSet(double titleY, const printing::QuestionBlock& block) {
    printQuestionSet(printStyle(titleY), printing::QuestionWalk{}, block);
}

// Whatever the print-out, the study window ends on its first question with the position and the
// Mark cursor on it; a cancelled dialog leaves it as it was.
void frmBuild::printQuestionSet(const printing::PageStyle& style, const printing::QuestionWalk& walk,
                                const printing::QuestionBlock& block) {
    const QuestionSetPrint print = openQuestionSetPrinter();
    if (!print.page) return;
    frmMain& study = *print.study;
    printing::PageFrame frame(
        *print.page, style, [this] { return txtTestTitle->Text(); },
        [&study](int number) { study.txtP->SetText(fw::Format(number, "0")); });
    printing::walkQuestionSet(study, frame, walk, block);
}

void frmBuild::optNoAnswers_Action() {
    cmdBuild->SetEnabled(true);
}

void frmBuild::optAnswers_Action() {
    cmdBuild->SetEnabled(true);
}

void frmBuild::optNotes_Action() {
    cmdBuild->SetEnabled(true);
}

void frmBuild::optNotesAnswers_Action() {
    cmdBuild->SetEnabled(true);
}

void frmBuild::cmdBuild_Action() {
    if (optNotes->Value())
        PrintNotesNoAnswers();
    else if (optNotesAnswers->Value())
        PrintAnswersAndNotes();
    else if (optAnswers->Value())
        PrintAnswers();
    else if (optNoAnswers->Value())
        PrintQuestions();
}

// The test without answers carries its title lower than the other forms.
void frmBuild::PrintQuestions() {
    printTest(*this, 40, false, false);
}

void frmBuild::PrintAnswers() {
    printTest(*this, 20, true, false);
}

void frmBuild::PrintNotesNoAnswers() {
    printTest(*this, 20, false, true);
}

void frmBuild::PrintAnswersAndNotes() {
    printTest(*this, 20, true, true);
}

// Each question with only its correct choice, two gaps below it; a D that reads "All the above."
// stands for the four choices, printed together. Any other D, even "All of the above.", is a choice
// of its own, with one gap. An answer letter that is none of the four prints no choice. The review
// window's Print prints this print-out too.
void frmBuild::PushButton1_Action() {
    printQuestionSet(
        20, [](printing::PageFrame& f, const QString& q, const questionset::QuestionTexts& question) {
            f.line(q);
            f.gap();
            const int correct = correctChoiceIndex(question.answer);
            if (correct >= 0 && correct < 3) {
                f.line(QString(QChar(u'A' + correct)) + ") " + question.choices[correct]);
                f.gap(2);
            } else if (correct == 3) {
                if (fw::textEquals(question.choices[3], "All the above.")) {
                    printing::choiceLines(f, question);
                    f.gap(2);
                } else {
                    f.line("D) " + question.choices[3]);
                    f.gap();
                }
            }
            f.line("Notes) " + question.notes);
            f.gap();
        });
}

// The test without answers, each picture below the choices of its question, followed by three
// lines of space. A block is kept whole: it is measured with its picture before it is drawn, and
// goes to the next page when it would reach the footer. A name that finds no readable picture in
// "Pictures" prints the question as if it had none. A picture is printed at its own size when it
// fits; one wider than the space between the margins, or taller than an empty page leaves below
// its question's lines, is drawn smaller with its shape kept, so that every block fits on a page.
void frmBuild::cmdPrintPictures_Action() {
    QImage picture; // the row's picture, read by the block test
    QSizeF shown;   // the size it is printed at
    printing::QuestionWalk walk;
    walk.blockHeight = [&](printing::PageFrame& frame, const QString& first,
                           const questionset::QuestionTexts& question) {
        fw::Graphics& page = frame.graphics();
        double lines = page.StringHeight(first, printing::BodyWrap) + 2 * page.TextHeight();
        for (int i = 0; i < 4; ++i)
            lines +=
                page.StringHeight(QString(QChar(u'A' + i)) + ") " + question.choices[i], printing::BodyWrap);
        const QString file =
            questionset::questionFile(questionset::QuestionFileKind::Picture, question.picture);
        picture = file.isEmpty() ? QImage() : fw::OpenPicture(file);
        if (picture.isNull()) return lines;
        const QSizeF room(page.Width() - 2 * printing::BodyLeft,
                          frame.roomOnEmptyPage() - lines - 3 * page.TextHeight());
        shown = picture.size();
        if (shown.width() > room.width() || shown.height() > room.height())
            shown = shown.scaled(room, Qt::KeepAspectRatio);
        if (shown.isEmpty()) {
            picture = QImage(); // no room at all below lines that fill the page
            return lines;
        }
        return lines + shown.height() + 3 * page.TextHeight();
    };
    printQuestionSet(
        printStyle(), walk,
        [&](printing::PageFrame& frame, const QString& first, const questionset::QuestionTexts& question) {
            frame.line(first);
            frame.gap();
            printing::choiceLines(frame, question);
            frame.gap();
            if (picture.isNull()) return;
            fw::Graphics& page = frame.graphics();
            if (shown == QSizeF(picture.size()))
                page.DrawPicture(picture, printing::BodyLeft, frame.y());
            else
                page.DrawPicture(picture, printing::BodyLeft, frame.y(), shown.width(), shown.height(), 0, 0,
                                 picture.width(), picture.height());
            frame.setY(frame.y() + shown.height() + 3 * page.TextHeight());
        });
}
