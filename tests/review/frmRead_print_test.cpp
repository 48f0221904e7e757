// The review print-out: each question of the study window's set from its first, numbered, with
// its correct choice (all four for a D of "All the above.") and its notes, in the printing
// centre's settings and page frame; in the all-answers state the centre's answers and notes
// first, in a print dialog of its own. Cancel, the empty set, a block longer than the page, and
// where the study window ends.
#include "review/ReviewTest.h"

#include <algorithm>

namespace {

using frmReadPrint = ReviewTest;

// The recorded metrics at printer size 10: every line 12 points high. Started on the second
// question, the print-out begins at the first and leaves the study window there.
TEST_F(frmReadPrint, PrintsEachQuestionWithItsCorrectAnswerFromTheFirst) {
    fx().addChapter("Pumps");
    fx().addQuestion({{"Chapter", "Pumps"},
                      {"Question", "Which?"},
                      {"A", "Red"},
                      {"B", "Blue"},
                      {"C", "Green"},
                      {"D", "All of the above."},
                      {"Answer", "D"},
                      {"Memo", "N1."}});
    fx().addQuestion({{"Chapter", "Pumps"},
                      {"Question", "Other?"},
                      {"A", "Red"},
                      {"B", "Blue"},
                      {"C", "Green"},
                      {"D", "All the above."},
                      {"Answer", "d"},
                      {"Memo", "N2."}});
    fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Odd?"}, {"Answer", "E"}, {"Memo", ""}});
    frmMain& study = openStudy("Pumps");
    frmBuild& centre = openCentre(study);
    support::typeText(centre.txtTestTitle, " Review");
    frmRead& w = openReview(study);
    goToQuestion(study, 2);
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    support::click(w.cmdPrint);
    ASSERT_EQ(seam->printDialogsShown(), 1);
    const support::GraphicsLog& log = lastRecording();
    EXPECT_EQ(bodyLines(log),
              (QStringList{"1 50 1) Which?", "1 74 D) All of the above.", "1 98 Notes) N1.",
                           "1 122 2) Other?", "1 146 A) Red", "1 158 B) Blue", "1 170 C) Green",
                           "1 182 D) All the above.", "1 218 Notes) N2.", "1 242 3) Odd?", "1 266 Notes) "}));
    EXPECT_EQ(log.pageCount(), 1);
    const support::DrawCall* title = log.findText("Pumps Review");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(QPointF(title->x, title->y), QPointF(50, 20));
    EXPECT_NE(log.findText("Marrowvale Software"), nullptr);
    EXPECT_EQ(standing(study), "Which? at 1/1 mark 1");
    EXPECT_EQ(study.txtN->Text(), "3");
    EXPECT_EQ(study.txtP->Text(), "1");
    EXPECT_EQ(w.txtGuide->Text(), "");
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// Outside the all-answers state Print asks once; in it, the centre prints its answers and notes
// first, then the review print-out, and cancelling the first does not prevent the second. The
// state stays, so Print may be pushed again.
TEST_F(frmReadPrint, InTheAllAnswersStateTheCentrePrintsFirst) {
    addQuestions("Pumps", 2);
    frmMain& study = openStudy("Pumps");
    frmRead& w = openReview(study);
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    const QStringList centres = {
        "1) Q1", "A) Q1 A", "B) Q1 B", "C) Q1 C", "D) Q1 D", "Answer -->  A", "Notes) Q1 notes",
        "2) Q2", "A) Q2 A", "B) Q2 B", "C) Q2 C", "D) Q2 D", "Answer -->  A", "Notes) Q2 notes"};
    const QStringList reviews = {"1) Q1", "A) Q1 A", "Notes) Q1 notes",
                                 "2) Q2", "A) Q2 A", "Notes) Q2 notes"};
    const auto printed = [&](size_t from) {
        std::vector<QStringList> jobs;
        for (size_t i = from; i < seam->printJobs().size(); ++i)
            jobs.push_back(bodyTexts(*seam->printJobs()[i].log));
        return jobs;
    };

    support::click(w.cmdPrint);
    EXPECT_EQ(seam->printDialogsShown(), 1);
    EXPECT_EQ(printed(0), std::vector<QStringList>{reviews});

    support::click(w.PushButton1);
    support::click(w.cmdPrint);
    EXPECT_EQ(seam->printDialogsShown(), 3);
    EXPECT_EQ(printed(1), (std::vector<QStringList>{centres, reviews}));
    frmBuild* centre = fw::Existing<frmBuild>();
    ASSERT_NE(centre, nullptr);
    EXPECT_TRUE(centre->Visible());

    seam->cancelNextPrint();
    support::click(w.cmdPrint);
    EXPECT_EQ(seam->printDialogsShown(), 5);
    EXPECT_EQ(printed(3), std::vector<QStringList>{reviews});
    EXPECT_EQ(w.txtGuide->Text(), "Show All");
    EXPECT_EQ(standing(study), "Q1 at 1/1 mark 1");
}

// Cancel prints nothing and leaves the study window on the question it showed.
TEST_F(frmReadPrint, CancelChangesNothing) {
    addQuestions("Pumps", 4);
    frmMain& study = openStudy("Pumps");
    frmRead& w = openReview(study);
    goToQuestion(study, 3);
    const QString before = study.txtN->Text() + "|" + study.txtP->Text();
    seam->cancelNextPrint();
    support::click(w.cmdPrint);
    EXPECT_EQ(seam->printDialogsShown(), 1);
    EXPECT_TRUE(seam->printJobs().empty());
    EXPECT_EQ(standing(study), "Q3 at 3/3 mark 3");
    EXPECT_EQ(study.txtN->Text() + "|" + study.txtP->Text(), before);
}

// No blank sheet: with nothing to print the user is told, and no print dialog opens.
TEST_F(frmReadPrint, AnEmptySetPrintsNoSheet) {
    fx().addChapter("Empty");
    frmMain& study = openStudy("Empty");
    ASSERT_TRUE(study.ChooseMenuItem("OptionsReviewMode"));
    frmRead* w = fw::Existing<frmRead>();
    ASSERT_NE(w, nullptr);
    support::click(w->cmdPrint);
    EXPECT_EQ(seam->printDialogsShown(), 0);
    EXPECT_TRUE(seam->printJobs().empty());
    EXPECT_EQ(seam->messageTexts(), QStringList{"There are no questions to print."});
}

// A question whose notes need more than a page goes on below the next page's header: no word of
// the body reaches the footer, and every line of the notes is printed.
TEST_F(frmReadPrint, ALongQuestionGoesOnBelowTheNextPagesHeader) {
    QStringList notes;
    for (int i = 1; i <= 70; ++i)
        notes << QString("Line%1").arg(i);
    fx().addChapter("Pumps");
    fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Short?"}, {"Memo", "Brief."}});
    fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Long?"}, {"Memo", notes.join('\r')}});
    frmRead& w = openReview(openStudy("Pumps"));
    support::click(w.cmdPrint);
    ASSERT_EQ(seam->printJobs().size(), 1u);
    const QString pdf = seam->printJobs()[0].pdfPath;
    const int pages = support::pdfPageCount(pdf);
    ASSERT_GE(pages, 2);
    int lines = 0;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const std::vector<support::PdfWord> words = support::pdfPageWords(pdf, page);
        double footerTop = 792, titleBottom = 0;
        for (const support::PdfWord& word : words) {
            if (word.text == "Marrowvale" || word.text == "Software")
                footerTop = std::min(footerTop, word.yMin);
            if (word.text == "Pumps") titleBottom = word.yMax;
        }
        ASSERT_LT(footerTop, 792);
        ASSERT_GT(titleBottom, 0);
        for (const support::PdfWord& word : words) {
            if (word.text == "Marrowvale" || word.text == "Software" || word.text == "Pumps" ||
                word.text == QString::number(page))
                continue;
            SCOPED_TRACE(word.text.toStdString());
            EXPECT_LE(word.yMax, footerTop);
            EXPECT_GE(word.yMin, titleBottom);
            if (word.text.startsWith("Line")) ++lines;
        }
    }
    EXPECT_EQ(lines, 70);
}

} // namespace
