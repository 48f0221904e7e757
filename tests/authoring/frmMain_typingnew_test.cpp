// A new question left alone while it is typed: every command, in any window, that would judge the
// card or move in, reorder, filter, renumber, walk or replace the study window's set under it is
// refused in the "New" state before it asks, writes or prints anything, over an empty chapter too;
// the card, the state and the typed text stay, and Save then stores the typed question once. Once
// Lock has left the typed question on the card, nothing takes it for the stored question the set
// stands on until a move shows one.
#include "authoring/ChaptersStudyTest.h"
#include "printing/frmBuild.h"
#include "questionset/frmInput.h"
#include "review/frmRead.h"
#include "support/UserInput.h"

#include <QDir>
#include <QImage>
#include <QTreeWidgetItem>
#include <functional>
#include <utility>

namespace {

const QString kNotSaved = "The new question is not saved yet.  Please press Save to store it first.";
const QString kNotStored = "The question on screen is not stored.  Please move to a stored question first.";

class frmMainTypingNew : public ChaptersStudyTest {
protected:
    // Two questions of Pumps and one of Hose, with what every command finds: levels 1 and 2,
    // missed, Elephant and tagged questions, a video, a saved session, a last session to resume,
    // and the pictures the hidden picture radios pick by.
    void SetUp() override {
        ChaptersStudyTest::SetUp();
        fx().addQuestion({{"Chapter", "Pumps"},
                          {"Question", "Lift?"},
                          {"Memo", "NTQ"},
                          {"X", "X"},
                          {"Elephant", "X"},
                          {"Video", "drill.mp4"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Flow?"}, {"FF", "2"}});
        fx().addQuestion({{"Chapter", "Hose"}, {"Question", "Nozzle?"}, {"X", "X"}});
        fx().exec("INSERT INTO Clone (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Bookmark, MarkLast) "
                  "VALUES ('Saved?', 'A', '1', '1', 'a', 'b', 'c', 'd', 'Pumps', '1', '1')");
        fx().exec("UPDATE Settings1 SET Chapter = 'Pumps', Total = '2', Correct = '1', Incorrect = '1'");
        const QDir resources(QDir(fx().applicationFolder()).filePath("Resources"));
        QDir().mkpath(resources.path());
        for (const auto& [name, colour] : {std::pair{"radOn", Qt::black}, {"radOff", Qt::white}}) {
            QImage picture(QSize(22, 21), QImage::Format_RGB32);
            picture.fill(colour);
            ASSERT_TRUE(picture.save(resources.filePath(QString(name) + ".jpg"), "JPG"));
        }
    }
    // Every column of every row of Questions.
    QStringList everyRow() {
        QStringList rows;
        for (fw::RecordSet set = fx().select("SELECT * FROM Questions ORDER BY rowid"); !set.AtEOF();
             set.MoveNext()) {
            QStringList fields;
            for (int i = 1; i <= set.FieldCount(); ++i)
                fields << set.IdxField(i).StringValue();
            rows << fields.join("|");
        }
        return rows;
    }
};

using Step = std::function<void(frmMain&)>;

Step choose(const char* item) {
    return [item](frmMain& w) { EXPECT_TRUE(w.ChooseMenuItem(item)) << item; };
}

Step push(fw::PushButton* frmMain::*button) {
    return [button](frmMain& w) { (w.*button)->Push(); };
}

Step pushInContents(fw::PushButton* frmContents::*button) {
    return [button](frmMain&) { (fw::Instance<frmContents>().*button)->Push(); };
}

frmBuild& centre() {
    return *fw::Existing<frmBuild>();
}

void openCentre(frmMain& w) {
    support::click(w.cmdBuild);
    ASSERT_NE(fw::Existing<frmBuild>(), nullptr);
}

Step printInCentre(fw::PushButton* frmBuild::*button) {
    return [button](frmMain&) { (centre().*button)->Push(); };
}

Step buildTest(fw::RadioButton* frmBuild::*form) {
    return [form](frmMain&) {
        (centre().*form)->SetValue(true);
        centre().cmdBuild->Push();
    };
}

void openReview(frmMain& w) {
    ASSERT_TRUE(w.ChooseMenuItem("OptionsReviewMode"));
    ASSERT_NE(fw::Existing<frmRead>(), nullptr);
}

void selectRow(fw::PopupMenu* menu, const QString& row) {
    for (int i = 0; i < menu->ListCount(); ++i)
        if (menu->List(i) == row) return menu->SetListIndex(i);
    FAIL() << "no row " << row.toStdString();
}

void openSavedSessions(frmMain& w) {
    support::click(w.cmdRecall);
    ASSERT_EQ(w.List2->ListCount(), 1);
}

void searchReturn(frmMain& w) {
    support::click(w.cmdSearch);
    support::typeText(w.txtInput, "Flow");
    support::typeKey(w.txtInput, Qt::Key_Return, "\r");
}

void searchSecondFirst(frmMain& w) {
    w.Timer5->SetPeriod(0);
    w.Timer5->SetMode(fw::Timer::ModeSingle);
    support::runEventLoop();
}

void oldLoad(frmMain& w) {
    w.txtID->SetText("1");
    w.cmdOldLoad->Push();
}

void savedSessionLoad(frmMain& w) {
    openSavedSessions(w);
    w.List2->SetListIndex(0);
    support::click(w.cmdLoad);
}

void hiddenFindFast(frmMain& w) {
    fw::Instance<frmContents>().txtQuestion->SetText("Flow?");
    w.cmdFindFast->Push();
}

// The row of Hose in the contents window's chapter list.
QTreeWidgetItem* hoseInContents() {
    fw::Listbox* chapters = fw::Instance<frmContents>().List1;
    for (int i = 0; i < chapters->ListCount(); ++i)
        if (chapters->List(i) == "Hose") return chapters->topLevelItem(i);
    return nullptr;
}

void loadChapterHose(frmMain&) {
    frmContents& contents = fw::Instance<frmContents>();
    contents.List1->SetListIndex(contents.List1->indexOfTopLevelItem(hoseInContents()));
    support::click(contents.cmdLoadChapter);
}

void doubleClickChapterHose(frmMain&) {
    fw::Listbox* chapters = fw::Instance<frmContents>().List1;
    support::doubleClick(chapters->viewport(), chapters->visualItemRect(hoseInContents()).center());
}

struct Command {
    const char* name;
    Step command;
    // Readies the command before New, where New would refuse the readying itself (a dialog or a
    // panel that asks for a test), or where it must be open around the command.
    Step ready = {};
};

// What the chapter pop-up shows after a refused command: a refused pick in it goes back to the
// set's chapter, never left on the chapter picked; any other command leaves it as it was.
QString shownInPopup(const Command& c, const QString& before, const QString& setChapter) {
    return QString(c.name) == "the chapter pop-up" ? setChapter : before;
}

TEST_F(frmMainTypingNew, EveryCommandOverTheSetIsRefusedAndSaveStoresTheTypedQuestionOnce) {
    const Command commands[] = {
        // The study window's menus.
        {"Level 1 Questions Only", choose("QuestionsDisplayLevel1QuestionsOnly")},
        {"Level 2 Questions Only", choose("QuestionsDisplayLevel2QuestionsOnly")},
        {"Both Levels", choose("QuestionsResetToDisplayBothLevels")},
        {"Question Memory of the chapter", choose("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter")},
        {"Question Memory of the bank",
         choose("QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase")},
        {"Elephant drill of the chapter", choose("QuestionsDrillQuestionsSavedInElephantModeCurrentChapter")},
        {"Elephant drill of the bank", choose("QuestionsAllElephant")},
        {"Order Questions", choose("QuestionsOrderQuestions")},
        {"Ramdomize Questions", choose("QuestionsRamdomizeQuestions")},
        {"the chapter's Question Memory clear",
         choose("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter")},
        {"the chapter's Elephant clear", choose("ClearElephantChapter")},
        {"the markers' clear", choose("ClearMarkers")},
        {"Renumber Question Numbers", choose("RenumberQuestions")},
        {"Renumber Database", [](frmMain& w) { w.RenumberDatabase_Action(); }},
        {"a random test of the chapter", choose("RandomFromCurrent")},
        {"a random test of the bank", choose("RandomAll")},
        {"the random-test chooser", choose("RandomMultiple")},
        {"the count dialog's Ok",
         [](frmMain&) {
             frmInput& input = *fw::Existing<frmInput>();
             input.txtInput->SetText("2");
             input.cmdOK->Push();
         },
         choose("RandomFromCurrent")},
        {"the chooser's Create Test",
         [](frmMain& w) {
             w.List12->AddRow("Hose");
             w.txtNum->SetText("1");
             support::click(w.cmdCreate);
         },
         choose("RandomMultiple")},
        {"the hidden ten-question test", push(&frmMain::cmdInput)},
        // The study window's bars and hidden buttons.
        {"Return in the search box", searchReturn},
        {"the search's second First", searchSecondFirst},
        {"the chapter pop-up", [](frmMain& w) { selectRow(w.cmb1, "Hose"); }},
        {"Resume Test", push(&frmMain::cmdResume2)},
        {"the hidden Resume", push(&frmMain::cmdResume)},
        {"the hidden missed-questions drill", push(&frmMain::cmdResume3)},
        {"the hidden Old Load", oldLoad},
        {"the saved sessions' Load", savedSessionLoad},
        {"a double-click on a saved session",
         [](frmMain& w) {
             openSavedSessions(w);
             support::doubleClick(w.List2->viewport(),
                                  w.List2->visualItemRect(w.List2->topLevelItem(0)).center());
         }},
        {"CL", [](frmMain& w) { support::click(w.cmdClone); }},
        {"a choice", [](frmMain& w) { support::click(w.optA); }},
        {"a choice's letter", [](frmMain& w) { support::click(w.lblA); }},
        {"a picture radio's pick",
         [](frmMain& w) {
             w.radB_MouseDown(0, 0);
             support::runEventLoop();
         }},
        {"Answer", push(&frmMain::cmdAnswer2)},
        {"Review", [](frmMain& w) { support::click(w.cmdReview1); }},
        {"Review Chapter", choose("OptionsReviewMode")},
        {"the review window's Number", [](frmMain&) { fw::Existing<frmRead>()->cmdYes->Push(); }, openReview},
        {"the review window's Don't Number", [](frmMain&) { fw::Existing<frmRead>()->cmdNo->Push(); },
         openReview},
        {"the review window's Show Me All Answers",
         [](frmMain&) { fw::Existing<frmRead>()->PushButton1->Push(); }, openReview},
        {"the review window's Print", [](frmMain&) { fw::Existing<frmRead>()->cmdPrint->Push(); },
         openReview},
        {"a hidden print-out", push(&frmMain::cmdPrint2)},
        {"the hidden Unanswered drill", push(&frmMain::cmdUnanswered)},
        {"the hidden Elephant drill", push(&frmMain::cmdElephant)},
        {"the hidden last-test report", push(&frmMain::cmdReport)},
        {"the hidden statistics report", push(&frmMain::cmdReport2)},
        {"the hidden Find Fast", hiddenFindFast},
        // The contents window's launchers, reports and finders.
        {"the contents window's Unanswered",
         [](frmMain&) {
             frmContents& contents = fw::Instance<frmContents>();
             contents.txtUn->SetText("3");
             contents.PushButton1->Push();
         }},
        {"the contents window's Elephant", pushInContents(&frmContents::PushButton2)},
        {"the contents window's Mistakes", pushInContents(&frmContents::cmdMistakes)},
        {"the contents window's ReLoad", pushInContents(&frmContents::cmdReLoad)},
        {"the contents window's last-test report", pushInContents(&frmContents::cmdPrint)},
        {"the contents window's statistics report", pushInContents(&frmContents::cmdReport2)},
        {"the contents window's Find Fast",
         [](frmMain&) {
             frmContents& contents = fw::Instance<frmContents>();
             contents.List2->AddRow("Flow?");
             contents.List2->SetListIndex(contents.List2->ListCount() - 1);
             contents.List2_DoubleClick();
         }},
        {"a tag finder", pushInContents(&frmContents::cmdFindNew)},
        {"the contents window's Load Chapter", loadChapterHose},
        {"the contents window's Load All Chapters", pushInContents(&frmContents::cmdLoadAll)},
        {"a double-click in the contents window's chapter list", doubleClickChapterHose},
        // The printing centre's print-outs of the set.
        {"Build Test without answers", buildTest(&frmBuild::optNoAnswers), openCentre},
        {"Build Test with answers", buildTest(&frmBuild::optAnswers), openCentre},
        {"Build Test with notes", buildTest(&frmBuild::optNotes), openCentre},
        {"Build Test with notes and answers", buildTest(&frmBuild::optNotesAnswers), openCentre},
        {"Print Answers", printInCentre(&frmBuild::cmdAnswers), openCentre},
        {"Print Answer Sheets", printInCentre(&frmBuild::cmdAnswerSheet), openCentre},
        {"Print Answer Sheet Correction Key", printInCentre(&frmBuild::cmdCorrection), openCentre},
        {"the one-column answer sheet", [](frmMain&) { centre().AnswerSheet(); }, openCentre},
        {"Print Question And Correct Answer", printInCentre(&frmBuild::PushButton1), openCentre},
        {"Print Questions With Images", printInCentre(&frmBuild::cmdPrintPictures), openCentre},
        {"Print Side 1 Of Flashcards", printInCentre(&frmBuild::cmdFlash1), openCentre},
        {"Print Side 2 Of Flashcards", printInCentre(&frmBuild::cmdFlash2), openCentre},
    };
    const QStringList rowsBefore = everyRow();
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        fx().exec("DELETE FROM Questions WHERE ID > 3");
        frmMain& w = openOn("Pumps", true);
        if (c.ready) c.ready(w);
        support::click(w.cmdNew);
        support::typeText(w.txtQuestion->widget(), "Typed?");
        support::typeText(w.txtAnswer->widget(), "d");
        const QString review = fw::Existing<frmRead>() ? fw::Existing<frmRead>()->txtRead->Text() : QString();
        const QString set = w.txtSet->Text();
        const QString popup = w.cmb1->Text();
        const QByteArray bank = fx().databaseBytes();
        const qsizetype seen = seam->messageTexts().size();

        c.command(w);
        support::runEventLoop();

        EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{kNotSaved});
        EXPECT_EQ(seam->printDialogsShown(), 0);
        EXPECT_EQ(fw::Existing<frmInput>(), nullptr);
        EXPECT_TRUE(fw::Instance<frmContents>().Visible());
        EXPECT_EQ(w.txtK->Text(), "Pumps");
        EXPECT_EQ(w.cmb1->Text(), shownInPopup(c, popup, "Pumps"));
        EXPECT_EQ(fx().databaseBytes(), bank);
        EXPECT_EQ(w.lblState->Text(), "New");
        EXPECT_EQ(w.txtQuestion->Text(), "Typed?");
        EXPECT_EQ(w.txtA->Text(), "");
        EXPECT_EQ(w.txtAnswer->Text(), "d");
        EXPECT_EQ(w.txtChapter->Text(), "Pumps");
        EXPECT_EQ(w.txtQNUM->Text(), "3");
        EXPECT_EQ(w.txtSet->Text(), set);
        EXPECT_FALSE(w.optA->Value() || w.optB->Value() || w.optC->Value() || w.optD->Value());
        EXPECT_TRUE(w.cmdSave->Enabled());
        if (fw::Existing<frmRead>()) {
            EXPECT_EQ(fw::Existing<frmRead>()->txtRead->Text(), review);
        }

        support::click(w.cmdSave);
        EXPECT_EQ(seam->messageTexts().size(), seen + 1) << seam->messageTexts().join("\n").toStdString();
        EXPECT_EQ(w.lblState->Text(), "Unlocked");
        EXPECT_EQ(w.txtQuestion->Text(), "Typed?");
        const QStringList rowsAfter = everyRow();
        EXPECT_EQ(rowsAfter.mid(0, rowsBefore.size()), rowsBefore);
        EXPECT_EQ(rowsAfter.size(), rowsBefore.size() + 1);
        EXPECT_EQ(
            fx().column("SELECT Chapter || '|' || Question || '|' || Answer || '|' || QNUM || '|' || Call "
                        "FROM Questions WHERE ID > 3"),
            QStringList{"Pumps|Typed?|d|3|4"});
        fw::CloseAllWindows();
        support::runEventLoop();
    }
}

// A chapter without questions opens on a new question; with it typed, each command that would
// replace the empty set or fill the card is refused once before it reads, the chapter pop-up going
// back to the set's chapter, and Save stores the typed question once and no copy of another.
TEST_F(frmMainTypingNew, OverAnEmptyChapterEveryCommandIsRefusedOnceAndSaveStoresTheTypedQuestion) {
    fx().addChapter("Empty");
    const Command commands[] = {
        {"Return in the search box", searchReturn},
        {"the search's second First", searchSecondFirst},
        {"the chapter pop-up", [](frmMain& w) { selectRow(w.cmb1, "Hose"); }},
        {"the hidden Find Fast", hiddenFindFast},
        {"Level 1 Questions Only", choose("QuestionsDisplayLevel1QuestionsOnly")},
        {"Elephant drill of the bank", choose("QuestionsAllElephant")},
        {"Order Questions", choose("QuestionsOrderQuestions")},
        {"Ramdomize Questions", choose("QuestionsRamdomizeQuestions")},
        {"a random test of the bank", choose("RandomAll")},
        {"the random-test chooser", choose("RandomMultiple")},
        {"the saved sessions' Load", savedSessionLoad},
        {"the hidden Old Load", oldLoad},
        {"a tag finder", pushInContents(&frmContents::cmdFindNew)},
        {"the contents window's Elephant", pushInContents(&frmContents::PushButton2)},
        {"the contents window's Load Chapter", loadChapterHose},
        {"a double-click in the contents window's chapter list", doubleClickChapterHose},
    };
    const QStringList rowsBefore = everyRow();
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        fx().exec("DELETE FROM Questions WHERE ID > 3");
        frmMain& w = openOn("Empty");
        ASSERT_EQ(w.lblState->Text(), "New");
        seam->answerMsgBox(fw::MsgYes); // Yes to adding questions to the empty chapter
        w.Timer8->SetPeriod(0);
        support::runEventLoop();
        support::typeText(w.txtQuestion->widget(), "Typed?");
        support::typeText(w.txtAnswer->widget(), "b");
        const QString popup = w.cmb1->Text();
        const QByteArray bank = fx().databaseBytes();
        const qsizetype seen = seam->messageTexts().size();

        c.command(w);
        support::runEventLoop();

        EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{kNotSaved});
        EXPECT_EQ(fx().databaseBytes(), bank);
        EXPECT_TRUE(fw::Instance<frmContents>().Visible());
        EXPECT_EQ(w.txtK->Text(), "Empty");
        EXPECT_EQ(w.cmb1->Text(), shownInPopup(c, popup, "Empty"));
        EXPECT_EQ(w.questionSet.count(), 0);
        EXPECT_EQ(w.lblState->Text(), "New");
        EXPECT_EQ(w.txtQuestion->Text(), "Typed?");
        EXPECT_EQ(w.txtAnswer->Text(), "b");
        EXPECT_EQ(w.txtChapter->Text(), "Empty");
        EXPECT_EQ(w.txtQNUM->Text(), "1");

