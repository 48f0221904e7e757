// Menus built from code: items found by name, handlers bound by item name per window, items
// chosen as a user would, and shortcuts as the framework writes them.
#include "platform/Design.h"
#include "platform/Menu.h"
#include "support/UserInput.h"
#include "support/WindowTest.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

namespace {

class StudyBar : public fw::MenuBar {
public:
    StudyBar() {
        fw::MenuItem* file = Append("FileMenu", "&File");
        file->Append("FileExit", "Exit");
        fw::MenuItem* edit = Append("EditMenu", "&Edit");
        edit->Append("EditCopy", "&Copy", "Cmd+C");
        edit->Append("UntitledMenu0", "-");
        edit->Append("EditSelectAll", "Select &All", "Cmd+A");
        fw::MenuItem* questions = Append("mnuQuestions", "Questions");
        questions->Append("QuestionsLockQuestions", "Lock Questions", "Cmd+L");
        questions->Append("RandomAll", "Create Random Test - Entire Test Bank", "Cmd+A");
    }
};

class AppBar : public fw::MenuBar {
public:
    AppBar() { Append("FileMenu", "&File")->Append(new fw::QuitMenuItem("FileQuit", "&Quit", "Cmd+Q")); }
};

class frmStudy : public fw::Window {
public:
    QStringList chosen;
    bool _FileExit_Action() {
        chosen << "FileExit";
        return false;
    }
    bool _RandomAll_Action() {
        chosen << "RandomAll";
        return false;
    }

protected:
    void Layout() override {
        SetMenuBar(&fw::SharedMenuBar<StudyBar>());
        ApplyDesign({.Title = "Study", .Width = 640, .Height = 480});
    }
    void AddMenuHandlers() override {
        AddMenuHandler("FileExit", &frmStudy::_FileExit_Action);
        AddMenuHandler("RandomAll", &frmStudy::_RandomAll_Action);
    }
};

// A second window on the same bar, with handlers of its own.
class frmOther : public fw::Window {
public:
    QStringList chosen;

protected:
    void Layout() override { SetMenuBar(&fw::SharedMenuBar<StudyBar>()); }
    void AddMenuHandlers() override {
        AddMenuHandler("FileExit", [this] {
            chosen << "other FileExit";
            return true;
        });
    }
};

class frmPlain : public fw::Window {};

class frmEditing : public fw::Window {
public:
    fw::TextField* txtInput = nullptr;
    int selectAllHandled = 0;

protected:
    void Layout() override { SetMenuBar(&fw::SharedMenuBar<StudyBar>()); }
    void CreateControls() override {
        using D = fw::Design<frmEditing>;
        // clang-format off
        D::create(this, {
            D::field(&frmEditing::txtInput, "txtInput", 10, 10, 120, 22, "hose"),
        });
        // clang-format on
    }
    void AddMenuHandlers() override {
        AddMenuHandler("EditSelectAll", [this] {
            ++selectAllHandled;
            return true;
        });
    }
};

class frmBarless : public fw::Window {
protected:
    void Layout() override { ApplyDesign({.MenuBarVisible = false}); }
};

// Handlers bound to names that no item of the window's bar carries: a misspelt item, an item of
// a bar the window does not show, and a name bound on purpose although no bar has it.
class frmMisspelt : public fw::Window {
protected:
    void Layout() override { SetMenuBar(&fw::SharedMenuBar<StudyBar>()); }
    void AddMenuHandlers() override {
        AddMenuHandler("FileExit", [] { return true; });
        AddMenuHandler("RandomAl", [] { return true; });
    }
};

class frmBarlessBinding : public fw::Window {
protected:
    void Layout() override { ApplyDesign({.MenuBarVisible = false}); }
    void AddMenuHandlers() override {
        AddMenuHandler("FileQuit", [] { return true; });
    }
};

class frmAbsentOnPurpose : public fw::Window {
public:
    int runs = 0;

protected:
    void Layout() override { SetMenuBar(&fw::SharedMenuBar<StudyBar>()); }
    void AddMenuHandlers() override {
        AddMenuHandlerMayBeAbsent("Untitled1", [this] { return ++runs > 0; });
        AddMenuHandlerMayBeAbsent("FileExit", [this] { return ++runs > 0; });
    }
};

class MenuItems : public support::WindowTest {
protected:
    void TearDown() override {
        fw::SharedMenuBar<StudyBar>().Item("RandomAll")->SetVisible(true);
        fw::SetDefaultMenuBar(nullptr);
        WindowTest::TearDown();
    }
};

TEST_F(MenuItems, ChoosingAnItemRunsTheHandlerOfThatWindow) {
    frmStudy& study = fw::Instance<frmStudy>();
    frmOther& other = fw::Instance<frmOther>();
    EXPECT_TRUE(study.ChooseMenuItem("FileExit"));
    EXPECT_TRUE(study.ChooseMenuItem("RandomAll"));
    EXPECT_TRUE(other.ChooseMenuItem("FileExit"));
    EXPECT_TRUE(other.ChooseMenuItem("RandomAll")); // no handler there: nothing runs
    EXPECT_EQ(study.chosen, (QStringList{"FileExit", "RandomAll"}));
    EXPECT_EQ(other.chosen, QStringList{"other FileExit"});
    EXPECT_FALSE(study.ChooseMenuItem("NoSuchItem"));
}

TEST_F(MenuItems, ItemFoundByNameIsSharedByTheWindowsOfItsBar) {
    frmStudy& study = fw::Instance<frmStudy>();
    frmOther& other = fw::Instance<frmOther>();
    fw::MenuItem* item = study.Item("RandomAll");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item, other.Item("RandomAll"));
    EXPECT_EQ(item->Text(), "Create Random Test - Entire Test Bank");
    EXPECT_EQ(study.MenuBar()->Child("mnuQuestions")->Child("RandomAll"), item);

