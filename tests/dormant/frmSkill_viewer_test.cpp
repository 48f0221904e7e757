// The skill-sheet viewer: opened beside the contents window with the sixteen skills and the
// contents window's backdrop; a chosen skill's sheet stretched to 400 x 500 in its canvas whatever
// its shape; a missing or unreadable sheet shown as an empty canvas with nothing to print; Print
// fitting the whole sheet on the page with its shape kept; Exit. The sheets are pictures of one
// colour written into the test's own "Pictures" folder.
#include "dormant/DormantTest.h"
#include "dormant/SkillSheets.h"
#include "dormant/frmSkill.h"
#include "platform/Canvas.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

const QColor kSheetColor(200, 30, 40);

class frmSkillViewer : public DormantTest {
protected:
    void SetUp() override {
        DormantTest::SetUp();
        ASSERT_TRUE(QDir(fw::Folders::ApplicationFolder()).mkpath("Pictures"));
    }
    static QString sheetPath(const QString& file) {
        return QDir(fw::Folders::ApplicationFolder()).filePath("Pictures/" + file);
    }
    // A sheet of one colour and that size.
    static void writeSheet(const QString& file, QSize size) {
        QImage sheet(size, QImage::Format_RGB32);
        sheet.fill(kSheetColor);
        ASSERT_TRUE(sheet.save(sheetPath(file), "JPG", 100));
    }
    frmSkill& openViewer() {
        contents().cmdSkill->Push();
        frmSkill* viewer = fw::Existing<frmSkill>();
        if (!viewer) throw std::runtime_error("the skill-sheet viewer did not open");
        return *viewer;
    }
    static bool isSheetColor(QRgb pixel) {
        const QColor c(pixel);
        return std::abs(c.red() - kSheetColor.red()) < 12 && std::abs(c.green() - kSheetColor.green()) < 12 &&
               std::abs(c.blue() - kSheetColor.blue()) < 12;
    }
    // The canvas as it shows the sheet: "sheet", "empty" (all white) or "other".
    static QString canvasShows(const frmSkill& w) {
        const QImage shown = w.Canvas4->Backdrop();
        if (shown.isNull()) return "nothing";
        bool allWhite = true;
        for (int y = 0; y < shown.height(); y += 7)
            for (int x = 0; x < shown.width(); x += 7)
                allWhite = allWhite && shown.pixel(x, y) == qRgb(255, 255, 255);
        if (allWhite) return "empty";
        return isSheetColor(shown.pixel(200, 250)) ? "sheet" : "other";
    }
};

TEST_F(frmSkillViewer, OpensBesideTheContentsWindowWithSixteenSkillsAndItsBackdrop) {
    ASSERT_TRUE(QFile::link(QDir(VELTRANE_BINARY_DIR).filePath("Resources"),
                            QDir(fw::Folders::ApplicationFolder()).filePath("Resources")));
    frmContents& home = contents();
    frmSkill& w = openViewer();
    EXPECT_TRUE(home.Visible());
    EXPECT_EQ(w.Title(), "National Registry Skill Sheets");
    const QStringList rows = support::rowsOf(w.List1);
    ASSERT_EQ(rows.size(), 16);
    EXPECT_EQ(rows[0], "Patient Assessment/Management - Medical");
    EXPECT_EQ(rows[3], "Bag Valve Mask - Apneac Patient");
    EXPECT_EQ(rows[12], "Oxygen Administration");
    EXPECT_EQ(rows[15], "Ventilation Management - Esophageal Obturator Airway Insertion");
    EXPECT_EQ(w.List1->ListIndex(), -1);
    EXPECT_EQ(w.txtTitle->Text(), "");
    EXPECT_TRUE(w.Canvas4->Backdrop().isNull());
    EXPECT_FALSE(w.cmdPrint->Enabled());
    ASSERT_FALSE(home.Backdrop().isNull());
    EXPECT_EQ(w.Backdrop(), home.Backdrop());

    // A later skin changes the contents window's backdrop, not the viewer's.
    const QImage before = w.Backdrop();
    home.cmbSkin->SetListIndex(home.cmbSkin->ListIndex() == 0 ? 1 : 0);
    ASSERT_NE(home.Backdrop(), before);
    EXPECT_EQ(w.Backdrop(), before);
}

