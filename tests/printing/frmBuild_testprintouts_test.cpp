// The test print-outs and "Print Question And Correct Answer": what each form prints for a
// question and where, the walk over the whole set whatever question is shown and where the study
// window ends, the page header on every page, Cancel, and the empty set.
#include "printing/PrintingTest.h"

#include <QRegularExpression>

namespace {

class frmBuildTests : public PrintingTest {
protected:
    // The centre over a study window on the chapter, with `form` chosen.
    frmBuild& chooseForm(frmMain& study, const char* form) {
        frmBuild& w = openCentre(study);
        support::click(w.Find<fw::RadioButton>(form));
        return w;
    }
};

// The recorded metrics at printer size 10: every line 12 points high.
TEST_F(frmBuildTests, EachFormPrintsItsBlockAndItsTitle) {
    fx().addChapter("Hose");
    fx().addQuestion({{"Chapter", "Hose"},
                      {"Question", "Which hose?"},
                      {"A", "Red"},
                      {"B", "Blue"},
                      {"C", "Green"},
                      {"D", "Grey"},
                      {"Answer", "B"},
                      {"Memo", "Blue is booster hose."}});
    fx().exec("UPDATE Settings1 SET fontmain = 'DejaVu Serif', fontItal = '10', fontColor = ?, backcolor = ?",
              {int(0xAA0000), int(0x0000AA)});
    const QStringList choices = {"1 50 1) Which hose?", "1 74 A) Red", "1 86 B) Blue", "1 98 C) Green",
                                 "1 110 D) Grey"};
    const struct {
        const char* form;
        int titleY;
        QStringList after;
    } forms[] = {
        {"optNoAnswers", 40, {}},
        {"optAnswers", 20, {"1 134 Answer -->  B"}},
        {"optNotes", 20, {"1 134 Notes) Blue is booster hose."}},
        {"optNotesAnswers", 20, {"1 134 Answer -->  B", "1 158 Notes) Blue is booster hose."}},
    };
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        frmBuild& w = chooseForm(openStudy("Hose"), f.form);
        support::click(w.cmdBuild);
        const support::GraphicsLog& log = lastRecording();
        EXPECT_EQ(bodyLines(log), choices + f.after);
        EXPECT_EQ(log.pageCount(), 1);
        const support::DrawCall* title = log.findText("Hose");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(QPointF(title->x, title->y), QPointF(50, f.titleY));
        EXPECT_EQ(title->size, 15);
        const support::DrawCall* footer = log.findText("Marrowvale Software");
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(QPointF(footer->x, footer->y), QPointF(50, 730));
        EXPECT_EQ(footer->size, 10);
        const support::DrawCall* number = log.findText("1");
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(QPointF(number->x, number->y), QPointF(300, 730));
        // The title and footer in the title colour, the rest in the text colour; all in the typeface.
        for (const support::DrawCall& call : log.calls) {
            if (call.kind != support::DrawCall::Text) continue;
            SCOPED_TRACE(call.text.toStdString());
            const bool titled = &call == title || &call == footer;
            EXPECT_EQ(call.color, titled ? QColor(0xAA, 0x00, 0x00) : QColor(0x00, 0x00, 0xAA));
            EXPECT_EQ(call.font, "DejaVu Serif");
            if (call.y >= 50 && call.y < 730) {
                EXPECT_EQ(call.size, 10);
                EXPECT_EQ(call.wrapWidth, 468);
            }
        }
        fw::CloseAllWindows();
    }
}

// Started on question 5, the walk prints the whole set from its first question, numbered by its
// place in the print-out, and leaves the study window on the first question with the position
// and the session-mark cursor on it.
TEST_F(frmBuildTests, TheWholeSetIsPrintedInOrderAndTheStudyWindowEndsOnItsFirstQuestion) {
    fx().addChapter("Hose");
    for (int i = 1; i <= 10; ++i)
        fx().addQuestion(
            {{"Chapter", "Hose"}, {"Question", QString("Q%1").arg(i)}, {"QNUM", QString::number(20 + i)}});
    frmMain& study = openStudy("Hose");
    for (int i = 0; i < 4; ++i)
        support::click(study.cmdNext);
    ASSERT_EQ(study.txtQuestion->Text(), "Q5");
    ASSERT_EQ(study.txtSet->Text(), "5");
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    frmBuild& w = chooseForm(study, "optNoAnswers");
    support::click(w.cmdBuild);
    QStringList numbered;
    for (const QString& text : bodyTexts(lastRecording()))
        if (QRegularExpression("^\\d+\\) ").match(text).hasMatch()) numbered << text;
    QStringList expected;
    for (int i = 1; i <= 10; ++i)
        expected << QString("%1) Q%1").arg(i);
    EXPECT_EQ(numbered, expected);
    EXPECT_EQ(study.txtQuestion->Text(), "Q1");
    EXPECT_EQ(study.txtSet->Text(), "1");
    EXPECT_EQ(study.questionSet.position(), 1);
    EXPECT_EQ(study.questionSet.mark().Field("ID").StringValue(), "1");
    EXPECT_EQ(study.txtN->Text(), "10");
    EXPECT_EQ(study.ProgressBar1->Value(), 30); // the last question's number
    EXPECT_TRUE(w.Visible());
}

