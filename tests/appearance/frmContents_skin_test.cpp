// The contents window's skin: the chooser applies a skin at once (backdrop, label colours, list
// colours) and stores it for the next start; the stored skin applies at opening; the chapter and
// question lists paint their rows in the skin's colours; an unknown name shows the default skin; a
// pick cancelled while another program holds the bank changes nothing.
#include "appearance/SkinTest.h"
#include "bank/BankConnection.h"
#include "support/BankLock.h"
#include "support/RecordingGraphics.h"
#include "support/UserInput.h"

#include <QScreen>
#include <algorithm>

namespace {

using support::DrawCall;
using support::kSkins;
using support::SkinCase;

class frmContentsSkin : public support::SkinTest {
protected:
    // Opens the window on two chapters and two missed questions, the second row of each selected.
    frmContents& openWithRows() {
        fx().addChapter("Hose");
        fx().addChapter("Ladders");
        frmContents& w = contents();
        w.List1->SetListIndex(1);
        w.List2->DeleteAllRows();
        w.List2->AddRow("Question 1");
        w.List2->AddRow(""); // the empty row after each question paints like any other
        w.List2->SetListIndex(1);
        return w;
    }

    void chooseSkin(frmContents& w, const QString& name) {
        const int row = w.cmbSkin->findText(name);
        ASSERT_GE(row, 0) << name.toStdString();
        w.cmbSkin->SetListIndex(row);
    }

    // A sample of the skin-coloured labels, two of which the Mixed scheme turns black.
    void expectLabels(const frmContents& w, char scheme) {
        const std::pair<fw::Label*, bool> labels[] = {
            {w.lblChapter, false}, {w.staCount, false}, {w.txtChk, false}, {w.lbl4, true}, {w.lblDes, true}};
        for (const auto& [label, blackWhenMixed] : labels)
            EXPECT_EQ(label->TextColor(), schemeColour(scheme, blackWhenMixed))
                << label->Name().toStdString();
    }

