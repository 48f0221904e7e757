// Flash cards: four cards a page in fixed places, the questions on side 1 and their correct choices
// on side 2 in the same places, no page frame, no page after a full last page, cards that keep
// inside their places; and the spoken Help with its Stop.
#include "printing/PrintingTest.h"

#include <cmath>

namespace {

class frmBuildFlashCards : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        fx().addChapter("Hose");
        fx().exec("UPDATE Settings1 SET fontmain = 'DejaVu Serif', fontColor = ?, backcolor = ?",
                  {int(0xAA0000), int(0x0000AA)});
    }
    // Questions "Q1", "Q2", ... with the answers given; choice X of question Qn reads "Qn X".
    void addCards(const QStringList& answers) {
        int n = 0;
        for (const QString& answer : answers) {
            const QString q = QString("Q%1").arg(++n);
            fx().addQuestion({{"Chapter", "Hose"},
                              {"Question", q},
                              {"A", q + " A"},
                              {"B", q + " B"},
                              {"C", q + " C"},
                              {"D", q + " D"},
                              {"Answer", answer}});
        }
    }
    // The recorded cards as "page x y text".
    static QStringList cards(const support::GraphicsLog& log) {
        QStringList out;
        for (const support::DrawCall& call : log.calls)
            if (call.kind == support::DrawCall::Text)
                out << QString("%1 %2 %3 %4").arg(call.page).arg(call.x).arg(call.y).arg(call.text);
        return out;
    }
    const support::GraphicsLog& printSide(const char* button) {
        seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
        support::click(openCentre(openStudy("Hose")).Find<fw::PushButton>(button));
        return lastRecording();
    }
};

// Five cards: four on the first page at y 75, 250, 425 and 600, the fifth at the top of the second;
// side 2 puts each question's correct choice, its letter in any case, where side 1 put the
// question. Every card is in the print typeface, size and text colour, wrapped at 288; nothing
// else is drawn.
TEST_F(frmBuildFlashCards, BothSidesPutTheKthCardInTheSameSlot) {
    addCards({"A", "b", "C", "d", "B"});
    const struct {
        const char* button;
        QStringList texts;
    } sides[] = {{"cmdFlash1", {"Q1", "Q2", "Q3", "Q4", "Q5"}},
                 {"cmdFlash2", {"Q1 A", "Q2 B", "Q3 C", "Q4 D", "Q5 B"}}};
    const QStringList places = {"1 150 75", "1 150 250", "1 150 425", "1 150 600", "2 150 75"};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.button);
        const support::GraphicsLog& log = printSide(side.button);
        QStringList expected;
        for (int i = 0; i < 5; ++i)
            expected << places[i] + " " + side.texts[i];
        EXPECT_EQ(cards(log), expected);
        EXPECT_EQ(log.pageCount(), 2);
        for (const support::DrawCall& call : log.calls) {
            if (call.kind != support::DrawCall::Text) continue;
            EXPECT_EQ(call.wrapWidth, 288);
            EXPECT_EQ(call.size, 10);
            EXPECT_EQ(call.font, "DejaVu Serif");
            EXPECT_EQ(call.color, QColor(0x00, 0x00, 0xAA));
        }
        fw::CloseAllWindows();
    }
}

