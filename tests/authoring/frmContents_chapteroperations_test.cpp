// The chapter panel's Rename, Merge and Copy: arming, Commit with its questions and refusals, the
// creation of a missing destination, the closing notices, and each operation happening whole or
// not at all.
#include "bank/BankConnection.h"
#include "contents/ContentsTest.h"
#include "study/frmMain.h"
#include "support/BankLock.h"
#include "support/UserInput.h"

#include <functional>
#include <utility>

namespace {

const QString kNoDestination = "Please type your new chapter name in the box.";
const QString kWholeBankName = "\"All\" is the name of the whole question bank and can not be a chapter's "
                               "name.  Please type another name.";

class frmContentsChapterOperations : public support::ContentsTest {
protected:
    // Pumps (best score 85) has three questions, one stored in capitals; Hose has one. The first
    // Pumps question has a picture and memories and was answered.
    void SetUp() override {
        ContentsTest::SetUp();
        fx().addChapter("Pumps", "85");
        fx().addChapter("Hose");
        fx().addQuestion({{"Chapter", "Pumps"},
                          {"QNUM", "1"},
                          {"Call", "7"},
                          {"Picture", "p.png"},
                          {"X", "X"},
                          {"XX", "X"},
                          {"Remember", "X"},
                          {"Teach", "t"}});
        fx().addQuestion({{"Chapter", "Hose"}, {"QNUM", "1"}, {"Call", "8"}});
        fx().addQuestion({{"Chapter", "PUMPS"}, {"QNUM", "2"}, {"Call", "9"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"QNUM", "3"}, {"Call", "10"}});
    }
    // The chapter chosen in the list, the operation armed and the destination typed, as the user does.
    frmContents& armed(fw::PushButton* frmContents::*arm, const QString& destination,
                       const QString& source = "Pumps") {
        frmContents& w = contents();
        if (!source.isEmpty()) w.List1->SetListIndex(rows(w.List1).indexOf(source));
        support::click(w.*arm);
        support::typeText(w.txtRename, destination);
        return w;
    }
    QStringList chapters() {
        return fx().column(
            "SELECT ID || '|' || Chapter || '|' || IFNULL(Line, '') FROM Chapters ORDER BY ID");
    }
    QStringList questions() {
        return fx().column("SELECT ID || '|' || Chapter || '|' || QNUM || '|' || Call || '|' || "
                           "IFNULL(Picture, '') || '|' || "
                           "IFNULL(X, '') || '|' || IFNULL(XX, '') || '|' || Remember || '|' || "
                           "IFNULL(Teach, '') FROM Questions "
                           "ORDER BY ID");
    }
    // Replaces a field's text as the user does: select all, then type.
    static void retype(fw::TextField* field, const QString& text) {
        support::typeKey(field, Qt::Key_A, {}, Qt::ControlModifier);
        support::typeText(field, text);
    }
    static bool idle(const frmContents& w) {
        return w.lblSelect->Text().isEmpty() && !w.txtRename->Visible() && w.txtRename->Text().isEmpty() &&
               !w.cmdRename->Visible() && w.cmdInput->Enabled() && w.cmdMerge->Enabled() &&
               w.cmdCopy->Enabled() && w.cmdNew->Enabled() && w.lblSource->Text() == "Source";
    }
    const QStringList pumpsRows{"1|Pumps|1|7|p.png|X|X|X|t", "3|PUMPS|2|9||||R|", "4|Pumps|3|10||||R|"};
    const QString hoseRow = "2|Hose|1|8||||R|";
};

TEST_F(frmContentsChapterOperations, ArmingShowsTheDestinationAndCancelDisarmsWritingNothing) {
    const QByteArray before = fx().databaseBytes();
    for (auto arm : {&frmContents::cmdInput, &frmContents::cmdMerge, &frmContents::cmdCopy}) {
        frmContents& w = armed(arm, "Ladders");
        SCOPED_TRACE((w.*arm)->Caption().toStdString());
        EXPECT_EQ(w.lblSelect->Text(), (w.*arm)->Caption());
        EXPECT_TRUE(w.txtRename->Visible());
        EXPECT_TRUE(w.cmdRename->Visible());
        EXPECT_EQ(w.lblSource->Text(), "Source Chapter");
        for (fw::PushButton* button : {w.cmdDelete, w.cmdNew, w.cmdInput, w.cmdMerge, w.cmdCopy})
            EXPECT_FALSE(button->Enabled());
        support::click(w.cmdCancel);
        EXPECT_TRUE(idle(w));
    }
    EXPECT_TRUE(seam->messages().empty());
    EXPECT_EQ(fx().databaseBytes(), before);
}

// Every question of the name in any letter case and then the chapter's row take the new name,
// trimmed; the row keeps its ID and best score and stands where it stood in the list.
TEST_F(frmContentsChapterOperations, RenameRenamesTheQuestionsAndTheRowInPlace) {
    frmContents& w = armed(&frmContents::cmdInput, "  Engines  ");
    seam->answerMsgBox(fw::MsgYes);
    support::click(w.cmdRename);
    EXPECT_EQ(seam->messageTexts(),
              QStringList{"Do you really want to rename chapter Pumps to   Engines  ? "});
    EXPECT_EQ(chapters(), (QStringList{"1|Engines|85", "2|Hose|"}));
    EXPECT_EQ(questions(), (QStringList{"1|Engines|1|7|p.png|X|X|X|t", hoseRow, "3|Engines|2|9||||R|",
                                        "4|Engines|3|10||||R|"}));
    EXPECT_EQ(rows(w.List1), (QStringList{"Engines", "Hose"}));
    EXPECT_EQ(w.List1->ListIndex(), -1);
    EXPECT_TRUE(idle(w));
}

// Each refusal writes nothing; those before the question keep the panel armed.
TEST_F(frmContentsChapterOperations, RenameRefusesWithoutAChapterOrADestinationOrToATakenName) {
    const QString taken = " If you would like to merge these chapters, please click on the Merge Button.";
    const struct {
        const char* name;
        const char* source; // "" chooses none; "All" chooses Pumps, then Find All
        const char* destination;
        QStringList messages;
        bool staysArmed;
    } cases[] = {
        {"no chapter chosen", "", "Engines", {"Please select a chapter on the list to rename."}, true},
        {"the whole bank", "All", "Engines", {"Please select a chapter on the list to rename."}, true},
        {"blank destination", "Pumps", "   ", {kNoDestination}, true},
        {"the whole bank's name", "Pumps", "All", {kWholeBankName}, true},
        {"another chapter's name",
         "Pumps",
         "hose",
         {"Do you really want to rename chapter Pumps to hose? ", "You have a chapter named  Hose" + taken},
         false},
        {"its own name in capitals",
         "Pumps",
         "PUMPS",
         {"Do you really want to rename chapter Pumps to PUMPS? ", "You have a chapter named  Pumps" + taken},
         false},
    };
    const QByteArray before = fx().databaseBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmContents& w = contents();
        w.List1->SetListIndex(-1);
        if (QString(c.source) == "All") {
            w.List1->SetListIndex(0);
            support::click(w.Reset); // "Find All"
        }
        frmContents& armedWindow =
            armed(&frmContents::cmdInput, c.destination, c.source == QString("All") ? "" : c.source);
        const qsizetype seen = seam->messageTexts().size();
        support::click(armedWindow.cmdRename);
        EXPECT_EQ(seam->messageTexts().mid(seen), c.messages);
        EXPECT_EQ(fx().databaseBytes(), before);
        EXPECT_EQ(armedWindow.lblSelect->Text(), c.staysArmed ? "Rename" : "");
        w.Close();
        support::runEventLoop();
    }
}