    // What a list's painting hooks draw for one row: the fill's colour (invalid for none), whether
    // the row is outlined, the text colour, and whether the hooks reported the background painted.
    struct PaintedRow {
        QColor fill;
        bool outlined = false;
        QColor text;
        bool backgroundPainted = false;
    };
    static PaintedRow paintRow(fw::Listbox* list, int row) {
        PaintedRow painted;
        support::RecordingGraphics background(120, 18);
        painted.backgroundPainted = list->CellBackgroundPaint(background, row, 0);
        for (const DrawCall& call : background.log()->calls) {
            if (call.kind == DrawCall::FilledRect) painted.fill = call.color;
            if (call.kind == DrawCall::Rect) painted.outlined = true;
        }
        support::RecordingGraphics text(120, 18);
        EXPECT_FALSE(list->CellTextPaint(text, row, 0, 4, 14));
        painted.text = text.ForeColor;
        return painted;
    }
};

TEST_F(frmContentsSkin, ChoosingEachSkinAppliesAndStoresIt) {
    frmContents& w = openWithRows();
    for (const SkinCase& skin : kSkins) {
        SCOPED_TRACE(skin.name);
        chooseSkin(w, skin.name);
        EXPECT_EQ(pictureOf(w.Backdrop()), skin.contentsPicture);
        expectLabels(w, skin.chosen);
        EXPECT_EQ(w.txtSkin->Text(), skin.name);
        EXPECT_EQ(fx().value("SELECT skin FROM Settings1"), skin.name);
        EXPECT_TRUE(seam->messageTexts().isEmpty());

        // Both lists alike: the unselected row, the selected one, every text in the skin's colour.
        for (fw::Listbox* list : {w.List1, w.List2}) {
            const PaintedRow plain = paintRow(list, 0), selected = paintRow(list, 1);
            EXPECT_TRUE(plain.backgroundPainted && selected.backgroundPainted);
            EXPECT_EQ(plain.fill, skin.row);
            EXPECT_EQ(selected.fill, skin.selected);
            EXPECT_FALSE(plain.outlined);
            // Without a selected-row fill the selected row is outlined, so it can still be seen.
            EXPECT_EQ(selected.outlined, !skin.selected.isValid());
            EXPECT_EQ(plain.text, skin.text);
            EXPECT_EQ(selected.text, skin.text);
        }
    }
}

TEST_F(frmContentsSkin, TheStoredSkinAppliesAtOpening) {
    for (const SkinCase& skin : kSkins) {
        SCOPED_TRACE(skin.name);
        fx().exec("UPDATE Settings1 SET skin = ?", {QString(skin.name).toUpper()}); // any letter case
        frmContents& w = contents();
        EXPECT_EQ(pictureOf(w.Backdrop()), skin.contentsPicture);
        expectLabels(w, skin.atOpen); // Beach 2 and Bluff open white
        EXPECT_EQ(w.cmbSkin->Text(), "Available Skins");
        fw::CloseAllWindows();
    }
}

TEST_F(frmContentsSkin, TheChosenSkinSurvivesARestart) {
    fx().exec("UPDATE Settings1 SET skin = ?", {"Fire"});
    chooseSkin(contents(), "Bluff");
    expectLabels(contents(), 'B');
    fw::CloseAllWindows();

    frmContents& w = contents();
    EXPECT_EQ(w.txtSkin->Text(), "Bluff");
    EXPECT_EQ(pictureOf(w.Backdrop()), "Bluff");
    expectLabels(w, 'W');
}

// A fresh or foreign bank: the default skin's backdrop, labels and list colours, so the white
// text never stands on white; the stored name stays as it was.
TEST_F(frmContentsSkin, AnUnknownSkinShowsTheDefaultSkin) {
    for (const char* name : {"", "Nonesuch", "Bluff ", "Beach1"}) {
        SCOPED_TRACE(name);
        fx().exec("UPDATE Settings1 SET skin = ?", {name});
        frmContents& w = openWithRows();
        EXPECT_EQ(pictureOf(w.Backdrop()), "MarrowvaleNite");
        expectLabels(w, 'W');
        for (fw::Listbox* list : {w.List1, w.List2}) {
            EXPECT_EQ(paintRow(list, 0).fill, QColor(60, 84, 108));
            EXPECT_EQ(paintRow(list, 1).fill, QColor(182, 184, 186));
            EXPECT_EQ(paintRow(list, 0).text, QColor(255, 255, 255));
        }
        EXPECT_EQ(fx().value("SELECT skin FROM Settings1"), name);
        fw::CloseAllWindows();
        fx().exec("DELETE FROM Chapters");
    }
}

TEST_F(frmContentsSkin, ThePlaceholderChangesNothing) {
    frmContents& w = openWithRows();
    chooseSkin(w, "Dune");
    chooseSkin(w, "Available Skins");
    EXPECT_EQ(w.txtSkin->Text(), "Dune");
    EXPECT_EQ(pictureOf(w.Backdrop()), "Dune2");
    expectLabels(w, 'B');
    EXPECT_EQ(fx().value("SELECT skin FROM Settings1"), "Dune");
}

// A bank without its settings row: the skin still changes for this run, and the user is told it
// was not kept.
TEST_F(frmContentsSkin, ABankWithoutASettingsRowReportsTheSkinNotSaved) {
    frmContents& w = openWithRows();
    fx().exec("DELETE FROM Settings1");
    chooseSkin(w, "Sunset");
    EXPECT_EQ(w.txtSkin->Text(), "Sunset");
    EXPECT_EQ(pictureOf(w.Backdrop()), "sunset");
    EXPECT_EQ(seam->messageTexts(), QStringList{"The skin could not be saved."});
    EXPECT_TRUE(seam->messages()[0].detail.startsWith("The question bank has no settings row."));
    EXPECT_EQ(fx().count("SELECT * FROM Settings1"), 0);
}

// With the bank held for everything or for its writes, Cancel leaves the skin, the pop-up and the
// bank as they were and says nothing more, also where the pop-up showed its prompt; Retry once the
// other program has let go applies and stores the skin.
TEST_F(frmContentsSkin, APickCancelledUnderAnotherProgramsLockChangesNothing) {
    for (const auto hold : {support::BankLock::Hold::Everything, support::BankLock::Hold::Writes,
                            support::BankLock::Hold::Reads}) {
        for (const char* shownFirst : {"Dune", "Available Skins"}) {
            SCOPED_TRACE(support::heldCaseName(shownFirst, hold));
            frmContents& w = openWithRows();
            chooseSkin(w, "Dune");
            chooseSkin(w, shownFirst);
            const QByteArray bytes = fx().databaseBytes();
            const qsizetype seen = seam->messageTexts().size();
            {
                support::BankLock lock(fx().databasePath(), hold);
                seam->answerMsgBox(fw::MsgCancel);
                chooseSkin(w, "Sunset");
            }
            EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{BankInUseCancelLeaves});
            EXPECT_EQ(fx().databaseBytes(), bytes);
            EXPECT_EQ(w.cmbSkin->Text(), shownFirst);
            EXPECT_EQ(w.txtSkin->Text(), "Dune");
            EXPECT_EQ(pictureOf(w.Backdrop()), "Dune2");
            expectLabels(w, 'B');

            {
                support::BankLock lock(fx().databasePath(), hold);
                seam->answerMsgBoxWith([&lock] {
                    lock.Release();
                    return fw::MsgRetry;
                });
                chooseSkin(w, "Sunset");
            }
            EXPECT_EQ(seam->messageTexts().mid(seen + 1), QStringList{BankInUseCancelLeaves});
            EXPECT_EQ(fx().value("SELECT skin FROM Settings1"), "Sunset");
            EXPECT_EQ(w.txtSkin->Text(), "Sunset");
            EXPECT_EQ(pictureOf(w.Backdrop()), "sunset");
            fw::CloseAllWindows();
            fx().exec("UPDATE Settings1 SET skin = ''");
        }
    }
}

