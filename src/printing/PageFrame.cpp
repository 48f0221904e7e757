// The page frame's header, line advance and page breaks, and the question walk.
#include "printing/PageFrame.h"

#include "platform/Graphics.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "platform/TextBreaks.h"
#include "questionset/QuestionTexts.h"
#include "study/frmMain.h"

#include <algorithm>
#include <vector>

namespace printing {

using fw::isBlank;
using fw::isLineBreak;

PageFrame::PageFrame(fw::Graphics& page, PageStyle style, std::function<QString()> title,
                     std::function<void(int)> pageShown)
    : page_(page), style_(std::move(style)), title_(std::move(title)), pageShown_(std::move(pageShown)) {
    page_.FitLayout(LayoutWidth, style_.fixedHeight);
    footerTop_ = footerY();
}

double PageFrame::footerY() const {
    return std::min(FooterY, page_.Height() - FooterRoom);
}

void PageFrame::beginPage() {
    if (number_ > 0) page_.NextPage();
    ++number_;
    y_ = BodyTop;
    header();
}

// The footer keeps the title's colour; the page number takes the text colour, which the body
// goes on in, unless the style puts it in the title colour.
void PageFrame::header() {
    if (pageShown_) pageShown_(number_);
    if (!style_.header) return;
    page_.TextSize = 15;
    page_.ForeColor = style_.titleColor;
    page_.DrawString(title_ ? title_() : QString(), style_.headerLeft, style_.titleY, 0);
    page_.TextSize = 10;
    page_.DrawString("Marrowvale Software", style_.headerLeft, footerY(), 0);
    footerTop_ = footerY() - page_.TextAscent();
    if (!style_.numberInTitleColor) page_.ForeColor = style_.textColor;
    page_.DrawString(fw::Format(number_, "0"), 300, footerY(), 0);
    page_.ForeColor = style_.textColor;
}

void PageFrame::useTypeface() {
    if (!style_.typeface.isEmpty()) page_.TextFont = style_.typeface;
}

void PageFrame::useBodySize() {
    page_.TextSize = style_.bodySize;
}

bool PageFrame::keepTogether(const QString& first, int reserve) {
    if (page_.Height() >= page_.StringHeight(first, BodyWrap) + reserve * page_.TextHeight() + y_)
        return false;
    beginPage();
    return true;
}

bool PageFrame::keepRoom(double height) {
    if (fits(height)) return false;
    beginPage();
    return true;
}

double PageFrame::roomOnEmptyPage() {
    return footerTop_ - BodyTop + page_.TextAscent();
}

void PageFrame::line(const QString& text, double wrapWidth) {
    QString rest = text;
    for (;;) {
        const double height = page_.StringHeight(rest, wrapWidth);
        if (fits(height)) {
            page_.DrawString(rest, BodyLeft, y_, wrapWidth);
            y_ += height;
            return;
        }
        const auto fitsHere = [this](double h) { return fits(h); };
        qsizetype part = fittingWords(page_, rest, wrapWidth, fitsHere);
        if (part == 0 && y_ <= BodyTop) {
            // Not even the first word fits on a page of its own: it is cut where the page ends,
            // and a line too tall for any page is drawn as it is.
            const qsizetype low = fittingCharacters(page_, rest, wrapWidth, fitsHere);
            if (low == 0) {
                page_.DrawString(rest, BodyLeft, y_, wrapWidth);
                y_ += height;
                return;
            }
            part = low;
        }
        if (part > 0) page_.DrawString(rest.left(part), BodyLeft, y_, wrapWidth);
        rest = fw::textAfterBreak(rest, part);
        // The new page's header changes the size and colour; the text goes on as it began.
        const double size = page_.TextSize;
        const QColor color = page_.ForeColor;
        beginPage();
        page_.TextSize = size;
        page_.ForeColor = color;
    }
}

void PageFrame::gap(int lines) {
    y_ += lines * page_.TextHeight();
}

// A text's lines stand one text height apart from the baseline y; the last one's descent must stay
// above the top of the footer's letters.
bool PageFrame::fits(double height) {
    return y_ + height - page_.TextAscent() <= footerTop_;
}

// A longer start never takes fewer lines, so the longest one that fits is found by halving.
qsizetype fittingWords(fw::Graphics& page, const QString& text, double wrapWidth,
                       const std::function<bool(double)>& fits) {
    std::vector<qsizetype> breaks;
    for (qsizetype i = 1; i < text.size(); ++i)
        if ((isBlank(text[i]) || isLineBreak(text[i])) && !isBlank(text[i - 1]) && !isLineBreak(text[i - 1]))
            breaks.push_back(i);
    qsizetype low = -1, high = qsizetype(breaks.size()) - 1;
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(page.StringHeight(text.left(breaks[mid]), wrapWidth)))
            low = mid;
        else
            high = mid - 1;
    }
    return low < 0 ? 0 : breaks[low];
}