// The questions move with their numbers, in the destination's name as typed; the source's row and
// best score stay.
TEST_F(frmContentsChapterOperations, MergeMovesTheQuestionsKeepingTheirNumbers) {
    frmContents& w = armed(&frmContents::cmdMerge, " hose ");
    seam->answerMsgBox(fw::MsgYes);
    support::click(w.cmdRename);
    EXPECT_EQ(seam->messageTexts(), QStringList{"Do you really want to merge chapter Pumps with  hose ? "});
    EXPECT_EQ(questions(),
              (QStringList{"1|hose|1|7|p.png|X|X|X|t", hoseRow, "3|hose|2|9||||R|", "4|hose|3|10||||R|"}));
    EXPECT_EQ(chapters(), (QStringList{"1|Pumps|85", "2|Hose|"}));
    EXPECT_EQ(rows(w.List1), (QStringList{"Pumps", "Hose"}));
    EXPECT_TRUE(idle(w));
}

// The creation is asked first: No changes nothing; Yes creates the chapter, and the merge is then
// asked; the notice says what ran.
TEST_F(frmContentsChapterOperations, MergeIntoAMissingChapterCreatesItWhenAsked) {
    const QString create = "You have no chapter named  Engines .\rWould you like me to create it for you?";
    const QString merge = "Do you really want to merge chapter Pumps with  Engines ? ";
    const struct {
        const char* name;
        std::vector<int> answers;
        QStringList messages;
        bool created;
        bool moved;
    } cases[] = {
        {"No to the creation", {fw::MsgNo}, {create}, false, false},
        {"Yes, then No to the merge",
         {fw::MsgYes, fw::MsgNo},
         {create, merge, " Chapter Engines has been created.\rNo questions were merged into it."},
         true,
         false},
        {"Yes and Yes",
         {fw::MsgYes, fw::MsgYes},
         {create, merge,
          " Chapter Engines has been created.\rAll Pumps questions have been merged with Engines questions."},
         true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fx().exec("DELETE FROM Chapters WHERE ID > 2");
        fx().exec("UPDATE Questions SET Chapter = 'Pumps' WHERE ID <> 2");
        frmContents& w = armed(&frmContents::cmdMerge, " Engines ");
        for (int answer : c.answers)
            seam->answerMsgBox(answer);
        const qsizetype seen = seam->messageTexts().size();
        support::click(w.cmdRename);
        EXPECT_EQ(seam->messageTexts().mid(seen), c.messages);
        const QStringList created{"1|Pumps|85", "2|Hose|", "3|Engines|"};
        EXPECT_EQ(chapters(), c.created ? created : created.mid(0, 2));
        EXPECT_EQ(rows(w.List1).contains("Engines"), c.created);
        const QStringList moved{"Engines|1|7", "Engines|2|9", "Engines|3|10"};
        const QStringList stayed{"Pumps|1|7", "Pumps|2|9", "Pumps|3|10"};
        EXPECT_EQ(
            fx().column(
                "SELECT Chapter || '|' || QNUM || '|' || Call FROM Questions WHERE ID <> 2 ORDER BY ID"),
            c.moved ? moved : stayed);
        w.Close();
        support::runEventLoop();
    }
}

TEST_F(frmContentsChapterOperations, MergeRefusesWithoutAChapterOrADestination) {
    const struct {
        const char* source;
        const char* destination;
        QString message;
    } cases[] = {
        {"", "Hose", "Please select a chapter from the list to move questions from"},
        {"Pumps", "  ", kNoDestination},
        {"Pumps", "All", kWholeBankName},
    };
    const QByteArray before = fx().databaseBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        frmContents& w = armed(&frmContents::cmdMerge, c.destination, c.source);
        const qsizetype seen = seam->messageTexts().size();
        support::click(w.cmdRename);
        EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{c.message});
        EXPECT_EQ(fx().databaseBytes(), before);
        EXPECT_EQ(w.lblSelect->Text(), "Merge");
        w.Close();
        support::runEventLoop();
    }
}

