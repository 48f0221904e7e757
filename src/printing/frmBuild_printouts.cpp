// The printing centre's print-outs of the study window's question set: the test in its four forms
// and each question with its correct answer, each a block of lines in the page frame; and the
// print-outs that are not built yet.
#include "app/NotAvailable.h"
#include "appearance/SettingsRow.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "printing/PageFrame.h"
#include "printing/frmBuild.h"
#include "study/frmMain.h"

#include <memory>

namespace {

// The four choices, each directly below the one before.
void choices(printing::PageFrame& frame, const frmMain& study) {
    frame.line("A) " + study.txtA->Text());
    frame.line("B) " + study.txtB->Text());
    frame.line("C) " + study.txtC->Text());
    frame.line("D) " + study.txtD->Text());
}

// The test's block: the question, the choices, and the answer line and the notes line as the form
// asks for them, each followed by a gap.
void testBlock(printing::PageFrame& frame, const QString& first, const frmMain& study, bool answer,
               bool notes) {
    frame.line(first);
    frame.gap();
    choices(frame, study);
    frame.gap();
    if (answer) {
        frame.line("Answer -->  " + study.txtAnswer->Text());
        frame.gap();
    }
    if (notes) {
        frame.line("Notes) " + study.txtNotes->Text());
        frame.gap();
    }
}

void printTest(frmBuild& centre, double titleY, bool answer, bool notes) {
    const frmMain& study = fw::Instance<frmMain>();
    centre.printQuestionSet(titleY, [&](printing::PageFrame& frame, const QString& first) {
        testBlock(frame, first, study, answer, notes);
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

// The print dialog opens only when there is something to print. Whatever the print-out, the study
// window ends on its first question with the position and the Mark cursor on it; a cancelled
// dialog leaves it as it was.
void frmBuild::printQuestionSet(double titleY,
                                const std::function<void(printing::PageFrame&, const QString&)>& block) {
    frmMain& study = fw::Instance<frmMain>();
    if (study.questionSet.count() == 0) {
        fw::seam().MsgBox("There are no questions to print.");
        return;
    }
    const std::unique_ptr<fw::Graphics> page = fw::seam().OpenPrinter();
    if (!page) return;
    printing::PageFrame frame(
        *page, printStyle(titleY), [this] { return txtTestTitle->Text(); },
        [&study](int number) { study.txtP->SetText(fw::Format(number, "0")); });
    printing::walkQuestionSet(study, frame, printing::QuestionReserve, block);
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
    const frmMain& study = fw::Instance<frmMain>();
    printQuestionSet(20, [&study](printing::PageFrame& f, const QString& q) {
        f.line(q);
        f.gap();
        const QString answer = study.txtAnswer->Text();
        const std::pair<const char*, fw::MagicSpellerTA*> single[] = {
            {"A", study.txtA}, {"B", study.txtB}, {"C", study.txtC}};
        for (const auto& [letter, choice] : single)
            if (fw::textEquals(answer, letter)) {
                f.line(QString(letter) + ") " + choice->Text());
                f.gap(2);
            }
        if (fw::textEquals(answer, "D")) {
            if (fw::textEquals(study.txtD->Text(), "All the above.")) {
                choices(f, study);
                f.gap(2);
            } else {
                f.line("D) " + study.txtD->Text());
                f.gap();
            }
        }
        f.line("Notes) " + study.txtNotes->Text());
        f.gap();
    });
}

// Not built yet: prints the answer key, each question's number and correct letter, four columns
// of 25 a page.
void frmBuild::cmdAnswers_Action() {
    notAvailableYet();
}

// Not built yet: prints blank answer sheets, each question's number with A B C D to mark.
void frmBuild::cmdAnswerSheet_Action() {
    notAvailableYet();
}

// Not built yet: prints the answer sheet with each correct letter marked X.
void frmBuild::cmdCorrection_Action() {
    notAvailableYet();
}

// Not built yet: prints each question with its choices and its picture.
void frmBuild::cmdPrintPictures_Action() {
    notAvailableYet();
}

// Not built yet: prints the questions on the first side of the flash cards, four a page.
void frmBuild::cmdFlash1_Action() {
    notAvailableYet();
}

// Not built yet: prints the correct answers on the second side of the flash cards.
void frmBuild::cmdFlash2_Action() {
    notAvailableYet();
}

// Not built yet: speaks how to print the two sides of the flash cards, or stops speaking.
void frmBuild::cmdRead_Action() {
    notAvailableYet();
}
