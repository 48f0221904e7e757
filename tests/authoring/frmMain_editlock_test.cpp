// The edit lock of the study window: what Unlock, Lock, the click on the state label, a key in an
// edit field, New, Save and Update leave of the fields, the edit bar, the navigation and the
// Questions menu, and the refusal while the whole bank is shown.
#include "contents/frmContents.h"
#include "platform/Menu.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/UserInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <functional>

namespace {

const QString kWholeBankRefused =
    "You can not unlock the questions when displaying all the questions in the "
    "database.  Please select a single chapter to edit add or delete questions.";

class frmMainEditLock : public support::BankWindowTest {
protected:
    void SetUp() override {
        BankWindowTest::SetUp();
        fx().exec("UPDATE Settings1 SET state = ''");
        fx().addChapter("Pumps");
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "P1"}});
        fx().addQuestion({{"Chapter", "Pumps"}, {"Question", "P2"}});
    }
    frmMain& openOn(const QString& key) {
        fw::Instance<frmContents>().txtK->SetText(key);
        return fw::Instance<frmMain>();
    }
};

// What a state shows, in the order of the lock's table.
struct Shown {
    bool writable, answerShown, unlockItem, lockItem;
    QString state;
    bool newOn, saveShown, saveOn, updateShown, updateOn, deleteOn, teachShown, moveOn, nextShown, nextOn,
        exitOn;

    friend bool operator==(const Shown&, const Shown&) = default;
};

std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << "writable " << s.writable << " answer " << s.answerShown << " unlock " << s.unlockItem
              << " lock " << s.lockItem << " state " << s.state.toStdString() << " new " << s.newOn
              << " save " << s.saveShown << s.saveOn << " update " << s.updateShown << s.updateOn
              << " delete " << s.deleteOn << " teach " << s.teachShown << " moves " << s.moveOn << " next "
              << s.nextShown << s.nextOn << " exit " << s.exitOn;
}

Shown shown(frmMain& w) {
    bool writable = true;
    for (fw::TextArea* area : {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD, w.txtNotes})
        writable = writable && !area->ReadOnly();
    writable = writable && !w.txtAnswer->ReadOnly() && !w.txtLevel->ReadOnly();
    const bool moveOn = w.cmdFirst->Enabled() && w.cmdPrevious->Enabled() && w.cmdLast->Enabled();
    return {writable,
            w.txtAnswer->Visible(),
            w.Item("QuestionsUnlockQuestions")->Visible(),
            w.Item("QuestionsLockQuestions")->Visible(),
            w.lblState->Text(),
            w.cmdNew->Enabled(),
            w.cmdSave->Visible(),
            w.cmdSave->Enabled(),
            w.cmdSave2->Visible(),
            w.cmdSave2->Enabled(),
            w.cmdDelete->Enabled(),
            w.cmdTeach->Visible() && w.cmdSpell->Visible() && w.cmdImage->Visible(),
            moveOn,
            w.cmdNext->Visible(),
            w.cmdNext->Enabled(),
            w.cmdExit->Enabled()};
}

void unlock(frmMain& w) {
    ASSERT_TRUE(w.ChooseMenuItem("QuestionsUnlockQuestions"));
}
void lock(frmMain& w) {
    ASSERT_TRUE(w.ChooseMenuItem("QuestionsLockQuestions"));
}
void typeInChoice(frmMain& w) {
    support::typeText(w.txtB, "x");
}

