// Reaching the terminology library: the Terminology buttons of the contents window and of the
// study window show the one library and stay open beside it; Exit closes it, and the next one
// reads the table again.
#include "contents/frmContents.h"
#include "platform/Controls.h"
#include "study/frmMain.h"
#include "terminology/TermsTest.h"

namespace {

// Fixture with one chapter, one question in it and one stored term, so the library's list holds
// exactly "Hydrant".
class frmTermsLaunch : public TermsTest {
protected:
    void SetUp() override {
        TermsTest::SetUp();
        fx().addChapter("Pumps");
        fx().addQuestion({{"Chapter", "Pumps"}});
        addTerm("Hydrant", "A water outlet.");
    }
    // Each call fetches the button from the one instance of its window, so the pair of pointers
    // can be stored and called later in the loop.
    static fw::PushButton* contentsButton() { return fw::Instance<frmContents>().cmdTerms; }
    static fw::PushButton* studyButton() { return fw::Instance<frmMain>().cmdTerms; }
};

TEST_F(frmTermsLaunch, BothTerminologyButtonsShowTheOneLibrary) {
    fw::Instance<frmContents>().txtK->SetText("Pumps");
    using Button = fw::PushButton* (*)();
    // Each row is one opening order: the first button opens the library, and the second must show
    // the same instance, not a second one.
    const std::pair<const char*, Button> order[][2] = {
        {{"contents", &contentsButton}, {"study", &studyButton}},
        {{"study", &studyButton}, {"contents", &contentsButton}},
    };
    for (const auto& pair : order) {
        SCOPED_TRACE(pair[0].first);
        support::click(pair[0].second());
        frmTerms* first = fw::Existing<frmTerms>();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->Visible());
        EXPECT_EQ(rows(*first), QStringList{"Hydrant"});
        EXPECT_TRUE(pair[0].second()->ParentWindow()->Visible()) << "the opener stays open";
        support::click(pair[1].second());
        EXPECT_EQ(fw::Existing<frmTerms>(), first);
        EXPECT_TRUE(first->Visible());
        // Closed after each order, so the next order opens the library again.
        first->Close();
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

TEST_F(frmTermsLaunch, AfterExitTheNextLibraryReadsTheTableAgain) {
    support::click(contentsButton());
    frmTerms* first = fw::Existing<frmTerms>();
    ASSERT_NE(first, nullptr);
    addTerm("Accordion load", "Hose laid on its edge.");
    // The open library read its list when it opened, so the row added after it is not listed.
    EXPECT_EQ(rows(*first), QStringList{"Hydrant"});
    support::click(first->cmdExit);
    EXPECT_EQ(fw::Existing<frmTerms>(), nullptr);
    support::click(contentsButton());
    frmTerms* second = fw::Existing<frmTerms>();
    ASSERT_NE(second, nullptr);
    // A library opened after Exit reads the table again: both rows, alphabetical, and count 2.
    EXPECT_EQ(rows(*second), (QStringList{"Accordion load", "Hydrant"}));
    EXPECT_EQ(second->txtCount->Text(), "2");
}

} // namespace
