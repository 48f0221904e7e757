// The About window: one window however often it is asked for, closed by OK or its close box and
// reopened in its design state; fixed in size, and neither Return nor Escape presses OK.
#include "app/AppTest.h"
#include "app/frmAbout.h"
#include "platform/Canvas.h"
#include "support/UserInput.h"

#include <QApplication>

namespace {

// Checks the About window through the one instance `fw::Instance` gives. Repeated requests give a
// single open window with its design title, size and backdrop. OK and the close box both remove
// it, and the next request rebuilds it from design. It keeps a fixed size and has no default or
// cancel button. Each test first links the built Resources into the application folder.
// `aboutWindows` counts the `frmAbout` windows that are not closed.
class AboutWindow : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        provide("Resources");
    }
    static int aboutWindows() {
        int count = 0;
        for (fw::Window* window : fw::AllWindows())
            if (dynamic_cast<frmAbout*>(window) && !window->IsClosed()) ++count;
        return count;
    }
};

TEST_F(AboutWindow, OpenedTwiceGivesOneWindow) {
    fw::Instance<frmAbout>().Show();
    frmAbout& about = fw::Instance<frmAbout>();
    about.Show();
    EXPECT_EQ(aboutWindows(), 1);
    EXPECT_EQ(&fw::Instance<frmAbout>(), &about);
    EXPECT_TRUE(about.Visible());
    EXPECT_EQ(about.Title(), "About Veltrane Version 2.0 For Apple");
    EXPECT_EQ(about.Width(), 777);
    EXPECT_EQ(about.Height(), 597);
    EXPECT_EQ(about.Canvas1->Backdrop().size(), QSize(320, 218));
    EXPECT_FALSE(about.Backdrop().isNull());
}

TEST_F(AboutWindow, OkAndTheCloseBoxCloseItAndItReopensAsDesigned) {
    const std::function<void(frmAbout&)> closers[] = {
        [](frmAbout& about) { about.cmdExit->Push(); },
        [](frmAbout& about) { about.close(); }, // the close box
    };
    for (const auto& closeIt : closers) {
        frmAbout& about = fw::Instance<frmAbout>();
        // Changing the text first means the later check only passes if the reopened window is
        // newly built and not the old one.
        about.StaticText1->SetText("changed");
        closeIt(about);
        EXPECT_EQ(fw::Existing<frmAbout>(), nullptr);
        // Running deferred deletes destroys the closed window before the next `Instance` call, so
        // that call has to build a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        frmAbout& again = fw::Instance<frmAbout>();
        EXPECT_TRUE(again.Visible());
        EXPECT_EQ(again.StaticText1->Text(), "Veltrane Version 2.0");
        EXPECT_EQ(again.StaticText3->Text(), "Kestrin 3 Build 3.03 - Last Updated August 21, 2012 ");
    }
}

TEST_F(AboutWindow, FixedSizeAndNoDefaultOrCancelButton) {
    frmAbout& about = fw::Instance<frmAbout>();
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(about.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(about.DefaultButton(), nullptr);
    EXPECT_EQ(about.CancelButton(), nullptr);
    // Both keys go to the window itself; it must still exist afterwards, which shows that neither
    // key pressed OK.
    support::typeKey(&about, Qt::Key_Return, "\r");
    support::typeKey(&about, Qt::Key_Escape, QString(QChar(27)));
    EXPECT_EQ(fw::Existing<frmAbout>(), &about);
}

} // namespace
