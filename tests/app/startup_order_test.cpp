// Start-up: the application object and its menu bar come first, then the splash window, which is
// the only window when the event loop begins; an exception in start-up is reported and ends the
// run without the event loop.
#include "app/App.h"
#include "app/AppTest.h"
#include "app/MenuBar1.h"
#include "app/Runtime.h"
#include "app/Startup.h"
#include "app/frmSplash.h"
#include "contents/frmContents.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

namespace {

// A seam that notes what start-up had built when the splash window's Open handler started the
// start-up sound.
class ProbeSeam : public support::TestSeam {
public:
    fw::MenuBar* barAtSound = nullptr;
    int menusAtSound = -1;
    size_t windowsAtSound = 0;
    void PlayMovie(const QString& path, QWidget* output) override {
        barAtSound = fw::DefaultMenuBar();
        menusAtSound = barAtSound ? barAtSound->Count() : -1;
        windowsAtSound = fw::AllWindows().size();
        TestSeam::PlayMovie(path, output);
    }
};

int shownTopLevelWidgets() {
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible()) ++shown;
    return shown;
}

// Notes whether the event loop turned: its first turn runs the probe's timer, which ends it.
struct LoopProbe {
    QObject guard;
    bool ran = false;
    LoopProbe() {
        QTimer::singleShot(0, &guard, [this] {
            ran = true;
            QCoreApplication::quit();
        });
    }
};

class StartupOrder : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        fw::SetDefaultMenuBar(nullptr); // as in a fresh process
        provideEverything();
    }
};

TEST_F(StartupOrder, MenuBarIsCompleteBeforeTheSplashWindowOpens) {
    auto* probe = new ProbeSeam;
    std::unique_ptr<fw::Seam> previous = fw::setSeam(std::unique_ptr<fw::Seam>(probe));

    shell::Startup();

    EXPECT_EQ(probe->barAtSound, &theMenuBar1());
    EXPECT_EQ(probe->menusAtSound, 3);
    EXPECT_EQ(probe->windowsAtSound, 1u); // the splash window itself, while it opens
    ASSERT_EQ(probe->played().size(), 1u);
    fw::CloseAllWindows();
    fw::setSeam(std::move(previous));
}

TEST_F(StartupOrder, SplashWindowIsTheOnlyWindowWhenTheEventLoopStarts) {
    shell::Startup();

    frmSplash* splash = fw::Existing<frmSplash>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(fw::AllWindows(), std::vector<fw::Window*>{splash});
    EXPECT_TRUE(splash->Visible());
    EXPECT_EQ(shownTopLevelWidgets(), 1);
    EXPECT_EQ(fw::Existing<frmContents>(), nullptr);
    ASSERT_NE(shell::Application(), nullptr);
    EXPECT_EQ(shell::Application()->MenuBar(), &theMenuBar1());
    EXPECT_TRUE(seam->messages().empty());
}

TEST_F(StartupOrder, ExceptionInStartupIsReportedAndTheEventLoopNeverRuns) {
    LoopProbe loop;

    const int status = shell::Main([] {
        shell::NewAppInstance();
        throw std::runtime_error("the splash window cannot be built");
    });

    EXPECT_EQ(status, 1);
    EXPECT_FALSE(loop.ran);
    EXPECT_TRUE(fw::AllWindows().empty());
    ASSERT_EQ(seam->messages().size(), 1u);
    EXPECT_EQ(seam->messages()[0].text,
              "An unexpected error ended the program:\rthe splash window cannot be built");
}

TEST_F(StartupOrder, ExceptionThatEscapedAHandlerDuringStartupEndsItWithoutTheEventLoop) {
    LoopProbe loop;

    const int status = shell::Main([] {
        shell::Startup();
        // As the run time keeps an exception that escaped a handler of an event sent meanwhile.
        shell::noteEscapedException(std::make_exception_ptr(std::runtime_error("a handler failed")));
    });

    EXPECT_EQ(status, 1);
    EXPECT_FALSE(loop.ran);
    ASSERT_EQ(seam->messages().size(), 1u);
    EXPECT_EQ(seam->messages()[0].text, "An unexpected error ended the program:\ra handler failed");
    EXPECT_EQ(shell::takeEscapedException(), nullptr);
}

TEST_F(StartupOrder, MainReturnsZeroWhenTheProgramQuits) {
    const int status = shell::Main([] {
        shell::Startup();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seam->messages().empty());
}

} // namespace
