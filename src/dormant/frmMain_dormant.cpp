// Handlers of the study window's hidden buttons that nothing shows or pushes: the older
// print-outs, the resumes, the ten-question random test, the question update and the second
// review button; and the finders of tagged questions that the contents window's hidden buttons
// call. Each takes the steps of its live counterpart where there is one.
#include "bank/BankConnection.h"
#include "bank/BankJobs.h"
#include "bank/ChapterKey.h"
#include "platform/Graphics.h"
#include "platform/Seam.h"
#include "platform/StyledTextPrinter.h"
#include "platform/Text.h"
#include "printing/PageFrame.h"
#include "questionset/QuestionTexts.h"
#include "study/frmMain.h"

namespace {

const QString SavedPosition = QStringLiteral("SELECT * FROM Recall WHERE ID = ?");
// The height of the chapter text printed on each page.
constexpr double PrintBlock = 540;
const QString TaggedQuestions = QStringLiteral("SELECT * FROM Questions WHERE Memo LIKE ?");

// The print-outs work on one chapter at a time: the whole bank is refused in any letter case.
bool printsOneChapter(const frmMain& study) {
    if (!bank::isWholeBank(study.txtK->Text())) return true;
    fw::seam().MsgBox("Marrowvale Recommends That You Print One Chapter At A Time");
    return false;
}

// The page numbers go through txtP, from which they are drawn.
printing::PageFrame studyPageFrame(frmMain& study, fw::Graphics& page, const printing::PageStyle& style) {
    return printing::PageFrame(
        page, style, [&study] { return study.txtChapter->Text(); },
        [&study](int number) { study.txtP->SetText(fw::Format(number, "0")); });
}

} // namespace

// The chapter print-outs print the whole chapter of the key, whatever subset was on screen; the
// chapter stays on screen, also when the print dialog is cancelled.
void frmMain::cmdPrint2_Action() {
    if (newQuestionOnCard()) return;
    if (!printsOneChapter(*this) || !selectChapterOrBank(txtK->Text(), false)) return;
    UpdateDisplay();
    const std::unique_ptr<fw::Graphics> page = printing::openQuestionSetPrinter(*this);
    if (!page) return;
    printing::PageFrame frame = studyPageFrame(*this, *page, {.typeface = {}, .header = false});
    printing::walkQuestionSet(
        *this, frame, 5,
        [](printing::PageFrame& f, const QString& first, const questionset::QuestionTexts& question) {
            printing::questionBlock(f, first, question, false, false);
        });
}

// From the question on screen to the end of the set, under the chapter of each page's first
// question. The caption keeps its original spelling.
void frmMain::PushButton2_Action() {
    if (newQuestionOnCard()) return;
    if (!printsOneChapter(*this)) return;
    const std::unique_ptr<fw::Graphics> page = printing::openQuestionSetPrinter(*this);
    if (!page) return;
    printing::PageFrame frame = studyPageFrame(
        *this, *page, {.typeface = {}, .titleColor = QColor(255, 0, 0), .textColor = QColor(51, 51, 51)});
    printing::QuestionWalk walk;
    walk.fromPosition = questionSet.position();
    printing::walkQuestionSet(
        *this, frame, walk,
        [](printing::PageFrame& f, const QString& first, const questionset::QuestionTexts& question) {
            printing::questionBlock(f, first, question, false, true);
        });
}

// The chapter as one running text in txtPrintBox, printed in blocks of 540 points, one a page; a
// page is begun only for text that remains, so none is left empty at the end.
void frmMain::cmdPrint_Action() {
    if (newQuestionOnCard()) return;
    if (!printsOneChapter(*this) || !selectChapterOrBank(txtK->Text(), false)) return;
    UpdateDisplay();
    const std::unique_ptr<fw::Graphics> page = printing::openQuestionSetPrinter(*this);
    if (!page) return;
    txtPrintBox->SetText("");
    int number = 0;
    printing::readEachQuestion(*this, [&](const questionset::QuestionTexts& question) {
        txtPrintBox->AppendText(fw::Format(++number, "0") + ") " + question.question + fw::CR + fw::CR +
                                "A) " + question.choices[0] + fw::CR + "B) " + question.choices[1] + fw::CR +
                                "C) " + question.choices[2] + fw::CR + "D) " + question.choices[3] + fw::CR +
                                fw::CR);
    });
    txtN->SetText(fw::Format(number, "0"));
    txtPrintBox->SetTextSize(10);
    page->FitLayout(printing::LayoutWidth, printing::BodyTop + PrintBlock + printing::FooterRoom);
    page->TextFont = txtPrintBox->TextFont();
    page->TextSize = txtPrintBox->TextSize();
    page->ForeColor = txtPrintBox->TextColor();
    fw::StyledTextPrinter printer(*page, txtPrintBox->Text(), printing::BodyWrap);
    while (!printer.AtEOF()) {
        printer.DrawBlock(printing::BodyLeft, printing::BodyTop, PrintBlock);
        if (!printer.AtEOF()) page->NextPage();
    }
    txtPrintBox->SetText("");
}

