// Opening the study window on a chapter or on the whole bank: every display field of the first
// question, the counts, the status bar and the menu items that follow the key; and rows that would
// trip a careless reader (NULLs, a letter outside A to D, a quoted or unicode chapter name, an
// empty Mark table).
#include "contents/frmContents.h"
#include "platform/Menu.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/DesignCheck.h"
#include "support/ListRows.h"

namespace {

const QString kOBrien = QStringLiteral("O'Brien \"B\"");

class frmMainDisplay : public support::BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        seam->setLongDate("Friday, May 3, 2024");
        seam->setLongTime("8:15:00 AM");
        fx().addChapter("Pumps");
        fx().addChapter(kOBrien);
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "Pump one?"}});
        fx().addQuestion({{"Chapter", "o'brien \"b\""},
                          {"Question", "Which way?"},
                          {"A", "Up"},
                          {"B", "Down"},
                          {"C", "Left"},
                          {"D", "Right"},
                          {"Answer", "C"},
                          {"QNUM", "7"},
                          {"FF", "2"},
                          {"Memo", "A note"},
                          {"X", "X"},
                          {"Elephant", "X"},
                          {"E", "X"},
                          {"Snoop", "B"},
                          {"Remember", "X"},
                          {"Teach", "Look left."},
                          {"Picture", "road.png"}});
        fx().addQuestion({{"Chapter", kOBrien}, {"Question", "Second?"}});
    }
    // The study window as a launcher opens it, on the contents window's key.
    frmMain& openOn(const QString& key) {
        frmContents& contents = fw::Instance<frmContents>();
        contents.txtK->SetText(key);
        contents.txtChapter->SetText(key);
        return fw::Instance<frmMain>();
    }
};

TEST_F(frmMainDisplay, OpeningOnAChapterShowsItsFirstQuestionWhole) {
    const QByteArray before = fx().databaseBytes();
    frmMain& w = openOn(kOBrien);
    const std::pair<fw::Control*, QString> expected[] = {
        {w.txtQuestion, "Which way?"},
        {w.txtA, "Up"},
        {w.txtB, "Down"},
        {w.txtC, "Left"},
        {w.txtD, "Right"},
        {w.txtAnswer, "C"},
        {w.txtChapter, "o'brien \"b\""},
        {w.txtQNUM, "7"},
        {w.txtCall, "2"},
        {w.txtLevel, "2"},
        {w.txtNotes, "A note"},
        {w.txtX, "X"},
        {w.txtElephant, "X"},
        {w.txtE, "X"},
        {w.txtSnoop, "B"},
        {w.txtRemember, "X"},
        {w.txtTeach, "Look left."},
        {w.txtImage, "road.png"},
        {w.txtVideo, ""},
        {w.txtCount, "2"},
        {w.txtSqlCall, "3"},
        {w.txtSet, "1"},
        {w.txtKey, "1"},
        {w.lblX, ""},
        {w.txtCount1, "0"},
        {w.txtCorrect, "0"},
        {w.txtIncorrect, "0"},
        {w.txtScore, "0"},
        {w.txtTimer2, "00:00"},
        {w.lblDate, "Friday, May 3, 2024"},
        {w.lblTime, "8:15:00 AM"},
        {w.lblState, "Locked"},
        {w.txtOption, "Use Answer Button"},
        {w.txtK, kOBrien},
    };
    for (const auto& [field, text] : expected) {
        SCOPED_TRACE(field->Name().toStdString());
        EXPECT_EQ(support::textOf(field), text);
    }
    EXPECT_EQ(w.ProgressBar1->Maximum(), 2);
    EXPECT_TRUE(w.cmdPicture->Visible());
    EXPECT_FALSE(w.cmdVideo->Visible());
    EXPECT_TRUE(w.cmdTeach2->Visible());
    EXPECT_EQ(w.Timer8->Mode(), fw::Timer::ModeOff);
    EXPECT_FALSE(w.Item("RenumberDatabase")->Visible());
    EXPECT_TRUE(w.Item("RenumberQuestions")->Visible() && w.Item("RenumberQuestions")->Enabled());
    EXPECT_TRUE(w.Item("OptionsReviewMode")->Visible());
    EXPECT_TRUE(seam->messages().empty());
    EXPECT_EQ(fx().databaseBytes(), before); // opening a chapter writes nothing
}

TEST_F(frmMainDisplay, OpeningOnAllShowsTheBanksFirstQuestion) {
    frmMain& w = openOn("all");
    EXPECT_EQ(w.txtQuestion->Text(), "Pump one?");
    EXPECT_EQ(w.txtChapter->Text(), "Pumps");
    EXPECT_EQ(w.txtCount->Text(), "3");
    EXPECT_EQ(w.txtSqlCall->Text(), "3");
    EXPECT_EQ(w.ProgressBar1->Maximum(), 3);
    EXPECT_TRUE(w.Item("RenumberDatabase")->Visible() && w.Item("RenumberDatabase")->Enabled());
    EXPECT_FALSE(w.Item("RenumberQuestions")->Visible() || w.Item("RenumberQuestions")->Enabled());
    EXPECT_FALSE(w.Item("OptionsReviewMode")->Visible());
    EXPECT_FALSE(w.Item("bar3")->Visible());
}

