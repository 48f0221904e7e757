// The study window's printed reports, pushed by the contents window: the last test's report and
// the question bank's. Both make the chapter's Question Memory questions the study window's set,
// print each of them with the choice made and the correct answer, and end on a page of figures.
// They draw in fixed sizes and colours, in the page's own typeface, through the page frame every
// print-out shares.
#include "appearance/SettingsRow.h"
#include "bank/BankConnection.h"
#include "bank/ChapterKey.h"
#include "contents/frmContents.h"
#include "platform/Graphics.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "printing/PageFrame.h"
#include "questionset/QuestionTexts.h"
#include "study/frmMain.h"

#include <algorithm>
#include <memory>

namespace {

const char* const QuestionMemoryOfBank = "SELECT * FROM Questions WHERE UPPER(X) = 'X'";
const char* const QuestionMemoryOfChapter =
    "SELECT * FROM Questions WHERE UPPER(X) = 'X' AND UPPER(Chapter) = UPPER(?)";
const char* const QuestionsOfBank = "SELECT COUNT(*) FROM Questions";
const char* const QuestionsOfChapter = "SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) = UPPER(?)";

// Titles in red, the page number and the questions in dark grey, at the page header's 10 points.
const printing::PageStyle ReportStyle{.typeface = QString(),
                                      .titleColor = QColor(0xFF, 0x00, 0x00),
                                      .textColor = QColor(0x33, 0x33, 0x33),
                                      .bodySize = 10,
                                      .titleY = 20};

void reportBlock(frmMain& study, printing::PageFrame& frame, const QString& first,
                 const questionset::QuestionTexts& question) {
    study.txtSnoop2->SetText(question.correctChoice());
    frame.line(first);
    frame.gap();
    printing::choiceLines(frame, question);
    frame.gap();
    frame.line("You Selected--> " + question.snoop);
    frame.gap();
    frame.line("The Correct Answer--> " + question.answer + "  -  " + study.txtSnoop2->Text());
    frame.gap();
    frame.line("Notes: " + question.notes);
    frame.gap(2);
}

// The question pages (when `questions`), each titled as `questionTitle` says when it begins, then
// the last page: `lastTitle`, and `lastText` in 12-point black at (50, 150), wrapped at `wrapWidth`.
void printReport(frmMain& study, fw::Graphics& page, bool questions, std::function<QString()> questionTitle,
                 const QString& lastTitle, const QString& lastText, double wrapWidth) {
    printing::PageFrame frame(page, ReportStyle, std::move(questionTitle),
                              [&study](int number) { study.txtP->SetText(fw::Format(number, "0")); });
    if (questions)
        printing::walkQuestionSet(
            study, frame, printing::QuestionReserve,
            [&study](printing::PageFrame& f, const QString& first,
                     const questionset::QuestionTexts& question) { reportBlock(study, f, first, question); });
    frame.setTitle([lastTitle] { return lastTitle; });
    frame.beginPage();
    page.TextSize = 12;
    page.ForeColor = QColor(0, 0, 0);
    frame.setY(150);
    frame.line(lastText, wrapWidth);
}

QString reportTitle(const frmContents& contents) {
    return "Report For User: " + contents.txtUser->Text();
}

} // namespace

// The chapter key is bound as a value, so a name with a quote in it is a chapter like any other.
bool frmMain::showQuestionMemory() {
    const bool wholeBank = bank::isWholeBank(txtK->Text());
    if (!selectNewSet(wholeBank ? QuestionMemoryOfBank : QuestionMemoryOfChapter,
                      wholeBank ? QVariantList{} : QVariantList{txtK->Text()},
                      "The questions to report could not be read."))
        return false;
    UpdateDisplay();
    return true;
}

// The score panel shows the last session's figures and the set is the chapter's Question Memory
// before the print dialog opens, also when it is cancelled. The summary gives the figures the
// contents window shows of the last session. A new question typed on the card refuses it before
// anything is shown, as does a contents window made afresh here whose opening is cancelled while
// another program holds the bank.
void frmMain::cmdReport_Action() {
    if (newQuestionOnCard()) return;
    frmContents* opened = fw::Opened<frmContents>();
    if (!opened) return;
    frmContents& contents = *opened;
    fw::RecordSet settings, chapter;
    const QString chapterName = contents.txtChapterLook->Text();
    const bool wholeBank = bank::isWholeBank(chapterName);
    BankRead read = readSettings(QR5D, settings);
    if (read == BankRead::Done) {
        read = readBank(
            QR5D,
            [&] {
                chapter = wholeBank ? QR5D.SQLSelect(QuestionsOfBank)
                                    : QR5D.SQLSelect(QuestionsOfChapter, {chapterName});
                return !chapter.IsNull();
            },
            BankInUseCancelLeaves);
    }
    if (read == BankRead::Failed) reportBankFailure(QR5D, "The last session could not be read.");
    if (read != BankRead::Done) return;
    rs2 = settings;
    showLastSession();
    if (!showQuestionMemory()) return;

    const std::unique_ptr<fw::Graphics> page = fw::seam().OpenPrinter();
    if (!page) return;
    // The counts are the stored texts, which another tool may have filled with any number: each
    // is taken as a whole number within the integer range, and their sum is counted wider.
    const qint64 answered = qint64(fw::CInt(fw::Val(contents.txtIncorrect->Text()))) +
                            fw::CInt(fw::Val(contents.txtCorrect->Text()));
    const qint64 total = chapter.IdxField(1).StringValue().toLongLong();
    // A chapter that has lost questions since the session has none left unanswered.
    const qint64 notAnswered = std::max<qint64>(0, total - answered);
    const QStringList lines = {
        "Chapter Name: " + chapterName,
        "",
        "Date Of Access:  " + contents.txtDate->Text(),
        "Time Of Access: " + contents.txtTime2->Text(),
        "Time Duration:  " + contents.txtTime->Text(),
        "",
        "Number Of Questions Answered Correctly: " + contents.txtCorrect->Text(),
        "Number Of Questions Answered Incorrectly:  " + contents.txtIncorrect->Text(),
        "",
        "Total Number Of Questions Answered:  " + fw::Format(answered, "0"),
        "Total Number Of Questions Not Answered:  " + fw::Format(notAnswered, "0"),
        "",
        "Score:  " + contents.txtScore->Text(),
        "Last Question Answered:  " + contents.txtCount->Text(),
        "",
        chapterName + " Has A Total Of " + fw::Format(total, "0") + " Questions.",
        "Total Number Of Incorrectly Answered Questions Since Last Reset: " + contents.txtN->Text(),
        "",
        "Total Number Of Questions In Application:" + txtSqlCall->Text(),
    };
    QString summary;
    for (const QString& line : lines)
        summary += line + fw::CR;
    printReport(
        *this, *page, contents.chkQuestions->Value(), [this] { return txtChapter->Text(); },
        reportTitle(contents), summary, 0);
}

// Every question page is titled with the chapter key. The statistics are wrapped within the page's
// margins.
void frmMain::cmdReport2_Action() {
    const frmContents* contents = fw::Opened<frmContents>();
    if (!contents) return;
    if (!showQuestionMemory()) return;
    const std::unique_ptr<fw::Graphics> page = fw::seam().OpenPrinter();
    if (!page) return;
    printReport(
        *this, *page, true, [this] { return txtK->Text(); }, reportTitle(*contents),
        contents->staCount->Text(), 512);
}