// What the screen shows: the list draws its rows through the hooks.
TEST_F(frmContentsSkin, TheListShowsTheSkinsRowColours) {
    frmContents& w = openWithRows();
    chooseSkin(w, "Sunset");
    const QImage shown = w.List1->viewport()->grab().toImage();
    const auto pixelOf = [&](int row) {
        const QRect rect = w.List1->visualItemRect(w.List1->topLevelItem(row));
        return shown.pixelColor(rect.right() - 2, rect.center().y());
    };
    EXPECT_EQ(pixelOf(0), QColor(127, 96, 84));
    EXPECT_EQ(pixelOf(1), QColor(232, 136, 49));

    chooseSkin(w, "Marrowvale 1");
    const QImage plain = w.List1->viewport()->grab().toImage();
    const QRect selected = w.List1->visualItemRect(w.List1->topLevelItem(1));
    EXPECT_EQ(plain.pixelColor(selected.center().x(), selected.top()), QColor(80, 80, 80)); // the outline
}

// What the screen shows right after each choice, once the repaints it asked for have run: the
// rows in the chosen skin's colours, never in those of the skin before, for three choices in a row.
TEST_F(frmContentsSkin, TheRowsOnScreenTakeEachChosenSkinAtOnce) {
    frmContents& w = openWithRows();
    support::runEventLoop();
    for (const char* name : {"Fire", "White", "Sunset"}) {
        SCOPED_TRACE(name);
        const SkinCase& skin = *std::find_if(std::begin(kSkins), std::end(kSkins),
                                             [&](const SkinCase& c) { return QString(c.name) == name; });
        chooseSkin(w, name);
        support::runEventLoop();
        const QImage screen = w.screen()->grabWindow(w.winId()).toImage();
        for (fw::Listbox* list : {w.List1, w.List2}) {
            SCOPED_TRACE(list->Name().toStdString());
            const auto shown = [&](int row) {
                const QRect rect = list->visualItemRect(list->topLevelItem(row));
                return screen.pixelColor(
                    list->viewport()->mapTo(&w, QPoint(rect.right() - 2, rect.center().y())));
            };
            EXPECT_EQ(shown(0), skin.row);
            EXPECT_EQ(shown(1), skin.selected);
        }
    }
}

} // namespace
