// The study window's Help items, which open the maker's pages in the browser or the About window,
// and Edit > Select All, which selects the focused text and changes nothing else.
#include "app/frmAbout.h"
#include "contents/HelpPages.h"
#include "study/PlainQuestionTest.h"
#include "study/frmMain.h"
#include "support/UserInput.h"

#include <QApplication>

namespace {

using frmMainHelpMenu = PlainQuestionTest;

TEST_F(frmMainHelpMenu, TheHelpItemsOpenTheMakersPages) {
    frmMain& w = fw::Instance<frmMain>();
    const std::pair<const char*, QString> items[] = {
        {"HelpMarrowvaleWebsite", helpPages::UserGuide}, // the website item opens the guide too
        {"HelpDownloadMarrowvaleUserGuide", helpPages::UserGuide},
        {"Help_Videos", helpPages::InstructionVideos},
    };
    QStringList opened;
    for (const auto& [item, address] : items) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(w.ChooseMenuItem(item));
        opened << address;
        EXPECT_EQ(seam->shownURLs(), opened);
    }
    EXPECT_TRUE(seam->messages().empty());
    EXPECT_TRUE(w.Visible());
}

TEST_F(frmMainHelpMenu, AboutShowsOneAboutWindow) {
    frmMain& w = fw::Instance<frmMain>();
    EXPECT_TRUE(w.ChooseMenuItem("HelpAboutQuorrel102"));
    frmAbout* about = fw::Existing<frmAbout>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->Visible());
    EXPECT_TRUE(w.ChooseMenuItem("HelpAboutQuorrel102"));
    EXPECT_EQ(fw::Existing<frmAbout>(), about);
    EXPECT_TRUE(about->Visible());
    EXPECT_TRUE(seam->messages().empty());
}

TEST_F(frmMainHelpMenu, SelectAllSelectsTheFocusedTextOnly) {
    frmMain& w = fw::Instance<frmMain>();
    const QString question = w.txtQuestion->Text();
    ASSERT_FALSE(question.isEmpty());
    w.txtQuestion->SetFocus();
    support::runEventLoop(); // the window becomes active and the area takes the focus
    ASSERT_EQ(support::focusedControl(), "txtQuestion");
    EXPECT_TRUE(w.ChooseMenuItem("EditSelectAll"));
    EXPECT_EQ(w.txtQuestion->SelText(), question);
    EXPECT_EQ(w.txtA->SelText(), "");

    // With no text in focus the window selects nothing and changes nothing.
    w.txtQuestion->SetSelLength(0);
    w.cmdNext->SetFocus();
    support::runEventLoop();
    EXPECT_TRUE(w.ChooseMenuItem("EditSelectAll"));
    EXPECT_EQ(w.txtQuestion->SelText(), "");
    EXPECT_EQ(w.txtQuestion->Text(), question);
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_TRUE(seam->messages().empty());
}

} // namespace
