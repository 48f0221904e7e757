// The one shape of every printed page, and the walk over the study window's question set that the
// question print-outs share. A page has its header (the title at the top, "Marrowvale Software"
// and the page number at the foot) and a body of lines at x 50, wrapped at 468 points, whose
// baseline moves down by each line's height and by gaps of one line. Before a block of lines
// begins, the keep-together test starts a new page when the block's first line and a reserve of
// lines below it would not fit; and whatever a block holds, no line is drawn over the footer: a
// line that would reach it goes on at the top of a new page, below that page's header.
//
//     printing::PageFrame frame(*page, style, [&] { return title; }, [&](int n) { ... });
//     frame.beginPage();
//     frame.keepTogether(firstLine, printing::QuestionReserve);
//     frame.line(firstLine);
//     frame.gap();
#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <memory>

namespace fw {
class Graphics;
}
class frmMain;
namespace questionset {
struct QuestionTexts;
}

namespace printing {

inline constexpr double BodyLeft = 50;
inline constexpr double BodyTop = 50;
inline constexpr double BodyWrap = 468;
inline constexpr double FooterY = 730;
// The room below the footer's baseline, which moves up on a page too short for it.
inline constexpr double FooterRoom = 20;
// The width every layout is made for: the body and a right margin as wide as the left one. A page
// narrower than this, chosen in the print dialog, is printed on scaled down to fit; A4, Letter and
// larger print as laid out. A page only shorter keeps the scale: the body breaks above a footer
// raised to the page's own bottom, and only the print-outs placed at fixed heights (the grids,
// the flash cards) are scaled down to fit their height.
inline constexpr double LayoutWidth = BodyLeft + BodyWrap + BodyLeft;
inline constexpr double LayoutHeight = 792;
// The lines the keep-together test keeps free below a question's first line.
inline constexpr int QuestionReserve = 13;

// The typeface, colours and sizes a print-out draws in.
struct PageStyle {
    QString typeface;                // every text's typeface; "" leaves the page's own
    QColor titleColor = Qt::black;   // the title and the footer
    QColor textColor = Qt::black;    // the page number and the body
    double bodySize = 10;            // the body's text size; 0 is the page's default size
    double titleY = 20;              // the title's baseline
    double headerLeft = BodyLeft;    // where the title and the footer begin
    bool numberInTitleColor = false; // the page number in the title colour, not the text colour
    bool header = true;              // false: pages carry no title, footer or number
    double fixedHeight = 0;          // the height a layout at fixed places needs; 0 for a flowing body
};

class PageFrame {
public:
    // `title` is asked for the title as each page begins; `pageShown` is told each page's number
    // before its header is drawn. The page is fitted to the layout.
    PageFrame(fw::Graphics& page, PageStyle style, std::function<QString()> title,
              std::function<void(int)> pageShown = {});

    fw::Graphics& graphics() const { return page_; }
    const PageStyle& style() const { return style_; }
    // The number of the page being drawn, 0 before the first.
    int page() const { return number_; }
    // The baseline of the next body line.
    double y() const { return y_; }
    void setY(double y) { y_ = y; }
    void setTitle(std::function<QString()> title) { title_ = std::move(title); }

