// Implicit instances: one live window per class, made complete on first reference, and Close
// that lets the closing handler (and the handler that pushed it) run to its end.
#include "support/TestWindows.h"
#include "support/UserInput.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

using support::frmCloser;
using support::frmProbe;
using support::frmSelfClosing;
using support::journal;

using WindowInstance = support::WindowTest;

// Instance builds in the order Layout, CreateControls, AddMenuHandlers, then Open, and shows the
// window only after Open has returned, so visibleDuringOpen stays false; the design's title is
// also the accessible name.
TEST_F(WindowInstance, FirstReferenceBuildsOpensThenShows) {
    frmProbe& probe = fw::Instance<frmProbe>();
    const std::vector<QString> expected = {"Layout", "CreateControls", "AddMenuHandlers", "Open"};
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(probe.visibleDuringOpen);
    EXPECT_TRUE(probe.Visible());
    EXPECT_EQ(probe.Title(), "Probe");
    EXPECT_EQ(probe.accessibleName(), "Probe");
}

// A second Instance returns the live window instead of building another, so Open runs once and
// AllWindows holds a single entry.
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
    // Close hides the window and drops it from Existing at once; the next Instance builds a new
    // object, so txtState reads the design's "designed" and not "changed".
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
    // Close only schedules deletion: the object survives until posted DeferredDelete events are
    // delivered, and delivering them also empties AllWindows.
    probe->Close();
    EXPECT_FALSE(probe.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(probe.isNull());
    EXPECT_TRUE(fw::AllWindows().empty());
}

TEST_F(WindowInstance, HandlerThatClosesItsOwnWindowRunsToItsEnd) {
    QPointer<frmProbe> probe = &fw::Instance<frmProbe>();
    // The cmdClose handler writes to the journal after calling Close, so the last entry shows that
    // the handler ran to its end on a closed window; CloseAllWindows then lets the deferred
    // deletion happen.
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
    // When Open closes the window itself, Instance still returns a reference, but the window is
    // never shown and is not kept for a later reference.
    frmSelfClosing& window = fw::Instance<frmSelfClosing>();
    EXPECT_FALSE(window.Visible());
    EXPECT_TRUE(window.IsClosed());
    EXPECT_EQ(fw::Existing<frmSelfClosing>(), nullptr);
}

// Opened tells the caller that the window it referred to did not open, and makes a window that
// opens as Instance does.
TEST_F(WindowInstance, OpenedGivesNothingForAWindowClosedByItsOpen) {
    // Where Instance would return a closed window, Opened returns nullptr; for a window that
    // opens, a repeated call returns the same window without a second Open.
    EXPECT_EQ(fw::Opened<frmSelfClosing>(), nullptr);
    frmProbe* probe = fw::Opened<frmProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->Visible());
    EXPECT_EQ(fw::Opened<frmProbe>(), probe);
    EXPECT_EQ(probe->opens, 1);
}

TEST_F(WindowInstance, HideKeepsTheWindowAndShowBringsItBackWithoutOpening) {
    frmProbe& probe = fw::Instance<frmProbe>();
    probe.txtState->SetText("kept");
    // Hide keeps the object and its field values, so Show through Instance brings back "kept"
    // without running Open again.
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

// Width and Height report the content area (320 by 200 for the probe), and SetSize resizes that
// same area.
TEST_F(WindowInstance, WidthAndHeightAreTheContentAreaBelowTheMenuBar) {
    frmProbe& probe = fw::Instance<frmProbe>();
    EXPECT_EQ(probe.Width(), 320);
    EXPECT_EQ(probe.Height(), 200);
    EXPECT_EQ(probe.contentArea()->size(), QSize(320, 200));
    probe.SetSize(400, 250);
    EXPECT_EQ(probe.contentArea()->size(), QSize(400, 250));
}

} // namespace
