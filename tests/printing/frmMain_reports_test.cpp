// The two printed reports the contents window starts: the last test's ("Print Test Results") and
// the question bank's ("Print" under the statistics). Each prints the chapter's Question Memory
// questions with the choice made and the correct answer, then a page of figures, and leaves the
// study window on the first of those questions.
#include "printing/PrintingTest.h"

#include <QTreeWidgetItem>

namespace {

class frmMainReports : public PrintingTest {
protected:
    // Hose holds H1 and H3 in the Question Memory (H3's answer letter stored in lower case and no
    // choice remembered) and H2 outside it; Pumps holds P1 in it.
    void SetUp() override {
        PrintingTest::SetUp();
        fx().addChapter("Pumps");
        fx().addChapter("Hose");
        fx().addQuestion(
            {{"Chapter", "Pumps"}, {"Question", "P1"}, {"X", "X"}, {"Snoop", "B"}, {"Memo", "p"}});
        const auto add = [this](const char* q, const char* x, const char* snoop, const char* answer) {
            fx().addQuestion({{"Chapter", "Hose"},
                              {"Question", q},
                              {"A", QString(q) + " A"},
                              {"B", QString(q) + " B"},
                              {"C", QString(q) + " C"},
                              {"D", QString(q) + " D"},
                              {"X", x},
                              {"Snoop", snoop},
                              {"Answer", answer},
                              {"Memo", QString(q) + " notes"}});
        };
        add("H1", "X", "C", "A");
        add("H2", "", "", "A");
        add("H3", "x", "", "b");
        setLastSession({{"Chapter", "Hose"},
                        {"Correct", "1"},
                        {"Incorrect", "1"},
                        {"Score", "50"},
                        {"Count", "2"},
                        {"Total", "2"},
                        {"balloon", "01:05"},
                        {"Date1", "Monday, March 4, 2024"},
                        {"Time1", "9:30 AM"},
                        {"First", "Pat"},
                        {"User", "Quinn"}});
        seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    }

    // The contents window with the statistics of a chapter on show.
    frmContents& chooseChapter(const QString& chapter) {
        frmContents& w = contents();
        const QTreeWidgetItem* row = w.List1->findItems(chapter, Qt::MatchExactly).value(0);
        if (!row) throw std::runtime_error("no chapter row " + chapter.toStdString());
        support::click(w.List1->viewport(), w.List1->visualItemRect(row).center());
        return w;
    }

