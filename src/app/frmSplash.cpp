// The splash window's design, and its three handlers: Launch, Exit and the timer's hand-over.
#include "app/frmSplash.h"

#include "contents/frmContents.h"
#include "platform/Design.h"
#include "platform/Seam.h"

namespace {
const QColor kYellow(0xFF, 0xFF, 0x00);
} // namespace

void frmSplash::Layout() {
    // No title, no close box, zoom or minimise button, not resizable, and no menu bar while it is in
    // front.
    ApplyDesign({.Title = "",
                 .Width = 850,
                 .Height = 631,
                 .Frame = 3,
                 .Placement = 2,
                 .Resizeable = false,
                 .CloseButton = false,
                 .MinimizeButton = false,
                 .MaximizeButton = false,
                 .MenuBarVisible = false});
}

void frmSplash::CreateControls() {
    using D = fw::Design<frmSplash>;
    const auto splashPicture = [](fw::ImageWell& k) {
        k.SetImage(fw::ProjectPicture("SplashQR5KestrinIII", "Splash-QR5-Kestrin-III1.jpg"));
    };
    // Timer1 starts with the controls, so its 15 seconds run from the window's creation. The Open
    // handler gives MoviePlayer1 its sound and starts it with Play; the player is not set to start
    // a movie by itself as well, so that the sound begins once.
    // clang-format off
    D::create(this, {
        D::button   (&frmSplash::cmdLaunch,    "cmdLaunch",     13, 590, 122,  21, "Launch Program").on(&frmSplash::cmdLaunch_Action),
        D::button   (&frmSplash::cmdExit,      "cmdExit",      780, 590,  60,  21, "Exit").on(&frmSplash::cmdExit_Action),
        D::imageWell(&frmSplash::Canvas4,      "Canvas4",        0,   0, 848, 574).with(splashPicture),
        D::timer    (&frmSplash::Timer1,       "Timer1", fw::Timer::ModeSingle, 15000).on(&frmSplash::Timer1_Action),
        D::movie    (&frmSplash::MoviePlayer1, "MoviePlayer1", 192, 405,  93,  66).in("Canvas4").border(true).controller(0),
        D::label    (&frmSplash::StaticText26, "StaticText26", 721, 106,  79,  18, "Build 3.03").in("Canvas4").align(2).textColor(kYellow).bold().underline(),
        D::label    (&frmSplash::StaticText21, "StaticText21", 663,  84, 137,  21, "Apple Macintosh").in("Canvas4").align(2).textColor(kYellow).bold(),
        D::button   (&frmSplash::cmdEncrypt,   "cmdEncrypt",   289, 275,  74,  22, "Encrypt").in("Canvas4").hidden().on(&frmSplash::cmdEncrypt_Action),
        D::button   (&frmSplash::PushButton1,  "PushButton1",   99, 234, 139,  20, "Decrypt").in("Canvas4").hidden().on(&frmSplash::PushButton1_Action),
    });
    // clang-format on
}

void frmSplash::AddMenuHandlers() {
    // No menu bar has an item of this name, and the window shows no bar: the handler never runs.
    AddMenuHandlerMayBeAbsent("Untitled1", &frmSplash::Untitled1_Action);
}

void frmSplash::cmdLaunch_Action() {
    fw::Instance<frmContents>().Show();
    // This very window: a reference by class would make a second splash window, with its sound
    // and timer, if this one was closed while the contents window opened (Quit closes them all).
    Hide();
    MoviePlayer1->Stop();
    // So that the timer never fires after a launch by the button.
    Timer1->SetMode(fw::Timer::ModeOff);
}

void frmSplash::cmdExit_Action() {
    fw::seam().Quit();
}

void frmSplash::Timer1_Action() {
    if (Canvas4->Visible()) {
        cmdLaunch->Push();
        Close();
    }
}
