// The printing centre's terminology print-outs: the custom test as terms and as definitions, the
// glossary, and the random tests of terms and of definitions with their counts; what each prints
// and where, the title each leaves in the title field, and pages that keep clear of the footer.
#include "printing/PrintingTest.h"

#include <QRegularExpression>
#include <QSet>

namespace {

const QString kAnswerLine = QString(75, u'_') + u' ';

class frmBuildTermPrintouts : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        addQuestions("Hose", 1);
        fx().exec("UPDATE Settings1 SET fontItal = '10'");
    }
    frmBuild& centre() { return openCentre(openStudy("Hose")); }
    void addWord(const QString& term, const QString& definition) {
        fx().exec("INSERT INTO Vocab (Terms, Def) VALUES (?, ?)", {term, definition});
    }
    void addTerm(const QString& term, const QString& definition) {
        fx().exec("INSERT INTO Terms (terms, def) VALUES (?, ?)", {term, definition});
    }
    // Eight terms "Term 1" to "Term 8", defined "Meaning 1" to "Meaning 8".
    void addEightTerms() {
        for (int i = 1; i <= 8; ++i)
            addTerm(QString("Term %1").arg(i), QString("Meaning %1").arg(i));
    }
    // The texts of the entries "n) <rest>" printed, as <rest>, checking that they are numbered 1,
    // 2, 3, ... in print order.
    static QStringList numberedEntries(const QStringList& texts, const QString& separator) {
        QStringList rest;
        for (const QString& text : texts) {
            const QRegularExpressionMatch m =
                QRegularExpression("^(\\d+)\\)" + separator + "(.*)$").match(text);
            if (!m.hasMatch()) continue;
            EXPECT_EQ(m.captured(1).toInt(), rest.size() + 1) << text.toStdString();
            rest << m.captured(2);
        }
        return rest;
    }
};

// Each entry in the rows' stored order, its answer line one empty line below it and the next
// entry one empty line below that; the title the print-out's own, left in the title field.
TEST_F(frmBuildTermPrintouts, TheCustomTestPrintsEachWordOrDefinitionWithAnAnswerLine) {
    addWord("Pump", "Moves water.");
    addWord("Axe", "Cuts.");
    addWord("Hose", "Carries water.");
    const struct {
        const char* button;
        const char* title;
        QStringList entries;
    } cases[] = {
        {"cmCustomTest", "Custom Vocab Test", {"1) Pump", "2) Axe", "3) Hose"}},
        {"cmdCustomJeopardy",
         "Custom Jeopardy Vocab Test",
         {"1)  The Answer Is -->  Moves water.", "2)  The Answer Is -->  Cuts.",
          "3)  The Answer Is -->  Carries water."}},
    };
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        frmBuild& w = centre();
        support::click(w.Find<fw::PushButton>(c.button));
        const support::GraphicsLog& log = lastRecording();
        EXPECT_EQ(bodyLines(log),
                  (QStringList{"1 50 " + c.entries[0], "1 74 " + kAnswerLine, "1 98 " + c.entries[1],
                               "1 122 " + kAnswerLine, "1 146 " + c.entries[2], "1 170 " + kAnswerLine}));
        for (const support::DrawCall& call : log.calls)
            if (call.text == kAnswerLine) {
                EXPECT_EQ(call.wrapWidth, 504);
            }
        const support::DrawCall* title = log.findText(c.title);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(QPointF(title->x, title->y), QPointF(50, 20));
        EXPECT_EQ(log.textsOnPage(1).mid(0, 3), (QStringList{c.title, "Marrowvale Software", "1"}));
        EXPECT_EQ(log.pageCount(), 1);
        EXPECT_EQ(w.txtTestTitle->Text(), c.title);
        fw::CloseAllWindows();
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// The default title goes into the field before anything is printed and stays there: after an
// empty table, after Cancel, and for the print-out after. A custom title is printed as typed.
TEST_F(frmBuildTermPrintouts, TheDefaultTitleStaysInTheTitleFieldForLaterPrintouts) {
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    frmBuild& w = centre();
    support::click(w.cmCustomTest);
    EXPECT_EQ(w.txtTestTitle->Text(), "Custom Vocab Test");
    EXPECT_EQ(seam->messageTexts(), QStringList{"There are no terms to print."});
    EXPECT_EQ(seam->printDialogsShown(), 0);

    addWord("Axe", "Cuts.");
    seam->cancelNextPrint();
    support::click(w.cmdCustomJeopardy);
    EXPECT_EQ(w.txtTestTitle->Text(), "Custom Jeopardy Vocab Test");
    EXPECT_TRUE(seam->printJobs().empty());

    support::click(w.optNoAnswers);
    support::click(w.cmdBuild);
    EXPECT_NE(lastRecording().findText("Custom Jeopardy Vocab Test"), nullptr);

    support::click(w.optCustomTitle);
    support::typeText(w.txtTestTitle, "Mine");
    support::click(w.cmCustomTest);
    EXPECT_EQ(lastRecording().textsOnPage(1).mid(0, 1), QStringList{"Mine"});
    EXPECT_EQ(w.txtTestTitle->Text(), "Mine");
}

// Every term in term order with its definition, numbered only when "Number?" is ticked.
TEST_F(frmBuildTermPrintouts, TheGlossaryIsInTermOrderAndNumberedOnRequest) {
    addTerm("Pump", "Moves water.");
    addTerm("Axe", "Cuts.");
    addTerm("Hose", "Carries water.");
    const struct {
        bool numbered;
        QStringList lines;
    } cases[] = {
        {false, {"1 50 Axe  -  Cuts.", "1 74 Hose  -  Carries water.", "1 98 Pump  -  Moves water."}},
        {true, {"1 50 1) Axe  -  Cuts.", "1 74 2) Hose  -  Carries water.", "1 98 3) Pump  -  Moves water."}},
    };
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numbered);
        frmBuild& w = centre();
        if (c.numbered) support::click(w.chkNumbered);
        support::click(w.cmdGlossary);
        EXPECT_EQ(bodyLines(lastRecording()), c.lines);
        EXPECT_EQ(lastRecording().textsOnPage(1).first(), "Glossary");
        EXPECT_EQ(w.txtTestTitle->Text(), "Glossary");
        fw::CloseAllWindows();
    }
}

