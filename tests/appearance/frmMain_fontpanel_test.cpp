// The font panel: opened by the "Type" label and "Change Type Face" with a prompt that is never
// kept as a typeface; a typeface picked is stored at once; Return, Enter and Ok apply and store
// the size as typed; Defaults stores the system typeface and size, black and the printer's 10;
// a write that fails is told; Cancel while another program holds the bank leaves the panel as it was.
#include "appearance/TextAppearanceTest.h"
#include "bank/BankConnection.h"
#include "support/BankLock.h"
#include "support/ListRows.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <functional>

namespace {

const QString kPrompt = "Select A New Type Face";

class frmMainFontPanel : public support::TextAppearanceTest {
protected:
    // The study window with its font panel opened from the "Type" label.
    frmMain& openPanel() {
        frmMain& w = openStudy();
        support::click(w.lblFont);
        return w;
    }
    static void typeSize(frmMain& w, const QString& size) {
        w.txtFontSize->SetText("");
        support::typeText(w.txtFontSize, size);
    }
};

TEST_F(frmMainFontPanel, TheLabelAndTheMenuOpenThePanelWithThePrompt) {
    const std::pair<const char*, std::function<void(frmMain&)>> ways[] = {
        {"Type", [](frmMain& w) { support::click(w.lblFont); }},
        {"Change Type Face", [](frmMain& w) { ASSERT_TRUE(w.ChooseMenuItem("ChangeType")); }},
    };
    for (const auto& [name, open] : ways) {
        SCOPED_TRACE(name);
        storeAppearance("DejaVu Serif", "16", qRgb(0, 0, 0));
        frmMain& w = openStudy();
        ASSERT_FALSE(w.canFont->Visible());
        open(w);
        EXPECT_TRUE(w.canFont->Visible());
        EXPECT_EQ(w.cmb2->Text(), kPrompt);
        EXPECT_EQ(w.txtFont->Text(), "DejaVu Serif");
        EXPECT_EQ(w.txtFontSize->Text(), "16");
        // The prompt is no typeface: nothing is stored and the next question keeps the face.
        EXPECT_EQ(fx().value("SELECT fontmain FROM Settings1"), "DejaVu Serif");
        w.cmdNext->Push();
        expectAreas(w, {"DejaVu Serif", 16, QColor(0, 0, 0)});
        EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join(" | ").toStdString();
        fw::CloseAllWindows();
    }
}

TEST_F(frmMainFontPanel, TheListHoldsTheInstalledTypefacesAsThePlatformListsThem) {
    seam->setFonts({"Zed Sans", "Able Serif", "Mid Mono"});
    frmMain& w = openPanel();
    EXPECT_EQ(support::rowsOf(w.cmb2), (QStringList{"Zed Sans", "Able Serif", "Mid Mono"}));
}

// Stored with whatever the size field holds; the areas change at the next question.
TEST_F(frmMainFontPanel, ATypefacePickedIsStoredAtOnce) {
    seam->setFonts({"Zed Sans", "Able Serif"});
    storeAppearance("System", "0", qRgb(0, 0, 0));
    frmMain& w = openPanel();
    typeSize(w, "17");
    w.cmb2->SetListIndex(1);
    EXPECT_EQ(w.txtFont->Text(), "Able Serif");
    EXPECT_EQ(storedAppearance(), (QStringList{"Able Serif", "17", "0", "10"}));
    EXPECT_TRUE(w.canFont->Visible());
    expectAreas(w, {"System", 0, QColor(0, 0, 0)});
    w.cmdNext->Push();
    expectAreas(w, {"Able Serif", 17, QColor(0, 0, 0)});
}

// Each size is confirmed by Return, by Enter and by Ok, and stored exactly as typed.
TEST_F(frmMainFontPanel, ATypedSizeIsAppliedAsItsNumberAndStoredAsTyped) {
    const std::pair<const char*, std::function<void(frmMain&)>> confirms[] = {
        {"Return", [](frmMain& w) { support::typeKey(w.txtFontSize, Qt::Key_Return, "\r"); }},
        {"Enter", [](frmMain& w) { support::typeKey(w.txtFontSize, Qt::Key_Enter, "\r"); }},
        {"Ok", [](frmMain& w) { support::click(w.cmdOk); }},
    };
    const std::pair<const char*, double> sizes[] = {{"abc", 0},     {"0", 0}, {"-5", 0},     {"14abc", 14},
                                                    {"99999", 200}, {"", 0},  {"10.5", 10.5}};
    for (const auto& [confirm, press] : confirms) {
        for (const auto& [typed, shown] : sizes) {
            SCOPED_TRACE(std::string(confirm) + " after \"" + typed + "\"");
            storeAppearance("DejaVu Serif", "22", qRgb(0x10, 0x20, 0x30));
            frmMain& w = openPanel();
            typeSize(w, typed);
            press(w);
            EXPECT_EQ(w.txtQuestion->Text(), "One?"); // as Ok: the question stays
            EXPECT_FALSE(w.canFont->Visible());
            expectAreas(w, {"DejaVu Serif", shown, QColor(0x10, 0x20, 0x30)});
            EXPECT_EQ(storedAppearance(), (QStringList{"DejaVu Serif", typed, "1056816", "10"}));
            // The next question shows what was stored.
            w.cmdNext->Push();
            expectAreas(w, {"DejaVu Serif", shown, QColor(0x10, 0x20, 0x30)});
            fw::CloseAllWindows();
        }
    }
}

TEST_F(frmMainFontPanel, OtherKeysOnlyEditTheSize) {
    storeAppearance("DejaVu Serif", "22", qRgb(0, 0, 0));
    frmMain& w = openPanel();
    typeSize(w, "30");
    support::typeKey(w.txtFontSize, Qt::Key_Tab, "\t");
    EXPECT_EQ(w.txtFontSize->Text(), "30");
    EXPECT_TRUE(w.canFont->Visible());
    EXPECT_EQ(fx().value("SELECT fontbold FROM Settings1"), "22");
    expectAreas(w, {"DejaVu Serif", 22, QColor(0, 0, 0)});
    // Left unconfirmed, the stored size comes back with the next question.
    w.cmdNext->Push();
    EXPECT_EQ(w.txtFontSize->Text(), "22");
}

// Ok writes the typeface, the size and the colour back over whatever the row holds, and no more.
TEST_F(frmMainFontPanel, OkStoresTheTypefaceSizeAndColourOnly) {
    storeAppearance("DejaVu Serif", "22", qRgb(0x10, 0x20, 0x30));
    fx().exec("UPDATE Settings1 SET fontItal = '12', fontColor = 255");
    frmMain& w = openPanel();
    fx().exec("UPDATE Settings1 SET backcolor = 0, fontmain = 'Other', skin = 'Fire'");
    w.txtFont->SetText("DejaVu Sans Mono");
    typeSize(w, "15");
    support::click(w.cmdOk);
    EXPECT_EQ(storedAppearance(), (QStringList{"DejaVu Sans Mono", "15", "1056816", "12"}));
    EXPECT_EQ(fx().value("SELECT fontColor FROM Settings1"), "255");
    EXPECT_EQ(fx().value("SELECT skin FROM Settings1"), "Fire");
    expectAreas(w, {"DejaVu Sans Mono", 15, QColor(0x10, 0x20, 0x30)});
}

TEST_F(frmMainFontPanel, DefaultsStoresTheSystemTypefaceSizeBlackAndThePrintersTen) {
    storeAppearance("DejaVu Serif", "22", qRgb(0x10, 0x20, 0x30));
    fx().exec("UPDATE Settings1 SET fontItal = '12', fontColor = 255");
    frmMain& w = openPanel();
    support::click(w.cmdDefaults);
    EXPECT_EQ(storedAppearance(), (QStringList{"System", "0", "0", "10"}));
    EXPECT_EQ(fx().value("SELECT fontColor FROM Settings1"), "255"); // the print-out's title colour
    EXPECT_FALSE(w.canFont->Visible());
    EXPECT_EQ(w.txtFont->Text(), "System");
    EXPECT_EQ(w.txtFontSize->Text(), "0");
    expectAreas(w, {"System", 0, QColor(0, 0, 0)});
    EXPECT_TRUE(seam->messages().empty());
}

// A Defaults that cannot be stored changes nothing, held or shown, so that the next Ok stores what
// the panel shows.
TEST_F(frmMainFontPanel, DefaultsThatCannotBeStoredChangesNothing) {
    storeAppearance("DejaVu Serif", "22", qRgb(0x10, 0x20, 0x30));
    frmMain& w = openPanel();
    fx().exec("CREATE TRIGGER keep BEFORE UPDATE ON Settings1 BEGIN SELECT RAISE(ABORT, 'locked'); END");
    support::click(w.cmdDefaults);
    EXPECT_EQ(seam->messageTexts().size(), 1);
    EXPECT_EQ(w.recTextColor->FillColor(), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(w.txtFont->Text(), "DejaVu Serif");
    EXPECT_EQ(w.txtFontSize->Text(), "22");
    EXPECT_TRUE(w.canFont->Visible());
    expectAreas(w, {"DejaVu Serif", 22, QColor(0x10, 0x20, 0x30)});

    fx().exec("DROP TRIGGER keep");
    fx().exec("UPDATE Settings1 SET backcolor = 0, fontmain = 'Other', fontbold = '9'");
    support::click(w.cmdOk);
    EXPECT_EQ(storedAppearance(), (QStringList{"DejaVu Serif", "22", "1056816", "10"}));
    expectAreas(w, {"DejaVu Serif", 22, QColor(0x10, 0x20, 0x30)});
    EXPECT_EQ(seam->messageTexts().size(), 1);
}

// Return and Enter in the typeface box stay there: passed on, they would push Next.
TEST_F(frmMainFontPanel, ReturnAndEnterInTheTypefaceBoxStayOnTheQuestion) {
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter");
        storeAppearance("DejaVu Serif", "22", qRgb(0, 0, 0));
        frmMain& w = openPanel();
        QApplication::setActiveWindow(&w);
        w.cmb2->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(support::focusedControl(), "cmb2");
        support::typeKey(QApplication::focusWidget(), key, "\r");
        EXPECT_EQ(w.txtQuestion->Text(), "One?");
        EXPECT_TRUE(w.canFont->Visible());
        EXPECT_EQ(fx().value("SELECT fontmain FROM Settings1"), "DejaVu Serif");
        fw::CloseAllWindows();
    }
}

// The colour picker is reached only by code: its swatch is hidden when the window opens.
TEST_F(frmMainFontPanel, TheColourPickerStoresTheColourChosen) {
    frmMain& w = openPanel();
    seam->cancelNextColor();
    w.cmdColor->Push();
    EXPECT_EQ(fx().value("SELECT backcolor FROM Settings1"), "0");
    seam->answerColor(QColor(0x12, 0x34, 0x56));
    w.cmdColor->Push();
    EXPECT_EQ(seam->colorPrompts(), (QStringList{"Choose a color", "Choose a color"}));
    EXPECT_EQ(fx().value("SELECT backcolor FROM Settings1"), QString::number(0x123456));
    EXPECT_EQ(w.recTextColor->FillColor(), QColor(0x12, 0x34, 0x56));
}

TEST_F(frmMainFontPanel, AWriteThatFailsIsTold) {
    seam->setFonts({"Zed Sans", "Able Serif"});
    const std::pair<const char*, std::function<void(frmMain&)>> writes[] = {
        {"Ok", [](frmMain& w) { support::click(w.cmdOk); }},
        {"Defaults", [](frmMain& w) { support::click(w.cmdDefaults); }},
        {"a typeface picked", [](frmMain& w) { w.cmb2->SetListIndex(0); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        frmMain& w = openPanel();
        fx().exec("CREATE TRIGGER keep BEFORE UPDATE ON Settings1 BEGIN SELECT RAISE(ABORT, 'locked'); END");
        const qsizetype before = seam->messageTexts().size();
        write(w);
        const QStringList told = seam->messageTexts().mid(before);
        ASSERT_EQ(told.size(), 1); // once, however many writes the command makes
        EXPECT_EQ(told[0], "The type face could not be saved.");
        EXPECT_TRUE(seam->messages().back().detail.contains("locked"))
            << seam->messages().back().detail.toStdString();
        EXPECT_EQ(fx().value("SELECT fontmain FROM Settings1"), "System");
        fw::CloseAllWindows();
        fx().exec("DROP TRIGGER keep");
    }
}

// Ok, a typeface picked and a colour picked, with the bank held for everything or for its writes:
// Cancel leaves the panel open, its fields, the pop-up's prompt, the colour, the areas and the bank
// as they were, and says nothing more; Retry once the other program has let go stores once. A pick cancelled
// and made again is a pick.
TEST_F(frmMainFontPanel, CancelUnderAnotherProgramsLockLeavesThePanelAsItWas) {
    const struct {
        const char* command;
        std::function<void(frmMain&)> press;
        QStringList stored; // once Retry has stored it
    } cases[] = {
        {"Ok", [](frmMain& w) { support::click(w.cmdOk); }, {"DejaVu Serif", "30", "1056816", "10"}},
        {"a typeface picked",
         [](frmMain& w) { w.cmb2->SetListIndex(1); },
         {"Able Serif", "30", "1056816", "10"}},
        {"a colour picked",
         [this](frmMain& w) {
             seam->answerColor(QColor(0x12, 0x34, 0x56));
             w.cmdColor->Push();
         },
         {"DejaVu Serif", "22", QString::number(0x123456), "10"}},
    };
    for (const auto hold : {support::BankLock::Hold::Everything, support::BankLock::Hold::Writes,
                            support::BankLock::Hold::Reads}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(support::heldCaseName(c.command, hold));
            seam->setFonts({"Zed Sans", "Able Serif"});
            storeAppearance("DejaVu Serif", "22", qRgb(0x10, 0x20, 0x30));
            frmMain& w = openPanel();
            typeSize(w, "30");
            const auto shown = [&w] {
                return QStringList{w.txtFont->Text(), w.txtFontSize->Text(), w.cmb2->Text(),
                                   w.recTextColor->FillColor().name(), QString::number(w.canFont->Visible())};
            };
            const QStringList before = shown();
            ASSERT_EQ(before[2], kPrompt);
            const QByteArray bytes = fx().databaseBytes();
            const qsizetype seen = seam->messageTexts().size();
            {
                support::BankLock lock(fx().databasePath(), hold);
                seam->answerMsgBox(fw::MsgCancel);
                c.press(w);
            }
            EXPECT_EQ(seam->messageTexts().mid(seen), QStringList{BankInUseCancelLeaves});
            EXPECT_EQ(fx().databaseBytes(), bytes);
            EXPECT_EQ(shown(), before);
            expectAreas(w, {"DejaVu Serif", 22, QColor(0x10, 0x20, 0x30)});

            const qsizetype asked = seam->messageTexts().size();
            {
                support::BankLock lock(fx().databasePath(), hold);
                seam->answerMsgBoxWith([&lock] {
                    lock.Release();
                    return fw::MsgRetry;
                });
                c.press(w);
            }
            EXPECT_EQ(seam->messageTexts().mid(asked), QStringList{BankInUseCancelLeaves});
            EXPECT_EQ(storedAppearance(), c.stored);
            EXPECT_EQ(w.txtFont->Text(), c.stored[0]);
            fw::CloseAllWindows();
        }
    }
}

} // namespace