        support::click(w.cmdSave);
        EXPECT_EQ(seam->messageTexts().size(), seen + 1) << seam->messageTexts().join("\n").toStdString();
        EXPECT_EQ(w.lblState->Text(), "Unlocked");
        EXPECT_EQ(w.txtQuestion->Text(), "Typed?");
        const QStringList rowsAfter = everyRow();
        EXPECT_EQ(rowsAfter.mid(0, rowsBefore.size()), rowsBefore);
        EXPECT_EQ(
            fx().column("SELECT Chapter || '|' || Question || '|' || Answer || '|' || QNUM || '|' || Call "
                        "FROM Questions WHERE ID > 3"),
            QStringList{"Empty|Typed?|b|1|4"});
        fw::CloseAllWindows();
        support::runEventLoop();
    }
}

// A command that writes, copies, deletes or judges the card's question as the stored row the set
// stands on, tried once Lock has left a typed new question on the card; `unlock` when it is tried
// after Unlock, `asks` when it asks Yes first on a stored question.
struct StoredRowCommand {
    const char* name;
    Step command;
    bool unlock = false;
    bool asks = false;
};

class frmMainTypedAndLocked : public frmMainTypingNew,
                              public ::testing::WithParamInterface<StoredRowCommand> {};

// Lock keeps the typed texts on the card and saves nothing. The command writes no row of the bank
// and says why; once a move shows a stored question, the same command works on it.
TEST_P(frmMainTypedAndLocked, WritesNothingUntilAMoveShowsAStoredQuestion) {
    const StoredRowCommand& c = GetParam();
    frmMain& w = openOn("Pumps", true);
    support::click(w.cmdTransfer);
    w.List1->SetListIndex(1); // the panel's target: Hose
    support::click(w.cmdNew);
    support::typeText(w.txtQuestion->widget(), "Typed?");
    support::typeText(w.txtAnswer->widget(), "a");
    ASSERT_TRUE(w.ChooseMenuItem("QuestionsLockQuestions"));
    if (c.unlock) {
        ASSERT_TRUE(w.ChooseMenuItem("QuestionsUnlockQuestions"));
    }
    const QString state = w.lblState->Text();
    if (c.asks) seam->answerMsgBox(fw::MsgYes);
    const QByteArray bank = fx().databaseBytes();
    qsizetype seen = seam->messageTexts().size();

    c.command(w);
    support::runEventLoop();

    EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{kNotStored});
    EXPECT_EQ(seam->unusedMsgBoxAnswers(), c.asks ? 1u : 0u) << "refused before it asks";
    EXPECT_EQ(fx().databaseBytes(), bank);
    EXPECT_EQ(w.lblState->Text(), state);
    EXPECT_EQ(w.txtQuestion->Text(), "Typed?");
    EXPECT_EQ(w.txtAnswer->Text(), "a");
    EXPECT_EQ(w.txtQNUM->Text(), "3");
    EXPECT_EQ(w.txtCorrect->Text(), "0");
    EXPECT_FALSE(w.optA->Value() || w.optB->Value() || w.optC->Value() || w.optD->Value());

    if (c.unlock) {
        ASSERT_TRUE(w.ChooseMenuItem("QuestionsLockQuestions"));
    }
    support::click(w.cmdFirst);
    ASSERT_EQ(w.txtQuestion->Text(), "Lift?");
    if (c.unlock) {
        ASSERT_TRUE(w.ChooseMenuItem("QuestionsUnlockQuestions"));
    }
    seen = seam->messageTexts().size();
    c.command(w);
    support::runEventLoop();
    EXPECT_FALSE(seam->messageTexts().mid(seen).contains(kNotStored));
    EXPECT_FALSE(seam->messageTexts().mid(seen).contains(kNotSaved));
    EXPECT_EQ(seam->unusedMsgBoxAnswers(), 0u);
    EXPECT_NE(fx().databaseBytes(), bank);
}

