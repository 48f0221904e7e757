// A window closed while one of its handlers waits in a modal dialog (as Quit closes every window,
// on SIGTERM or at log-out) stays alive until that handler has returned, and is deleted after.
#include "platform/Design.h"
#include "support/UserInput.h"
#include "support/WindowTest.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace {

// A seam whose message box waits in an event loop of its own, as the real one does, and runs
// `whileShown` from that loop before it is answered.
class WaitingSeam : public support::TestSeam {
public:
    std::function<void()> whileShown;
    int MsgBox(const QString& text, int buttons, const QString& title, const QString& detail) override {
        QEventLoop dialog;
        QTimer::singleShot(0, &dialog, [this] {
            if (whileShown) whileShown();
        });
        // The answer comes some turns later, as a person's would.
        QTimer::singleShot(5, &dialog, &QEventLoop::quit);
        dialog.exec();
        return TestSeam::MsgBox(text, buttons, title, detail);
    }
};

class frmAsking : public fw::Window {
public:
    fw::TextField* txtAnswer = nullptr;
    fw::PushButton* cmdAsk = nullptr;
    bool aliveAfterDialog = false;

    void cmdAsk_Action() {
        QPointer<frmAsking> self(this);
        fw::seam().MsgBox("Continue?");
        aliveAfterDialog = !self.isNull();
        if (self) txtAnswer->SetText("answered"); // the handler goes on with its own controls
    }

protected:
    void Layout() override { ApplyDesign({.Title = "Asking", .Width = 200, .Height = 100}); }
    void CreateControls() override {
        using D = fw::Design<frmAsking>;
        // clang-format off
        D::create(this, {
            D::field (&frmAsking::txtAnswer, "txtAnswer", 10, 10, 100, 22),
            D::button(&frmAsking::cmdAsk,    "cmdAsk",    10, 40,  80, 20, "Ask").on(&frmAsking::cmdAsk_Action),
        });
        // clang-format on
    }
};

using WindowCloseDuringDialog = support::WindowTest;

TEST_F(WindowCloseDuringDialog, WindowLivesUntilItsWaitingHandlerReturns) {
    auto* waiting = new WaitingSeam;
    std::unique_ptr<fw::Seam> previous = fw::setSeam(std::unique_ptr<fw::Seam>(waiting));
    QPointer<frmAsking> window = &fw::Instance<frmAsking>();
    bool aliveAfterDialog = false;
    waiting->whileShown = [&window] { window->close(); }; // what Quit does to every window
    // Pushed from the event loop, as a click would be.
    QTimer::singleShot(0, window.data(), [&window, &aliveAfterDialog] {
        window->cmdAsk->Push();
        aliveAfterDialog = window && window->aliveAfterDialog;
    });
    QEventLoop main;
    QTimer::singleShot(50, &main, &QEventLoop::quit);
    main.exec();

    EXPECT_TRUE(aliveAfterDialog);
    EXPECT_EQ(fw::Existing<frmAsking>(), nullptr); // closed at once
    support::runEventLoop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()); // and deleted once the handler was over
    fw::setSeam(std::move(previous));
}

} // namespace
