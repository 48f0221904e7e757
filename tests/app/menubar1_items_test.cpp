// The default menu bar: three menus with their items in order, each found by its name; one bar
// object for the application and the contents window; in a window that binds none of its items,
// no handler of the program answers them, and the quit item quits.
#include "app/AppTest.h"
#include "app/MenuBar1.h"
#include "app/Startup.h"
#include "app/frmAbout.h"
#include "contents/frmContents.h"

#include <QAction>
#include <QKeySequence>

namespace {

struct ItemRow {
    const char* menu;
    const char* name;
    const char* text;
    const char* shortcut;
};

const ItemRow kItems[] = {
    {"FileMenu", "FileQuit", "&Quit", "Cmd+Q"},
    {"FileMenu", "FileEnd", "End", ""},
    {"OptionsMenu", "mnuMax", "Maximize Window", ""},
    {"OptionsMenu", "mnuNormal", "Normal Window Size", ""},
    {"OptionsMenu", "UntitledSeparator1", "-", ""},
    {"OptionsMenu", "Options_Upgrade", "Replace Datebase With New Copy", ""},
    {"mnuHelp", "AccessC", "Access Marrowvale Website", ""},
    {"mnuHelp", "Help_User_Guide", "Download Marrowvale User Guide", ""},
    {"mnuHelp", "HelpAccessInstructionVideos", "Access Instruction Videos", ""},
    {"mnuHelp", "UntitledSeparator", "-", ""},
    {"mnuHelp", "HelpAboutWexmoor", "About Orvask 2.0", ""},
};

TEST(MenuBar1Items, ThreeMenusWithTheirItemsInOrder) {
    MenuBar1& bar = theMenuBar1();
    ASSERT_EQ(bar.Count(), 3);
    const char* menus[][2] = {{"FileMenu", "&File"}, {"OptionsMenu", "Options"}, {"mnuHelp", "Help"}};
    const int counts[] = {2, 4, 5};
    int row = 0;
    for (int m = 0; m < 3; ++m) {
        fw::MenuItem* menu = bar.Item(m);
        EXPECT_EQ(menu->Name(), menus[m][0]);
        EXPECT_EQ(menu->Text(), menus[m][1]);
        EXPECT_TRUE(menu->AutoEnable());
        ASSERT_EQ(menu->Count(), counts[m]) << menus[m][0];
        for (int i = 0; i < menu->Count(); ++i, ++row) {
            const ItemRow& expected = kItems[row];
            fw::MenuItem* item = menu->Item(i);
            EXPECT_EQ(item->Name(), expected.name);
            EXPECT_EQ(item->Text(), expected.text) << expected.name;
            EXPECT_EQ(item->KeyboardShortcut(), expected.shortcut) << expected.name;
            EXPECT_TRUE(item->AutoEnable()) << expected.name;
            EXPECT_EQ(item->IsQuitItem(), QString(expected.name) == "FileQuit") << expected.name;
        }
    }
}

TEST(MenuBar1Items, EveryItemIsFoundByItsName) {
    for (const ItemRow& expected : kItems) {
        fw::MenuItem* item = theMenuBar1().Item(QString(expected.name));
        ASSERT_NE(item, nullptr) << expected.name;
        EXPECT_EQ(item->Text(), expected.text);
        EXPECT_EQ(item->Parent(), theMenuBar1().Child(expected.menu)) << expected.name;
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