    item->SetVisible(false);
    EXPECT_FALSE(study.MenuAction("RandomAll")->isVisible());
    EXPECT_FALSE(other.MenuAction("RandomAll")->isVisible());
    EXPECT_FALSE(study.ChooseMenuItem("RandomAll")); // a hidden item cannot be chosen
    EXPECT_TRUE(study.chosen.isEmpty());
}

// A binding that could never run stops the program while the window is made, as a misspelt
// control of a design table does, so that the mistake cannot ship.
TEST_F(MenuItems, AHandlerForANameThatIsNoItemOfTheBarStopsTheWindowBeingMade) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    fw::SetDefaultMenuBar(&fw::SharedMenuBar<AppBar>()); // FileQuit is an item of the default bar
    EXPECT_DEATH(fw::Instance<frmMisspelt>(), "menu handler RandomAl names no item of the window's menu bar");
    EXPECT_DEATH(fw::Instance<frmBarlessBinding>(), "menu handler FileQuit names no item");
}

TEST_F(MenuItems, ABindingThatSaysItsItemMayBeAbsentDoesNotStopTheWindow) {
    frmAbsentOnPurpose& window = fw::Instance<frmAbsentOnPurpose>();
    EXPECT_FALSE(window.ChooseMenuItem("Untitled1")); // no item: the handler never runs
    EXPECT_TRUE(window.ChooseMenuItem("FileExit"));   // where the item is there, it runs as bound
    EXPECT_EQ(window.runs, 1);
}

struct ShortcutCase {
    const char* item;
    QKeySequence expected;
};

class MenuShortcuts : public MenuItems, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(MenuShortcuts, CmdBecomesCtrlAndTheEditingItemKeepsASharedShortcut) {
    frmStudy& study = fw::Instance<frmStudy>();
    const ShortcutCase c = GetParam();
    EXPECT_EQ(study.MenuAction(c.item)->shortcut(), c.expected) << c.item;
}

INSTANTIATE_TEST_SUITE_P(StudyBar, MenuShortcuts,
                         ::testing::Values(ShortcutCase{"EditCopy", QKeySequence("Ctrl+C")},
                                           ShortcutCase{"EditSelectAll", QKeySequence("Ctrl+A")},
                                           ShortcutCase{"RandomAll", QKeySequence("Ctrl+Shift+A")},
                                           ShortcutCase{"QuestionsLockQuestions", QKeySequence("Ctrl+L")},
                                           ShortcutCase{"FileExit", QKeySequence()}));