// A random or filtered set keeps its own order and is numbered 1, 2, 3, ... in the PDF too, and
// every page carries the title, the footer and its own number.
TEST_F(frmBuildTests, EveryPrintedPageCarriesTheTitleTheFooterAndItsNumber) {
    addQuestions("Hose", 30);
    frmBuild& w = chooseForm(openStudy("Hose"), "optNotesAnswers");
    support::typeText(w.txtTestTitle, " Final");
    support::click(w.cmdBuild);
    ASSERT_EQ(seam->printJobs().size(), 1u);
    const QString pdf = seam->printJobs()[0].pdfPath;
    const int pages = support::pdfPageCount(pdf);
    ASSERT_GE(pages, 3);
    QStringList numbered;
    int answers = 0;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QStringList lines = pageLines(pdf, page);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), "Hose Final");
        EXPECT_EQ(lines.last().simplified(), QString("Marrowvale Software %1").arg(page));
        for (const QString& line : lines) {
            if (QRegularExpression("^\\d+\\) Q\\d+$").match(line).hasMatch()) numbered << line;
            if (line.simplified() == "Answer --> A") ++answers;
        }
    }
    EXPECT_EQ(answers, 30);
    QStringList expected;
    for (int i = 1; i <= 30; ++i)
        expected << QString("%1) Q%1").arg(i);
    EXPECT_EQ(numbered, expected);
}

TEST_F(frmBuildTests, CancelInThePrintDialogChangesNothing) {
    addQuestions("Hose", 6);
    frmMain& study = openStudy("Hose");
    support::click(study.cmdNext);
    support::click(study.cmdNext);
    frmBuild& w = chooseForm(study, "optAnswers");
    const QString before = study.txtN->Text() + "|" + study.txtP->Text();
    for (const auto& print : std::initializer_list<std::function<void()>>{
             [&] { support::click(w.cmdBuild); }, [&] { support::click(w.PushButton1); }}) {
        seam->cancelNextPrint();
        print();
        EXPECT_EQ(study.txtQuestion->Text(), "Q3");
        EXPECT_EQ(study.txtSet->Text(), "3");
        EXPECT_EQ(study.questionSet.position(), 3);
        EXPECT_EQ(study.txtN->Text() + "|" + study.txtP->Text(), before);
    }
    EXPECT_EQ(seam->printDialogsShown(), 2);
    EXPECT_TRUE(seam->printJobs().empty());
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// No blank sheet: the user is told instead of being asked where to print nothing.
TEST_F(frmBuildTests, AnEmptySetOpensNoPrintDialog) {
    fx().addChapter("Empty");
    frmMain& study = openStudy("Empty");
    ASSERT_EQ(study.questionSet.count(), 0);
    frmBuild& w = chooseForm(study, "optNotes");
    support::click(w.cmdBuild);
    support::click(w.PushButton1);
    EXPECT_EQ(seam->printDialogsShown(), 0);
    EXPECT_EQ(seam->messageTexts(),
              (QStringList{"There are no questions to print.", "There are no questions to print."}));
}

// Only the correct choice follows the question, two lines below it; a D that reads "All the
// above." (in any letter case) stands for all four choices, and any other D for itself alone.
TEST_F(frmBuildTests, TheQuestionAndCorrectAnswerPrintOut) {
    const struct {
        const char* answer;
        const char* d;
        QStringList lines;
    } cases[] = {
        {"B", "Grey", {"1 50 1) Which?", "1 74 B) Blue", "1 110 Notes) Booster."}},
        {"b", "Grey", {"1 50 1) Which?", "1 74 B) Blue", "1 110 Notes) Booster."}},
        {"D",
         "All the above.",
         {"1 50 1) Which?", "1 74 A) Red", "1 86 B) Blue", "1 98 C) Green", "1 110 D) All the above.",
          "1 146 Notes) Booster."}},
        {"d",
         "ALL THE ABOVE.",
         {"1 50 1) Which?", "1 74 A) Red", "1 86 B) Blue", "1 98 C) Green", "1 110 D) ALL THE ABOVE.",
          "1 146 Notes) Booster."}},
        {"D", "All of the above.", {"1 50 1) Which?", "1 74 D) All of the above.", "1 98 Notes) Booster."}},
        {"", "Grey", {"1 50 1) Which?", "1 74 Notes) Booster."}},
    };
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    fx().addChapter("Hose");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " " + c.d);
        fx().exec("DELETE FROM Questions");
        fx().addQuestion({{"Chapter", "Hose"},
                          {"Question", "Which?"},
                          {"A", "Red"},
                          {"B", "Blue"},
                          {"C", "Green"},
                          {"D", c.d},
                          {"Answer", c.answer},
                          {"Memo", "Booster."}});
        frmBuild& w = openCentre(openStudy("Hose"));
        support::click(w.PushButton1);
        EXPECT_EQ(bodyLines(lastRecording()), c.lines);
        const support::DrawCall* title = lastRecording().findText("Hose");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->y, 20);
        fw::CloseAllWindows();
    }
}

} // namespace
