// The study window's hidden print buttons, pushed: "Print Nootes" prints the set from the question
// on screen with notes under a red header; the two "Print" buttons print the whole chapter, bare
// line by line or as one text in blocks; all three refuse the whole bank.
#include "printing/PrintingTest.h"

#include <QRegularExpression>

namespace {

class frmMainHiddenPrints : public PrintingTest {
protected:
    // The numbered question lines printed, in order.
    static QStringList numbered(const support::GraphicsLog& log) {
        QStringList out;
        for (const QString& text : bodyTexts(log)) {
            if (QRegularExpression("^\\d+\\) ").match(text).hasMatch()) out << text;
        }
        return out;
    }
    static QStringList expectedNumbers(int count, int firstQuestion) {
        QStringList out;
        for (int i = 1; i <= count; ++i)
            out << QString("%1) Q%2").arg(i).arg(firstQuestion + i - 1);
        return out;
    }
    static void expectOnFirstQuestion(const frmMain& study, const QString& question) {
        EXPECT_EQ(study.txtQuestion->Text(), question);
        EXPECT_EQ(study.txtSet->Text(), "1");
        EXPECT_EQ(study.questionSet.position(), 1);
        EXPECT_EQ(study.questionSet.mark().Field("ID").StringValue(), "1");
    }
};

TEST_F(frmMainHiddenPrints, EveryButtonRefusesTheWholeBankInAnyLetterCase) {
    addQuestions("Hose", 3);
    frmMain& study = openStudy("All");
    for (const char* key : {"All", "ALL", "all"}) {
        for (fw::PushButton* button : {study.PushButton2, study.cmdPrint2, study.cmdPrint}) {
            SCOPED_TRACE(std::string(key) + " " + button->objectName().toStdString());
            study.txtK->SetText(key);
            const size_t before = seam->messages().size();
            button->Push();
            ASSERT_EQ(seam->messages().size(), before + 1);
            EXPECT_EQ(seam->messages().back().text,
                      "Marrowvale Recommends That You Print One Chapter At A Time");
            EXPECT_EQ(seam->messages().back().buttons, 0);
        }
    }
    EXPECT_EQ(seam->printDialogsShown(), 0);
    EXPECT_EQ(study.questionSet.count(), 3);
}

// 108 points a question (its line, a gap, four choices, a gap, the notes, a gap) with 13 lines kept
// free below the question line: six questions a page, each page under its own header.
TEST_F(frmMainHiddenPrints, PrintNotesPrintsFromTheQuestionOnScreenWithNotesAndHeaders) {
    addQuestions("Hose", 20);
    fx().exec("UPDATE Questions SET Memo = '' WHERE Question = 'Q7'");
    frmMain& study = openStudy("Hose");
    for (int i = 0; i < 4; ++i)
        support::click(study.cmdNext);
    ASSERT_EQ(study.txtQuestion->Text(), "Q5");
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    study.PushButton2->Push();

    const support::GraphicsLog& log = lastRecording();
    EXPECT_EQ(numbered(log), expectedNumbers(16, 5));
    QStringList firstBlock = bodyLines(log).mid(0, 6);
    EXPECT_EQ(firstBlock, (QStringList{"1 50 1) Q5", "1 74 A) Q5 A", "1 86 B) Q5 B", "1 98 C) Q5 C",
                                       "1 110 D) Q5 D", "1 134 Notes) Q5 notes"}));
    EXPECT_TRUE(bodyTexts(log).contains("Notes) ")) << "a question without notes keeps its line";
    EXPECT_EQ(log.pageCount(), 3);
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        QStringList header;
        for (const support::DrawCall& call : log.calls) {
            if (call.kind == support::DrawCall::Text && call.page == page && (call.y == 20 || call.y == 730))
                header << QString("%1,%2 %3 %4 %5")
                              .arg(call.x)
                              .arg(call.y)
                              .arg(call.size)
                              .arg(call.text)
                              .arg(call.color.name());
        }
        EXPECT_EQ(header, (QStringList{"50,20 15 Hose #ff0000", "50,730 10 Marrowvale Software #ff0000",
                                       QString("300,730 10 %1 #333333").arg(page)}));
        EXPECT_EQ(log.textsOnPage(page).filter(QRegularExpression("^\\d+\\) ")).size(), page < 3 ? 6 : 4);
    }
    for (const support::DrawCall& call : log.calls) {
        if (call.kind == support::DrawCall::Text && call.y >= 50 && call.y < 730) {
            EXPECT_EQ(call.color, QColor(51, 51, 51)) << call.text.toStdString();
        }
    }
    expectOnFirstQuestion(study, "Q1");
    EXPECT_EQ(study.txtN->Text(), "16");
    EXPECT_EQ(study.txtP->Text(), "3");
}

// A question whose text fills lines enough that no block fits stays in the page: no line is drawn
// over the footer or below the page.
TEST_F(frmMainHiddenPrints, NoLineRunsOverTheFooter) {
    fx().addChapter("Hose");
    for (int i = 1; i <= 4; ++i)
        fx().addQuestion({{"Chapter", "Hose"},
                          {"Question", QString("Q%1").arg(i)},
                          {"Memo", QString("note ").repeated(20 * 60)}});
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    frmMain& study = openStudy("Hose");
    study.PushButton2->Push();
    const support::GraphicsLog& log = lastRecording();
    EXPECT_EQ(numbered(log), expectedNumbers(4, 1));
    for (const support::DrawCall& call : log.calls) {
        if (call.kind == support::DrawCall::Text && call.y >= 50 && call.y < 730) {
            EXPECT_LE(call.y + 12 * (call.lines.size() - 1), 730 - 12) << call.text.left(20).toStdString();
        }
    }
}

