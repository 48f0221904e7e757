// The About window's design and its one handler.
#include "app/frmAbout.h"

#include "platform/Design.h"
#include "platform/Text.h"

namespace {

const QColor kGrey(0x66, 0x66, 0x66);

// The maker's notices, contact block and build lines. The maker's name, address and telephone
// numbers are fictional placeholders (a reserved example domain and 555-01xx numbers).
const QString kRights = QStringLiteral("Copyright 2012 Marrowvale Learning. All rights reserved.");
const QString kCredit =
    QStringLiteral("Written and compiled by the Marrowvale editorial and programming staff.");
QString acknowledgement() {
    return QStringLiteral(
               "Our thanks to the instructors and candidates who reviewed and tested the questions "
               "of this edition.") +
           fw::CR +
           QStringLiteral(
               "Spell checking and proportional window sizing are provided by licensed components.");
}
QString contact() {
    const QString& cr = fw::CR;
    return "Marrowvale Learning  -  www.marrowvale.example" + cr + cr + "Sales: 555-0142" + cr +
           "Toll Free Tech Support: 1-800-555-0199" + cr + "Code Sealed August 21, 2012" + cr;
}

} // namespace

void frmAbout::Layout() {
    SetBackdrop(fw::ProjectPicture("White"));
    // Visible, with close and minimise boxes and the default menu bar shown: the defaults.
    ApplyDesign({.Title = "About Veltrane Version 2.0 For Apple",
                 .Width = 777,
                 .Height = 597,
                 .Frame = 11,
                 .Placement = 2,
                 .Resizeable = false,
                 .MaximizeButton = false});
}

void frmAbout::CreateControls() {
    using D = fw::Design<frmAbout>;
    const auto aboutPicture = [](fw::Canvas& k) {
        k.SetBackdrop(fw::ProjectPicture("AboutQR5", "About-QR51.jpg"));
    };
    // StaticText2 keeps its two blanks after "X", and StaticText3 its blank at the end.
    // clang-format off
    D::create(this, {
        D::canvas(&frmAbout::Canvas1,     "Canvas1",     228,  14, 320, 218).with(aboutPicture),
        D::button(&frmAbout::cmdExit,     "cmdExit",     686, 536,  71,  20, "OK").on(&frmAbout::cmdExit_Action),
        D::label (&frmAbout::StaticText1, "StaticText1",  34, 282, 743,  32, "Veltrane Version 2.0").bold().textSize(14).multiline().textColor(kGrey),
        D::label (&frmAbout::StaticText2, "StaticText2",  34, 311, 401,  25, "Apple OS X  Version - Updated For Mountain Lion").bold().textSize(15).multiline().textColor(kGrey),
        D::label (&frmAbout::StaticText3, "StaticText3",  34, 553, 426,  24, "Kestrin 3 Build 3.03 - Last Updated August 21, 2012 ").textSize(15).textColor(kGrey),
        D::label (&frmAbout::StaticText4, "StaticText4",  34, 338, 564,  22, kRights).bold().textSize(15).multiline().textColor(kGrey),
        D::label (&frmAbout::StaticText5, "StaticText5",  34, 365, 647,  24, kCredit).textSize(15).multiline().textColor(kGrey),
        D::label (&frmAbout::StaticText6, "StaticText6",  34, 483, 708,  52, acknowledgement()).textSize(13).multiline().textColor(kGrey),
        D::label (&frmAbout::StaticText7, "StaticText7",  34, 394, 708,  87, contact()).textSize(13).multiline().textColor(kGrey),
    });
    // clang-format on
}

void frmAbout::cmdExit_Action() {
    fw::Instance<frmAbout>().Close();
}