    static QStringList blockOf(int page, int top, const QString& number, const QString& q,
                               const QString& snoop, const QString& answer) {
        const auto at = [page](int y, const QString& text) {
            return QString("%1 %2 %3").arg(page).arg(y).arg(text);
        };
        const QString letters = "ABCD";
        const QString correct =
            !answer.isEmpty() && letters.contains(answer.toUpper()) ? q + " " + answer.toUpper() : QString();
        return {at(top, number + ") " + q),
                at(top + 24, "A) " + q + " A"),
                at(top + 36, "B) " + q + " B"),
                at(top + 48, "C) " + q + " C"),
                at(top + 60, "D) " + q + " D"),
                at(top + 84, "You Selected--> " + snoop),
                at(top + 108, "The Correct Answer--> " + answer + "  -  " + correct),
                at(top + 132, "Notes: " + q + " notes")};
    }
    // Where the study window stands: its question, position, Mark row, set size.
    static QString standing(const frmMain& study) {
        return study.txtQuestion->Text() + " at " + study.txtSet->Text() + "/" +
               QString::number(study.questionSet.position()) + " mark " +
               study.questionSet.mark().Field("ID").StringValue() + " of " + study.txtCount->Text();
    }
};

TEST_F(frmMainReports, TheLastTestReportPrintsTheMissedQuestionsThenTheSummary) {
    frmContents& w = contents();
    support::click(w.chkQuestions);
    ASSERT_TRUE(w.chkQuestions->Value());
    support::click(w.cmdPrint);
    const support::GraphicsLog& log = lastRecording();
    EXPECT_EQ(bodyLines(log), blockOf(1, 50, "1", "H1", "C", "A") + blockOf(1, 218, "2", "H3", "", "b") +
                                  QStringList{"2 150 " + log.textsOnPage(2).value(3)});
    EXPECT_EQ(log.pageCount(), 2);
    EXPECT_EQ(log.textsOnPage(1).mid(0, 3), (QStringList{"Hose", "Marrowvale Software", "1"}));
    EXPECT_EQ(log.textsOnPage(2).mid(0, 3),
              (QStringList{"Report For User: Pat Quinn", "Marrowvale Software", "2"}));
    const support::DrawCall* title = log.findText("Hose");
    EXPECT_EQ(title->color, QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(title->size, 15);
    const support::DrawCall* question = log.findText("1) H1");
    EXPECT_EQ(question->color, QColor(0x33, 0x33, 0x33));
    EXPECT_EQ(question->size, 10);
    EXPECT_EQ(question->font, "System");

    frmMain& study = fw::Instance<frmMain>();
    EXPECT_EQ(standing(study), "H1 at 1/1 mark 1 of 2");
    EXPECT_EQ(study.txtCorrect->Text() + "/" + study.txtIncorrect->Text() + "/" + study.txtScore->Text(),
              "1/1/50");
    EXPECT_TRUE(w.Visible());
}

// The summary gives the figures the contents window shows; a chapter that has lost questions since
// the session has none left unanswered rather than a negative count. Counts another tool stored
// beyond any real session add up without overflowing, each taken within the integer range.
TEST_F(frmMainReports, TheSummaryPage) {
    const struct {
        const char* correct;
        const char* incorrect;
        const char* answered;
        const char* notAnswered;
    } cases[] = {{"1", "1", "2", "1"},
                 {"5", "3", "8", "0"},
                 {"2000000000", "2000000000", "4000000000", "0"},
                 {"1e20", "1", "2147483648", "0"},
                 {"1e20", "1e20", "4294967294", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answered);
        setLastSession({{"Correct", c.correct}, {"Incorrect", c.incorrect}});
        frmContents& w = contents();
        support::click(w.cmdPrint);
        const support::GraphicsLog& log = lastRecording();
        ASSERT_EQ(log.pageCount(), 1); // the box unticked: the summary alone
        const QString summary =
            QStringList{"Chapter Name: Hose",
                        "",
                        "Date Of Access:  Monday, March 4, 2024",
                        "Time Of Access: 9:30 AM",
                        "Time Duration:  01:05",
                        "",
                        QString("Number Of Questions Answered Correctly: ") + c.correct,
                        QString("Number Of Questions Answered Incorrectly:  ") + c.incorrect,
                        "",
                        QString("Total Number Of Questions Answered:  ") + c.answered,
                        QString("Total Number Of Questions Not Answered:  ") + c.notAnswered,
                        "",
                        "Score:  50",
                        "Last Question Answered:  2",
                        "",
                        "Hose Has A Total Of 3 Questions.",
                        "Total Number Of Incorrectly Answered Questions Since Last Reset: " + w.txtN->Text(),
                        "",
                        "Total Number Of Questions In Application:4",
                        ""}
                .join(QChar(13));
        EXPECT_EQ(log.textsOnPage(1),
                  (QStringList{"Report For User: Pat Quinn", "Marrowvale Software", "1", summary}));
        const support::DrawCall* text = log.findText(summary);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(QPointF(text->x, text->y), QPointF(50, 150));
        EXPECT_EQ(text->size, 12);
        EXPECT_EQ(text->color, QColor(0, 0, 0));
        EXPECT_EQ(text->wrapWidth, 0);
        // Even unticked, the study window shows the first missed question of the chapter.
        EXPECT_EQ(standing(fw::Instance<frmMain>()), "H1 at 1/1 mark 1 of 2");
        fw::CloseAllWindows();
    }
}

TEST_F(frmMainReports, CancelLeavesTheMissedQuestionsOnScreenAndPrintsNothing) {
    frmContents& w = contents();
    support::click(w.chkQuestions);
    seam->cancelNextPrint();
    support::click(w.cmdPrint);
    EXPECT_TRUE(seam->printJobs().empty());
    EXPECT_EQ(standing(fw::Instance<frmMain>()), "H1 at 1/1 mark 1 of 2");
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

TEST_F(frmMainReports, TheBankReportPrintsTheMissedQuestionsThenTheStatistics) {
    frmContents& w = chooseChapter("Hose");
    support::click(w.cmdReport2);
    const support::GraphicsLog& log = lastRecording();
    EXPECT_EQ(bodyLines(log), blockOf(1, 50, "1", "H1", "C", "A") + blockOf(1, 218, "2", "H3", "", "b") +
                                  QStringList{"2 150 " + w.staCount->Text()});
    EXPECT_EQ(log.textsOnPage(1).mid(0, 3), (QStringList{"Hose", "Marrowvale Software", "1"}));
    EXPECT_EQ(log.textsOnPage(2).mid(0, 3),
              (QStringList{"Report For User: Pat Quinn", "Marrowvale Software", "2"}));
    const support::DrawCall* statistics = log.findText(w.staCount->Text());
    ASSERT_NE(statistics, nullptr);
    EXPECT_EQ(statistics->wrapWidth, 512);
    // The study window made for the report is gone with it; the next launcher opens a fresh one
    // on its own chapter.
    support::runEventLoop();
    EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    EXPECT_TRUE(w.Visible());
    support::click(w.cmdLoadChapter);
    EXPECT_EQ(standing(fw::Instance<frmMain>()), "H1 at 1/1 mark 1 of 3");
}

// Every page of the whole bank's report is titled "All"; a study window already open stays, on
// the first missed question.
TEST_F(frmMainReports, TheWholeBanksReportBesideAnOpenStudyWindow) {
    frmContents& w = contents();
    support::click(w.Reset); // "Find All"
    ASSERT_EQ(w.txtK->Text(), "All");
    w.txtK->SetText("Pumps");
    frmMain& study = fw::Instance<frmMain>();
    w.txtK->SetText("All");
    support::click(w.cmdReport2);
    const support::GraphicsLog& log = lastRecording();
    QStringList questions;
    for (const QString& text : bodyTexts(log))
        if (text.contains(") ") && text.front().isDigit()) questions << text;
    EXPECT_EQ(questions, (QStringList{"1) P1", "2) H1", "3) H3"}));
    EXPECT_EQ(log.textsOnPage(1).first(), "All");
    ASSERT_EQ(fw::Existing<frmMain>(), &study);
    EXPECT_EQ(standing(study), "P1 at 1/1 mark 1 of 3");
}

// The print walk shows each printed question's number on the progress bar; a number another tool
// stored beyond the integer range takes the bar to its end, not to its start.
TEST_F(frmMainReports, TheWalkShowsEveryStoredQuestionNumberWithinTheProgressBar) {
    const struct {
        const char* qnum;
        int shown;
    } cases[] = {{"2", 2}, {"9999999999", 3}, {"1e20", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qnum);
        fx().exec("UPDATE Questions SET QNUM = ? WHERE Question = ?", {c.qnum, "H3"});
        frmContents& w = contents();
        w.chkQuestions->SetValue(true);
        support::click(w.cmdPrint);
        EXPECT_TRUE(bodyTexts(lastRecording()).contains("2) H3"));
        const frmMain& study = fw::Instance<frmMain>();
        ASSERT_EQ(study.ProgressBar1->maximum(), 3);
        EXPECT_EQ(study.ProgressBar1->value(), c.shown);
        fw::CloseAllWindows();
    }
}

// The chapter key goes to the bank as a value: a quote in a chapter's name is just a character.
TEST_F(frmMainReports, AChapterNameWithAQuotePrintsItsQuestions) {
    fx().addChapter("Engine's Pump");
    fx().addQuestion({{"Chapter", "Engine's Pump"}, {"Question", "E1"}, {"X", "X"}});
    frmContents& w = chooseChapter("Engine's Pump");
    support::click(w.cmdReport2);
    EXPECT_TRUE(bodyTexts(lastRecording()).contains("1) E1"));
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// A statistics line longer than the page is wide is wrapped at 512 points, inside the margin.
TEST_F(frmMainReports, LongStatisticsLinesStayWithinThePage) {
    const QString chapter =
        "Hazardous Materials Awareness And Operations For The First Responder In The Field";
    fx().addChapter(chapter);
    fx().addQuestion({{"Chapter", chapter}, {"Question", "M1"}});
    seam->setPrintTarget(support::TestSeam::PrintTarget::Pdf);
    frmContents& w = chooseChapter(chapter);
    support::click(w.cmdReport2);
    ASSERT_EQ(seam->printJobs().size(), 1u);
    const QString pdf = seam->printJobs()[0].pdfPath;
    const std::vector<support::PdfWord> words = support::pdfPageWords(pdf, 1);
    ASSERT_FALSE(words.empty());
    QStringList printed;
    for (const support::PdfWord& word : words) {
        EXPECT_LE(word.xMax, 563) << word.text.toStdString();
        printed << word.text;
    }
    EXPECT_TRUE(printed.join(' ').contains(chapter + " has 1 question.")) << printed.join(' ').toStdString();
}

// A stored answer with blanks around it names its choice in both reports, as it does on screen.
TEST_F(frmMainReports, AnAnswerWithBlanksAroundItPrintsItsChoice) {
    fx().exec("UPDATE Questions SET Answer = ? WHERE Question = 'H1'", {" c "});
    for (const bool bankReport : {false, true}) {
        SCOPED_TRACE(bankReport);
        frmContents& w = chooseChapter("Hose");
        if (bankReport) {
            support::click(w.cmdReport2);
        } else {
            if (!w.chkQuestions->Value()) support::click(w.chkQuestions);
            support::click(w.cmdPrint);
        }
        EXPECT_TRUE(bodyLines(lastRecording()).contains("1 158 The Correct Answer-->  c   -  H1 C"))
            << bodyLines(lastRecording()).join(" | ").toStdString();
        fw::CloseAllWindows();
    }
}

} // namespace