// "Print" prints every question of the chapter, even from a drill of a few, with no header and in
// the page's own colour, five lines kept free below a question line; the chapter stays on screen.
TEST_F(frmMainHiddenPrints, BarePrintPrintsTheWholeChapterAndLeavesItOnScreen) {
    addQuestions("Hose", 9);
    addQuestions("Ladders", 2);
    fx().exec("UPDATE Questions SET FF = '2' WHERE Question IN ('Q2', 'Q3')");
    frmMain& study = openStudy("Hose");
    study.QuestionsDisplayLevel2QuestionsOnly_Action();
    ASSERT_EQ(study.questionSet.count(), 2);
    support::click(study.cmdNext);
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    study.cmdPrint2->Push();

    const support::GraphicsLog& log = lastRecording();
    EXPECT_EQ(numbered(log), expectedNumbers(9, 1));
    EXPECT_EQ(bodyLines(log).mid(0, 6), (QStringList{"1 50 1) Q1", "1 74 A) Q1 A", "1 86 B) Q1 B",
                                                     "1 98 C) Q1 C", "1 110 D) Q1 D", "1 134 2) Q2"}));
    EXPECT_EQ(log.findText("Marrowvale Software"), nullptr);
    EXPECT_EQ(log.findText("Hose"), nullptr);
    for (const support::DrawCall& call : log.calls) {
        if (call.kind == support::DrawCall::Text) {
            EXPECT_EQ(call.color, QColor(Qt::black));
        }
    }
    // 84 points a question: eight fit on a page whose last question line stays 5 lines clear.
    EXPECT_EQ(log.pageCount(), 2);
    EXPECT_EQ(log.textsOnPage(2).first(), "9) Q9");
    EXPECT_EQ(study.questionSet.count(), 9);
    expectOnFirstQuestion(study, "Q1");
}

TEST_F(frmMainHiddenPrints, CancelledChapterPrintLeavesTheChapterOnScreen) {
    addQuestions("Hose", 5);
    fx().exec("UPDATE Questions SET FF = '2' WHERE Question = 'Q4'");
    for (const char* button : {"cmdPrint2", "cmdPrint"}) {
        SCOPED_TRACE(button);
        frmMain& study = openStudy("Hose");
        study.QuestionsDisplayLevel2QuestionsOnly_Action();
        ASSERT_EQ(study.txtQuestion->Text(), "Q4");
        seam->cancelNextPrint();
        study.Find<fw::PushButton>(button)->Push();
        EXPECT_EQ(study.questionSet.count(), 5);
        expectOnFirstQuestion(study, "Q1");
        fw::CloseAllWindows();
    }
    EXPECT_TRUE(seam->printJobs().empty());
}

// 45 lines of 12 points fill a block of 540; each question takes 7 lines (its line, an empty one,
// four choices, an empty one), and a question line of 105 characters wraps to two lines at 468.
TEST_F(frmMainHiddenPrints, BlockPrintTakesAPageForEachBlockAndNoEmptyPageAfter) {
    const struct {
        int longQuestions;
        int pages;
    } cases[] = {{3, 3}, {4, 4}}; // 19 x 7 - 1 + 3 = 135 lines, the last empty one not printed
    const QString words = QString("word ").repeated(20).trimmed();
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longQuestions);
        fx().exec("DELETE FROM Questions");
        addQuestions("Hose", 19);
        fx().exec("UPDATE Questions SET Question = Question || ' ' || ? WHERE CAST(QNUM AS INTEGER) <= ?",
                  {words, c.longQuestions});
        frmMain& study = openStudy("Hose");
        study.cmdPrint->Push();
        const support::GraphicsLog& log = lastRecording();
        EXPECT_EQ(log.pageCount(), c.pages);
        QStringList printed;
        for (const support::DrawCall& call : log.calls) {
            if (call.kind == support::DrawCall::PageBreak) continue;
            ASSERT_EQ(call.kind, support::DrawCall::Text);
            EXPECT_EQ(QPointF(call.x, call.y), QPointF(50, 58)) << "one block a page, its top at 50";
            EXPECT_EQ(call.wrapWidth, 468);
            EXPECT_EQ(call.size, 10);
            EXPECT_LE(call.lines.size(), 45);
            printed << call.text;
        }
        const QString text = printed.join('\r');
        EXPECT_TRUE(text.startsWith("1) Q1 " + words)) << text.left(40).toStdString();
        EXPECT_TRUE(text.contains("\r\rA) Q1 A\rB) Q1 B\rC) Q1 C\rD) Q1 D\r\r2) Q2 "));
        EXPECT_TRUE(text.endsWith("D) Q19 D"))
            << QString(text.right(40)).replace(QChar(13), "|").toStdString();
        EXPECT_EQ(study.txtPrintBox->Text(), "");
        EXPECT_EQ(study.txtN->Text(), "19");
        expectOnFirstQuestion(study, "Q1 " + words);
        fw::CloseAllWindows();
    }
}

// An empty chapter is shown empty, and no blank sheet is printed.
TEST_F(frmMainHiddenPrints, AnEmptySetPrintsNoSheet) {
    addQuestions("Hose", 2);
    fx().addChapter("Empty");
    frmMain& study = openStudy("Hose");
    study.txtK->SetText("Empty");
    for (fw::PushButton* button : {study.cmdPrint2, study.cmdPrint}) {
        button->Push();
        EXPECT_EQ(study.questionSet.count(), 0);
        EXPECT_EQ(study.txtQuestion->Text(), "");
        EXPECT_EQ(study.txtCount->Text(), "0");
    }
    study.PushButton2->Push();
    EXPECT_EQ(seam->printDialogsShown(), 0);
    EXPECT_EQ(seam->messageTexts(), QStringList(3, "There are no questions to print."));
}

} // namespace