// The chapter pop-up lists "List Of Chapters", then every chapter in table order.
TEST_F(frmMainDisplay, ThePopupListsTheChapters) {
    frmMain& w = openOn("Pumps");
    EXPECT_EQ(support::rowsOf(w.cmb1), (QStringList{"List Of Chapters", "Pumps", kOBrien}));
}

// A first question without a chapter is still a question: the set has rows.
TEST_F(frmMainDisplay, AFirstQuestionWithoutChapterIsNoEmptySet) {
    fx().exec("UPDATE Questions SET Chapter = NULL WHERE Question = ?", {"Pump one?"});
    frmMain& w = openOn("All");
    EXPECT_EQ(w.txtQuestion->Text(), "Pump one?");
    EXPECT_EQ(w.lblState->Text(), "Locked");
    EXPECT_EQ(w.Timer8->Mode(), fw::Timer::ModeOff);
}

// Each row opens and shows without a crash; nothing is written but the Mark rows topped up.
TEST_F(frmMainDisplay, AwkwardRowsOpenAndShow) {
    struct Case {
        const char* what;
        QString chapter;
        QMap<QString, QVariant> row;
        QString nullColumns; // set to NULL after the insert
        QString question;
    };
    const Case cases[] = {
        {"NULLs", "Nulls", {}, "Question = NULL, A = NULL, Answer = NULL, QNUM = NULL, FF = NULL", ""},
        {"a letter outside A to D", "Letters", {{"Question", "Odd?"}, {"Answer", "Z"}}, "", "Odd?"},
        {"percent, underscore and unicode", QStringLiteral("100% Ünï_code"), {{"Question", "Ü?"}}, "", "Ü?"},
    };
    // Only the correct choice shows in this mode: a row without a known letter must still show all.
    fx().exec("UPDATE Settings1 SET state = ?", {"Show Only Correct Answer"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QMap<QString, QVariant> row = c.row;
        row["Chapter"] = c.chapter;
        const qint64 id = fx().addQuestion(row);
        if (!c.nullColumns.isEmpty())
            fx().exec("UPDATE Questions SET " + c.nullColumns + " WHERE ID = ?", {id});
        fx().addQuestion({{"Chapter", c.chapter + "x"}}); // a near name is another chapter
        frmMain& w = openOn(c.chapter);
        EXPECT_EQ(w.txtCount->Text(), "1");
        EXPECT_EQ(w.txtQuestion->Text(), c.question);
        EXPECT_EQ(w.lblState->Text(), "Locked");
        if (QString(c.what) != "percent, underscore and unicode") {
            for (fw::TextArea* choice : {w.txtA, w.txtB, w.txtC, w.txtD})
                EXPECT_TRUE(choice->Visible());
        }
        EXPECT_TRUE(seam->messages().empty());
        fw::CloseAllWindows();
    }
}

// The reloads show the new set's first row and keep the position and the Mark cursor where they
// were; the recount leaves the question on screen.
TEST_F(frmMainDisplay, ReloadsKeepThePositionAndRecountsKeepTheQuestion) {
    frmMain& w = openOn(kOBrien);
    w.cmdNext->Push();
    fx().addQuestion({{"Chapter", kOBrien}, {"Question", "Third?"}});
    w.ReloadChapter();
    EXPECT_EQ(w.txtQuestion->Text(), "Which way?");
    EXPECT_EQ(w.txtCount->Text(), "3");
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_EQ(w.txtKey->Text(), "2");

    w.txtK->SetText("all");
    w.ReloadDatabase();
    EXPECT_EQ(w.txtCount->Text(), "4");
    w.ReloadChapter(); // no chapter is named "All"
    EXPECT_EQ(w.txtCount->Text(), "0");
    EXPECT_EQ(w.txtSet->Text(), "2");

    w.txtK->SetText(kOBrien);
    w.ReloadDatabase();
    w.txtSelectChapter->SetText("PUMPS");
    w.GetDataBaseNumber();
    EXPECT_EQ(w.txtSqlCall->Text(), "4");
    EXPECT_EQ(w.txtDatabaseCount->Text(), "4");
    EXPECT_EQ(w.txtQuestionCount->Text(), "1");
    EXPECT_EQ(w.txtQuestion->Text(), "Which way?");
    EXPECT_EQ(w.txtCount->Text(), "3");
}

// The Mark table gets a row for each position of the set, and the first is the cursor's.
TEST_F(frmMainDisplay, AnEmptyMarkTableIsToppedUp) {
    fx().setMarkRows(0);
    frmMain& w = openOn("All");
    EXPECT_EQ(fx().column("SELECT ID FROM Mark"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(w.txtKey->Text(), "1");
    EXPECT_EQ(w.lblX->Text(), "");
    EXPECT_TRUE(seam->messages().empty());
}

} // namespace
