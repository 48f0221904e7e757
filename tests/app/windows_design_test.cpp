// The splash and About windows as they open: the frame (title, size, buttons, menu bar) and every
// control's kind, container, place and size, text, text style, bound events and visibility,
// value by value.
#include "app/AppTest.h"
#include "app/Startup.h"
#include "app/frmAbout.h"
#include "app/frmSplash.h"
#include "platform/Canvas.h"
#include "platform/Menu.h"
#include "platform/MoviePlayer.h"
#include "support/DesignCheck.h"

#include <QApplication>

namespace {

// Columns: name, kind, container, left, top, width, height, text (nullptr: free text), the design
// values that differ from the defaults, the events bound to the window, visible.
// clang-format off
const support::Designed kSplash[] = {
    {"cmdLaunch",    "PushButton",  "",          13, 590, 122,  21, -1, "Launch Program",  "",                                     "Action"},
    {"cmdExit",      "PushButton",  "",         780, 590,  60,  21, -1, "Exit",            "",                                     "Action"},
    {"Canvas4",      "ImageWell",   "",           0,   0, 848, 574, -1, "",                "",                                     ""},
    {"MoviePlayer1", "MoviePlayer", "Canvas4",  192, 405,  93,  66, -1, "",                "",                                     ""},
    {"StaticText26", "Label",       "Canvas4",  721, 106,  79,  18, -1, "Build 3.03",      "align 2; bold; underline; color #ffff00", ""},
    {"StaticText21", "Label",       "Canvas4",  663,  84, 137,  21, -1, "Apple Macintosh", "align 2; bold; color #ffff00",            ""},
    {"cmdEncrypt",   "PushButton",  "Canvas4",  289, 275,  74,  22, -1, "Encrypt",         "",                                     "Action", false},
    {"PushButton1",  "PushButton",  "Canvas4",   99, 234, 139,  20, -1, "Decrypt",         "",                                     "Action", false},
};

// The maker's notices (nullptr) are free text in the designed places and styles.
const support::Designed kAbout[] = {
    {"Canvas1",     "Canvas",     "", 228,  14, 320, 218, -1, "",                                                     "",                                        ""},
    {"cmdExit",     "PushButton", "", 686, 536,  71,  20, -1, "OK",                                                   "",                                        "Action"},
    {"StaticText1", "Label",      "",  34, 282, 743,  32, -1, "Veltrane Version 2.0",                                 "size 14; bold; color #666666; multiline", ""},
    {"StaticText2", "Label",      "",  34, 311, 401,  25, -1, "Apple OS X  Version - Updated For Mountain Lion",      "size 15; bold; color #666666; multiline", ""},
    {"StaticText3", "Label",      "",  34, 553, 426,  24, -1, "Kestrin 3 Build 3.03 - Last Updated August 21, 2012 ", "size 15; color #666666",                  ""},
    {"StaticText4", "Label",      "",  34, 338, 564,  22, -1, nullptr,                                                "size 15; bold; color #666666; multiline", ""},
    {"StaticText5", "Label",      "",  34, 365, 647,  24, -1, nullptr,                                                "size 15; color #666666; multiline",       ""},
    {"StaticText6", "Label",      "",  34, 483, 708,  52, -1, nullptr,                                                "size 13; color #666666; multiline",       ""},
    {"StaticText7", "Label",      "",  34, 394, 708,  87, -1, nullptr,                                                "size 13; color #666666; multiline",       ""},
};
// clang-format on

class WindowsDesign : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        provideEverything();
        shell::NewAppInstance();
    }
};

TEST_F(WindowsDesign, SplashWindowAsDesigned) {
    frmSplash& splash = fw::Instance<frmSplash>();
    support::expectDesigned(splash, kSplash);
    EXPECT_EQ(support::controlNames(splash), support::namesOf(kSplash)) << "creation order";

    EXPECT_EQ(support::frameOf(splash), "\"\" 850x631 fixed");
    EXPECT_EQ(splash.MenuBar(), nullptr); // no bar while it is in front
    EXPECT_EQ(splash.menuWidget(), nullptr);
    EXPECT_TRUE(splash.Backdrop().isNull());
    EXPECT_EQ(splash.Timer1->Mode(), fw::Timer::ModeSingle);
    EXPECT_EQ(splash.Timer1->Period(), 15000);
    EXPECT_TRUE(splash.MoviePlayer1->Border());
    // Tab goes from "Launch Program" to "Exit".
    EXPECT_EQ(support::focusOrder(splash.cmdLaunch).mid(0, 2), (QStringList{"cmdLaunch", "cmdExit"}));
}

// The splash window binds a handler to "Untitled1", which no menu bar declares: the binding says
// its item may be absent, so the window is made all the same, and the handler never runs.
TEST_F(WindowsDesign, SplashWindowsBindingOfAnItemNoBarDeclaresDoesNotStopIt) {
    frmSplash& splash = fw::Instance<frmSplash>();
    EXPECT_TRUE(splash.Visible());
    EXPECT_EQ(fw::DefaultMenuBar()->Item("Untitled1"), nullptr);
    EXPECT_FALSE(splash.ChooseMenuItem("Untitled1"));
}

TEST_F(WindowsDesign, AboutWindowAsDesigned) {
    frmAbout& about = fw::Instance<frmAbout>();
    support::expectDesigned(about, kAbout);
    EXPECT_EQ(support::controlNames(about), support::namesOf(kAbout)) << "creation order";

    EXPECT_EQ(support::frameOf(about),
              "\"About Veltrane Version 2.0 For Apple\" 777x597 fixed close minimize");
    EXPECT_EQ(about.windowModality(), Qt::NonModal);
    EXPECT_EQ(about.MenuBar(), fw::DefaultMenuBar()); // the application's bar
    EXPECT_NE(about.MenuAction("HelpAboutWexmoor"), nullptr);
    EXPECT_FALSE(about.Backdrop().isNull()); // "White"
    EXPECT_EQ(about.Canvas1->Backdrop().size(), QSize(320, 218));
    EXPECT_FALSE(about.Canvas1->focusPolicy() & Qt::TabFocus); // takes no focus
    // The contact block: five lines, each ended by a line break, the second one empty.
    const QStringList contact = about.StaticText7->Text().split(QChar(13));
    ASSERT_EQ(contact.size(), 6);
    EXPECT_TRUE(contact[1].isEmpty());
    EXPECT_TRUE(contact[2].startsWith("Sales: "));
    EXPECT_TRUE(contact[3].startsWith("Toll Free Tech Support: "));
    EXPECT_EQ(contact[4], "Code Sealed August 21, 2012");
    EXPECT_TRUE(contact[5].isEmpty());
    // The acknowledgement: two paragraphs, one line break between them.
    EXPECT_EQ(about.StaticText6->Text().count(QChar(13)), 1);
}

} // namespace