// The prompt keeps its original spelling. No changes nothing, nor does a new question typed on
// the card, which refuses it before it asks.
void frmMain::cmdResume_Action() {
    if (newQuestionOverRows()) return;
    if (fw::seam().MsgBox("Are you sure you would like to resume the last samed test? ", 36) != fw::MsgYes)
        return;
    reopenLastSession();
}

// A saved position of the Recall table, chosen by the number in txtID, reopened at its question
// with its figures copied as they stand. No ends the session as File > Exit does, so that the
// session is recorded and its marks cleared; Cancel there under a held bank keeps the window. No
// number, or a number with no row, changes nothing; a new question typed on the card refuses it
// before it asks.
void frmMain::cmdOldLoad_Action() {
    const QString id = txtID->Text();
    if (id.isEmpty() || newQuestionOnCard()) return;
    if (fw::seam().MsgBox("Are you sure you would like to resume Saved Session " + id + "? ", 36) !=
        fw::MsgYes) {
        endSession(false);
        return;
    }
    fw::RecordSet saved;
    const BankRead read = readBank(
        QR5D,
        [&] {
            saved = QR5D.SQLSelect(SavedPosition, {id});
            return !saved.IsNull();
        },
        BankInUseCancelLeaves);
    if (read == BankRead::Failed) reportBankFailure(QR5D, "The saved session could not be read.");
    if (read != BankRead::Done || saved.RecordCount() == 0) return;
    const QString chapter = saved.Field("Chapter").StringValue();
    const QString number = saved.Field(bank::isWholeBank(chapter) ? "Call" : "QNUM").StringValue();
    if (!reopenAtQuestion(chapter, number)) return;
    txtCorrect->SetText(saved.Field("Correct").StringValue());
    txtIncorrect->SetText(saved.Field("Incorrect").StringValue());
    txtScore->SetText(saved.Field("Score").StringValue());
    txtCount1->SetText(saved.Field("Count").StringValue());
    txtChapter2->SetText(chapter);
    txtQNUMLook->SetText(number);
    ProgressBar1->SetValue(questionSet.position());
    CanRecall->SetVisible(false);
    cmdClone->SetEnabled(true);
}

// Ten questions of the chapter (of the whole bank for "All") are on screen while the size box asks
// how many the test should have.
void frmMain::cmdInput_Action() {
    if (askRandomTestCount("1")) drawFromCurrentChapter(10);
}

void frmMain::cmdReview_Action() {
    cmdReview1_Action();
}

// Update's save with its own columns: Remember is written, the teaching text, the session mark,
// the picture and the level are left as stored.
void frmMain::cmdUpdate_Action() {
    if (!displayedQuestionStorable()) return;
    BankRowTexts texts = displayedQuestionTexts();
    texts.emplace_back("Remember", fw::Trim(txtRemember->Text()));
    storeDisplayedQuestion(texts);
}

void frmMain::FindNew() {
    findTagged("%NTQ%");
}

void frmMain::FindChange() {
    findTagged("%CodeRQ%");
}

void frmMain::FindScene() {
    findTagged("%SCQ%");
}

// Tagged questions of every chapter, in the bank's order, in any letter case; the chapter key
// still names the chapter the window was on. A find with no result shows the empty set. A new
// question being typed stays on the card.
void frmMain::findTagged(const QString& pattern) {
    if (newQuestionOnCard()) return;
    if (selectNewSet(TaggedQuestions, {pattern})) UpdateDisplay();
}