TEST_F(MenuItems, ShortcutTextsAsTheFrameworkWritesThem) {
    EXPECT_EQ(fw::ShortcutSequence("Cmd+Q"), QKeySequence("Ctrl+Q"));
    EXPECT_EQ(fw::ShortcutSequence("Cmd+Shift+Z"), QKeySequence("Ctrl+Shift+Z"));
    EXPECT_EQ(fw::ShortcutSequence("K"), QKeySequence("Ctrl+K"));
    EXPECT_EQ(fw::ShortcutSequence(""), QKeySequence());
}

// A "-" item is a plain separator line: Qt would draw a separator that keeps its text as a
// titled section showing the "-".
TEST_F(MenuItems, SeparatorItemShowsAsALineWithoutText) {
    frmStudy& study = fw::Instance<frmStudy>();
    QAction* separator = study.MenuAction("UntitledMenu0");
    ASSERT_NE(separator, nullptr);
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_TRUE(separator->text().isEmpty());
}

TEST_F(MenuItems, WindowWithoutABarOfItsOwnShowsTheDefaultBar) {
    fw::SetDefaultMenuBar(&fw::SharedMenuBar<AppBar>());
    frmPlain& plain = fw::Instance<frmPlain>();
    frmBarless& barless = fw::Instance<frmBarless>();
    EXPECT_EQ(plain.MenuBar(), &fw::SharedMenuBar<AppBar>());
    ASSERT_NE(plain.MenuAction("FileQuit"), nullptr);
    EXPECT_EQ(plain.MenuAction("FileQuit")->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_EQ(barless.MenuBar(), nullptr);
    EXPECT_EQ(barless.Item("FileQuit"), nullptr);
    EXPECT_FALSE(barless.ChooseMenuItem("FileQuit"));
}

TEST_F(MenuItems, QuitItemThatNoHandlerTakesQuitsTheProgram) {
    fw::SetDefaultMenuBar(&fw::SharedMenuBar<AppBar>());
    frmPlain& plain = fw::Instance<frmPlain>();
    EXPECT_TRUE(plain.ChooseMenuItem("FileQuit"));
    EXPECT_EQ(seam->quitCalls(), 1);

    plain.AddMenuHandler("FileQuit", [] { return true; }); // handled: no quit of its own
    EXPECT_TRUE(plain.ChooseMenuItem("FileQuit"));
    EXPECT_EQ(seam->quitCalls(), 1);
}

TEST_F(MenuItems, EditingItemActsOnTheFocusedTextBeforeTheWindowsHandler) {
    frmEditing& window = fw::Instance<frmEditing>();
    window.txtInput->SetFocus();
    support::runEventLoop(); // the window becomes active and the field takes the focus
    ASSERT_EQ(QApplication::focusWidget(), window.txtInput);
    EXPECT_TRUE(window.ChooseMenuItem("EditSelectAll"));
    EXPECT_EQ(window.txtInput->SelText(), "hose");
    EXPECT_EQ(window.selectAllHandled, 0);

    window.txtInput->clearFocus();
    EXPECT_TRUE(window.ChooseMenuItem("EditSelectAll"));
    EXPECT_EQ(window.selectAllHandled, 1);
}

TEST_F(MenuItems, ContentAreaLiesBelowTheMenuBar) {
    frmStudy& study = fw::Instance<frmStudy>();
    ASSERT_NE(study.menuWidget(), nullptr);
    EXPECT_EQ(study.contentArea()->size(), QSize(640, 480));
    EXPECT_EQ(study.Height(), 480);
}

TEST_F(MenuItems, ContextMenuReturnsTheItemTheChooserPicks) {
    fw::ContextMenu menu;
    fw::MenuItem* copy = fw::SharedMenuBar<StudyBar>().Item("EditCopy");
    menu.Base().Append("Suggestion", "receive");
    menu.Base().Append(copy); // the bar's own item, shown here as well
    const auto old = fw::ContextMenu::SetChooser([](const fw::ContextMenu& shown) {
        EXPECT_EQ(shown.Texts(), (QStringList{"receive", "&Copy"}));
        return const_cast<fw::ContextMenu&>(shown).Base().Item(1);
    });
    EXPECT_EQ(menu.Popup(QPoint(0, 0)), copy);
    fw::ContextMenu::SetChooser(old);
    EXPECT_EQ(copy->Parent()->Name(), "EditMenu"); // still the bar's
}

} // namespace