// A count that is no whole number from 1 up is refused: the field keeps the focus, and neither the
// title nor anything printed changes.
TEST_F(frmBuildTermPrintouts, ARandomTestRefusesACountThatIsNoWholeNumberFromOne) {
    addEightTerms();
    const QString numeric = "You must enter a numeric value.";
    const QString whole = "The number of questions must be a whole number from 1 up.";
    const std::pair<const char*, QString> counts[] = {
        {"abc", numeric}, {"", numeric}, {"2.5", whole}, {"0", whole}, {"-3", whole}};
    frmBuild& w = centre();
    const QString title = w.txtTestTitle->Text();
    for (const auto& [field, button] :
         {std::pair{w.txtRanTest, w.cmdTermTest}, std::pair{w.txtJep, w.cmdRanJep}}) {
        for (const auto& [count, message] : counts) {
            SCOPED_TRACE(button->Name().toStdString() + " " + count);
            const qsizetype seen = seam->messageTexts().size();
            field->SetText(count);
            w.txtFont->SetFocus();
            support::click(button);
            EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{message});
            EXPECT_EQ(w.focusWidget(), field);
            EXPECT_EQ(w.txtTestTitle->Text(), title);
        }
    }
    EXPECT_EQ(seam->printDialogsShown(), 0);
}

// As many different terms as asked for, each with its answer line; a count beyond what the
// table holds, however large, prints every term once.
TEST_F(frmBuildTermPrintouts, ARandomTestPrintsThatManyDifferentTerms) {
    addEightTerms();
    QSet<QString> terms, meanings;
    for (int i = 1; i <= 8; ++i) {
        terms << QString("Term %1").arg(i);
        meanings << QString("Meaning %1").arg(i);
    }
    const struct {
        const char* button;
        const char* field;
        const char* count;
        const char* title;
        QString separator;
        QSet<QString> from;
        int printed;
    } cases[] = {
        {"cmdTermTest", "txtRanTest", "5", "Random Terminology Test", " ", terms, 5},
        {"cmdRanJep", "txtJep", "5", "Random Jeopardy Test", "  The Answer Is -->  ", meanings, 5},
        {"cmdTermTest", "txtRanTest", "4294967296", "Random Terminology Test", " ", terms, 8},
    };
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.count);
        frmBuild& w = centre();
        support::typeText(w.Find<fw::TextField>(c.field), c.count);
        support::click(w.Find<fw::PushButton>(c.button));
        const QStringList texts = bodyTexts(lastRecording());
        const QStringList entries = numberedEntries(texts, QRegularExpression::escape(c.separator));
        EXPECT_EQ(entries.size(), c.printed);
        QSet<QString> distinct(entries.begin(), entries.end());
        EXPECT_EQ(distinct.size(), c.printed);
        EXPECT_TRUE(distinct.subtract(c.from).isEmpty());
        EXPECT_EQ(texts.count(kAnswerLine), c.printed);
        EXPECT_EQ(w.txtTestTitle->Text(), c.title);
        fw::CloseAllWindows();
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// At printer size 10 a line is 12 points high; the second entry's baseline is 98, where it and
// the ten lines kept below it need 132 points.
TEST_F(frmBuildTermPrintouts, AnEntryWithExactlyEnoughRoomStaysOnePointLessStartsANewPage) {
    addWord("Pump", "Moves water.");
    addWord("Axe", "Cuts.");
    const struct {
        int height;
        QString second;
    } cases[] = {{230, "1 98 2) Axe"}, {229, "2 50 2) Axe"}};
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        seam->setRecordingPage(612, c.height);
        support::click(centre().cmCustomTest);
        EXPECT_TRUE(bodyLines(lastRecording()).contains(c.second))
            << bodyLines(lastRecording()).join(" | ").toStdString();
        fw::CloseAllWindows();
    }
}

// A long glossary goes on from page to page: every page carries the title, the footer and its own
// number, nothing runs onto the footer, and every term is printed once, in order.
TEST_F(frmBuildTermPrintouts, ALongGlossaryRunsOverPagesThatEachCarryTheirHeader) {
    for (int i = 1; i <= 90; ++i)
        addTerm(QString("Term %1").arg(i, 2, 10, QChar('0')), QString("Meaning of term %1.").arg(i));
    frmBuild& w = centre();
    support::click(w.chkNumbered);
    support::click(w.cmdGlossary);
    ASSERT_EQ(seam->printJobs().size(), 1u);
    const QString pdf = seam->printJobs()[0].pdfPath;
    const int pages = support::pdfPageCount(pdf);
    ASSERT_GE(pages, 2);
    QStringList printed;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QStringList lines = pageLines(pdf, page);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), "Glossary");
        EXPECT_EQ(lines.last().simplified(), QString("Marrowvale Software %1").arg(page));
        for (const QString& line : lines.mid(1, lines.size() - 2))
            printed << line.simplified();
    }
    QStringList expected;
    for (int i = 1; i <= 90; ++i)
        expected << QString("%1) Term %2 - Meaning of term %1.").arg(i).arg(i, 2, 10, QChar('0'));
    EXPECT_EQ(printed, expected);
}

} // namespace
