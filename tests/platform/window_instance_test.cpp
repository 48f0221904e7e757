// Implicit instances: one live window per class, made complete on first reference, and Close
// that lets the closing handler (and the handler that pushed it) run to its end.
#include "platform/Design.h"
#include "support/UserInput.h"
#include "support/WindowTest.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

std::vector<QString> journal;

class frmProbe : public fw::Window {
public:
    fw::TextField* txtState = nullptr;
    fw::PushButton* cmdClose = nullptr;
    fw::PushButton* cmdCloseOther = nullptr;
    int opens = 0;
    bool visibleDuringOpen = true;
    bool closeInOpen = false;

    void cmdClose_Action() {
        journal.push_back("close: start");
        Close();
        // The window is closed but still alive: its controls can be read to the handler's end.
        txtState->SetText("written after Close");
        journal.push_back("close: end " + txtState->Text());
    }
    void cmdCloseOther_Action();

protected:
    void Layout() override {
        journal.push_back("Layout");
        ApplyDesign({.Title = "Probe", .Width = 320, .Height = 200});
    }
    void CreateControls() override {
        journal.push_back("CreateControls");
        using D = fw::Design<frmProbe>;
        // clang-format off
        D::create(this, {
            D::field (&frmProbe::txtState,      "txtState",      10, 10, 100, 22, "designed"),
            D::button(&frmProbe::cmdClose,      "cmdClose",      10, 40,  80, 20, "Close").on(&frmProbe::cmdClose_Action),
            D::button(&frmProbe::cmdCloseOther, "cmdCloseOther", 10, 70,  80, 20, "Other").on(&frmProbe::cmdCloseOther_Action),
        });
        // clang-format on
    }
    void AddMenuHandlers() override { journal.push_back("AddMenuHandlers"); }
    void Event_Open() override {
        journal.push_back("Open");
        ++opens;
        visibleDuringOpen = Visible();
        // A reference to its own class while it opens reaches this same window.
        if (&fw::Instance<frmProbe>() != this) journal.push_back("second instance!");
    }
};

// A window whose button closes the probe window, which pushed it.
class frmCloser : public fw::Window {
public:
    fw::PushButton* cmdCloseProbe = nullptr;
    void cmdCloseProbe_Action() {
        journal.push_back("closer: closes probe");
        fw::Instance<frmProbe>().Close();
    }

protected:
    void Layout() override { ApplyDesign({.Title = "Closer", .Visible = false}); }
    void CreateControls() override {
        using D = fw::Design<frmCloser>;
        // clang-format off
        D::create(this, {
            D::button(&frmCloser::cmdCloseProbe, "cmdCloseProbe", 0, 0, 50, 20, "Go").on(&frmCloser::cmdCloseProbe_Action),
        });
        // clang-format on
    }
};

void frmProbe::cmdCloseOther_Action() {
    journal.push_back("probe: pushes closer");
    fw::Instance<frmCloser>().cmdCloseProbe->Push();
    // The pusher's window is closed by now; its handler still finishes on its own controls.
    txtState->SetText("pusher finished");
    journal.push_back("probe: " + txtState->Text());
}

class frmSelfClosing : public fw::Window {
protected:
    void Event_Open() override { Close(); }
};

class WindowInstance : public support::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        journal.clear();
    }
};

TEST_F(WindowInstance, FirstReferenceBuildsOpensThenShows) {
    frmProbe& probe = fw::Instance<frmProbe>();
    const std::vector<QString> expected = {"Layout", "CreateControls", "AddMenuHandlers", "Open"};
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(probe.visibleDuringOpen);
    EXPECT_TRUE(probe.Visible());
    EXPECT_EQ(probe.Title(), "Probe");
    EXPECT_EQ(probe.accessibleName(), "Probe");
}

TEST_F(WindowInstance, TwoReferencesGiveOneWindow) {
    frmProbe* first = &fw::Instance<frmProbe>();
    frmProbe* second = &fw::Instance<frmProbe>();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->opens, 1);
    EXPECT_EQ(fw::AllWindows().size(), 1u);
    EXPECT_EQ(fw::Existing<frmProbe>(), first);
}