// The copies keep their numbers, level, teaching text and Unanswered marker, lose picture, memories
// and session mark, and take the destination's name as typed; the source keeps its questions.
TEST_F(frmContentsChapterOperations, CopyAddsTheQuestionsToTheDestinationKeepingTheirNumbers) {
    frmContents& w = armed(&frmContents::cmdCopy, "hose ");
    seam->answerMsgBox(fw::MsgYes);
    support::click(w.cmdRename);
    EXPECT_EQ(seam->messageTexts(),
              (QStringList{"Are you sure you want to copy the questions from Pumps to hose ?",
                           "Mission Accomplished\rAll questions have been copied from Pumps to hose ."}));
    EXPECT_EQ(questions(), (QStringList{pumpsRows[0], hoseRow, pumpsRows[1], pumpsRows[2],
                                        "5|hose|1|7||||X|t", "6|hose|2|9||||R|", "7|hose|3|10||||R|"}));
    EXPECT_TRUE(idle(w));
}

// In a bank another tool wrote, whose Questions.ID is a plain column, IDs may be NULL or run against
// the order the questions were stored in: the copies follow the source chapter's own order.
TEST_F(frmContentsChapterOperations, CopyOnABankWithPlainIDsKeepsTheSourcesOrder) {
    fx().makeIdPlain("Questions");
    fx().exec("UPDATE Questions SET ID = CASE rowid WHEN 1 THEN 9 WHEN 4 THEN NULL ELSE ID END");
    frmContents& w = armed(&frmContents::cmdCopy, "Hose");
    seam->answerMsgBox(fw::MsgYes);
    support::click(w.cmdRename);
    EXPECT_EQ(fx().column("SELECT QNUM FROM Questions WHERE Chapter = 'Hose' ORDER BY rowid"),
              (QStringList{"1", "1", "2", "3"}));
}