TEST_F(frmMainEditLock, EachStepLeavesTheControlsOfItsState) {
    using Steps = std::function<void(frmMain&)>;
    const struct {
        const char* name;
        Steps steps;
        Shown expected;
    } cases[] = {
        {"opened",
         [](frmMain&) {},
         {false, false, true, false, "Locked", false, true, false, false, true, false, false, true, true,
          true, true}},
        {"Unlock",
         unlock,
         {true, true, false, true, "Unlocked", true, true, false, false, true, true, true, true, true, true,
          true}},
        {"Unlock, Lock",
         [](frmMain& w) {
             unlock(w);
             lock(w);
         },
         {false, true, true, false, "Locked", false, true, false, false, true, false, false, true, true, true,
          true}},
        {"Unlock, a key",
         [](frmMain& w) {
             unlock(w);
             typeInChoice(w);
         },
         {true, true, false, true, "Unlocked", false, false, false, true, true, false, true, false, false,
          true, false}},
        // Lock after a key brings the way out back; the typed text stays unsaved.
        {"Unlock, a key, Lock",
         [](frmMain& w) {
             unlock(w);
             typeInChoice(w);
             lock(w);
         },
         {false, true, true, false, "Locked", false, false, false, false, true, false, false, true, true,
          true, true}},
        {"Unlock, New",
         [](frmMain& w) {
             unlock(w);
             support::click(w.cmdNew);
         },
         {true, true, false, true, "New", false, true, true, false, true, false, false, true, true, true,
          true}},
        {"Unlock, New, a key",
         [](frmMain& w) {
             unlock(w);
             support::click(w.cmdNew);
             typeInChoice(w);
         },
         {true, true, false, true, "New", false, true, true, false, true, false, false, false, true, false,
          false}},
        {"Unlock, New, typed, Save",
         [](frmMain& w) {
             unlock(w);
             support::click(w.cmdNew);
             support::typeText(w.txtQuestion, "Q");
             support::typeText(w.txtAnswer, "A");
             support::click(w.cmdSave);
         },
         {true, true, false, true, "Unlocked", true, false, false, true, true, true, true, true, true, true,
          true}},
        {"Unlock, a key, Update",
         [](frmMain& w) {
             unlock(w);
             typeInChoice(w);
             support::click(w.cmdSave2);
         },
         {true, true, false, true, "Unlocked", true, false, false, true, false, true, true, true, true, true,
          true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmMain& w = openOn("Pumps");
        c.steps(w);
        EXPECT_EQ(shown(w), c.expected);
        EXPECT_TRUE(seam->messages().empty());
        w.Close();
        support::runEventLoop();
    }
}

TEST_F(frmMainEditLock, TheWholeBankRefusesUnlockingByMenuAndLabelButLockStillLocks) {
    frmMain& w = openOn("All");
    const Shown before = shown(w);
    unlock(w);
    support::click(w.lblState);
    EXPECT_EQ(seam->messageTexts(), (QStringList{kWholeBankRefused, kWholeBankRefused}));
    EXPECT_EQ(shown(w), before);

    // Unlocked some other way (as a chapter change from an unlocked chapter leaves it): the label
    // still refuses, and only the menu locks.
    w.lblState->SetText("Unlocked");
    support::click(w.lblState);
    EXPECT_EQ(w.lblState->Text(), "Unlocked");
    EXPECT_EQ(seam->messageTexts().size(), 3);
    w.Item("QuestionsLockQuestions")->SetVisible(true);
    lock(w);
    EXPECT_EQ(w.lblState->Text(), "Locked");
}

TEST_F(frmMainEditLock, TheLabelTogglesTheLockAndDoesNothingInNew) {
    frmMain& w = openOn("Pumps");
    support::click(w.lblState);
    EXPECT_EQ(w.lblState->Text(), "Unlocked");
    EXPECT_FALSE(w.txtQuestion->ReadOnly());
    support::click(w.lblState);
    EXPECT_EQ(w.lblState->Text(), "Locked");
    EXPECT_TRUE(w.txtQuestion->ReadOnly());

    support::click(w.lblState);
    support::click(w.cmdNew);
    const Shown inNew = shown(w);
    support::click(w.lblState);
    EXPECT_EQ(shown(w), inNew);
    EXPECT_TRUE(seam->messages().empty());
}

// A paste from the Edit menu types no key, but it changes the question all the same.
TEST_F(frmMainEditLock, APasteIntoAChoiceMakesUpdateAvailable) {
    frmMain& w = openOn("Pumps");
    unlock(w);
    QGuiApplication::clipboard()->setText("pasted");
    w.txtC->SetFocus();
    w.txtC->paste();
    ASSERT_TRUE(w.txtC->Text().contains("pasted"));
    EXPECT_TRUE(w.cmdSave2->Visible());
    EXPECT_TRUE(w.cmdSave2->Enabled());
    EXPECT_FALSE(w.cmdExit->Enabled());
    EXPECT_FALSE(w.cmdNext->Visible());

    // Text put by the program is no edit: moving on shows the next question without a change.
    lock(w);
    unlock(w);
    support::click(w.cmdNext);
    EXPECT_TRUE(w.cmdExit->Enabled());
    EXPECT_FALSE(w.cmdSave2->Visible());
}

// The authoring panel stores the question through Update, which turns the edit bar on: while the
// questions are locked, its Answer, Add and Update Database leave the lock, its label, the edit bar
// and the menu items as they were, freshly opened or locked again after an unlock. Update Database
// then moves to the last question, which hides the answer letter as every move does.
TEST_F(frmMainEditLock, ThePanelsAnswerAddAndUpdateDatabaseKeepTheLock) {
    fx().addChapter("Hose");
    const struct {
        const char* name;
        std::function<void(frmMain&)> press;
        QString endsOn;
    } presses[] = {
        {"Answer", [](frmMain& w) { w.cmdAnswer->Push(); }, "P1"},
        {"Add",
         [](frmMain& w) {
             w.List1->SetListIndex(1);
             w.cmdAdd->Push();
         },
         "P1"},
        {"Update Database", [](frmMain& w) { support::click(w.cmdUpdateDatabase); }, "P2"},
    };
    for (const bool relocked : {false, true}) {
        for (const auto& [name, press, endsOn] : presses) {
            SCOPED_TRACE(std::string(name) + (relocked ? ", locked again" : ", as opened"));
            frmMain& w = openOn("Pumps");
            if (relocked) {
                unlock(w);
                lock(w);
            }
            support::click(w.cmdTransfer);
            Shown expected = shown(w);
            ASSERT_EQ(expected.state, "Locked");
            if (endsOn != w.txtQuestion->Text()) expected.answerShown = false;
            press(w);
            EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
            EXPECT_EQ(w.txtQuestion->Text(), endsOn);
            EXPECT_EQ(shown(w), expected);
            fw::CloseAllWindows();
            support::runEventLoop();
        }
    }
}

} // namespace
