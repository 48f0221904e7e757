// The random-test count dialog: as designed, opened by the two random-test commands with their
// prompt and mode, and the counts its Ok refuses (the dialog then stays open with the count as
// typed and the study window's set unchanged), its empty Ok, and Cancel.
#include "contents/frmContents.h"
#include "platform/Menu.h"
#include "questionset/frmInput.h"
#include "study/frmMain.h"
#include "support/BankWindowTest.h"
#include "support/DesignCheck.h"
#include "support/UserInput.h"

namespace {

// Each test opens the count dialog over a study window on a five-question Pumps chapter, then
// checks that a refused, empty or cancelled count leaves that window's set as it was.
class frmInputCount : public support::BankWindowTest {
protected:
    void SetUp() override {
        // Pumps gets "Pumps 1" to "Pumps 5", so the study window shows a count of 5 and starts on
        // "Pumps 1": the figures expectSetUnchanged checks.
        BankWindowTest::SetUp();
        fx().addChapter("Pumps");
        for (int i = 1; i <= 5; ++i)
            fx().addQuestion({{"Chapter", "Pumps"}, {"Question", QString("Pumps %1").arg(i)}});
    }
    // The study window on Pumps (5 questions), the count dialog opened by its Questions menu.
    frmInput& openDialog(const char* item = "RandomFromCurrent") {
        // The study window opens on the key the contents window holds, so the key is set before
        // the window is fetched and its menu item chosen.
        fw::Instance<frmContents>().txtK->SetText("Pumps");
        EXPECT_TRUE(fw::Instance<frmMain>().ChooseMenuItem(item));
        frmInput* input = fw::Existing<frmInput>();
        // Throwing stops the test at once rather than returning a reference to nothing.
        if (!input) throw std::runtime_error("the dialog did not open");
        return *input;
    }
    static void okWith(frmInput& input, const QString& count) {
        // The count is typed before Ok is clicked, the order a user follows, so Ok reads the typed
        // text.
        input.txtInput->SetText(count);
        support::click(input.cmdOK);
    }
    static void expectSetUnchanged() {
        // A count of 5, the card on "Pumps 1", key Pumps and an empty txtInput together show that
        // no random set was drawn.
        frmMain& study = fw::Instance<frmMain>();
        EXPECT_EQ(study.txtCount->Text(), "5");
        EXPECT_EQ(study.txtQuestion->Text(), "Pumps 1");
        EXPECT_EQ(study.txtK->Text(), "Pumps");
        EXPECT_EQ(study.txtInput->Text(), "");
    }
};

TEST_F(frmInputCount, AsDesigned) {
    // The prompt and the mode as the command sets them.
    const support::Designed kInput[] = {
        {"txtTrace", "TextField", "", 391, 115, 30, 26, 4, "1", "read-only", "", false},
        {"cmdOK", "PushButton", "", 123, 141, 73, 20, 2, "Ok", "default", "Action"},
        {"cmdCancel", "PushButton", "", 225, 141, 73, 20, 3, "Cancel", "cancel", "Action"},
        {"txtInput", "TextField", "", 179, 84, 62, 20, 1, "", "align 2", ""},
        {"lblTitle", "Label", "", 20, 22, 381, 25, 0, "How Many Questions Would Like For This Test?",
         "align 1", ""},
    };
    frmInput& input = openDialog();
    support::expectDesigned(input, kInput);
    // Creation order is compared apart from the properties, so reordered controls fail even when
    // each control matches its entry.
    EXPECT_EQ(support::controlNames(input), support::namesOf(kInput)) << "creation order";
    EXPECT_EQ(support::frameOf(input), "\"Marrowvale Software\" 421x190 fixed close minimize");
    EXPECT_EQ(input.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(input.MenuBar(), fw::DefaultMenuBar());
}

TEST_F(frmInputCount, EachRandomCommandAsksWithItsMode) {
    // RandomFromCurrent puts mode "1" in txtTrace and RandomAll puts "2".
    for (const auto& [item, mode] : {std::pair{"RandomFromCurrent", "1"}, std::pair{"RandomAll", "2"}}) {
        SCOPED_TRACE(item);
        frmInput& input = openDialog(item);
        EXPECT_TRUE(input.Visible());
        EXPECT_EQ(input.lblTitle->Text(), "How Many Questions Would Like For This Test?");
        EXPECT_EQ(input.txtTrace->Text(), mode);
        EXPECT_EQ(input.txtInput->Text(), "");
        EXPECT_TRUE(seam->messages().empty());
        // Closing every window makes the next openDialog create a fresh dialog rather than find
        // this one.
        fw::CloseAllWindows();
    }
}

TEST_F(frmInputCount, RefusesACountThatIsNotAWholeNumberFromOne) {
    // "abc" fails as not numeric; the others read as numbers, "1e12" included, yet each gets the
    // whole-number message.
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "You must enter a numeric value."},
        {"0", "The number of questions must be a whole number from 1 up."},
        {"-3", "The number of questions must be a whole number from 1 up."},
        {"1e12", "The number of questions must be a whole number from 1 up."},
        {"2.5", "The number of questions must be a whole number from 1 up."},
    };
    frmInput& input = openDialog();
    for (const auto& [count, message] : cases) {
        SCOPED_TRACE(count);
        // The one dialog takes every case, so only messages added by this Ok are compared.
        const qsizetype seen = seam->messageTexts().size();
        okWith(input, count);
        EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{message});
        EXPECT_EQ(fw::Existing<frmInput>(), &input);
        EXPECT_TRUE(input.Visible());
        EXPECT_EQ(input.txtInput->Text(), count);
        expectSetUnchanged();
    }
}

TEST_F(frmInputCount, OkWithNothingTypedDoesNothing) {
    frmInput& input = openDialog();
    // Ok with an empty field neither warns nor closes the dialog.
    support::click(input.cmdOK);
    EXPECT_TRUE(seam->messages().empty());
    EXPECT_EQ(fw::Existing<frmInput>(), &input);
    EXPECT_TRUE(input.Visible());
    expectSetUnchanged();
}

TEST_F(frmInputCount, CancelClosesItAndLeavesTheSet) {
    frmInput& input = openDialog("RandomAll");
    // A count is typed before Cancel to show that Cancel draws no set even with a valid count
    // entered.
    input.txtInput->SetText("3");
    support::click(input.cmdCancel);
    EXPECT_EQ(fw::Existing<frmInput>(), nullptr);
    expectSetUnchanged();
    EXPECT_TRUE(seam->messages().empty());
}

} // namespace