// A set that fills its last page exactly ends there: no empty page follows. Read back from the
// printed file.
TEST_F(frmBuildFlashCards, AFullLastPageIsTheLastPagePrinted) {
    const struct {
        int cards;
        int pages;
    } cases[] = {{1, 1}, {4, 1}, {5, 2}, {8, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        fx().exec("DELETE FROM Questions");
        addCards(QStringList(c.cards, "C"));
        for (const char* button : {"cmdFlash1", "cmdFlash2"}) {
            SCOPED_TRACE(button);
            support::click(openCentre(openStudy("Hose")).Find<fw::PushButton>(button));
            const QString pdf = seam->printJobs().back().pdfPath;
            EXPECT_EQ(support::pdfPageCount(pdf), c.pages);
            const QStringList last = pageLines(pdf, c.pages);
            ASSERT_FALSE(last.isEmpty());
            EXPECT_EQ(last.last(), QString(button == QString("cmdFlash1") ? "Q%1" : "Q%1 C").arg(c.cards));
            fw::CloseAllWindows();
        }
    }
}

// A card with nothing to show leaves its place blank, and the next card takes the next place: an
// answer letter that is none of the four on side 2, an empty question on side 1.
TEST_F(frmBuildFlashCards, ACardWithNothingToShowLeavesItsSlotBlank) {
    addCards({"A", "E", "C"});
    fx().exec("UPDATE Questions SET Question = '' WHERE Question = 'Q1'");
    EXPECT_EQ(cards(printSide("cmdFlash1")), (QStringList{"1 150 250 Q2", "1 150 425 Q3"}));
    fw::CloseAllWindows();
    EXPECT_EQ(cards(printSide("cmdFlash2")), (QStringList{"1 150 75 Q1 A", "1 150 425 Q3 C"}));
}

// A text too tall for its card is drawn a point smaller at a time until it ends above the next
// card's first line (175 points below its own, less the ascent of the printer size), down to 6
// points, and cut after its last whole word that fits there. With the recorded metrics, 20 short
// lines fit at 7 points (8-point lines); 40 do not fit at 6 points (7-point lines), which keep 24.
TEST_F(frmBuildFlashCards, ALongCardTextStaysInsideItsSlot) {
    const auto numbered = [](int count) {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines << QString("line %1").arg(i);
        return lines.join(QChar(13));
    };
    const struct {
        int lines;
        double size;
        QString drawn;
    } cases[] = {{14, 10, numbered(14)}, {20, 7, numbered(20)}, {40, 6, numbered(24)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        fx().exec("DELETE FROM Questions");
        addCards({"A", "A"});
        fx().exec("UPDATE Questions SET Question = ? WHERE Question = 'Q1'", {numbered(c.lines)});
        const support::GraphicsLog& log = printSide("cmdFlash1");
        const support::DrawCall* first = log.findText(c.drawn);
        ASSERT_NE(first, nullptr) << cards(log).join(" | ").toStdString();
        EXPECT_EQ(first->size, c.size);
        EXPECT_EQ(QPointF(first->x, first->y), QPointF(150, 75));
        const double bottom =
            first->y - std::round(first->size * 0.8) + first->lines.size() * std::round(first->size * 1.2);
        EXPECT_LE(bottom, 250 - 8);
        // The next card is drawn as ever.
        const support::DrawCall* second = log.findText("Q2");
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->size, 10);
        EXPECT_EQ(QPointF(second->x, second->y), QPointF(150, 250));
        fw::CloseAllWindows();
    }
}

// Help queues the five sentences as written, one after the other, and shows "Stop"; the caption
// stays "Stop" when they have all been spoken; Stop silences and shows "Help" again.
TEST_F(frmBuildFlashCards, HelpSpeaksTheInstructionsAndStopSilencesThem) {
    const QStringList sentences = {
        "When making flashcards it is important that you know that the software does not automatically "
        "format the paper for you.  Its simply reads your questions and converts them to flashcards in the "
        "same order they are displayed.",
        "So. it is important that you follow these directions. First, print side one of the flash cards. "
        "Remove the paper from the printer and take the first sheet on top and lay it on a table.",
        " Place the next sheet in the stack on top of the sheet on the table.  Repeat this until all the "
        "sheets are on the table.",
        "The paper should now placed back into the print in the correct orientation.",
        "Print side two.  You paper should be in the correct order.",
    };
    frmBuild& w = openCentre(openStudy("Hose"));
    support::click(w.cmdRead);
    EXPECT_EQ(w.cmdRead->Caption(), "Stop");
    ASSERT_EQ(seam->speakCalls().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(seam->speakCalls()[i].text, sentences[qsizetype(i)]);
        EXPECT_FALSE(seam->speakCalls()[i].interrupt);
    }
    seam->finishAllSpeech();
    EXPECT_EQ(seam->heard(), sentences);
    EXPECT_EQ(w.cmdRead->Caption(), "Stop");
    support::click(w.cmdRead);
    EXPECT_EQ(w.cmdRead->Caption(), "Help");
    ASSERT_EQ(seam->speakCalls().size(), 6u);
    EXPECT_EQ(seam->speakCalls()[5].text, " ");
    EXPECT_TRUE(seam->speakCalls()[5].interrupt);
    // A second Help after Stop, cut off in its first sentence.
    support::click(w.cmdRead);
    EXPECT_EQ(seam->nowSpeaking(), sentences[0]);
    support::click(w.cmdRead);
    EXPECT_EQ(seam->speechWaiting(), QStringList{});
    EXPECT_EQ(w.cmdRead->Caption(), "Help");
    EXPECT_EQ(seam->printDialogsShown(), 0);
}

} // namespace