const StoredRowCommand storedRowCommands[] = {
    StoredRowCommand{"PanelUpdateDatabase", [](frmMain& w) { support::click(w.cmdUpdateDatabase); }},
    StoredRowCommand{"PanelAnswer", [](frmMain& w) { support::click(w.cmdAnswer); }},
    StoredRowCommand{"PanelAdd", [](frmMain& w) { support::click(w.cmdAdd); }},
    StoredRowCommand{"HiddenUpdate", push(&frmMain::cmdSave2)},
    StoredRowCommand{"UpdateAfterUnlock",
                     [](frmMain& w) {
                         support::typeText(w.txtNotes->widget(), "!");
                         support::click(w.cmdSave2);
                     },
                     true},
    StoredRowCommand{"DeleteAfterUnlock", [](frmMain& w) { support::click(w.cmdDelete); }, true, true},
    StoredRowCommand{"Choice", [](frmMain& w) { support::click(w.optA); }},
    StoredRowCommand{"ChoiceLetter", [](frmMain& w) { support::click(w.lblA); }},
    StoredRowCommand{"PictureRadio",
                     [](frmMain& w) {
                         w.Timer3->SetPeriod(0);
                         w.radA_MouseDown(0, 0);
                         support::runEventLoop();
                     }},
    StoredRowCommand{"AnswerButton", push(&frmMain::cmdAnswer2)}};

