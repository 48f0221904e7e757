// The default menu bar: three menus with their items in order, each found by its name; one bar
// object for the application and the contents window; in a window that binds none of its items,
// no handler of the program answers them, and the quit item quits.
#include "app/AppTest.h"
#include "app/MenuBar1.h"
#include "app/Startup.h"
#include "app/frmAbout.h"
#include "contents/frmContents.h"
#include "support/DesignCheck.h"

#include <QAction>
#include <QKeySequence>

namespace {

// The bar as a user reads it: each menu, then its items.
const support::MenuRow kBar[] = {
    {"", "FileMenu", "&File"},
    {"FileMenu", "FileQuit", "&Quit", "Cmd+Q"},
    {"FileMenu", "FileEnd", "End"},
    {"", "OptionsMenu", "Options"},
    {"OptionsMenu", "mnuMax", "Maximize Window"},
    {"OptionsMenu", "mnuNormal", "Normal Window Size"},
    {"OptionsMenu", "UntitledSeparator1", "-"},
    {"OptionsMenu", "Options_Upgrade", "Replace Datebase With New Copy"},
    {"", "mnuHelp", "Help"},
    {"mnuHelp", "AccessC", "Access Marrowvale Website"},
    {"mnuHelp", "Help_User_Guide", "Download Marrowvale User Guide"},
    {"mnuHelp", "HelpAccessInstructionVideos", "Access Instruction Videos"},
    {"mnuHelp", "UntitledSeparator", "-"},
    {"mnuHelp", "HelpAboutWexmoor", "About Orvask 2.0"},
};

TEST(MenuBar1Items, ThreeMenusWithTheirItemsInOrder) {
    support::expectMenuBar(theMenuBar1(), kBar);
}

TEST(MenuBar1Items, OnlyFileQuitIsTheQuitItem) {
    for (const support::MenuRow& expected : kBar) {
        const fw::MenuItem* item = theMenuBar1().Item(QString(expected.name));
        ASSERT_NE(item, nullptr) << expected.name;
        EXPECT_EQ(item->IsQuitItem(), QString(expected.name) == "FileQuit") << expected.name;
    }
}

class MenuBar1Windows : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        shell::NewAppInstance();
    }
};

TEST_F(MenuBar1Windows, QuitIsCtrlQ) {
    frmAbout& about = fw::Instance<frmAbout>();
    ASSERT_NE(about.MenuAction("FileQuit"), nullptr);
    EXPECT_EQ(about.MenuAction("FileQuit")->shortcut(), QKeySequence("Ctrl+Q"));
}

TEST_F(MenuBar1Windows, ContentsWindowAndApplicationShareOneBar) {
    frmContents& contents = fw::Instance<frmContents>();
    frmAbout& about = fw::Instance<frmAbout>();
    EXPECT_EQ(contents.MenuBar(), fw::DefaultMenuBar());
    EXPECT_EQ(about.MenuBar(), fw::DefaultMenuBar());

    contents.Item("mnuMax")->SetEnabled(false);
    const bool seenInAbout = about.MenuAction("mnuMax")->isEnabled();
    contents.Item("mnuMax")->SetEnabled(true); // the bar lives for the whole run
    EXPECT_FALSE(seenInAbout);
}

TEST_F(MenuBar1Windows, WindowThatBindsNoItemAnswersOnlyTheQuitItem) {
    frmAbout& about = fw::Instance<frmAbout>();
    for (const char* name : {"FileEnd", "mnuMax", "Options_Upgrade", "AccessC", "HelpAboutWexmoor"})
        EXPECT_TRUE(about.ChooseMenuItem(name)) << name;
    EXPECT_TRUE(seam->shownURLs().isEmpty());
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_EQ(fw::AllWindows().size(), 1u);

    EXPECT_TRUE(about.ChooseMenuItem("FileQuit"));
    EXPECT_EQ(seam->quitCalls(), 1);
}

} // namespace