// A destination typed with blanks is created trimmed and then found. Yes to the repeated copy
// question copies; No leaves the chapter empty, the panel armed, and a notice that says so.
TEST_F(frmContentsChapterOperations, CopyIntoAMissingChapterCreatesItAndAsksTheCopyAgain) {
    const QString copy = "Are you sure you want to copy the questions from Pumps to  Engines ?";
    const QString create = "You have no chapter named  Engines .\rWould you like me to create it for you?";
    const struct {
        const char* name;
        int second;
        QStringList messages;
        int copies;
        bool staysArmed;
    } cases[] = {
        {"Yes to the second copy question",
         fw::MsgYes,
         {copy, create, copy, "Mission Accomplished\rAll questions have been copied from Pumps to  Engines .",
          " Chapter Engines has been created.\rAll Pumps questions have been copied to Engines"},
         3,
         false},
        {"No to the second copy question",
         fw::MsgNo,
         {copy, create, copy, " Chapter Engines has been created.\rNo questions were copied into it."},
         0,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fx().exec("DELETE FROM Chapters WHERE ID > 2");
        fx().exec("DELETE FROM Questions WHERE ID > 4");
        frmContents& w = armed(&frmContents::cmdCopy, " Engines ");
        for (int answer : {int(fw::MsgYes), int(fw::MsgYes), c.second})
            seam->answerMsgBox(answer);
        const qsizetype seen = seam->messageTexts().size();
        support::click(w.cmdRename);
        EXPECT_EQ(seam->messageTexts().mid(seen), c.messages);
        EXPECT_EQ(seam->unusedMsgBoxAnswers(), 0u);
        EXPECT_EQ(chapters(), (QStringList{"1|Pumps|85", "2|Hose|", "3|Engines|"}));
        EXPECT_EQ(fx().count("SELECT ID FROM Questions WHERE Chapter = 'Engines'"), c.copies);
        EXPECT_EQ(fx().count("SELECT ID FROM Questions WHERE UPPER(Chapter) = 'PUMPS'"), 3);
        EXPECT_EQ(w.lblSelect->Text(), c.staysArmed ? "Copy" : "");
        w.Close();
        support::runEventLoop();
    }
}

TEST_F(frmContentsChapterOperations, CopyRefusesWithoutAChapterOrADestination) {
    const struct {
        const char* source;
        const char* destination;
        QString message;
    } cases[] = {
        {"", "Hose", "Please select a chapter on the list to copy."},
        {"Pumps", "", "Please type in your detination chapter."},
        {"Pumps", "aLL",
         "\"aLL\" is the name of the whole question bank and can not be a chapter's name.  "
         "Please type another name."},
    };
    const QByteArray before = fx().databaseBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        frmContents& w = armed(&frmContents::cmdCopy, c.destination, c.source);
        seam->answerMsgBox(fw::MsgYes);
        const qsizetype seen = seam->messageTexts().size();
        support::click(w.cmdRename);
        ASSERT_EQ(seam->messageTexts().size(), seen + 2);
        EXPECT_EQ(seam->messageTexts().last(), c.message);
        EXPECT_EQ(fx().databaseBytes(), before);
        EXPECT_EQ(w.lblSelect->Text(), "Copy");
        w.Close();
        support::runEventLoop();
    }
}