std::string commandName(const ::testing::TestParamInfo<StoredRowCommand>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Commands, frmMainTypedAndLocked, ::testing::ValuesIn(storedRowCommands),
                         commandName);

class frmMainTypedAndLockedOverAnEmptyChapter : public frmMainTypedAndLocked {
protected:
    // The study window opened on a chapter without questions, its first question typed and left on
    // the card by Lock, the copy-to-chapter panel open on Hose.
    frmMain& typedAndLockedInEmpty() {
        fx().addChapter("Empty");
        frmMain& w = openOn("Empty");
        seam->answerMsgBox(fw::MsgYes); // Yes to adding questions to the empty chapter
        w.Timer8->SetPeriod(0);
        support::runEventLoop();
        support::typeText(w.txtQuestion->widget(), "Typed?");
        support::typeText(w.txtAnswer->widget(), "a");
        EXPECT_TRUE(w.ChooseMenuItem("QuestionsLockQuestions"));
        support::click(w.cmdTransfer);
        w.List1->SetListIndex(1);
        EXPECT_EQ(w.txtSelectChapter->Text(), "Hose");
        return w;
    }
};

// Over a set without rows nothing on the card is a stored row: each command says so once and
// writes, marks and counts nothing, whatever Mark row the set's cursor stands on.
TEST_P(frmMainTypedAndLockedOverAnEmptyChapter, SaysNotStoredOnceAndWritesNothing) {
    const StoredRowCommand& c = GetParam();
    frmMain& w = typedAndLockedInEmpty();
    if (c.unlock) {
        ASSERT_TRUE(w.ChooseMenuItem("QuestionsUnlockQuestions"));
    }
    const QString state = w.lblState->Text();
    if (c.asks) seam->answerMsgBox(fw::MsgYes);
    const QByteArray bank = fx().databaseBytes();
    const qsizetype seen = seam->messageTexts().size();

    c.command(w);
    support::runEventLoop();

    EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{kNotStored});
    EXPECT_EQ(seam->unusedMsgBoxAnswers(), c.asks ? 1u : 0u) << "refused before it asks";
    EXPECT_EQ(fx().databaseBytes(), bank);
    EXPECT_EQ(w.questionSet.count(), 0);
    EXPECT_EQ(w.lblState->Text(), state);
    EXPECT_EQ(w.txtQuestion->Text(), "Typed?");
    EXPECT_EQ(w.txtAnswer->Text(), "a");
    EXPECT_EQ(w.txtQNUM->Text(), "1");
    for (fw::TextField* counter : {w.txtCorrect, w.txtIncorrect, w.txtCount1})
        EXPECT_EQ(counter->Text(), "0") << counter->Name().toStdString();
    EXPECT_EQ(w.lblX->Text(), "");
    EXPECT_FALSE(w.optA->Value() || w.optB->Value() || w.optC->Value() || w.optD->Value());
}