    // The first page, or a new one after the page being drawn, with its header; the body starts
    // again at the top. The header leaves the text size at 10 and the colour at the text colour.
    void beginPage();
    // The body's typeface and size; the header changes neither the typeface nor leaves the size.
    void useTypeface();
    void useBodySize();
    // Starts a new page when the page's height is less than the height of `first` plus `reserve`
    // lines below the baseline, both in the size in force now: a block that needs exactly the room
    // left stays. True when a new page was begun.
    bool keepTogether(const QString& first, int reserve);
    // Starts a new page when a block `height` points tall, from the baseline y, would reach the
    // footer; a block that ends exactly at the top of the footer's letters stays. True when a new
    // page was begun.
    bool keepRoom(double height);
    // The room a block has from the baseline of the first body line of a page to the footer.
    double roomOnEmptyPage();
    // Draws the text at (50, y) wrapped at `wrapWidth` (0: broken only at its line breaks), and
    // moves y below it. What would reach the footer goes on at the top of a new page in the same
    // style.
    void line(const QString& text, double wrapWidth = BodyWrap);
    // Moves y down by `lines` text heights.
    void gap(int lines = 1);

private:
    void header();
    // Whether a text of that height, drawn at y, ends above the footer.
    bool fits(double height);
    // The footer's baseline: 730, or higher on a page too short for it.
    double footerY() const;
    fw::Graphics& page_;
    PageStyle style_;
    std::function<QString()> title_;
    std::function<void(int)> pageShown_;
    int number_ = 0;
    double y_ = BodyTop;
    double footerTop_ = FooterY;
};

// The longest start of `text`, ended before a blank or line break, whose height wrapped at
// `wrapWidth` passes `fits`; 0 when not even the first word does.
qsizetype fittingWords(fw::Graphics& page, const QString& text, double wrapWidth,
                       const std::function<bool(double height)>& fits);
// The longest start of `text`, cut between any two characters, that passes `fits`; 0 when not
// even the first character does.
qsizetype fittingCharacters(fw::Graphics& page, const QString& text, double wrapWidth,
                            const std::function<bool(double height)>& fits);

// Draws one question's block below the keep-together test; `first` is its first line, the running
// number and the question, and `question` the texts of its row.
using QuestionBlock =
    std::function<void(PageFrame& frame, const QString& first, const questionset::QuestionTexts& question)>;

// How a print-out's walk begins each question's block.
struct QuestionWalk {
    // The block's first line, which the keep-together test measures, from the running number and
    // the question's texts; unset, the running number, ") " and the question.
    std::function<QString(int number, const questionset::QuestionTexts& question)> firstLine;
    // The lines the keep-together test keeps free below the first line, measured in the size in
    // force: the footer's on the first question, the body's after.
    int reserve = QuestionReserve;
    // When set, the keep-together test gives way to the whole block's height, measured at the body
    // size, which must fit above the footer.
    std::function<double(PageFrame& frame, const QString& first, const questionset::QuestionTexts& question)>
        blockHeight;
    // The position of the first question printed; the ones before it are passed over.
    int fromPosition = 1;
};

// Walks the study window's question set on a page begun by the print dialog: each question in set
// order, read from its row, numbered 1, 2, 3, ... as printed (the pages in txtP through the
// frame), kept together as `walk` says and drawn by `block`. The card is not redrawn for each
// question: at the end txtN holds the number printed, the progress bar the last question's number,
// and the set stands on its first question, shown, with the position and the Mark cursor on it.
void walkQuestionSet(frmMain& study, PageFrame& frame, const QuestionWalk& walk, const QuestionBlock& block);
inline void walkQuestionSet(frmMain& study, PageFrame& frame, int reserve, const QuestionBlock& block) {
    QuestionWalk walk;
    walk.reserve = reserve;
    walkQuestionSet(study, frame, walk, block);
}

// Reads each question of the study window's set in turn, in set order, from `fromPosition` on,
// for `visit` to print it. At the end the progress bar holds the last one's question number and
// the set stands on its first question, shown, with the position and the Mark cursor on it.
void readEachQuestion(frmMain& study, const std::function<void(const questionset::QuestionTexts&)>& visit,
                      int fromPosition = 1);

// The print dialog of a print-out that walks the study window's set; nullptr on Cancel. While a
// new question is typed over the study window's set, which the walk would give way to, the
// print-out is refused before the dialog (the study window says why) and gives nullptr too; an
// empty set, which the walk does not touch, prints as it is.
std::unique_ptr<fw::Graphics> openSetPrinter(const frmMain& study);
// As openSetPrinter, opened only when the set has a question to print: an empty set says so and
// prints no blank sheet.
std::unique_ptr<fw::Graphics> openQuestionSetPrinter(const frmMain& study);

// The four choices, "A) " to "D) ", each directly below the one before.
void choiceLines(PageFrame& frame, const questionset::QuestionTexts& question);
// The block of a question print-out: the question line, the four choices, and the answer line
// and the notes line when asked for, each followed by a gap.
void questionBlock(PageFrame& frame, const QString& first, const questionset::QuestionTexts& question,
                   bool answer, bool notes);

} // namespace printing
