// The terminology library as it opens: its design, the list of every term in alphabetical order
// with no row selected, the card and the fields on the table's first stored row, and the count.
#include "platform/Menu.h"
#include "support/DesignCheck.h"
#include "terminology/TermsTest.h"

#include <algorithm>

namespace {

using frmTermsOpen = TermsTest;

// clang-format off
const support::Designed kTerms[] = {
    {"List1",       "Listbox",        "",          351, 135, 282, 334, -1, "",                   "",                  "Change"},
    {"txtDef",      "MagicSpellerTA", "",          665, 135, 311, 320, -1, "",                   "no border; styled", "KeyUp"},
    {"txtTerm",     "MagicSpellerTA", "",          665,  94, 311,  24, -1, "",                   "no border; styled", "KeyUp"},
    {"cmdExit",     "PushButton",     "",          996, 483,  71,  20, -1, "Exit",               "",                  "Action"},
    {"txtK",        "TextField",      "",            6,   0, 291,  25, -1, "txtK",               "",                  "", false},
    {"Canvas1",     "Canvas",         "",           41,  97, 241, 430, -1, "",                   "",                  ""},
    {"cmdRead",     "PushButton",     "Canvas1",   129, 478,  65,  20, -1, "Read",               "",                  "Action"},
    {"lblTerm",     "Label",          "",           20,  48, 298,  60, -1, "Untitled",           "align 1; size 25; multiline", ""},
    {"lblDef",      "Label",          "",           27, 129, 298, 322, -1, "",                   "size 20; multiline", ""},
    {"GroupBox1",   "GroupBox",       "",          665, 467, 305,  53, -1, "",                   "",                  "KeyDown"},
    {"cmdUnlock",   "PushButton",     "GroupBox1", 677, 483,  61,  20, -1, "Unlock",             "",                  "Action"},
    {"cmdNew",      "PushButton",     "GroupBox1", 750, 483,  63,  20, -1, "New",                "",                  "Action", true, false},
    {"cmdSave",     "PushButton",     "GroupBox1", 825, 483,  61,  20, -1, "Update",             "",                  "Action", true, false},
    {"cmdDelete",   "PushButton",     "GroupBox1", 898, 483,  59,  20, -1, "Delete",             "",                  "Action", true, false},
    {"txtLook",     "TextField",      "",          301,   0,  61,  22, -1, "txtLook",            "",                  "", false},
    {"Canvas2",     "Canvas",         "",          551,   7, 271,  83, -1, "",                   "",                  ""},
    {"cmdCreate",   "PushButton",     "",          415, 483, 155,  21, -1, "Create Custom Test", "",                  "Action"},
    {"txtCount",    "TextField",      "",          994,  95,  62,  24, -1, "0",                  "align 3; read-only", ""},
    {"StaticText1", "Label",          "",         1004,  71,  42,  22, -1, "Count",              "",                  ""},
    {"PushButton1", "PushButton",     "",          994, 516,  69,  20, -1, "Paste",              "",                  "Action", false},
    {"txtSearch",   "TextField",      "",          351,  94, 282,  24, -1, "",                   "",                  "KeyUp"},
    {"lblSearch",   "Label",          "",          351,  68, 122,  22, -1, "Search",             "",                  "MouseDown"},
};
// clang-format on

// On an empty table: the design texts stay where no row is there to show.
TEST_F(frmTermsOpen, AsDesigned) {
    frmTerms& w = library();
    support::expectDesigned(w, kTerms);
    EXPECT_EQ(support::controlNames(w), support::namesOf(kTerms)) << "creation order";
    EXPECT_EQ(support::frameOf(w), "\"Terminology Library\" 1115x566 close minimize maximize");
    EXPECT_EQ(w.MenuBar(), fw::DefaultMenuBar());
    // The controls without a caption of their own, as a screen reader names them.
    const std::pair<fw::Control*, const char*> named[] = {{w.List1, "Terms"},
                                                          {w.txtTerm, "Term"},
                                                          {w.txtDef, "Definition"},
                                                          {w.txtCount, "Count"},
                                                          {w.txtSearch, "Search"}};
    for (const auto& [control, name] : named)
        EXPECT_EQ(control->widget()->accessibleName(), name) << control->Name().toStdString();
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

TEST_F(frmTermsOpen, ShowsTheStoredFirstRowBesideTheAlphabeticalList) {
    addTerm("Pump Test", "A test of a pump's capacity.");
    addTerm("Accordion load", "Hose laid on its edge in folds.");
    addTerm("Hose bed", "Where the hose rides.");
    frmTerms& w = library();
    EXPECT_EQ(rows(w), (QStringList{"Accordion load", "Hose bed", "Pump Test"}));
    EXPECT_EQ(w.List1->ListIndex(), -1);
    EXPECT_EQ(shown(w),
              "Pump Test / A test of a pump's capacity. | Pump Test / A test of a pump's capacity.");
    EXPECT_EQ(w.txtCount->Text(), "3");
    // Editable at once, while the caption still offers Unlock and the buttons wait for it.
    EXPECT_FALSE(w.txtTerm->ReadOnly());
    EXPECT_FALSE(w.txtDef->ReadOnly());
    EXPECT_EQ(w.cmdUnlock->Caption(), "Unlock");
    EXPECT_EQ(editButtons(w), "---");
}

// As a reader looks for a term: letter case and accents do not move it away from its letters.
TEST_F(frmTermsOpen, TheListIsInAlphabeticalOrder) {
    const QString eclair = QString::fromUtf8("\u00e9clair");
    for (const QString& term : {QString("Zone"), QString("aerial device"), QString("Backdraft"), eclair})
        addTerm(term, "");
    frmTerms& w = library();
    EXPECT_EQ(rows(w), (QStringList{"aerial device", "Backdraft", eclair, "Zone"}));
}

class frmTermsShipped : public TermsTest {
protected:
    frmTermsShipped() { bank = support::Fixture::Bank::Sample; }
};

// The shipped terms are plain English words, so their alphabetical order is that of their letters
// without regard to case.
TEST_F(frmTermsShipped, TheShippedTermsAreListedInOrderAndCounted) {
    const QStringList stored = fx().column("SELECT terms FROM Terms");
    ASSERT_GT(stored.size(), 100);
    frmTerms& w = library();
    QStringList sorted = stored;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(rows(w), sorted);
    EXPECT_LT(rows(w).indexOf("Backdraft"), rows(w).indexOf("BLEVE"));
    EXPECT_EQ(w.txtCount->Text(), QString::number(stored.size()));
    EXPECT_EQ(w.txtTerm->Text(), stored.first());
}

// Nothing to show: no row stands behind the fields, so a key in the definition offers no Update
// that could write a row.
TEST_F(frmTermsOpen, AnEmptyTableOpensWithNothingToUpdate) {
    frmTerms& w = library();
    EXPECT_EQ(rows(w), QStringList{});
    EXPECT_EQ(w.txtCount->Text(), "0");
    EXPECT_EQ(shown(w), "Untitled /  |  / ");
    support::typeText(w.txtDef, "x");
    EXPECT_EQ(w.lblDef->Text(), "x");
    EXPECT_EQ(editButtons(w), "---");
    support::click(w.cmdUnlock);
    EXPECT_EQ(editButtons(w), "N--");
    w.cmdSave->Push();
    EXPECT_EQ(storedTerms(), QStringList{});
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

} // namespace