INSTANTIATE_TEST_SUITE_P(Commands, frmMainTypedAndLockedOverAnEmptyChapter,
                         ::testing::ValuesIn(storedRowCommands), commandName);

// The Answer button refused there counts nothing, so the session Exit records has answered nothing.
TEST_F(frmMainTypingNew, AnswerRefusedOverAnEmptyChapterLeavesExitNothingToCount) {
    fx().addChapter("Empty");
    frmMain& w = openOn("Empty");
    seam->answerMsgBox(fw::MsgYes);
    w.Timer8->SetPeriod(0);
    support::runEventLoop();
    support::typeText(w.txtQuestion->widget(), "Typed?");
    ASSERT_TRUE(w.ChooseMenuItem("QuestionsLockQuestions"));
    support::click(w.cmdAnswer2);
    support::click(w.cmdExit);
    support::runEventLoop();
    EXPECT_EQ(fx().value("SELECT Count || '|' || Correct || '|' || Incorrect FROM Settings1"), "0|0|0");
}

// A chapter without questions picked in the chapter pop-up shows the empty set, whose chapter field
// is empty. New gives the new question the picked chapter, numbered first, and Save stores it
// there, where the chapter then finds it; another chapter's question keeps its own chapter.
TEST_F(frmMainTypingNew, NewOverAnEmptyChapterPickedInThePopupStoresTheQuestionInIt) {
    fx().addChapter("Empty");
    frmMain& w = openOn("Pumps");
    selectRow(w.cmb1, "Empty");
    ASSERT_EQ(w.txtK->Text(), "Empty");
    ASSERT_EQ(w.questionSet.count(), 0);
    ASSERT_EQ(w.txtChapter->Text(), "");
    ASSERT_TRUE(w.ChooseMenuItem("QuestionsUnlockQuestions"));

    support::click(w.cmdNew);
    EXPECT_EQ(w.txtChapter->Text(), "Empty");
    EXPECT_EQ(w.txtQNUM->Text(), "1");
    support::typeText(w.txtQuestion->widget(), "Typed?");
    support::typeText(w.txtAnswer->widget(), "c");
    support::click(w.cmdSave);

    EXPECT_TRUE(seam->messageTexts().isEmpty()) << seam->messageTexts().join("\n").toStdString();
    EXPECT_EQ(fx().column("SELECT Chapter || '|' || Question || '|' || QNUM FROM Questions WHERE ID > 3"),
              QStringList{"Empty|Typed?|1"});
    EXPECT_EQ(w.questionSet.count(), 1);
    EXPECT_EQ(w.txtQuestion->Text(), "Typed?");
    EXPECT_EQ(w.txtChapter->Text(), "Empty");
    EXPECT_EQ(fx().value("SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) = 'EMPTY'"), "1");

    // Over a set with rows the chapter field is the person's: New leaves it as typed.
    support::click(w.cmdNew);
    w.txtChapter->SetText("Hose");
    support::typeText(w.txtQuestion->widget(), "Hose?");
    support::typeText(w.txtAnswer->widget(), "a");
    support::click(w.cmdSave);
    EXPECT_EQ(fx().value("SELECT Chapter FROM Questions WHERE Question = 'Hose?'"), "Hose");
}

