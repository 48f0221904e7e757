// The random-test chooser's lists: opening lists every chapter on the left with a count of 0,
// double-clicks move chapters between the two lists both ways with the count following, and
// Help starts and stops the spoken guidance; the cursor over either list is the finger.
#include "bank/BankConnection.h"
#include "contents/frmContents.h"
#include "questionset/ChooserTest.h"
#include "study/frmMain.h"
#include "support/BankLock.h"
#include "support/ListRows.h"
#include "support/UserInput.h"

#include <QApplication>
#include <functional>

namespace {

class frmMainChooser : public support::ChooserTest {
protected:
    // The study window on Pumps' one question: a chapter without questions would open on a new
    // question, which the chooser does not open over.
    frmMain& openStudy() {
        for (const char* chapter : {"Pumps", "Hose", "Ladders"})
            fx().addChapter(chapter);
        fx().addQuestion({{"Chapter", "Pumps"}});
        fw::Instance<frmContents>().txtK->SetText("Pumps");
        return fw::Instance<frmMain>();
    }
    frmMain& openChooser() {
        frmMain& window = openStudy();
        showChooser(window);
        return window;
    }
};

TEST_F(frmMainChooser, OpeningListsEveryChapterInTableOrderAndCountsNone) {
    frmMain& window = openChooser();
    EXPECT_EQ(support::rowsOf(window.List11), (QStringList{"Pumps", "Hose", "Ladders"}));
    EXPECT_TRUE(support::rowsOf(window.List12).isEmpty());
    EXPECT_EQ(window.txtCount2->Text(), "0");
    EXPECT_EQ(window.NZ, 0);
}

// The saved-sessions panel lies where the chooser opens; it is closed first, and its session
// buttons come back.
TEST_F(frmMainChooser, OpeningClosesTheSavedSessionsPanel) {
    frmMain& window = openStudy();
    support::click(window.cmdRecall);
    ASSERT_TRUE(window.CanRecall->Visible());
    showChooser(window);
    EXPECT_FALSE(window.CanRecall->Visible());
    EXPECT_TRUE(window.cmdRecall->Enabled());
    EXPECT_TRUE(window.cmdClone->Enabled());
}

// Each step double-clicks a row of one list; the lists and the count are checked after it.
TEST_F(frmMainChooser, DoubleClicksMoveChaptersBothWaysAndTheCountFollows) {
    frmMain& window = openChooser();
    struct Step {
        const char* what;
        fw::Listbox* frmMain::*list;
        int row;
        QStringList left, right;
        const char* count;
    };
    const Step steps[] = {
        {"Hose in", &frmMain::List11, 1, {"Pumps", "Ladders"}, {"Hose"}, "1"},
        {"Pumps in, after Hose", &frmMain::List11, 0, {"Ladders"}, {"Hose", "Pumps"}, "2"},
        {"Hose back, to the end", &frmMain::List12, 0, {"Ladders", "Hose"}, {"Pumps"}, "1"},
        {"Pumps back", &frmMain::List12, 0, {"Ladders", "Hose", "Pumps"}, {}, "0"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        doubleClickRow(window.*step.list, step.row);
        EXPECT_EQ(support::rowsOf(window.List11), step.left);
        EXPECT_EQ(support::rowsOf(window.List12), step.right);
        EXPECT_EQ(window.txtCount2->Text(), step.count);
    }
}

TEST_F(frmMainChooser, ADoubleClickBesideTheRowsMovesNothing) {
    frmMain& window = openChooser();
    doubleClickRow(window.List11, 0);
    doubleClickBelowRows(window.List12);
    doubleClickBelowRows(window.List11);
    EXPECT_EQ(support::rowsOf(window.List11), (QStringList{"Hose", "Ladders"}));
    EXPECT_EQ(support::rowsOf(window.List12), QStringList{"Pumps"});
    EXPECT_EQ(window.txtCount2->Text(), "1");
}

// A reopened chooser lists every chapter again and counts from 0; the included ones stay.
TEST_F(frmMainChooser, ReopeningKeepsTheIncludedChaptersAndCountsFromNothing) {
    frmMain& window = openChooser();
    doubleClickRow(window.List11, 2);
    window.cmdLoadList->Push();
    EXPECT_EQ(support::rowsOf(window.List11), (QStringList{"Pumps", "Hose", "Ladders"}));
    EXPECT_EQ(support::rowsOf(window.List12), QStringList{"Ladders"});
    EXPECT_EQ(window.txtCount2->Text(), "0");
}

// Opening the chooser and its Clear Box read the chapters before they change the window: a read
// that does not succeed while another program holds the bank leaves the saved-sessions panel, the
// card, both lists and the count as they were, says nothing more than the one question, and
// writes nothing.
TEST_F(frmMainChooser, NothingChangesBeforeTheChaptersAreRead) {
    const auto underLock = [&](const std::function<void()>& command) {
        const qsizetype told = seam->messageTexts().size();
        const QByteArray bank = fx().databaseBytes();
        {
            support::BankLock lock(fx().databasePath());
            seam->answerMsgBox(fw::MsgCancel);
            command();
        }
        const QStringList said = seam->messageTexts().mid(told);
        EXPECT_EQ(said, QStringList{BankInUseCancelLeaves});
        EXPECT_EQ(fx().databaseBytes(), bank);
        EXPECT_EQ(seam->quitCalls(), 0);
    };
    frmMain& window = openChooser();
    include(window, "Hose");
    support::click(window.cmdCancel1);
    support::click(window.cmdRecall);
    ASSERT_TRUE(window.CanRecall->Visible());

    underLock([&] { window.ChooseMenuItem("RandomMultiple"); });
    EXPECT_TRUE(window.CanRecall->Visible());
    EXPECT_FALSE(window.canChapters->Visible());
    EXPECT_FALSE(window.Canvas1->Visible());

    support::click(window.cmdCancel2);
    showChooser(window);
    include(window, "Pumps");
    underLock([&] { support::click(window.cmdClear); });
    EXPECT_TRUE(window.canChapters->Visible());
    EXPECT_EQ(support::rowsOf(window.List11), (QStringList{"Hose", "Ladders"}));
    EXPECT_EQ(support::rowsOf(window.List12), (QStringList{"Hose", "Pumps"}));
    EXPECT_EQ(window.txtCount2->Text(), "1");
}

TEST_F(frmMainChooser, HelpSpeaksThreeSentencesQueuedAndStopSilencesThem) {
    frmMain& window = openChooser();
    support::click(window.cmdHelp);
    EXPECT_EQ(window.cmdHelp->Caption(), "Stop");
    ASSERT_EQ(seam->speakCalls().size(), 3u);
    EXPECT_EQ(seam->heard(),
              QStringList{"To make a random test from multiple chapters, double click on a chapter "
                          "title in the left list box and it will transfer to the right list box."});
    EXPECT_EQ(seam->speechWaiting(),
              (QStringList{"Then enter the number of questions you would like to select from your chapters.",
                           "Finally, click the Create Test Button."}));
    for (const auto& call : seam->speakCalls())
        EXPECT_FALSE(call.interrupt);

    support::click(window.cmdHelp);
    EXPECT_EQ(window.cmdHelp->Caption(), "Help");
    EXPECT_TRUE(seam->speakCalls().back().interrupt);
    EXPECT_TRUE(seam->speechWaiting().isEmpty());
    EXPECT_EQ(seam->speechStops(), 1);
}

// The caption stays "Stop" after the guidance ends by itself; the next push turns it back.
TEST_F(frmMainChooser, HelpFinishedByItselfStillNeedsOnePushToReadHelp) {
    frmMain& window = openChooser();
    support::click(window.cmdHelp);
    seam->finishAllSpeech();
    EXPECT_EQ(window.cmdHelp->Caption(), "Stop");
    support::click(window.cmdHelp);
    EXPECT_EQ(window.cmdHelp->Caption(), "Help");
    EXPECT_EQ(seam->heard().size(), 3);
}

TEST_F(frmMainChooser, BothListsShowTheFingerOverThem) {
    frmMain& window = openChooser();
    for (fw::Listbox* list : {window.List11, window.List12}) {
        SCOPED_TRACE(list->Name().toStdString());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(list, &enter);
        EXPECT_EQ(list->cursor().shape(), Qt::PointingHandCursor);
    }
}

} // namespace
