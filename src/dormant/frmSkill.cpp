// The skill-sheet viewer's design and its handlers: the skill list, the sheet shown for the chosen
// skill, Print and Exit.
#include "dormant/frmSkill.h"

#include "contents/frmContents.h"
#include "dormant/SkillSheets.h"
#include "platform/Design.h"
#include "platform/Folders.h"
#include "platform/Graphics.h"
#include "platform/Seam.h"
#include "platform/Text.h"

#include <QPainter>
#include <algorithm>

namespace {

const char* const kOtherProducts =
    "Also from Marrowvale Software: Veltrane Flash Drill, pocket-sized drill cards for the "
    "station and the rig, with the same chapters you study here.\r\rPractise a few cards at every "
    "shift change and keep the material fresh between study sessions.";

// Printers leave an unprinted strip at the paper's edges; the sheet keeps clear of it.
constexpr double kPageMargin = 18;

} // namespace

void frmSkill::Layout() {
    // A document window, visible, with its close and minimise boxes and the default menu bar shown;
    // its backdrop is set at opening.
    ApplyDesign({.Title = "National Registry Skill Sheets",
                 .Width = 1194,
                 .Height = 601,
                 .Placement = 2,
                 .Resizeable = false,
                 .MaximizeButton = false});
}

void frmSkill::CreateControls() {
    using D = fw::Design<frmSkill>;
    // The captionless controls carry the names a screen reader gives them.
    // clang-format off
    D::create(this, {
        D::field (&frmSkill::txtImage,    "txtImage",    432, 558, 296,  23).hidden(),
        D::canvas(&frmSkill::Canvas1,     "Canvas1",     895,  15, 225, 351).backdrop("Zorbel"),
        D::area  (&frmSkill::EditField1,  "EditField1",  832, 378, 351, 168, kOtherProducts).scrollbars(true, false).accessibleName("Other Programs"),
        D::canvas(&frmSkill::Canvas4,     "Canvas4",     413,  42, 401, 504),
        D::field (&frmSkill::txtTitle,    "txtTitle",     20,  85, 365,  24).accessibleName("Skill"),
        D::list  (&frmSkill::List1,       "List1",        20, 121, 365, 274).accessibleName("Skills").onChange(&frmSkill::List1_Change),
        D::button(&frmSkill::PushButton1, "PushButton1", 1102, 558, 72,  20, "Exit").on(&frmSkill::PushButton1_Action),
        D::button(&frmSkill::cmdPrint,    "cmdPrint",    164, 413,  76,  21, "Print").disabled().on(&frmSkill::cmdPrint_Action),
    });
    // clang-format on
}

// The contents window's backdrop as it is now: a later skin does not change the viewer's.
void frmSkill::Event_Open() {
    if (frmContents* contents = fw::Existing<frmContents>()) SetBackdrop(contents->Backdrop());
    QStringList names;
    for (const skillsheets::Skill& skill : skillsheets::kSkills)
        names << skill.name;
    List1->AddRows(names);
}

// Clearing the selection keeps the last sheet on show and its file name. A sheet that is missing
// or unreadable shows an empty canvas, and there is nothing to print.
void frmSkill::List1_Change() {
    const QString chosen = List1->Text();
    for (const skillsheets::Skill& skill : skillsheets::kSkills)
        if (fw::textEquals(chosen, skill.name)) {
            txtImage->SetText(skill.sheet);
            break;
        }
    txtTitle->SetText(chosen);
    if (txtTitle->Text().isEmpty()) {
        cmdPrint->SetEnabled(false);
        return;
    }
    const QImage sheet = sheetPicture();
    QImage shown(Canvas4->Width(), Canvas4->Height(), QImage::Format_ARGB32);
    shown.fill(Qt::white);
    if (!sheet.isNull()) {
        QPainter painter(&shown);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, SheetWidth, SheetHeight), sheet);
    }
    Canvas4->SetBackdrop(shown);
    cmdPrint->SetEnabled(!sheet.isNull());
}

void frmSkill::PushButton1_Action() {
    Close();
}

// The sheet is read afresh and printed whole, as large as the page allows with its shape kept,
// centred on the page. A sheet gone since it was shown is said before any dialog, and nothing is
// printed.
void frmSkill::cmdPrint_Action() {
    const QImage sheet = sheetPicture();
    if (sheet.isNull()) {
        cmdPrint->SetEnabled(false);
        fw::seam().MsgBox("The skill sheet " + txtImage->Text() + " could not be read.");
        return;
    }
    std::unique_ptr<fw::Graphics> page = fw::seam().OpenPrinter();
    if (!page) return;
    const double room = std::min((page->Width() - 2 * kPageMargin) / sheet.width(),
                                 (page->Height() - 2 * kPageMargin) / sheet.height());
    const double width = sheet.width() * room, height = sheet.height() * room;
    page->DrawPicture(sheet, (page->Width() - width) / 2, (page->Height() - height) / 2, width, height, 0, 0,
                      sheet.width(), sheet.height());
}

QImage frmSkill::sheetPicture() const {
    const QString path = fw::Folders::BareChild(
        fw::Folders::BareChild(fw::Folders::ApplicationFolder(), "Pictures"), txtImage->Text());
    return path.isEmpty() ? QImage() : QImage(path);
}