// CL records, as the question Load comes back to, the Call of the question the set stands on, not
// the number New proposed for the typed question, which no question carries.
TEST_F(frmMainTypingNew, CLAfterNewAndLockRecordsTheSetsQuestion) {
    fx().exec("UPDATE Questions SET Call = '7' WHERE Question = 'Flow?'");
    frmMain& w = openOn("Pumps", true);
    support::click(w.cmdNext);
    ASSERT_EQ(w.txtQuestion->Text(), "Flow?");
    support::click(w.cmdNew);
    support::typeText(w.txtQuestion->widget(), "Typed?");
    ASSERT_TRUE(w.ChooseMenuItem("QuestionsLockQuestions"));
    ASSERT_NE(w.txtCall->Text(), "7");

    support::click(w.cmdClone);
    EXPECT_EQ(seam->messageTexts(), QStringList{"Cloning Operation Completed"});
    EXPECT_EQ(fx().column("SELECT DISTINCT MarkLast FROM Clone WHERE Bookmark = '2'"), QStringList{"7"});

    support::click(w.cmdRecall);
    ASSERT_EQ(w.List2->ListCount(), 2);
    w.List2->SetListIndex(1);
    seam->answerMsgBox(fw::MsgYes);
    support::click(w.cmdLoad);
    EXPECT_EQ(w.txtQuestion->Text(), "Flow?");
}