// Any sheet covers exactly the 400 x 500 pixels at the canvas's top-left corner, stretched or
// shrunk whatever its shape; the canvas's last column and last four rows stay clear.
TEST_F(frmSkillViewer, AChosenSheetIsStretchedTo400By500) {
    for (const QSize size : {QSize(850, 1100), QSize(2000, 1200), QSize(100, 100)}) {
        SCOPED_TRACE(QString("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        writeSheet("O2.jpg", size);
        frmSkill& w = openViewer();
        support::clickRow(w.List1, "Oxygen Administration");
        EXPECT_EQ(w.txtTitle->Text(), "Oxygen Administration");
        EXPECT_EQ(w.txtImage->Text(), "O2.jpg");
        EXPECT_TRUE(w.cmdPrint->Enabled());
        const QImage shown = w.Canvas4->Backdrop();
        ASSERT_EQ(shown.size(), QSize(401, 504));
        for (const QPoint inside : {QPoint(0, 0), QPoint(399, 0), QPoint(0, 499), QPoint(399, 499)})
            EXPECT_TRUE(isSheetColor(shown.pixel(inside))) << inside.x() << ", " << inside.y();
        for (const QPoint outside : {QPoint(400, 0), QPoint(400, 250), QPoint(0, 500), QPoint(200, 503)})
            EXPECT_EQ(shown.pixel(outside), qRgb(255, 255, 255)) << outside.x() << ", " << outside.y();
        support::click(w.PushButton1);
    }
}

// Clearing the choice keeps the last sheet on show; choosing a row again reads its file again.
TEST_F(frmSkillViewer, ClearingTheChoiceDisablesPrintAndKeepsTheSheet) {
    writeSheet("O2.jpg", QSize(85, 110));
    frmSkill& w = openViewer();
    support::clickRow(w.List1, "Oxygen Administration");
    w.List1->SetListIndex(-1);
    EXPECT_EQ(w.txtTitle->Text(), "");
    EXPECT_FALSE(w.cmdPrint->Enabled());
    EXPECT_EQ(w.txtImage->Text(), "O2.jpg");
    EXPECT_EQ(canvasShows(w), "sheet");

    ASSERT_TRUE(QFile::remove(sheetPath("O2.jpg")));
    support::clickRow(w.List1, "Oxygen Administration");
    EXPECT_EQ(canvasShows(w), "empty");
}

// A sheet that is missing, or that does not open as a picture, shows an empty canvas in place of
// the last sheet, and there is nothing to print; no message is shown.
TEST_F(frmSkillViewer, AMissingOrUnreadableSheetShowsAnEmptyCanvasAndNoPrint) {
    writeSheet("Med.jpg", QSize(85, 110));
    QFile junk(sheetPath("Tra.jpg"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    frmSkill& w = openViewer();
    for (const char* skill : {"Patient Assessment/Management - Trauma", "Cardiac Arrest Management/AED"}) {
        SCOPED_TRACE(skill);
        support::clickRow(w.List1, "Patient Assessment/Management - Medical");
        ASSERT_EQ(canvasShows(w), "sheet");
        support::clickRow(w.List1, skill);
        EXPECT_EQ(w.txtTitle->Text(), skill);
        EXPECT_EQ(canvasShows(w), "empty");
        EXPECT_FALSE(w.cmdPrint->Enabled());
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// The whole sheet, read afresh, is drawn on one page as large as fits with its shape kept; a
// cancelled dialog prints nothing.
TEST_F(frmSkillViewer, PrintFitsTheWholeSheetInsideThePage) {
    seam->setPrintTarget(support::TestSeam::PrintTarget::Recording);
    frmSkill& w = openViewer();
    for (const QSize size : {QSize(2500, 1500), QSize(850, 1100), QSize(100, 400)}) {
        SCOPED_TRACE(QString("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        writeSheet("O2.jpg", size);
        support::clickRow(w.List1, "Oxygen Administration");
        const size_t jobs = seam->printJobs().size();
        support::click(w.cmdPrint);
        ASSERT_EQ(seam->printJobs().size(), jobs + 1);
        const auto& calls = seam->printJobs().back().log->calls;
        ASSERT_EQ(calls.size(), 1u);
        const support::DrawCall& sheet = calls[0];
        EXPECT_EQ(sheet.kind, support::DrawCall::Picture);
        EXPECT_EQ(sheet.pictureSize, size);
        EXPECT_EQ(sheet.source, QRectF(0, 0, size.width(), size.height()));
        EXPECT_GE(sheet.x, 0);
        EXPECT_GE(sheet.y, 0);
        EXPECT_LE(sheet.x + sheet.w, 612.0 + 1e-9);
        EXPECT_LE(sheet.y + sheet.h, 792.0 + 1e-9);
        EXPECT_NEAR(sheet.w / sheet.h, double(size.width()) / size.height(), 1e-6);
        EXPECT_TRUE(sheet.w > 612 * 0.9 || sheet.h > 792 * 0.9) << "the sheet fills the page one way";
        w.List1->SetListIndex(-1);
    }
    support::clickRow(w.List1, "Oxygen Administration");
    const size_t jobs = seam->printJobs().size();
    seam->cancelNextPrint();
    support::click(w.cmdPrint);
    EXPECT_EQ(seam->printJobs().size(), jobs);
    EXPECT_TRUE(w.cmdPrint->Enabled());
}

TEST_F(frmSkillViewer, ExitClosesOnlyTheViewer) {
    frmSkill& w = openViewer();
    support::clickRow(w.List1, "Oxygen Administration");
    support::click(w.PushButton1);
    EXPECT_EQ(fw::Existing<frmSkill>(), nullptr);
    EXPECT_TRUE(contents().Visible());
    frmSkill& again = openViewer();
    EXPECT_EQ(again.List1->ListCount(), 16);
    EXPECT_EQ(again.List1->ListIndex(), -1);
}

// The build draws every sheet the viewer names into the "Pictures" folder beside the program.
TEST(SkillSheetsDrawn, EverySheetIsBesideTheProgram) {
    const QDir pictures(QDir(VELTRANE_BINARY_DIR).filePath("Pictures"));
    for (const skillsheets::Skill& skill : skillsheets::kSkills) {
        SCOPED_TRACE(skill.sheet);
        const QImage sheet(pictures.filePath(skill.sheet));
        ASSERT_FALSE(sheet.isNull());
        EXPECT_LT(sheet.width(), sheet.height());
    }
}

} // namespace
