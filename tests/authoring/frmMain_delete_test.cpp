// Delete in the study window: the question goes, its chapter's question numbers close up in stored
// order while every Call stays, the chapter is shown at the deleted question's position, an
// emptied chapter offers a new question or the way back, and a refused or failed delete changes
// nothing.
#include "authoring/ChaptersStudyTest.h"
#include "platform/Listbox.h"
#include "support/UserInput.h"

#include <tuple>

namespace {

const QString kReally = "Do you really want to delete this question? ";

class frmMainDelete : public ChaptersStudyTest {
protected:
    // Twelve questions of Pumps between questions of Hose, their QNUM stored backwards and their
    // Call not in step with them, so that neither the old numbers nor the bank's order can stand in
    // for the chapter's stored order. Pumps n is "P<n>", level 1 when n is even.
    void addTwelve() {
        fx().exec("DELETE FROM Questions");
        fx().addQuestion({{"Chapter", "Hose"}, {"QNUM", "1"}, {"Call", "40"}});
        for (int n = 1; n <= 12; ++n) {
            fx().addQuestion({{"Chapter", n == 3 ? "PUMPS" : "Pumps"},
                              {"Question", QString("P%1").arg(n)},
                              {"QNUM", QString::number(13 - n)},
                              {"Call", QString::number(100 + 7 * n)},
                              {"FF", n % 2 == 0 ? "1" : "2"}});
            if (n == 6) fx().addQuestion({{"Chapter", "Hose"}, {"QNUM", "2"}, {"Call", "41"}});
        }
    }
    frmMain& openUnlocked() { return openOn("Pumps", true); }
    QStringList pumps(const char* column) {
        return fx().column(
            QString("SELECT %1 FROM Questions WHERE UPPER(Chapter) = 'PUMPS' ORDER BY ID").arg(column));
    }
    QStringList hose() {
        return fx().column(
            "SELECT ID || '|' || QNUM || '|' || Call FROM Questions WHERE Chapter = 'Hose' ORDER BY ID");
    }
    static QStringList oneToN(int n) {
        QStringList numbers;
        for (int k = 1; k <= n; ++k)
            numbers << QString::number(k);
        return numbers;
    }
};

TEST_F(frmMainDelete, TheQuestionGoesItsChapterIsNumberedAgainAndItsPositionIsShown) {
    const struct {
        const char* name;
        bool level1Drill;
        int nexts;         // presses of Next before Delete
        int deleted;       // the Pumps question deleted
        const char* shown; // the question shown afterwards
        int position;      // where the whole chapter then stands
    } cases[] = {
        {"the fifth of twelve", false, 4, 5, "P6", 5},
        {"the last of twelve", false, 11, 12, "P11", 11},
        {"the first of twelve", false, 0, 1, "P2", 1},
        // The drill shows P2, P4, P6 ...; its third is P6. Afterwards the position counts in the
        // whole chapter.
        {"the third of a level 1 drill", true, 2, 6, "P3", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        addTwelve();
        const QStringList hoseBefore = hose();
        QStringList calls = pumps("Call");
        calls.removeAt(c.deleted - 1);
        frmMain& w = openUnlocked();
        if (c.level1Drill) {
            ASSERT_TRUE(w.ChooseMenuItem("QuestionsDisplayLevel1QuestionsOnly"));
        }
        for (int i = 0; i < c.nexts; ++i)
            support::click(w.cmdNext);
        ASSERT_EQ(w.txtQuestion->Text(), QString("P%1").arg(c.deleted));
        const size_t seen = seam->messages().size();
        seam->answerMsgBox(fw::MsgYes);

        support::click(w.cmdDelete);

        ASSERT_EQ(seam->messages().size(), seen + 1) << seam->messageTexts().join("\n").toStdString();
        EXPECT_EQ(seam->messages().back().text, kReally);
        EXPECT_EQ(seam->messages().back().buttons, 36);
        EXPECT_EQ(fx().count("SELECT ID FROM Questions WHERE Question = ?", {QString("P%1").arg(c.deleted)}),
                  0);
        EXPECT_EQ(pumps("QNUM"), oneToN(11));
        EXPECT_EQ(pumps("Call"), calls);
        EXPECT_EQ(hose(), hoseBefore);
        EXPECT_EQ(w.txtQuestion->Text(), c.shown);
        EXPECT_EQ(w.txtCount->Text(), "11");
        EXPECT_EQ(w.txtSet->Text(), QString::number(c.position));
        EXPECT_EQ(w.txtKey->Text(), QString::number(c.position)); // the Mark cursor's row
        EXPECT_EQ(w.txtQNUM->Text(), QString::number(c.position));
        EXPECT_EQ(w.lblState->Text(), "Unlocked");
        w.Close();
        support::runEventLoop();
    }
}

TEST_F(frmMainDelete, NoToTheQuestionChangesNothing) {
    addTwelve();
    frmMain& w = openUnlocked();
    for (int i = 0; i < 4; ++i)
        support::click(w.cmdNext);
    const QByteArray before = fx().databaseBytes();
    seam->answerMsgBox(fw::MsgNo);
    support::click(w.cmdDelete);
    EXPECT_EQ(seam->messageTexts(), QStringList{kReally});
    EXPECT_EQ(fx().databaseBytes(), before);
    EXPECT_EQ(w.txtQuestion->Text(), "P5");
    EXPECT_EQ(w.txtSet->Text(), "5");
}

// The saved session's rows are its own copies; nothing of the bank or of the session goes.
TEST_F(frmMainDelete, ASavedSessionOnScreenIsRefused) {
    addTwelve();
    fx().exec(
        "INSERT INTO Clone (Bookmark, Question, Call, QNUM, Chapter, Answer, Right, Wrong, Score, MarkLast) "
        "VALUES ('1', 'P2', '114', '11', 'Pumps', 'A', '0', '0', '0', '1')");
    frmMain& w = openUnlocked();
    support::click(w.cmdRecall);
    w.List2->SetListIndex(0);
    seam->answerMsgBox(fw::MsgYes);
    support::click(w.cmdLoad);
    ASSERT_EQ(w.txtQuestion->Text(), "P2");
    const QByteArray before = fx().databaseBytes();
    const size_t seen = seam->messages().size();
    w.cmdDelete->SetEnabled(true);
    support::click(w.cmdDelete);
    ASSERT_EQ(seam->messages().size(), seen + 1);
    EXPECT_EQ(seam->messages().back().text,
              "A question of a saved session can not be deleted.  Please open its chapter to delete it.");
    EXPECT_EQ(fx().databaseBytes(), before);
    EXPECT_EQ(w.txtQuestion->Text(), "P2");
}

// The only question goes: Yes begins the chapter's first question; No goes back to the contents
// window with the session's marks cleared and the chapter's figures counted again.
TEST_F(frmMainDelete, DeletingTheOnlyQuestionOffersANewOneOrTheWayBack) {
    const QString offer = "There are no questions in Chapter Pumps, would you like to add some?";
    for (const int answer : {fw::MsgYes, fw::MsgNo}) {
        SCOPED_TRACE(answer == fw::MsgYes ? "Yes" : "No");
        fx().exec("DELETE FROM Questions");
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "only"}, {"QNUM", "4"}, {"Call", "9"}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Call", "10"}});
        frmContents& contents = fw::Instance<frmContents>();
        contents.List1->SetListIndex(-1);
        contents.List1->SetListIndex(0); // Pumps
        ASSERT_TRUE(contents.staCount->Text().startsWith("Pumps has 1 question"))
            << contents.staCount->Text().toStdString();
        frmMain& w = openUnlocked();
        fx().exec("UPDATE Mark SET XX = 'X' WHERE ID <= 3"); // the session's marks, after the opening
        contents.Hide();                                     // as the launchers leave it
        const size_t seen = seam->messages().size();
        seam->answerMsgBox(fw::MsgYes);
        seam->answerMsgBox(answer);

        support::click(w.cmdDelete);

        EXPECT_EQ(seam->messageTexts().mid(int(seen)), (QStringList{kReally, offer}));
        EXPECT_EQ(seam->messages().back().buttons, 36);
        EXPECT_EQ(fx().count("SELECT ID FROM Questions WHERE Chapter = 'Pumps'"), 0);
        if (answer == fw::MsgYes) {
            EXPECT_TRUE(w.Visible());
            EXPECT_EQ(w.lblState->Text(), "New");
            EXPECT_EQ(w.txtChapter->Text(), "Pumps");
            EXPECT_EQ(w.txtQNUM->Text(), "1");
            EXPECT_EQ(w.txtQuestion->Text(), "");
            w.Close();
        } else {
            EXPECT_FALSE(w.Visible());
            EXPECT_TRUE(contents.Visible());
            EXPECT_EQ(fx().count("SELECT ID FROM Mark WHERE XX <> ''"), 0);
            EXPECT_TRUE(contents.staCount->Text().startsWith("Pumps has 0 question"))
                << contents.staCount->Text().toStdString();
        }
        support::runEventLoop();
        EXPECT_EQ(fw::Existing<frmMain>(), nullptr);
    }
}

// One row of the renumbering refused: the question stays, every number stays, and the user is told.
TEST_F(frmMainDelete, ADeleteTheBankRefusesHalfwayLeavesEveryRowAsItWas) {
    addTwelve();
    fx().exec("CREATE TRIGGER refuse_one BEFORE UPDATE OF QNUM ON Questions WHEN OLD.Question = 'P9' "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QStringList before =
        fx().column("SELECT ID || '|' || Question || '|' || QNUM || '|' || Call FROM Questions ORDER BY ID");
    frmMain& w = openUnlocked();
    for (int i = 0; i < 4; ++i)
        support::click(w.cmdNext);
    seam->answerMsgBox(fw::MsgYes);
    support::click(w.cmdDelete);
    EXPECT_EQ(seam->messageTexts(), (QStringList{kReally, "The question could not be deleted."}));
    EXPECT_TRUE(seam->messages().back().detail.contains("refused"))
        << seam->messages().back().detail.toStdString();
    EXPECT_EQ(
        fx().column("SELECT ID || '|' || Question || '|' || QNUM || '|' || Call FROM Questions ORDER BY ID"),
        before);
    EXPECT_EQ(w.txtQuestion->Text(), "P5");
    EXPECT_EQ(w.txtSet->Text(), "5");
}

// A bank written elsewhere may hold two rows under one ID: Delete removes the row on the card
// alone, and the chapter is numbered again in stored order.
TEST_F(frmMainDelete, OneOfTwoRowsUnderOneIdGoesAlone) {
    fx().exec("CREATE TABLE Loose AS SELECT * FROM Questions WHERE 0"); // ID no longer the rowid
    fx().exec("DROP TABLE Questions");
    fx().exec("ALTER TABLE Loose RENAME TO Questions");
    for (const auto& [id, question, qnum] :
         {std::tuple{"3", "First", "5"}, {"9", "Twin 1", "6"}, {"9", "Twin 2", "7"}, {"4", "Last", "8"}})
        fx().exec("INSERT INTO Questions (ID, Chapter, Question, Answer, QNUM, Call) VALUES (?, 'Pumps', ?, "
                  "'A', ?, ?)",
                  {id, question, qnum, qnum});
    frmMain& w = openUnlocked();
    support::click(w.cmdNext);
    support::click(w.cmdNext);
    ASSERT_EQ(w.txtQuestion->Text(), "Twin 2");
    seam->answerMsgBox(fw::MsgYes);
    support::click(w.cmdDelete);
    EXPECT_EQ(seam->messageTexts(), QStringList{kReally});
    EXPECT_EQ(fx().column(
                  "SELECT ID || '|' || Question || '|' || QNUM || '|' || Call FROM Questions ORDER BY rowid"),
              (QStringList{"3|First|1|5", "9|Twin 1|2|6", "4|Last|3|8"}));
    EXPECT_EQ(w.txtQuestion->Text(), "Last");
    EXPECT_EQ(w.txtSet->Text(), "3");
}

} // namespace
