// Looking a term up in the terminology library: the search as you type (the pattern as typed,
// LIKE's % and _ keeping their meaning, any letter case, quotes taken as text), "Click To Clear",
// and a list row picked.
#include "terminology/TermsTest.h"

namespace {

class frmTermsSearch : public TermsTest {
protected:
    void SetUp() override {
        TermsTest::SetUp();
        addTerm("Hydrant", "A water outlet.");
        addTerm("Pump Test", "A test of a pump's capacity.");
        addTerm("Pumper", "An engine with a pump.");
        addTerm("O'Neil's rule", "A rule with a quote in its name.");
    }
};

struct Search {
    const char* typed;
    const char* found; // the term the card then shows; "Hydrant", the first row, when none is found
};

TEST_F(frmTermsSearch, ThePatternIsTheTermWholeUnlessTheUserTypesAWildcard) {
    const Search cases[] = {
        {"pump%", "Pump Test"}, // the first of two matches, as the table holds them
        {"pump", "Hydrant"},    // the first letters alone find nothing
        {"pump test", "Pump Test"}, {"PUMP TEST", "Pump Test"},         {"pum_er", "Pumper"},
        {"%per", "Pumper"},         {"o'neil's rule", "O'Neil's rule"}, {"o'neil%", "O'Neil's rule"},
        {"'", "Hydrant"},
    };
    for (const Search& c : cases) {
        SCOPED_TRACE(c.typed);
        frmTerms& w = library();
        search(w, c.typed);
        EXPECT_EQ(w.txtTerm->Text(), c.found);
        EXPECT_EQ(w.lblTerm->Text(), c.found);
        EXPECT_EQ(w.lblSearch->Text(), "Click To Clear");
        EXPECT_EQ(rows(w), (QStringList{"Hydrant", "O'Neil's rule", "Pump Test", "Pumper"}));
        EXPECT_EQ(w.List1->ListIndex(), -1);
        w.Close();
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// The fields keep the last term found, but no stored row stands behind them: Update and Delete
// are unavailable, and a key in the definition does not bring Update back.
TEST_F(frmTermsSearch, NothingFoundKeepsTheCardAndOffersNoRowToChange) {
    frmTerms& w = library();
    support::click(w.cmdUnlock);
    search(w, "pumper");
    ASSERT_EQ(editButtons(w), "NUD");
    search(w, "no such term");
    EXPECT_EQ(shown(w), "Pumper / An engine with a pump. | Pumper / An engine with a pump.");
    EXPECT_EQ(editButtons(w), "N--");
    support::typeText(w.txtDef, " Red.");
    EXPECT_EQ(editButtons(w), "---");
    const QStringList before = storedTerms();
    w.cmdSave->Push();
    w.cmdDelete->Push();
    EXPECT_EQ(storedTerms(), before);
    EXPECT_EQ(seam->messageTexts(), QStringList{});
    // Found again, it can be changed again.
    search(w, "pumper");
    retype(w.txtDef, "A red engine.");
    EXPECT_EQ(editButtons(w), "-U-");
    support::click(w.cmdSave);
    EXPECT_EQ(storedTerms(),
              (QStringList{"Hydrant = A water outlet.", "Pump Test = A test of a pump's capacity.",
                           "Pumper = A red engine.", "O'Neil's rule = A rule with a quote in its name."}));
}

TEST_F(frmTermsSearch, ClickToClearEmptiesTheSearchAndKeepsTheCard) {
    frmTerms& w = library();
    search(w, "pump%");
    support::click(w.lblSearch);
    EXPECT_EQ(w.txtSearch->Text(), "");
    EXPECT_EQ(w.lblSearch->Text(), "Search");
    EXPECT_EQ(shown(w),
              "Pump Test / A test of a pump's capacity. | Pump Test / A test of a pump's capacity.");
}

// A pick looks its term up, whatever the lock: Delete is offered at once.
TEST_F(frmTermsSearch, APickedRowShowsItsTermAndOffersDelete) {
    frmTerms& w = library();
    pick(w, "O'Neil's rule");
    EXPECT_EQ(w.txtK->Text(), "O'Neil's rule");
    EXPECT_EQ(shown(w),
              "O'Neil's rule / A rule with a quote in its name. | O'Neil's rule / A rule with a quote in "
              "its name.");
    EXPECT_EQ(editButtons(w), "--D");
    pick(w, "Pumper");
    EXPECT_EQ(w.lblDef->Text(), "An engine with a pump.");
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// A term stored in another letter case than the list row shows is found as well.
TEST_F(frmTermsSearch, APickFindsTheTermInAnyLetterCase) {
    fx().exec("UPDATE Terms SET terms = 'PUMPER' WHERE terms = 'Pumper'");
    frmTerms& w = library();
    fx().exec("UPDATE Terms SET terms = 'pumper' WHERE terms = 'PUMPER'");
    pick(w, "PUMPER");
    EXPECT_EQ(w.txtTerm->Text(), "pumper");
    EXPECT_EQ(editButtons(w), "--D");
}

} // namespace