TEST_F(WindowInstance, ReferenceAfterCloseMakesAFreshWindowInItsDesignState) {
    frmProbe& old = fw::Instance<frmProbe>();
    old.txtState->SetText("changed");
    old.Close();
    EXPECT_FALSE(old.Visible());
    EXPECT_EQ(fw::Existing<frmProbe>(), nullptr);

    frmProbe& fresh = fw::Instance<frmProbe>();
    EXPECT_NE(&fresh, &old);
    EXPECT_EQ(fresh.txtState->Text(), "designed");
    EXPECT_EQ(fresh.opens, 1);
    EXPECT_TRUE(fresh.Visible());
}

TEST_F(WindowInstance, ClosedWindowIsDeletedOnlyFromTheEventLoop) {
    QPointer<frmProbe> probe = &fw::Instance<frmProbe>();
    probe->Close();
    EXPECT_FALSE(probe.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(probe.isNull());
    EXPECT_TRUE(fw::AllWindows().empty());
}

TEST_F(WindowInstance, HandlerThatClosesItsOwnWindowRunsToItsEnd) {
    QPointer<frmProbe> probe = &fw::Instance<frmProbe>();
    probe->cmdClose->Push();
    const std::vector<QString> tail(journal.end() - 2, journal.end());
    EXPECT_EQ(tail, (std::vector<QString>{"close: start", "close: end written after Close"}));
    EXPECT_EQ(fw::Existing<frmProbe>(), nullptr);
    fw::CloseAllWindows();
    EXPECT_TRUE(probe.isNull());
}

TEST_F(WindowInstance, PushedHandlerThatClosesThePushersWindow) {
    QPointer<frmProbe> probe = &fw::Instance<frmProbe>();
    // Clicked as a user would, so the deferred delete comes from the event loop itself.
    support::click(probe->cmdCloseOther);
    const std::vector<QString> tail(journal.end() - 3, journal.end());
    EXPECT_EQ(tail, (std::vector<QString>{"probe: pushes closer", "closer: closes probe",
                                          "probe: pusher finished"}));
    support::runEventLoop();
    EXPECT_TRUE(probe.isNull());
    EXPECT_EQ(fw::Existing<frmProbe>(), nullptr);
    EXPECT_NE(fw::Existing<frmCloser>(), nullptr);
}

TEST_F(WindowInstance, WindowClosedByItsOpenIsNeitherShownNorKept) {
    frmSelfClosing& window = fw::Instance<frmSelfClosing>();
    EXPECT_FALSE(window.Visible());
    EXPECT_TRUE(window.IsClosed());
    EXPECT_EQ(fw::Existing<frmSelfClosing>(), nullptr);
}

TEST_F(WindowInstance, HideKeepsTheWindowAndShowBringsItBackWithoutOpening) {
    frmProbe& probe = fw::Instance<frmProbe>();
    probe.txtState->SetText("kept");
    probe.Hide();
    EXPECT_FALSE(probe.Visible());
    EXPECT_EQ(fw::Existing<frmProbe>(), &probe);
    fw::Instance<frmProbe>().Show();
    EXPECT_TRUE(probe.Visible());
    EXPECT_EQ(probe.opens, 1);
    EXPECT_EQ(probe.txtState->Text(), "kept");
}

TEST_F(WindowInstance, WindowDesignedInvisibleIsMadeButNotShown) {
    frmCloser& closer = fw::Instance<frmCloser>();
    EXPECT_FALSE(closer.Visible());
    EXPECT_EQ(fw::Existing<frmCloser>(), &closer);
}

TEST_F(WindowInstance, WidthAndHeightAreTheContentAreaBelowTheMenuBar) {
    frmProbe& probe = fw::Instance<frmProbe>();
    EXPECT_EQ(probe.Width(), 320);
    EXPECT_EQ(probe.Height(), 200);
    EXPECT_EQ(probe.contentArea()->size(), QSize(320, 200));
    probe.SetSize(400, 250);
    EXPECT_EQ(probe.contentArea()->size(), QSize(400, 250));
}

} // namespace
