// The vocabulary-test editor on a bank another tool wrote, whose Terms.ID and Vocab.ID are plain
// columns: a word is added from its own glossary row and removed by its own row, and a word whose
// row another program's DELETE and VACUUM took away stays in the test, told as not removed.
#include "terminology/VocabTest.h"

namespace {

class frmVocabPlainIds : public VocabTest {
protected:
    void SetUp() override {
        VocabTest::SetUp();
        fx().makeIdPlain("Terms");
        fx().makeIdPlain("Vocab");
    }
    void addWord(const QVariant& id, const QString& word) {
        fx().exec("INSERT INTO Vocab (ID, Terms, Def) VALUES (?, ?, ?)", {id, word, word + " def."});
    }
    QStringList dump() {
        return fx().column(
            "SELECT rowid || '|' || quote(ID) || '|' || Terms || ' = ' || Def FROM Vocab ORDER BY "
            "rowid");
    }
};

// The word added takes rowid 4 and no ID, while Siamese carries ID 4: the double-click that takes
// the word out again deletes the word's row, and Siamese stays. The glossary's terms, without IDs,
// are read by their own rows.
TEST_F(frmVocabPlainIds, AWordMovedInAndOutAgainDeletesItsOwnRow) {
    addTerm("Wye", "Splits one line in two.");
    addTerm("Clapper valve", "Closes an unused inlet.");
    addWord(2, "Pike pole");
    addWord(3, "Pulaski");
    addWord(4, "Siamese");
    frmVocab& w = editor();
    doubleClickRow(w.List1, "Wye");
    EXPECT_EQ(dump(), (QStringList{"1|2|Pike pole = Pike pole def.", "2|3|Pulaski = Pulaski def.",
                                   "3|4|Siamese = Siamese def.", "4|NULL|Wye = Splits one line in two."}));
    EXPECT_EQ(right(w), (QStringList{"Pike pole", "Pulaski", "Siamese", "Wye"}));
    doubleClickRow(w.List2, "Wye");
    EXPECT_EQ(dump(), (QStringList{"1|2|Pike pole = Pike pole def.", "2|3|Pulaski = Pulaski def.",
                                   "3|4|Siamese = Siamese def."}));
    EXPECT_EQ(right(w), (QStringList{"Pike pole", "Pulaski", "Siamese"}));
    EXPECT_EQ(left(w), (QStringList{"Clapper valve", "Wye"}));
    EXPECT_EQ(counts(w), "2 / 3");
    doubleClickRow(w.List1, "Clapper valve");
    EXPECT_EQ(dump().last(), "4|NULL|Clapper valve = Closes an unused inlet.");
    EXPECT_EQ(seam->messageTexts(), QStringList{});
}

// Another program deletes Pike pole and vacuums after the editor opened: Pulaski's rowid then
// holds Siamese, and Siamese's holds no row. Neither is removed by its double-click, also where the
// IDs are all NULL or all one number and so tell no word from another.
TEST_F(frmVocabPlainIds, AWordWhoseRowidMovedIsNotRemoved) {
    const struct {
        const char* name;
        QVariantList ids; // of the three words, in stored order
    } banks[] = {{"IDs apart", {2, 3, 4}}, {"IDs all NULL", {{}, {}, {}}}, {"one ID for all", {5, 5, 5}}};
    for (const auto& bank : banks)
        for (const char* word : {"Pulaski", "Siamese"}) {
            SCOPED_TRACE(std::string(word) + ", " + bank.name);
            fx().exec("DELETE FROM Vocab");
            addWord(bank.ids[0], "Pike pole");
            addWord(bank.ids[1], "Pulaski");
            addWord(bank.ids[2], "Siamese");
            frmVocab& w = editor();
            fx().exec("DELETE FROM Vocab WHERE Terms = 'Pike pole'");
            fx().exec("VACUUM");
            ASSERT_EQ(fx().column("SELECT rowid || '|' || Terms FROM Vocab ORDER BY rowid"),
                      (QStringList{"1|Pulaski", "2|Siamese"}));
            const QByteArray bytes = fx().databaseBytes();
            const size_t seen = seam->messages().size();

            doubleClickRow(w.List2, word);

            ASSERT_EQ(seam->messages().size(), seen + 1);
            EXPECT_EQ(seam->messages().back().text,
                      "The word could not be removed from your vocabulary test.");
            EXPECT_EQ(fx().databaseBytes(), bytes);
            EXPECT_EQ(right(w), (QStringList{"Pike pole", "Pulaski", "Siamese"}));
            EXPECT_EQ(left(w), QStringList{});
            EXPECT_EQ(counts(w), "0 / 3");
            w.Close();
            support::runEventLoop();
        }
}

// Another program deletes the first glossary term and vacuums after the editor opened, and the
// terms' IDs tell none apart: a double-click on a term whose rowid now holds the next term, or no
// row, adds no other word to the test and says so.
TEST_F(frmVocabPlainIds, AGlossaryTermWhoseRowidMovedIsNotAdded) {
    for (const QVariant& id : {QVariant(), QVariant(5)}) {
        SCOPED_TRACE(id.isNull() ? "IDs all NULL" : "one ID for all");
        fx().exec("DELETE FROM Terms");
        for (const char* term : {"Abatement", "Accountability system", "Adz"})
            fx().exec("INSERT INTO Terms (ID, terms, def) VALUES (?, ?, ?)",
                      {id, term, QString(term) + " def."});
        frmVocab& w = editor();
        fx().exec("DELETE FROM Terms WHERE terms = 'Abatement'");
        fx().exec("VACUUM");
        const QByteArray bytes = fx().databaseBytes();
        for (const char* term : {"Accountability system", "Adz"}) {
            SCOPED_TRACE(term);
            const size_t seen = seam->messages().size();

            doubleClickRow(w.List1, term);

            EXPECT_EQ(seam->messageTexts().mid(int(seen)),
                      QStringList{QString("The word %1 is no longer in the terminology library.").arg(term)});
            EXPECT_EQ(fx().databaseBytes(), bytes);
            EXPECT_EQ(left(w), (QStringList{"Abatement", "Accountability system", "Adz"}));
            EXPECT_EQ(right(w), QStringList{});
        }
        w.Close();
        support::runEventLoop();
    }
}

} // namespace