qsizetype fittingCharacters(fw::Graphics& page, const QString& text, double wrapWidth,
                            const std::function<bool(double)>& fits) {
    qsizetype low = 0, high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(page.StringHeight(text.left(mid), wrapWidth)))
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

void walkQuestionSet(frmMain& study, PageFrame& frame, const QuestionWalk& walk, const QuestionBlock& block) {
    int number = 0;
    const auto printQuestion = [&](const questionset::QuestionTexts& question) {
        ++number;
        frame.useTypeface();
        if (frame.page() == 0) frame.beginPage();
        const QString first = walk.firstLine ? walk.firstLine(number, question)
                                             : fw::Format(number, "0") + ") " + question.question;
        if (walk.blockHeight) {
            frame.useBodySize();
            frame.keepRoom(walk.blockHeight(frame, first, question));
        } else {
            // Measured in the size in force: the footer's on the first question, the body's after.
            frame.keepTogether(first, walk.reserve);
        }
        frame.useBodySize();
        block(frame, first, question);
    };
    readEachQuestion(study, printQuestion, walk.fromPosition);
    if (number > 0) study.txtN->SetText(fw::Format(number, "0"));
}

// Only the last question's number is shown on the progress bar: setting it for each would repaint
// the window a thousand times for one value.
void readEachQuestion(frmMain& study, const std::function<void(const questionset::QuestionTexts&)>& visit,
                      int fromPosition) {
    int position = 0;
    QString lastNumber;
    study.questionSet.forEachRow(
        [&](const questionset::CurrentRow& row) {
            if (++position < fromPosition) return true;
            const questionset::QuestionTexts question = questionset::QuestionTexts::ofRow(row);
            visit(question);
            lastNumber = question.qnum;
            return true;
        },
        1);
    if (position >= fromPosition) study.ProgressBar1->SetValue(fw::CInt(fw::Val(lastNumber)));
    study.UpdateDisplay();
}

std::unique_ptr<fw::Graphics> openSetPrinter(const frmMain& study) {
    if (study.newQuestionOverRows()) return nullptr;
    return fw::seam().OpenPrinter();
}

std::unique_ptr<fw::Graphics> openQuestionSetPrinter(const frmMain& study) {
    if (study.questionSet.count() == 0) {
        fw::seam().MsgBox("There are no questions to print.");
        return nullptr;
    }
    return openSetPrinter(study);
}

void choiceLines(PageFrame& frame, const questionset::QuestionTexts& question) {
    for (int i = 0; i < 4; ++i)
        frame.line(QString(QChar(u'A' + i)) + ") " + question.choices[i]);
}

void questionBlock(PageFrame& frame, const QString& first, const questionset::QuestionTexts& question,
                   bool answer, bool notes) {
    frame.line(first);
    frame.gap();
    choiceLines(frame, question);
    frame.gap();
    if (answer) {
        frame.line("Answer -->  " + question.answer);
        frame.gap();
    }
    if (notes) {
        frame.line("Notes) " + question.notes);
        frame.gap();
    }
}

} // namespace printing
