// The answer key, the answer sheets and the correction key: one short row a question, numbered by
// its place in the set, in a grid of four columns of 25 rows a page, in fixed 10-point text; and
// the one-column answer sheet that goes through the question walk.
#include "answering/CorrectLetter.h"
#include "platform/Graphics.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "printing/PageFrame.h"
#include "printing/frmBuild.h"
#include "study/frmMain.h"

#include <memory>

namespace {

constexpr int RowsPerColumn = 25;
constexpr int ColumnsPerPage = 4;

// The text of a row after its number, from the row's answer letter.
using RowText = std::function<QString(const QString& answer)>;

// The sheet's four letters, the correct one, when the answer names one, marked "X".
QString sheetRow(int marked) {
    QStringList letters = {"A", "B", "C", "D"};
    if (marked >= 0) letters[marked] = "X";
    return ")  " + letters.join("   ");
}

// The grid's own frame: the title and footer at `left`, the page number in the title colour, all
// in 10 points but the title, whatever the printer size. Each page's number is kept in the
// centre's txtP. A column full with 25 rows gives way to the next one only when another row
// comes, so a set that fills its last page exactly starts no page after it. The study window's
// display stays as it is while the set is walked; at the end it shows the first question, with
// the position and the Mark cursor on it.
void printKeyGrid(frmBuild& centre, double left, const RowText& rowText) {
    using namespace printing;
    const frmBuild::QuestionSetPrint print = centre.openQuestionSetPrinter(false);
    if (!print.page) return;
    frmMain& study = *print.study;
    fw::Graphics* const page = print.page.get();
    PageStyle style = centre.printStyle();
    style.bodySize = 10;
    style.headerLeft = left;
    style.numberInTitleColor = true;
    style.fixedHeight = FooterY + FooterRoom;
    PageFrame frame(
        *page, style, [&centre] { return centre.txtTestTitle->Text(); },
        [&centre](int number) { centre.txtP->SetText(fw::Format(number, "0")); });
    frame.useTypeface();
    frame.beginPage();
    const int columnWidth = page->Width() / ColumnsPerPage;
    double x = left;
    double y = BodyTop;
    int inColumn = 0;
    int number = 0;
    study.questionSet.forEachRow(
        [&](const questionset::CurrentRow& row) {
            if (inColumn == RowsPerColumn) {
                inColumn = 0;
                y = BodyTop;
                x += columnWidth;
                if (x > page->Width() - 4) {
                    frame.beginPage();
                    x = left;
                }
            }
            frame.useBodySize();
            page->ForeColor = style.textColor;
            page->DrawString(fw::Format(++number, "0") + rowText(row.Field("Answer").StringValue()), x, y, 0);
            y += 2 * page->TextHeight();
            ++inColumn;
            return true;
        },
        1);
    study.UpdateDisplay();
}

} // namespace

// A letter that is none of the four leaves the row's number alone.
void frmBuild::cmdAnswers_Action() {
    printKeyGrid(*this, 40, [](const QString& answer) {
        const QString letter = correctLetter(answer);
        return letter.isEmpty() ? QString(")") : ")  " + letter;
    });
}

void frmBuild::cmdAnswerSheet_Action() {
    printKeyGrid(*this, 30, [](const QString&) { return sheetRow(-1); });
}

// A letter that is none of the four marks no letter.
void frmBuild::cmdCorrection_Action() {
    printKeyGrid(*this, 30, [](const QString& answer) { return sheetRow(correctChoiceIndex(answer)); });
}

// The answer sheet in one column, through the question walk in 10-point text: each row a line and a
// gap, kept together with eight lines below it. Every page carries the title.
void frmBuild::AnswerSheet() {
    printing::PageStyle style = printStyle();
    style.bodySize = 10;
    printing::QuestionWalk walk;
    walk.firstLine = [](int number, const questionset::QuestionTexts&) {
        return fw::Format(number, "0") + ")  A B C D";
    };
    walk.reserve = 8;
    printQuestionSet(style, walk,
                     [](printing::PageFrame& frame, const QString& row, const questionset::QuestionTexts&) {
                         frame.line(row);
                         frame.gap();
                     });
}
