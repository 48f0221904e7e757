// The splash and About windows as they open: the frame (title, size, buttons, menu bar) and every
// control's kind, container, place and size, text, visibility and text style, value by value.
#include "app/AppTest.h"
#include "app/Startup.h"
#include "app/frmAbout.h"
#include "app/frmSplash.h"
#include "platform/Canvas.h"
#include "platform/Menu.h"
#include "platform/MoviePlayer.h"

#include <QApplication>

namespace {

struct Designed {
    const char* name;
    const char* kind;
    const char* container; // "" for the window
    int left, top, width, height;
    const char* text; // caption or text; "" for a control without one
    bool visible = true;
    // Labels only:
    bool bold = false, underline = false, multiline = false;
    double textSize = 0;
    QRgb textColor = 0;
    int align = 0;
};

const QRgb kYellow = 0xFFFF00, kGrey = 0x666666;

// Columns: name, kind, container, left, top, width, height, text, visible; for labels also bold,
// underline, multiline, text size, text colour and alignment (2 right).
// clang-format off
const Designed kSplash[] = {
    {"cmdLaunch",    "PushButton",  "",          13, 590, 122,  21, "Launch Program"},
    {"cmdExit",      "PushButton",  "",         780, 590,  60,  21, "Exit"},
    {"Canvas4",      "ImageWell",   "",           0,   0, 848, 574, ""},
    {"MoviePlayer1", "MoviePlayer", "Canvas4",  192, 405,  93,  66, ""},
    {"StaticText26", "Label",       "Canvas4",  721, 106,  79,  18, "Build 3.03",      true, true, true,  false, 0, kYellow, 2},
    {"StaticText21", "Label",       "Canvas4",  663,  84, 137,  21, "Apple Macintosh", true, true, false, false, 0, kYellow, 2},
    {"cmdEncrypt",   "PushButton",  "Canvas4",  289, 275,  74,  22, "Encrypt", false},
    {"PushButton1",  "PushButton",  "Canvas4",   99, 234, 139,  20, "Decrypt", false},
};

// The maker's notices (nullptr) are free text in the designed places and styles.
const Designed kAbout[] = {
    {"Canvas1",     "Canvas",     "", 228,  14, 320, 218, ""},
    {"cmdExit",     "PushButton", "", 686, 536,  71,  20, "OK"},
    {"StaticText1", "Label",      "",  34, 282, 743,  32, "Veltrane Version 2.0",                                  true, true,  false, true,  14, kGrey},
    {"StaticText2", "Label",      "",  34, 311, 401,  25, "Apple OS X  Version - Updated For Mountain Lion",       true, true,  false, true,  15, kGrey},
    {"StaticText3", "Label",      "",  34, 553, 426,  24, "Kestrin 3 Build 3.03 - Last Updated August 21, 2012 ", true, false, false, false, 15, kGrey},
    {"StaticText4", "Label",      "",  34, 338, 564,  22, nullptr,                                                 true, true,  false, true,  15, kGrey},
    {"StaticText5", "Label",      "",  34, 365, 647,  24, nullptr,                                                 true, false, false, true,  15, kGrey},
    {"StaticText6", "Label",      "",  34, 483, 708,  52, nullptr,                                                 true, false, false, true,  13, kGrey},
    {"StaticText7", "Label",      "",  34, 394, 708,  87, nullptr,                                                 true, false, false, true,  13, kGrey},
};
// clang-format on

QString kindOf(fw::Control* control) {
    if (dynamic_cast<fw::PushButton*>(control)) return "PushButton";
    if (dynamic_cast<fw::Label*>(control)) return "Label";
    if (dynamic_cast<fw::ImageWell*>(control)) return "ImageWell";
    if (dynamic_cast<fw::Canvas*>(control)) return "Canvas";
    if (dynamic_cast<fw::MoviePlayer*>(control)) return "MoviePlayer";
    return "other";
}

class WindowsDesign : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        provideEverything();
        shell::_NewAppInstance();
    }

    static void expectDesigned(const fw::Window& window, const Designed* rows, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const Designed& d = rows[i];
            SCOPED_TRACE(d.name);
            fw::Control* control = window.Control(d.name);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(window.ControlAt(int(i)), control) << "creation order";
            EXPECT_EQ(kindOf(control), d.kind);
            EXPECT_EQ(control->Container() ? control->Container()->Name() : QString(), d.container);
            EXPECT_EQ(QRect(control->Left(), control->Top(), control->Width(), control->Height()),
                      QRect(d.left, d.top, d.width, d.height));
            EXPECT_EQ(control->Visible(), d.visible);
            EXPECT_TRUE(control->Enabled());
            if (auto* button = dynamic_cast<fw::PushButton*>(control)) {
                EXPECT_EQ(button->Caption(), d.text);
                EXPECT_FALSE(button->Default());
                EXPECT_FALSE(button->Cancel());
                EXPECT_FALSE(button->Bold());
            }
            if (auto* label = dynamic_cast<fw::Label*>(control)) {
                if (d.text) {
                    EXPECT_EQ(label->Text(), d.text);
                }
                EXPECT_FALSE(label->Text().isEmpty());
                EXPECT_EQ(label->Bold(), d.bold);
                EXPECT_EQ(label->Underline(), d.underline);
                EXPECT_FALSE(label->Italic());
                EXPECT_EQ(label->Multiline(), d.multiline);
                EXPECT_EQ(label->TextSize(), d.textSize);
                EXPECT_EQ(label->TextColor().rgb() & 0xFFFFFF, d.textColor);
                EXPECT_EQ(label->TextAlign(), d.align);
                EXPECT_FALSE(label->Selectable());
            }
        }
        EXPECT_EQ(window.ControlCount(), int(count)) << "a control the table does not know";
    }
};

TEST_F(WindowsDesign, SplashWindowAsDesigned) {
    frmSplash& splash = fw::Instance<frmSplash>();
    expectDesigned(splash, kSplash, std::size(kSplash));

    EXPECT_EQ(splash.Title(), "");
    EXPECT_EQ(QSize(splash.Width(), splash.Height()), QSize(850, 631));
    EXPECT_EQ(splash.minimumSize(), splash.maximumSize()); // not resizable
    const Qt::WindowFlags flags = splash.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(splash.MenuBar(), nullptr); // no bar while it is in front
    EXPECT_EQ(splash.menuWidget(), nullptr);
    EXPECT_TRUE(splash.Backdrop().isNull());
    EXPECT_EQ(splash.Timer1->Mode(), fw::Timer::ModeSingle);
    EXPECT_EQ(splash.Timer1->Period(), 15000);
    EXPECT_TRUE(splash.MoviePlayer1->Border());
    // "Launch Program" comes before "Exit" in the focus order.
    QWidget* next = splash.cmdLaunch;
    for (int steps = 0; next != splash.cmdExit && steps < 20; ++steps)
        next = next->nextInFocusChain();
    EXPECT_EQ(next, splash.cmdExit);
}

TEST_F(WindowsDesign, AboutWindowAsDesigned) {
    frmAbout& about = fw::Instance<frmAbout>();
    expectDesigned(about, kAbout, std::size(kAbout));

    EXPECT_EQ(about.Title(), "About Veltrane Version 2.0 For Apple");
    EXPECT_EQ(QSize(about.Width(), about.Height()), QSize(777, 597));
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    const Qt::WindowFlags flags = about.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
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
