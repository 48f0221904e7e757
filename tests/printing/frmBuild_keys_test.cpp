// The answer key, the answer sheets and the correction key: their rows and where they stand in the
// grid of four columns of 25, their own page frame in fixed 10-point text, the page breaks of a set
// that fills a page exactly or by one more, the letters outside A to D, the empty set; and the
// one-column answer sheet.
#include "printing/PrintingTest.h"

namespace {

class frmBuildKeys : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        fx().exec("UPDATE Settings1 SET fontmain = 'DejaVu Serif', fontItal = '14', fontColor = ?, "
                  "backcolor = ?",
                  {int(0xAA0000), int(0x0000AA)});
    }
    // Questions whose answers are the letters given, one a question.
    void addAnswers(const QStringList& answers) {
        fx().addChapter("Hose");
        for (const QString& answer : answers)
            fx().addQuestion({{"Chapter", "Hose"}, {"Answer", answer}});
    }
    // The rows of the recorded grid (texts below the title and above the footer), as
    // "page x y text".
    static QStringList gridRows(const support::GraphicsLog& log) {
        QStringList out;
        for (const support::DrawCall& call : log.calls)
            if (call.kind == support::DrawCall::Text && call.y >= 50 && call.y < 730)
                out << QString("%1 %2 %3 %4").arg(call.page).arg(call.x).arg(call.y).arg(call.text);
        return out;
    }
    static const support::DrawCall* row(const support::GraphicsLog& log, const QString& prefix) {
        for (const support::DrawCall& call : log.calls)
            if (call.kind == support::DrawCall::Text && call.y >= 50 && call.y < 730 &&
                (call.text == prefix || call.text.startsWith(prefix + "  ")))
                return &call;
        return nullptr;
    }
    struct Form {
        const char* button;
        double left;
        QString first; // row 1's text when every answer is A
    };
    static inline const Form forms[] = {
        {"cmdAnswers", 40, "1)  A"},
        {"cmdAnswerSheet", 30, "1)  A   B   C   D"},
        {"cmdCorrection", 30, "1)  X   B   C   D"},
    };
};

// 25 rows a column, 24 points apart (twice the 12-point line of 10-point text), the second column
// one quarter of the page further right; the printer size (14 here) plays no part. The title, the
// footer and the page number all take the title colour, the rows the text colour, everything the
// print typeface; the study window's own fields are left alone.
TEST_F(frmBuildKeys, TwentySixRowsFillOneColumnAndBeginTheNextOnPageOne) {
    addQuestions("Hose", 26);
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    for (const Form& form : forms) {
        SCOPED_TRACE(form.button);
        frmMain& study = openStudy("Hose");
        study.txtN->SetText("n");
        study.txtP->SetText("p");
        study.ProgressBar1->SetValue(7);
        frmBuild& w = openCentre(study);
        support::click(w.Find<fw::PushButton>(form.button));
        const support::GraphicsLog& log = lastRecording();
        EXPECT_EQ(log.pageCount(), 1);
        EXPECT_EQ(w.txtP->Text(), "1");
        const QStringList rows = gridRows(log);
        ASSERT_EQ(rows.size(), 26);
        EXPECT_EQ(rows[0], QString("1 %1 50 %2").arg(form.left).arg(form.first));
        EXPECT_TRUE(rows[24].startsWith(QString("1 %1 626 25)").arg(form.left))) << rows[24].toStdString();
        EXPECT_TRUE(rows[25].startsWith(QString("1 %1 50 26)").arg(form.left + 153)))
            << rows[25].toStdString();
        const struct {
            QString text;
            QPointF at;
            double size;
        } frame[] = {{"Hose", {form.left, 20}, 15},
                     {"Marrowvale Software", {form.left, 730}, 10},
                     {"1", {300, 730}, 10}};
        for (const auto& f : frame) {
            SCOPED_TRACE(f.text.toStdString());
            const support::DrawCall* call = log.findText(f.text);
            ASSERT_NE(call, nullptr);
            EXPECT_EQ(QPointF(call->x, call->y), f.at);
            EXPECT_EQ(call->size, f.size);
            EXPECT_EQ(call->color, QColor(0xAA, 0x00, 0x00));
            EXPECT_EQ(call->font, "DejaVu Serif");
        }
        for (const support::DrawCall& call : log.calls) {
            if (call.kind != support::DrawCall::Text || call.y < 50 || call.y >= 730) continue;
            SCOPED_TRACE(call.text.toStdString());
            EXPECT_EQ(call.size, 10);
            EXPECT_EQ(call.color, QColor(0x00, 0x00, 0xAA));
            EXPECT_EQ(call.font, "DejaVu Serif");
            EXPECT_EQ(call.wrapWidth, 0);
        }
        EXPECT_EQ(study.txtN->Text(), "n");
        EXPECT_EQ(study.txtP->Text(), "p");
        EXPECT_EQ(study.ProgressBar1->Value(), 7);
        fw::CloseAllWindows();
    }
}

