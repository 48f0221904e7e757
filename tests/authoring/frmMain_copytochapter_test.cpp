// The study window's authoring panel: Transport shows and hides it with the chapters read afresh,
// a chosen chapter becomes the target, and Add copies the question on screen to the end of that
// chapter, numbered after the chapter's and the bank's largest numbers, then stores the question
// shown; the status field follows, and a target or a question that cannot be copied is refused.
#include "authoring/ChaptersStudyTest.h"
#include "platform/Listbox.h"
#include "support/ListRows.h"
#include "support/UserInput.h"

namespace {

const QColor kRed(0xFF, 0x00, 0x00);
const QColor kGreen(0x40, 0x80, 0x00);
const QColor kBlue(0x00, 0x80, 0xFF);

class frmMainCopyToChapter : public ChaptersStudyTest {
protected:
    // Pumps' first question has a picture, a video and memories; Hose has four questions whose
    // largest QNUM is 4 and the bank's largest Call is 30, stored out of order.
    void SetUp() override {
        ChaptersStudyTest::SetUp();
        fx().addQuestion({{"Chapter", "Pumps"},
                          {"Question", "Lift?"},
                          {"Answer", "C"},
                          {"QNUM", "1"},
                          {"Call", "3"},
                          {"Memo", "notes"},
                          {"Teach", "teach"},
                          {"FF", "2"},
                          {"Picture", "p.png"},
                          {"Video", "v.mov"},
                          {"X", "X"},
                          {"Elephant", "E"},
                          {"Snoop", "B"},
                          {"Remember", "X"}});
        for (const char* call : {"1", "30", "2", "4"})
            fx().addQuestion({{"Chapter", "Hose"}, {"Call", call}});
    }
    frmMain& openWithPanel() {
        frmMain& w = openOn("Pumps", true);
        support::click(w.cmdTransfer);
        return w;
    }
    QStringList copies() {
        return fx().column(
            "SELECT Chapter || '|' || QNUM || '|' || Call || '|' || Question || '|' || A || '|' || Answer || "
            "'|' || "
            "Memo || '|' || Teach || '|' || FF || '|' || Remember || '|' || IFNULL(Picture, '') || '|' || "
            "IFNULL(Video, '') || '|' || IFNULL(X, '') || '|' || IFNULL(Elephant, '') || '|' || "
            "IFNULL(Snoop, '') "
            "FROM Questions WHERE ID > 5 ORDER BY ID");
    }
};

TEST_F(frmMainCopyToChapter, TransportShowsAndHidesThePanelWithTheChaptersReadAfresh) {
    frmMain& w = openWithPanel();
    EXPECT_TRUE(w.grpQuizwright->Visible());
    EXPECT_EQ(support::rowsOf(w.List1), (QStringList{"Pumps", "Hose"}));
    EXPECT_EQ(w.txtMessage->Text(), "Choose Chapter");
    EXPECT_FALSE(w.cmdAdd->Enabled());
    fx().addChapter("Ladders");
    support::click(w.cmdTransfer);
    EXPECT_FALSE(w.grpQuizwright->Visible());
    EXPECT_EQ(support::rowsOf(w.List1), (QStringList{"Pumps", "Hose", "Ladders"}));
    support::click(w.cmdTransfer);
    EXPECT_TRUE(w.grpQuizwright->Visible());
    support::click(w.cmdCancel);
    EXPECT_FALSE(w.grpQuizwright->Visible());
    EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
}

// Two Adds into Hose: QNUM 5 and 6 after its largest, Call 31 and 32 after the bank's largest; the
// copies take what is typed on screen, which Update then stores into the question shown.
TEST_F(frmMainCopyToChapter, EachAddCopiesTheQuestionOnScreenToTheEndOfTheChapter) {
    frmMain& w = openWithPanel();
    w.List1->SetListIndex(1);
    EXPECT_EQ(w.txtSelectChapter->Text(), "Hose");
    EXPECT_EQ(w.txtQuestionCount->Text(), "4");
    EXPECT_EQ(w.txtDatabaseCount->Text(), "5");
    EXPECT_EQ(w.txtMessage->Text(), "Ready");
    EXPECT_EQ(w.txtMessage->BackColor(), kGreen);
    EXPECT_TRUE(w.cmdAdd->Enabled());
    support::typeText(w.txtA, "  Two ");
    const QString typedA = w.txtA->Text();

    support::click(w.cmdAdd);
    EXPECT_EQ(w.txtMessage->Text(), "Working");
    EXPECT_EQ(w.txtMessage->BackColor(), kBlue);
    EXPECT_EQ(w.Timer2->Mode(), fw::Timer::ModeSingle);
    EXPECT_EQ(w.Timer2->Period(), 500);
    support::click(w.cmdAdd);

    EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
    const QString copy = "|Lift?|" + typedA.trimmed() + "|C|notes|teach|2|R|||||";
    EXPECT_EQ(copies(), (QStringList{"Hose|5|31" + copy, "Hose|6|32" + copy}));
    // The question shown was stored with what was typed, and is shown again.
    EXPECT_EQ(fx().value("SELECT A FROM Questions WHERE ID = 1"), typedA.trimmed());
    EXPECT_EQ(w.txtQuestion->Text(), "Lift?");
    EXPECT_EQ(w.txtQuestionCount->Text(), "6");
    EXPECT_EQ(w.txtSqlCall->Text(), "7");
    EXPECT_EQ(w.txtAddChapter->Text(), "6");
    EXPECT_EQ(w.txtAddData->Text(), "32");

    // "Ready" comes back from the event loop once Add has returned.
    w.Timer2->SetPeriod(0);
    support::runEventLoop();
    EXPECT_EQ(w.txtMessage->Text(), "Ready");
    EXPECT_EQ(w.txtMessage->BackColor(), kGreen);
}

// Nothing is inserted and the question shown is not stored.
TEST_F(frmMainCopyToChapter, AddRefusesATargetOrAQuestionThatCannotBeCopied) {
    const struct {
        const char* name;
        const char* target;
        const char* answer;
        bool newQuestion;
        QString message;
    } cases[] = {
        {"no target", "  ", "C", false, "Please choose the chapter to copy the question into from the list."},
        {"no chapter", "Ladders", "C", false,
         "There is no chapter named Ladders.  Please choose the chapter to copy the question into from the "
         "list."},
        {"no answer letter", "Hose", "E", false, "Please enter a letter answer in the answer box."},
        {"a new question", "Hose", "C", true,
         "The new question is not saved yet.  Please press Save to store it first."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmMain& w = openWithPanel();
        w.List1->SetListIndex(1);
        if (c.newQuestion) support::click(w.cmdNew);
        w.txtSelectChapter->SetText(c.target);
        w.txtAnswer->SetText(c.answer);
        const QByteArray before = fx().databaseBytes();
        const qsizetype seen = seam->messageTexts().size();
        support::click(w.cmdAdd);
        EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{c.message});
        EXPECT_EQ(fx().databaseBytes(), before);
        EXPECT_EQ(w.txtMessage->Text(), "Ready");
        w.Close();
        support::runEventLoop();
    }
}

TEST_F(frmMainCopyToChapter, ACopyTheBankRefusesIsReportedAndNothingIsStored) {
    fx().exec(
        "CREATE TRIGGER refuse_insert BEFORE INSERT ON Questions BEGIN SELECT RAISE(ABORT, 'refused'); END");
    frmMain& w = openWithPanel();
    w.List1->SetListIndex(1);
    support::typeText(w.txtA, "x");
    support::click(w.cmdAdd);
    EXPECT_EQ(seam->messageTexts(), QStringList{"The question could not be copied into Hose."});
    EXPECT_EQ(fx().count("SELECT ID FROM Questions"), 5);
    EXPECT_EQ(fx().value("SELECT A FROM Questions WHERE ID = 1"), "Choice A");
    // Update was not pushed: the edit is still waiting to be stored.
    EXPECT_TRUE(w.cmdSave2->Visible());
    EXPECT_TRUE(w.cmdSave2->Enabled());
}

// A number of the target chapter or of the bank that cannot grow: Add says so and stores nothing,
// neither the copy nor the question shown.
TEST_F(frmMainCopyToChapter, AddRefusesNumbersThatCannotGrow) {
    for (const char* column : {"QNUM", "Call"}) {
        SCOPED_TRACE(column);
        fx().exec(QString("UPDATE Questions SET %1 = '9223372036854775807' WHERE ID = 3").arg(column));
        frmMain& w = openWithPanel();
        w.List1->SetListIndex(1);
        support::typeText(w.txtA, "typed");
        const QByteArray bytes = fx().databaseBytes();
        const qsizetype seen = seam->messageTexts().size();
        w.cmdAdd->Push();
        EXPECT_EQ(seam->messageTexts().mid(seen),
                  QStringList{"The question can not be numbered: the chapter or the bank already holds the "
                              "largest question number there can be.  Please renumber the questions first."});
        EXPECT_EQ(fx().databaseBytes(), bytes);
        EXPECT_EQ(w.txtMessage->Text(), "Ready");
        fw::CloseAllWindows();
        support::runEventLoop();
        fx().exec("UPDATE Questions SET QNUM = '2', Call = '30' WHERE ID = 3");
    }
}

} // namespace
