// The print settings: what Defaults, Change, the typeface pop-up and the two colour pickers store
// and show, that a store that fails is told and leaves the window showing what is stored, and
// Exit, which gives the study window the stored typeface, size and colour and brings it back.
#include "platform/Canvas.h"
#include "platform/MagicSpellerTA.h"
#include "printing/PrintingTest.h"

#include <functional>

namespace {

// Each test starts from one question in chapter "Hose" and a stored row of typeface "DejaVu
// Serif", sizes 16 and 14, title colour 0x123456 and text colour 0x00AA00.
class frmBuildSettings : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        addQuestions("Hose", 1);
        fx().exec("UPDATE Settings1 SET fontmain = 'DejaVu Serif', fontbold = '16', fontItal = '14', "
                  "fontColor = ?, backcolor = ?",
                  {int(0x123456), int(0x00AA00)});
        // The pop-up puts its prompt at index 0, so index 1 picks "Zed Sans" and index 2 picks
        // "Able Serif".
        seam->setFonts({"Zed Sans", "Able Serif"});
    }
    frmBuild& centre() { return openCentre(openStudy("Hose")); }
    // The row is joined with '/' so it can be compared to shown() and kStart in one string. The
    // colours come out as decimal integers.
    QString stored() {
        return fx().value(
            "SELECT fontmain || '/' || fontbold || '/' || fontItal || '/' || fontColor || '/' || "
            "backcolor FROM Settings1");
    }
    // Masking rgb() with 0xFFFFFF drops the alpha byte. A swatch filled 0x123456 then reads
    // 1193046, the same decimal that stored() returns.
    static QString shown(const frmBuild& w) {
        return w.txtFont->Text() + "/" + w.txtFontSize->Text() + "/" + w.txtPrintFont->Text() + "/" +
               QString::number(w.recTitleColor->FillColor().rgb() & 0xFFFFFF) + "/" +
               QString::number(w.recTextColor->FillColor().rgb() & 0xFFFFFF);
    }
    // Emptying the field first means support::typeText types the whole value into a blank field,
    // the way a user would.
    static void retype(fw::TextField* field, const QString& text) {
        field->SetText("");
        support::typeText(field, text);
    }
};

// The stored row as SetUp leaves it, in the column order of stored() and shown().
const QString kStart = QString("DejaVu Serif/16/14/%1/%2").arg(0x123456).arg(0x00AA00);

TEST_F(frmBuildSettings, DefaultsShowsAndStoresTheDefaultTypefaceAndSizesAndLeavesTheColours) {
    frmBuild& w = centre();
    support::click(w.cmdRestore);
    // Defaults sets typeface "System" and sizes 0 and 10, and keeps both stored colours.
    const QString defaults = QString("System/0/10/%1/%2").arg(0x123456).arg(0x00AA00);
    EXPECT_EQ(shown(w), defaults);
    EXPECT_EQ(stored(), defaults);
    EXPECT_EQ(w.txtTestTitle->Text(), "Hose");
}

// Typed values are stored only by Change, as typed; the next opening shows what is stored.
TEST_F(frmBuildSettings, ChangeStoresTheFieldsAsTyped) {
    frmBuild& w = centre();
    retype(w.txtFont, "DejaVu Sans");
    retype(w.txtFontSize, "12");
    retype(w.txtPrintFont, "big");
    // Exit without Change stores nothing that was typed, so the row stays kStart.
    support::click(w.cmdExit);
    EXPECT_EQ(stored(), kStart);
    frmBuild& again = centre();
    EXPECT_EQ(shown(again), kStart);
    retype(again.txtFont, "DejaVu Sans");
    retype(again.txtFontSize, "12");
    retype(again.txtPrintFont, "big");
    support::click(again.cmdChange);
    const QString changed = QString("DejaVu Sans/12/big/%1/%2").arg(0x123456).arg(0x00AA00);
    EXPECT_EQ(stored(), changed);
    support::click(again.cmdExit);
    EXPECT_EQ(shown(centre()), changed);
}

// A typeface picked is stored at once with the screen size as it stands; the prompt row is none.
TEST_F(frmBuildSettings, ThePopUpStoresTheTypefacePickedButNotItsPrompt) {
    frmBuild& w = centre();
    retype(w.txtFontSize, "18");
    w.popFont->SetListIndex(2);
    EXPECT_EQ(w.txtFont->Text(), "Able Serif");
    EXPECT_EQ(stored(), QString("Able Serif/18/14/%1/%2").arg(0x123456).arg(0x00AA00));
    // Index 0 is the prompt row, so picking it leaves both the field and the stored typeface
    // unchanged.
    w.popFont->SetListIndex(0);
    EXPECT_EQ(w.txtFont->Text(), "Able Serif");
    EXPECT_EQ(fx().value("SELECT fontmain FROM Settings1"), "Able Serif");
}