// A page holds 100 rows; the next page is begun only for row 101, at the top of its first column
// below the new page's own title, footer and number.
TEST_F(frmBuildKeys, AHundredRowsFillExactlyOnePageAndRow101BeginsPageTwo) {
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    const struct {
        int rows;
        int pages;
        QString lastRow; // "page x y" of the last row, for the key and for the sheets
        QString lastSheetRow;
    } cases[] = {{100, 1, "1 499 626", "1 489 626"}, {101, 2, "2 40 50", "2 30 50"}};
    for (const auto& c : cases) {
        fx().exec("DELETE FROM Questions");
        addQuestions("Hose", c.rows);
        for (const Form& form : forms) {
            SCOPED_TRACE(QString("%1 rows, %2").arg(c.rows).arg(form.button).toStdString());
            frmBuild& w = openCentre(openStudy("Hose"));
            support::click(w.Find<fw::PushButton>(form.button));
            const support::GraphicsLog& log = lastRecording();
            EXPECT_EQ(log.pageCount(), c.pages);
            EXPECT_EQ(w.txtP->Text(), QString::number(c.pages));
            const QStringList rows = gridRows(log);
            ASSERT_EQ(rows.size(), c.rows);
            const QString last = form.left == 40 ? c.lastRow : c.lastSheetRow;
            EXPECT_TRUE(rows.last().startsWith(QString("%1 %2)").arg(last).arg(c.rows)))
                << rows.last().toStdString();
            EXPECT_EQ(log.textsOnPage(c.pages).mid(0, 3),
                      (QStringList{"Hose", "Marrowvale Software", QString::number(c.pages)}));
            fw::CloseAllWindows();
        }
    }
}

