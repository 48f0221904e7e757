// The contents window's chapter panel: Add New Chapter and Save store a new chapter trimmed and
// refuse a name that is empty, taken or the whole bank's; Delete Chapter removes the chapter's row
// and its questions in any letter case as one change, or nothing.
#include "contents/ContentsTest.h"
#include "support/UserInput.h"

namespace {

class frmContentsNewDelete : public support::ContentsTest {
protected:
    void SetUp() override {
        ContentsTest::SetUp();
        fx().addChapter("Pumps", "85");
        fx().addChapter("Hose");
    }
    // Each chapter as ID|Chapter|Line in ID order; a NULL Line becomes an empty last field, so
    // Hose reads "2|Hose|".
    QStringList chapters() {
        return fx().column(
            "SELECT ID || '|' || Chapter || '|' || IFNULL(Line, '') FROM Chapters ORDER BY ID");
    }
    // Each question as ID|Chapter|QNUM|Call in ID order, so a test can tell by ID which rows a
    // delete left behind.
    QStringList questions() {
        return fx().column(
            "SELECT ID || '|' || Chapter || '|' || QNUM || '|' || Call FROM Questions ORDER BY ID");
    }
};

TEST_F(frmContentsNewDelete, AddNewChapterThenSaveStoresTheNameTrimmedAndListsIt) {
    frmContents& w = contents();
    support::click(w.cmdNew);
    EXPECT_TRUE(w.txtNewChapter->Enabled());
    EXPECT_EQ(w.txtNewChapter->Text(), "");
    EXPECT_FALSE(w.cmdNew->Enabled());
    EXPECT_TRUE(w.cmdSave->Enabled());
    EXPECT_FALSE(w.cmdDelete->Enabled());
    EXPECT_EQ(w.lblSource->Text(), "Enter New Chapter Name Below");
    // The spaces around the name are typed on purpose: both the stored row and the list must read
    // Ladders without them.
    support::typeText(w.txtNewChapter, "  Ladders  ");

    support::click(w.cmdSave);

    EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
    EXPECT_EQ(chapters(), (QStringList{"1|Pumps|85", "2|Hose|", "3|Ladders|"}));
    EXPECT_EQ(rows(w.List1), (QStringList{"Pumps", "Hose", "Ladders"}));
    EXPECT_FALSE(w.cmdSave->Enabled());
    EXPECT_TRUE(w.cmdNew->Enabled());
    EXPECT_TRUE(w.cmdDelete->Enabled());
}

TEST_F(frmContentsNewDelete, SaveRefusesANameThatIsEmptyTakenOrTheWholeBanks) {
    const QString noName = "Please type the new chapter's name in the box.";
    const struct {
        const char* typed;
        QString message;
    } cases[] = {
        {"", noName},
        {"   ", noName},
        {"pumps", "You have a chapter named Pumps already.  Please type another name."},
        {" HOSE ", "You have a chapter named Hose already.  Please type another name."},
        {"ALL",
         "\"ALL\" is the name of the whole question bank and can not be a chapter's name.  Please type "
         "another name."},
        {" all ",
         "\"all\" is the name of the whole question bank and can not be a chapter's name.  Please type "
         "another name."},
    };
    frmContents& w = contents();
    const QStringList before = chapters();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Messages are counted before each case, so the check below sees only the one message this
        // attempt produced.
        const qsizetype seen = seam->messageTexts().size();
        support::click(w.cmdNew);
        support::typeText(w.txtNewChapter, c.typed);
        support::click(w.cmdSave);
        EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{c.message});
        EXPECT_EQ(chapters(), before);
        EXPECT_EQ(rows(w.List1), (QStringList{"Pumps", "Hose"}));
        EXPECT_TRUE(w.cmdSave->Enabled());
        // A refused Save keeps Save enabled and the panel waiting for a name; New is switched on
        // directly so the next case can press it again.
        w.cmdNew->SetEnabled(true);
    }
}

// Yes removes every question of the name in any letter case, the chapter's row and its list row;
// No changes nothing.
TEST_F(frmContentsNewDelete, DeleteChapterRemovesTheChapterWithItsQuestionsOnYesOnly) {
    // Questions 1, 3 and 4 belong to Pumps under three letter cases and question 2 to Hose, so
    // only question 2 may be left after Yes.
    fx().addQuestion({{"Chapter", "Pumps"}});
    fx().addQuestion({{"Chapter", "Hose"}});
    fx().addQuestion({{"Chapter", "PUMPS"}});
    fx().addQuestion({{"Chapter", "pumps"}});
    const QString ask =
        "Do you really want to delete chapter Pumps? This process will remove not only the chapter, "
        "but all the questions associated with this chapter.  This process cannot be undone.";
    // No runs first, so the Yes pass still finds every row in place; both passes choose Pumps at
    // list index 0.
    for (const int answer : {fw::MsgNo, fw::MsgYes}) {
        SCOPED_TRACE(answer == fw::MsgYes ? "Yes" : "No");
        frmContents& w = contents();
        w.List1->SetListIndex(0);
        // The whole bank file is kept so that No can be shown to change not a single byte.
        const QByteArray before = fx().databaseBytes();
        const qsizetype seen = seam->messageTexts().size();
        seam->answerMsgBox(answer);
        support::click(w.cmdDelete);
        EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{ask});
        EXPECT_EQ(seam->messages().back().buttons, 36);
        if (answer == fw::MsgNo) {
            EXPECT_EQ(fx().databaseBytes(), before);
            EXPECT_EQ(rows(w.List1), (QStringList{"Pumps", "Hose"}));
            EXPECT_TRUE(w.cmdDelete->Enabled());
        } else {
            EXPECT_EQ(questions(), (QStringList{"2|Hose|1|2"}));
            EXPECT_EQ(chapters(), (QStringList{"2|Hose|"}));
            EXPECT_EQ(rows(w.List1), (QStringList{"Hose"}));
            EXPECT_FALSE(w.cmdDelete->Enabled());
        }
    }
}

// One question's delete refused: the chapter, its questions and its list row all stay.
TEST_F(frmContentsNewDelete, ADeleteTheBankRefusesHalfwayLeavesEveryRowAsItWas) {
    for (int i = 0; i < 3; ++i)
        fx().addQuestion({{"Chapter", "Pumps"}});
    // The trigger aborts only the delete of question 2, the second of the three Pumps questions,
    // so the checks expect all three questions and both chapters: any row removed before the
    // refusal must be undone with it.
    fx().exec("CREATE TRIGGER refuse_one BEFORE DELETE ON Questions WHEN OLD.ID = 2 "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QStringList before = questions();
    frmContents& w = contents();
    w.List1->SetListIndex(0);
    seam->answerMsgBox(fw::MsgYes);
    support::click(w.cmdDelete);
    EXPECT_EQ(seam->messageTexts().back(), "The chapter Pumps could not be deleted.");
    EXPECT_EQ(questions(), before);
    EXPECT_EQ(chapters(), (QStringList{"1|Pumps|85", "2|Hose|"}));
    EXPECT_EQ(rows(w.List1), (QStringList{"Pumps", "Hose"}));
}

} // namespace