// Exit records the question the set stands on, not the number New proposed for the typed one,
// which no question carries.
TEST_F(frmMainTypingNew, ExitAfterLockRecordsTheSetsQuestion) {
    frmMain& w = openOn("Pumps", true);
    support::click(w.cmdNew);
    support::typeText(w.txtQuestion->widget(), "Typed?");
    ASSERT_TRUE(w.ChooseMenuItem("QuestionsLockQuestions"));
    ASSERT_EQ(w.txtQNUM->Text(), "3");
    support::click(w.cmdExit);
    support::runEventLoop();
    EXPECT_EQ(fx().value("SELECT Total || '|' || Chapter FROM Settings1"), "1|Pumps");
}

// The navigation buttons keep their own rule: before the first keystroke they still move and show
// the question they reach, unrefused; the first keystroke disables them.
TEST_F(frmMainTypingNew, NavigationKeepsItsOwnRule) {
    frmMain& w = openOn("Pumps", true);
    support::click(w.cmdNew);
    ASSERT_EQ(w.txtQuestion->Text(), "");
    support::click(w.cmdNext);
    EXPECT_EQ(w.txtQuestion->Text(), "Flow?");
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_TRUE(seam->messageTexts().isEmpty()) << seam->messageTexts().join("\n").toStdString();
    support::typeText(w.txtQuestion->widget(), "x");
    for (fw::PushButton* move : {w.cmdFirst, w.cmdPrevious, w.cmdNext, w.cmdLast})
        EXPECT_FALSE(move->Enabled()) << move->Caption().toStdString();
}

} // namespace