// The letter is found without regard to case; a letter that is none of the four leaves the row's
// number alone in the key and marks nothing in the correction key.
TEST_F(frmBuildKeys, TheCorrectLetterInTheKeyAndTheCorrectionKey) {
    addAnswers({"c", "E", "", "B", "d", "a", " c "});
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    const struct {
        const char* button;
        QStringList rows;
    } cases[] = {
        {"cmdAnswers", {"1)  C", "2)", "3)", "4)  B", "5)  D", "6)  A", "7)  C"}},
        {"cmdCorrection",
         {"1)  A   B   X   D", "2)  A   B   C   D", "3)  A   B   C   D", "4)  A   X   C   D",
          "5)  A   B   C   X", "6)  X   B   C   D", "7)  A   B   X   D"}},
        {"cmdAnswerSheet",
         {"1)  A   B   C   D", "2)  A   B   C   D", "3)  A   B   C   D", "4)  A   B   C   D",
          "5)  A   B   C   D", "6)  A   B   C   D", "7)  A   B   C   D"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        frmBuild& w = openCentre(openStudy("Hose"));
        support::click(w.Find<fw::PushButton>(c.button));
        QStringList texts;
        for (const QString& r : gridRows(lastRecording()))
            texts << r.section(' ', 3);
        EXPECT_EQ(texts, c.rows);
        fw::CloseAllWindows();
    }
}

// Read back from the printed file: the rows stand where the grid puts them, in the columns of the
// page, with the right letter beside their number.
TEST_F(frmBuildKeys, ThePrintedKeyReadsBackWithItsRowsInTheirColumns) {
    fx().addChapter("Hose");
    for (int i = 1; i <= 26; ++i)
        fx().addQuestion({{"Chapter", "Hose"}, {"Answer", i == 3 ? "c" : i == 4 ? "E" : "B"}});
    frmBuild& w = openCentre(openStudy("Hose"));
    support::click(w.cmdAnswers);
    support::click(w.cmdCorrection);
    ASSERT_EQ(seam->printJobs().size(), 2u);
    const QString key = seam->printJobs()[0].pdfPath;
    const QString correction = seam->printJobs()[1].pdfPath;
    EXPECT_EQ(support::pdfPageCount(key), 1);
    EXPECT_EQ(support::pdfPageCount(correction), 1);
    // Each row's words, by the row's number, the title and the footer left out.
    const auto rowsOf = [](const QString& pdf) {
        QMap<QString, std::vector<support::PdfWord>> rows;
        QString current;
        for (const support::PdfWord& word : support::pdfPageWords(pdf, 1)) {
            if (word.yMin < 30 || word.yMax > 700) continue; // the title and the footer
            if (word.text.endsWith(')')) current = word.text;
            if (!current.isEmpty()) rows[current].push_back(word);
        }
        return rows;
    };
    const auto keyRows = rowsOf(key);
    const auto words = [](const std::vector<support::PdfWord>& row) {
        QStringList out;
        for (const support::PdfWord& word : row)
            out << word.text;
        return out.join(' ');
    };
    EXPECT_EQ(words(keyRows.value("3)")), "3) C");
    EXPECT_EQ(words(keyRows.value("4)")), "4)");
    EXPECT_EQ(words(keyRows.value("5)")), "5) B");
    ASSERT_FALSE(keyRows.value("1)").empty());
    ASSERT_FALSE(keyRows.value("26)").empty());
    EXPECT_NEAR(keyRows.value("1)")[0].xMin, 40, 1);
    EXPECT_NEAR(keyRows.value("26)")[0].xMin, 193, 1);
    // Row 26 stands level with row 1, at the top of the second column.
    EXPECT_NEAR(keyRows.value("26)")[0].yMax, keyRows.value("1)")[0].yMax, 0.5);
    const auto correctionRows = rowsOf(correction);
    EXPECT_EQ(words(correctionRows.value("3)")), "3) A B X D");
    EXPECT_EQ(words(correctionRows.value("4)")), "4) A B C D");
    EXPECT_NEAR(correctionRows.value("26)")[0].xMin, 183, 1);
    const QStringList lines = pageLines(key, 1);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "Hose");
    EXPECT_EQ(lines.last().simplified(), "Marrowvale Software 1");
}

// An empty set still prints the first page, with its title, footer and number and no rows.
TEST_F(frmBuildKeys, AnEmptySetPrintsThePageFrameAlone) {
    fx().addChapter("Empty");
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    for (const Form& form : forms) {
        SCOPED_TRACE(form.button);
        frmBuild& w = openCentre(openStudy("Empty"));
        support::click(w.Find<fw::PushButton>(form.button));
        const support::GraphicsLog& log = lastRecording();
        EXPECT_EQ(log.texts(), (QStringList{"Empty", "Marrowvale Software", "1"}));
        EXPECT_EQ(log.pageCount(), 1);
        EXPECT_EQ(w.txtP->Text(), "1");
        fw::CloseAllWindows();
    }
    EXPECT_EQ(seam->printJobs().size(), 3u);
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// The one-column sheet: rows at x 50, a line and a gap apart, in 10 points whatever the printer
// size, each kept together with eight lines below it; every page titled with the print title, not
// with the chapter of the question last shown.
TEST_F(frmBuildKeys, TheOneColumnAnswerSheetTitlesEveryPage) {
    addQuestions("Hose", 30);
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    frmMain& study = openStudy("Hose");
    frmBuild& w = openCentre(study);
    support::click(w.optCustomTitle);
    support::typeText(w.txtTestTitle, "Sheet");
    w.AnswerSheet();
    const support::GraphicsLog& log = lastRecording();
    const QStringList lines = bodyLines(log);
    ASSERT_EQ(lines.size(), 30);
    EXPECT_EQ(lines[0], "1 50 1)  A B C D");
    EXPECT_EQ(lines[1], "1 74 2)  A B C D");
    // Row 27 at 674 leaves the 12 + 8 x 12 points it needs; row 28 at 698 would not.
    EXPECT_EQ(lines[26], "1 674 27)  A B C D");
    EXPECT_EQ(lines[27], "2 50 28)  A B C D");
    EXPECT_EQ(log.pageCount(), 2);
    EXPECT_EQ(log.textsOnPage(1).mid(0, 3), (QStringList{"Sheet", "Marrowvale Software", "1"}));
    EXPECT_EQ(log.textsOnPage(2).mid(0, 3), (QStringList{"Sheet", "Marrowvale Software", "2"}));
    for (const support::DrawCall& call : log.calls) {
        if (call.kind == support::DrawCall::Text && call.x == 50 && call.y >= 50 && call.y < 730) {
            EXPECT_EQ(call.size, 10) << call.text.toStdString();
        }
    }
    EXPECT_EQ(study.txtP->Text(), "2");
    EXPECT_EQ(study.txtN->Text(), "30");
}

} // namespace