TEST_F(frmBuildSettings, AnAcceptedColourIsStoredAndShownAtTheNextOpeningACancelledOneChangesNothing) {
    struct Case {
        const char* swatch;
        const char* column;
    } cases[] = {{"recTitleColor", "fontColor"}, {"recTextColor", "backcolor"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swatch);
        frmBuild& w = centre();
        auto* swatch = w.Find<fw::Rectangle>(c.swatch);
        const QString before = fx().value(QString("SELECT %1 FROM Settings1").arg(c.column));
        const QColor shownBefore = swatch->FillColor();
        // On each swatch, one cancelled pick is followed by one accepted pick. Two swatches with
        // two clicks each make the four prompts checked after the loop.
        seam->cancelNextColor();
        support::click(swatch);
        EXPECT_EQ(fx().value(QString("SELECT %1 FROM Settings1").arg(c.column)), before);
        EXPECT_EQ(swatch->FillColor(), shownBefore);
        seam->answerColor(QColor(0xAB, 0xCD, 0xEF));
        support::click(swatch);
        EXPECT_EQ(swatch->FillColor(), QColor(0xAB, 0xCD, 0xEF));
        EXPECT_EQ(fx().value(QString("SELECT %1 FROM Settings1").arg(c.column)), QString::number(0xABCDEF));
        support::click(w.cmdExit);
        // A fresh window reads the colour back from the store, so the accepted colour was saved
        // and not only painted.
        EXPECT_EQ(centre().Find<fw::Rectangle>(c.swatch)->FillColor(), QColor(0xAB, 0xCD, 0xEF));
        fw::CloseAllWindows();
    }
    EXPECT_EQ(seam->colorPrompts(), QStringList(4, "Choose a color"));
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

TEST_F(frmBuildSettings, AStoreThatFailsIsToldAndTheWindowKeepsShowingWhatIsStored) {
    const struct {
        const char* command;
        std::function<void(frmBuild&)> run;
        const char* message;
    } cases[] = {
        {"Defaults", [](frmBuild& w) { support::click(w.cmdRestore); },
         "The print settings could not be saved."},
        {"Change", [](frmBuild& w) { support::click(w.cmdChange); },
         "The print settings could not be saved."},
        {"pop-up", [](frmBuild& w) { w.popFont->SetListIndex(1); }, "The type face could not be saved."},
        {"title colour",
         [this](frmBuild& w) {
             seam->answerColor(Qt::red);
             support::click(w.recTitleColor);
         },
         "The title color could not be saved."},
        {"text colour",
         [this](frmBuild& w) {
             seam->answerColor(Qt::red);
             support::click(w.recTextColor);
         },
         "The text color could not be saved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        frmBuild& w = centre();
        // The trigger aborts every UPDATE on Settings1 with 'locked', so each store fails and the
        // message detail carries that word. It is created after the window opens and dropped after
        // the window closes, so each case opens on a normal store.
        fx().exec("CREATE TRIGGER keep BEFORE UPDATE ON Settings1 BEGIN SELECT RAISE(ABORT, 'locked'); END");
        const qsizetype before = seam->messageTexts().size();
        c.run(w);
        EXPECT_EQ(seam->messageTexts().mid(before), QStringList{c.message});
        EXPECT_TRUE(seam->messages().back().detail.contains("locked"));
        EXPECT_EQ(stored(), kStart);
        // Even after the red colour was answered or a new typeface picked, the fields and swatches
        // fall back to the stored row.
        EXPECT_EQ(shown(w), kStart);
        // The pop-up is back on its prompt: the same typeface picked again is a pick.
        EXPECT_EQ(w.popFont->ListIndex(), 0);
        fw::CloseAllWindows();
        fx().exec("DROP TRIGGER keep");
    }
}

// Exit gives the study window what is stored, not what is typed here, and brings it forward.
TEST_F(frmBuildSettings, ExitAppliesTheStoredTypefaceToTheStudyWindowAndShowsIt) {
    frmMain& study = openStudy("Hose");
    frmBuild& w = openCentre(study);
    w.popFont->SetListIndex(1);
    seam->answerColor(QColor(0x80, 0x00, 0x00));
    support::click(w.recTextColor);
    // The study window should end up with size 16 from the store, not this typed 30.
    retype(w.txtFontSize, "30"); // typed, not stored
    // Hiding the study window first is what makes Visible() afterwards show that Exit brought it
    // forward.
    study.Hide();
    support::click(w.cmdExit);
    // The event loop runs so the window closed by Exit is gone before Existing is asked.
    support::runEventLoop();
    EXPECT_EQ(fw::Existing<frmBuild>(), nullptr);
    EXPECT_TRUE(study.Visible());
    for (fw::MagicSpellerTA* area : {study.txtQuestion, study.txtA, study.txtNotes}) {
        EXPECT_EQ(area->TextFont(), "Zed Sans");
        EXPECT_EQ(area->TextSize(), 16);
        EXPECT_EQ(area->TextColor(), QColor(0x80, 0x00, 0x00));
    }
}

} // namespace