// One row's write refused halfway through: every row stays as it was and the user is told. A
// destination to be created is created with the move or the copy, or not at all.
TEST_F(frmContentsChapterOperations, AnOperationTheBankRefusesHalfwayLeavesEveryRowAsItWas) {
    const struct {
        fw::PushButton* frmContents::*arm;
        const char* destination;
        const char* trigger;
        const char* message;
    } cases[] = {
        {&frmContents::cmdInput, "Engines", "BEFORE UPDATE OF Chapter ON Questions WHEN OLD.ID = 3",
         "The chapter Pumps could not be renamed."},
        {&frmContents::cmdMerge, "Hose", "BEFORE UPDATE OF Chapter ON Questions WHEN OLD.ID = 3",
         "The questions of Pumps could not be moved."},
        {&frmContents::cmdCopy, "Hose", "BEFORE INSERT ON Questions WHEN NEW.Call = '9'",
         "The questions of Pumps could not be copied."},
        {&frmContents::cmdMerge, "Engines", "BEFORE UPDATE OF Chapter ON Questions WHEN OLD.ID = 3",
         "The questions of Pumps could not be moved."},
        {&frmContents::cmdCopy, "Engines", "BEFORE INSERT ON Questions WHEN NEW.Call = '9'",
         "The questions of Pumps could not be copied."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.message) + " into " + c.destination);
        fx().exec(
            QString("CREATE TRIGGER refuse_one %1 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(c.trigger));
        const QStringList questionsBefore = questions();
        const QStringList chaptersBefore = chapters();
        frmContents& w = armed(c.arm, c.destination);
        seam->answerMsgBox(fw::MsgYes);
        support::click(w.cmdRename);
        EXPECT_EQ(seam->messageTexts().back(), c.message);
        EXPECT_EQ(questions(), questionsBefore);
        EXPECT_EQ(chapters(), chaptersBefore);
        EXPECT_EQ(rows(w.List1), (QStringList{"Pumps", "Hose"}));
        fx().exec("DROP TRIGGER refuse_one");
        w.Close();
        support::runEventLoop();
    }
}

// Rename reads the list again and Delete Chapter takes the chapter's row from it; neither is the
// person choosing a chapter, so Load Chapter, the best score and the statistics keep what they
// showed. The chapter field, the Source field and the key follow the chosen chapter: Load Chapter
// then opens the study window on its new name, or says that no chapter is chosen once it is
// deleted.
TEST_F(frmContentsChapterOperations, RenameAndDeleteChapterCarryTheChosenChapterAndLeaveStatisticsShown) {
    const auto chosen = [](const frmContents& w) {
        return QStringList{w.txtChapter->Text(), w.txtNewChapter->Text(), w.txtK->Text()};
    };
    const auto shown = [](const frmContents& w) {
        return QStringList{QString::number(w.cmdLoadChapter->Enabled()), w.txtLastScore->Text(),
                           w.staCount->Text(), w.staScores->Text(), w.staScores2->Text()};
    };
    const struct {
        const char* name;
        std::function<void(frmContents&)> command;
        QStringList chosenAfter;
        const char* studied;  // the study window's key after Load Chapter; "" when none opens
        QStringList loadSays; // what Load Chapter says
    } commands[] = {
        {"Rename",
         [this](frmContents& w) {
             support::click(w.cmdInput);
             support::typeText(w.txtRename, " Ladders Renamed ");
             seam->answerMsgBox(fw::MsgYes);
             support::click(w.cmdRename);
         },
         {"Ladders Renamed", "Ladders Renamed", "Ladders Renamed"},
         "Ladders Renamed",
         {}},
        {"Delete Chapter",
         [this](frmContents& w) {
             seam->answerMsgBox(fw::MsgYes);
             support::click(w.cmdDelete);
         },
         {"", "", ""},
         "",
         {"There is no chapter selected. Please create or select a chapter first."}},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        frmContents& w = contents();
        w.List1->SetListIndex(rows(w.List1).indexOf("Pumps"));
        ASSERT_EQ(chosen(w), (QStringList{"Pumps", "Pumps", "Pumps"}));
        const QStringList before = shown(w);
        ASSERT_TRUE(before[2].startsWith("Pumps has 3 questions")) << before[2].toStdString();
        const qsizetype seen = seam->messageTexts().size();
        c.command(w);
        EXPECT_EQ(seam->messageTexts().size(), seen + 1) << seam->messageTexts().join("\n").toStdString();
        EXPECT_EQ(fx().count("SELECT * FROM Questions WHERE UPPER(Chapter) = 'PUMPS'"), 0);
        EXPECT_EQ(chosen(w), c.chosenAfter);
        EXPECT_EQ(shown(w), before);
        support::click(w.cmdLoadChapter);
        const frmMain* study = fw::Existing<frmMain>();
        EXPECT_EQ(study ? study->txtK->Text() : QString(), c.studied);
        EXPECT_EQ(seam->messageTexts().mid(seen + 1), c.loadSays);
        fw::CloseAllWindows();
        support::runEventLoop();
        // The next command starts from Pumps again.
        fx().exec("UPDATE Chapters SET Chapter = 'Pumps' WHERE Chapter = 'Ladders Renamed'");
        fx().exec("UPDATE Questions SET Chapter = 'Pumps' WHERE Chapter = 'Ladders Renamed'");
    }
}

// Only the fields that named the chapter follow it: a chapter typed into the chapter field is the
// one renamed or deleted, while the Source field and the key keep the chapter chosen in the list.
TEST_F(frmContentsChapterOperations, RenameAndDeleteChapterLeaveFieldsNamingAnotherChapter) {
    const struct {
        const char* name;
        fw::PushButton* frmContents::*press;
        QStringList chosenAfter;
    } commands[] = {
        {"Rename", &frmContents::cmdRename, {"Engines", "Pumps", "Pumps"}},
        {"Delete Chapter", &frmContents::cmdDelete, {"", "Pumps", "Pumps"}},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        frmContents& w = contents();
        w.List1->SetListIndex(rows(w.List1).indexOf("Pumps"));
        retype(w.txtChapter, "hose");
        if (c.press == &frmContents::cmdRename) {
            support::click(w.cmdInput);
            support::typeText(w.txtRename, "Engines");
        }
        seam->answerMsgBox(fw::MsgYes);
        support::click(w.*c.press);
        EXPECT_EQ(fx().count("SELECT * FROM Chapters WHERE Chapter = 'Hose'"), 0);
        EXPECT_EQ((QStringList{w.txtChapter->Text(), w.txtNewChapter->Text(), w.txtK->Text()}),
                  c.chosenAfter);
        fw::CloseAllWindows();
        support::runEventLoop();
        fx().exec("UPDATE Chapters SET Chapter = 'Hose' WHERE Chapter = 'Engines'");
        fx().exec("UPDATE Questions SET Chapter = 'Hose' WHERE Chapter = 'Engines'");
    }
}

// Copy from the chosen chapter once it is renamed copies its questions under the new name.
TEST_F(frmContentsChapterOperations, CopyFromARenamedChapterCopiesItsQuestions) {
    frmContents& w = armed(&frmContents::cmdInput, "Ladders Renamed");
    seam->answerMsgBox(fw::MsgYes);
    support::click(w.cmdRename);
    support::click(w.cmdCopy);
    support::typeText(w.txtRename, "Newcopy");
    for (int i = 0; i < 3; ++i)
        seam->answerMsgBox(fw::MsgYes);
    const qsizetype seen = seam->messageTexts().size();
    support::click(w.cmdRename);
    EXPECT_EQ(
        seam->messageTexts().mid(seen),
        (QStringList{"Are you sure you want to copy the questions from Ladders Renamed to Newcopy?",
                     "You have no chapter named Newcopy.\rWould you like me to create it for you?",
                     "Are you sure you want to copy the questions from Ladders Renamed to Newcopy?",
                     "Mission Accomplished\rAll questions have been copied from Ladders Renamed to Newcopy.",
                     " Chapter Newcopy has been created.\rAll Ladders Renamed questions have been copied "
                     "to Newcopy"}));
    EXPECT_EQ(fx().column("SELECT QNUM FROM Questions WHERE Chapter = 'Newcopy' ORDER BY ID"),
              (QStringList{"1", "2", "3"}));
}

// A source that is no chapter of the bank's when the change is made, though its questions may be
// there (a chapter renamed or deleted since it was chosen, or a name typed into the chapter
// field), is refused after the questions and stores nothing, a destination to be created
// included; the panel stays armed for another chapter to be chosen, with the names as they were.
// Rename is refused in the same way: the chapter field never comes to name a chapter that is not
// there.
TEST_F(frmContentsChapterOperations, CopyMergeAndRenameFromAChapterThatIsNotInTheBankAreRefused) {
    const struct {
        const char* name;
        fw::PushButton* frmContents::*arm;
        const char* source; // typed into the chapter field over Pumps, or Pumps with its row taken away
        const char* destination;
        int confirmations;
        const char* refusal;
    } cases[] = {
        {"Copy, a name typed", &frmContents::cmdCopy, "Ladders", "Hose", 1,
         "You have no chapter named Ladders.  Please select a chapter on the list to copy."},
        {"Copy, its row gone", &frmContents::cmdCopy, "Pumps", "Hose", 1,
         "You have no chapter named Pumps.  Please select a chapter on the list to copy."},
        {"Copy, its row gone, into a new chapter", &frmContents::cmdCopy, "Pumps", "Engines", 3,
         "You have no chapter named Pumps.  Please select a chapter on the list to copy."},
        {"Merge, a name typed", &frmContents::cmdMerge, "Ladders", "Hose", 1,
         "You have no chapter named Ladders.  Please select a chapter on the list to merge."},
        {"Merge, its row gone, into a new chapter", &frmContents::cmdMerge, "Pumps", "Engines", 2,
         "You have no chapter named Pumps.  Please select a chapter on the list to merge."},
        {"Rename, a name typed", &frmContents::cmdInput, "Ladders", "Engines", 1,
         "You have no chapter named Ladders.  Please select a chapter on the list to rename."},
        {"Rename, its row gone", &frmContents::cmdInput, "Pumps", "Engines", 1,
         "You have no chapter named Pumps.  Please select a chapter on the list to rename."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmContents& w = armed(c.arm, c.destination);
        const bool rowGone = QString(c.source) == "Pumps";
        if (rowGone)
            fx().exec("DELETE FROM Chapters WHERE Chapter = 'Pumps'");
        else
            retype(w.txtChapter, c.source);
        const QByteArray before = fx().databaseBytes();
        for (int i = 0; i < c.confirmations; ++i)
            seam->answerMsgBox(fw::MsgYes);
        support::click(w.cmdRename);
        EXPECT_EQ(seam->unusedMsgBoxAnswers(), 0u);
        EXPECT_EQ(seam->messageTexts().last(), c.refusal);
        EXPECT_EQ(fx().databaseBytes(), before);
        EXPECT_EQ(rows(w.List1), (QStringList{"Pumps", "Hose"}));
        EXPECT_EQ(w.lblSelect->Text(), (w.*c.arm)->Caption());
        EXPECT_TRUE(w.txtRename->Visible());
        EXPECT_TRUE(w.cmdRename->Visible());
        EXPECT_EQ(w.txtRename->Text(), c.destination);
        EXPECT_EQ(w.txtChapter->Text(), c.source);
        w.Close();
        support::runEventLoop();
        if (rowGone) fx().exec("INSERT INTO Chapters (ID, Chapter, Line) VALUES (1, 'Pumps', '85')");
    }
}

// The source is looked up in the change itself: a chapter deleted while another program held the
// bank is refused on Retry.
TEST_F(frmContentsChapterOperations, TheSourceIsLookedUpAgainOnRetry) {
    for (const auto hold : {support::BankLock::Hold::Writes, support::BankLock::Hold::Reads}) {
        for (const auto& [arm, destination] :
             {std::pair{&frmContents::cmdCopy, "Hose"}, std::pair{&frmContents::cmdMerge, "Hose"},
              std::pair{&frmContents::cmdInput, "Engines"}}) {
            frmContents& w = armed(arm, destination);
            SCOPED_TRACE(support::heldCaseName((w.*arm)->Caption().toUtf8().constData(), hold));
            {
                support::BankLock lock(fx().databasePath(), hold);
                seam->answerMsgBox(fw::MsgYes);
                seam->answerMsgBoxWith([&] {
                    lock.Release();
                    fx().exec("DELETE FROM Chapters WHERE Chapter = 'Pumps'");
                    return fw::MsgRetry;
                });
                support::click(w.cmdRename);
            }
            EXPECT_EQ(seam->messageTexts().mid(seam->messageTexts().size() - 2),
                      (QStringList{BankInUseCancelLeaves, "You have no chapter named Pumps.  Please select a "
                                                          "chapter on the list to " +
                                                              (w.*arm)->Caption().toLower() + "."}));
            EXPECT_EQ(fx().count("SELECT * FROM Questions WHERE Chapter = 'Hose'"), 1);
            EXPECT_EQ(fx().count("SELECT * FROM Questions WHERE Chapter = 'Engines'"), 0);
            w.Close();
            support::runEventLoop();
            fx().exec("INSERT INTO Chapters (ID, Chapter, Line) VALUES (1, 'Pumps', '85')");
        }
    }
}

} // namespace
