// The terminology library on a bank another tool wrote, whose Terms.ID is a plain column (NULL for
// rows added since, or repeated): a pick shows the row of its own list row, a new term is read
// back by its own row, and once that tool's DELETE and VACUUM have renumbered the rowids under the
// entry shown, Update and Delete write nothing and say so.
#include "terminology/TermsTest.h"

#include <functional>

namespace {

const QString kChanged =
    "The entry on screen was changed or removed by another program.  Please pick it again from the list.";

class frmTermsPlainIds : public TermsTest {
protected:
    void SetUp() override {
        TermsTest::SetUp();
        fx().makeIdPlain("Terms");
    }
    void addTerm(const QVariant& id, const QString& term, const QString& definition) {
        fx().exec("INSERT INTO Terms (ID, terms, def) VALUES (?, ?, ?)", {id, term, definition});
    }
    // Every row with its rowid and its ID as stored.
    QStringList dump() {
        return fx().column(
            "SELECT rowid || '|' || quote(ID) || '|' || terms || ' = ' || def FROM Terms ORDER BY "
            "rowid");
    }
};

// Two rows share an ID and two have none: each list row shows its own entry, and Update writes it
// and no other.
TEST_F(frmTermsPlainIds, APickShowsAndUpdatesTheEntryOfItsOwnListRow) {
    addTerm(5, "Alpha", "first");
    addTerm(5, "Bravo", "second");
    addTerm({}, "Charlie", "third");
    addTerm({}, "Delta", "fourth");
    const struct {
        const char* term;
        const char* definition;
        int rowid;
    } picks[] = {
        {"Bravo", "second", 2}, {"Alpha", "first", 1}, {"Delta", "fourth", 4}, {"Charlie", "third", 3}};
    frmTerms& w = library();
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.term);
        const QStringList before = dump();
        TermsTest::pick(w, pick.term);
        EXPECT_EQ(shown(w), QString("%1 / %2 | %1 / %2").arg(pick.term, pick.definition));
        retype(w.txtDef, "changed");
        support::click(w.cmdSave);
        QStringList expected = before;
        expected[pick.rowid - 1] = before[pick.rowid - 1].section('|', 0, 1) + '|' + pick.term + " = changed";
        EXPECT_EQ(dump(), expected);
    }
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// The new row has no ID, and another term's ID is its rowid: the second Update changes the new row
// and leaves that term as it was.
TEST_F(frmTermsPlainIds, NewThenUpdateTwiceChangesOnlyTheNewRow) {
    addTerm(3, "Working length", "The length of the canal.");
    addTerm(9, "Halyard", "The rope that raises the fly.");
    frmTerms& w = library();
    support::click(w.cmdUnlock);
    support::click(w.cmdNew);
    support::typeText(w.txtTerm, "ZZ New term");
    support::typeText(w.txtDef, "Typed.");
    support::click(w.cmdSave);
    support::typeText(w.txtDef, " Again.");
    support::click(w.cmdSave);
    EXPECT_EQ(dump(), (QStringList{"1|3|Working length = The length of the canal.",
                                   "2|9|Halyard = The rope that raises the fly.",
                                   "3|NULL|ZZ New term = Typed. Again."}));
    TermsTest::pick(w, "Working length");
    TermsTest::pick(w, "ZZ New term");
    EXPECT_EQ(shown(w), "ZZ New term / Typed. Again. | ZZ New term / Typed. Again.");
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// Another program deletes Halligan tool and vacuums while an entry is shown: the entry's rowid then
// holds the next term, or no row. Nothing is written, and the window stays as it was, also where
// the IDs are all NULL or all one number and so tell no row from another.
TEST_F(frmTermsPlainIds, UpdateAndDeleteOfAnEntryWhoseRowidMovedWriteNothing) {
    const struct {
        const char* name;
        std::function<void(frmTerms&)> press;
        int confirmations; // Yes answers asked for before the write
    } commands[] = {
        {"Update",
         [](frmTerms& w) {
             retype(w.txtDef, "A new definition.");
             support::click(w.cmdSave);
         },
         0},
        {"Delete", [](frmTerms& w) { support::click(w.cmdDelete); }, 1},
    };
    const struct {
        const char* term;
        const char* rowidNow; // what the entry's rowid holds after the VACUUM
    } entries[] = {{"Halyard", "Heat sensor label"}, {"Heat sensor label", "no row"}};
    const struct {
        const char* name;
        QVariantList ids; // of the four terms, in stored order
    } banks[] = {
        {"IDs apart", {2, 3, 4, 5}}, {"IDs all NULL", {{}, {}, {}, {}}}, {"one ID for all", {5, 5, 5, 5}}};
    for (const auto& command : commands) {
        for (const auto& entry : entries) {
            for (const auto& bank : banks) {
                SCOPED_TRACE(std::string(command.name) + " of " + entry.term + ", its rowid now holding " +
                             entry.rowidNow + ", " + bank.name);
                fx().exec("DELETE FROM Terms");
                addTerm(bank.ids[0], "Gusset plate", "A plate joining truss members.");
                addTerm(bank.ids[1], "Halligan tool", "A forcible entry tool.");
                addTerm(bank.ids[2], "Halyard", "The rope that raises the fly.");
                addTerm(bank.ids[3], "Heat sensor label", "A label that darkens with heat.");
                frmTerms& w = library();
                support::click(w.cmdUnlock);
                pick(w, entry.term);
                fx().exec("DELETE FROM Terms WHERE terms = 'Halligan tool'");
                fx().exec("VACUUM");
                ASSERT_EQ(fx().column("SELECT rowid || ':' || terms FROM Terms ORDER BY rowid"),
                          (QStringList{"1:Gusset plate", "2:Halyard", "3:Heat sensor label"}));
                const QByteArray bytes = fx().databaseBytes();
                const QStringList list = rows(w);
                const QString count = w.txtCount->Text();
                const size_t seen = seam->messages().size();
                for (int i = 0; i < command.confirmations; ++i)
                    seam->answerMsgBox(fw::MsgYes);

                command.press(w);

                ASSERT_EQ(seam->messages().size(), seen + command.confirmations + 1)
                    << seam->messageTexts().join("\n").toStdString();
                EXPECT_EQ(seam->messages().back().text, kChanged);
                EXPECT_EQ(fx().databaseBytes(), bytes);
                EXPECT_EQ(rows(w), list);
                EXPECT_EQ(w.txtCount->Text(), count);
                fw::CloseAllWindows();
                support::runEventLoop();
            }
        }
    }
}

// Another program deletes the first term and vacuums after the library opened: every later rowid
// then holds the term after it, or no row, and the IDs tell none of them apart. A pick of such a
// list row shows no other entry and says so; Update and Delete have no row to work on.
TEST_F(frmTermsPlainIds, APickWhoseRowidNowHoldsAnotherEntryShowsNoEntry) {
    const QString gone = "The entry picked was changed or removed by another program.  Please close this "
                         "window and open it again to list the entries as they are now.";
    for (const QVariant& id : {QVariant(), QVariant(5)}) {
        SCOPED_TRACE(id.isNull() ? "IDs all NULL" : "one ID for all");
        fx().exec("DELETE FROM Terms");
        addTerm(id, "Abatement", "Removing hazards.");
        addTerm(id, "Accountability system", "Tracks who is where.");
        addTerm(id, "Adz", "The flat end of a Halligan.");
        frmTerms& w = library();
        support::click(w.cmdUnlock);
        fx().exec("DELETE FROM Terms WHERE terms = 'Abatement'");
        fx().exec("VACUUM");
        const QByteArray bytes = fx().databaseBytes();
        const QString before = shown(w);
        for (const char* term : {"Accountability system", "Adz"}) {
            SCOPED_TRACE(term);
            const size_t seen = seam->messages().size();

            pick(w, term);

            EXPECT_EQ(seam->messageTexts().mid(int(seen)), QStringList{gone});
            EXPECT_EQ(shown(w), before);
            EXPECT_EQ(editButtons(w), "N--");
        }
        support::click(w.cmdSave);
        support::click(w.cmdDelete);
        EXPECT_EQ(fx().databaseBytes(), bytes);
        fw::CloseAllWindows();
        support::runEventLoop();
    }
}

// A term whose text column holds a REAL or a BLOB (the column has no type of its own) is found by
// the very value stored, not by the text the list shows, and a second Update finds the row as the
// first wrote it.
TEST_F(frmTermsPlainIds, ATermStoredAsARealOrABlobIsUpdatedTwice) {
    fx().exec("DROP TABLE Terms");
    fx().exec("CREATE TABLE Terms (ID, terms, def, chapter, Line)");
    fx().exec("INSERT INTO Terms (terms, def) VALUES (0.1 + 0.2, 'A real.'), (x'426C6F62', 'A blob.'), "
              "('Zebra', 'A text.')");
    frmTerms& w = library();
    support::click(w.cmdUnlock);
    const struct {
        int rowid;
        const char* type;
    } terms[] = {{1, "real"}, {2, "blob"}};
    for (const auto& term : terms) {
        SCOPED_TRACE(term.type);
        ASSERT_EQ(fx().value("SELECT typeof(terms) FROM Terms WHERE rowid = ?", {term.rowid}), term.type);
        const QString text = fx().value("SELECT terms FROM Terms WHERE rowid = ?", {term.rowid});
        pick(w, text);
        for (const char* definition : {"Written once.", "Written twice."}) {
            retype(w.txtDef, definition);
            support::click(w.cmdSave);
            EXPECT_EQ(fx().value("SELECT terms || ' = ' || def FROM Terms WHERE rowid = ?", {term.rowid}),
                      text + " = " + definition);
        }
    }
    EXPECT_EQ(fx().column("SELECT rowid || '|' || quote(ID) || '|' || terms || ' = ' || def FROM Terms"),
              (QStringList{"1|NULL|0.3 = Written twice.", "2|NULL|Blob = Written twice.",
                           "3|NULL|Zebra = A text."}));
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

} // namespace
