// The terminology library and the vocabulary-test editor on the sample bank, whose IDs are their
// tables' rowids: every pick, new term, update, delete and word moved reaches its own row, as on
// any bank the program made.
#include "terminology/VocabTest.h"

#include <QRegularExpression>

namespace {

class frmTermsSampleBank : public VocabTest {
protected:
    frmTermsSampleBank() { bank = support::Fixture::Bank::Sample; }
    // Every Terms row with its ID, which is its rowid.
    QStringList dump() {
        return fx().column(
            "SELECT ID || '|' || rowid || '|' || terms || ' = ' || def FROM Terms ORDER BY ID");
    }
};

TEST_F(frmTermsSampleBank, EveryEditReachesItsOwnRow) {
    QStringList expected = dump();
    const int backdraft = int(expected.indexOf(QRegularExpression("^\\d+\\|\\d+\\|Backdraft = .*")));
    ASSERT_GE(backdraft, 0);
    const QString id = expected[backdraft].section('|', 0, 0);
    frmTerms& w = library();
    support::click(w.cmdUnlock);

    pick(w, "Backdraft");
    retype(w.txtDef, "Changed twice.");
    support::click(w.cmdSave);
    expected[backdraft] = id + '|' + id + "|Backdraft = Changed twice.";
    EXPECT_EQ(dump(), expected);

    support::click(w.cmdNew);
    support::typeText(w.txtTerm, "Zz new term");
    support::typeText(w.txtDef, "Typed.");
    support::click(w.cmdSave);
    support::typeText(w.txtDef, " Again.");
    support::click(w.cmdSave);
    const QString added = fx().value("SELECT MAX(ID) FROM Terms");
    EXPECT_EQ(dump(), expected + QStringList{added + '|' + added + "|Zz new term = Typed. Again."});

    pick(w, "Backdraft");
    seam->answerMsgBox(fw::MsgYes);
    support::click(w.cmdDelete);
    expected.removeAt(backdraft);
    EXPECT_EQ(dump(), expected + QStringList{added + '|' + added + "|Zz new term = Typed. Again."});
    w.Close();
    support::runEventLoop();

    frmVocab& vocab = editor();
    const QString first = left(vocab).first(); // a row in sight, to double-click
    doubleClickRow(vocab.List1, 0);
    EXPECT_EQ(fx().column("SELECT Terms FROM Vocab"), QStringList{first});
    doubleClickRow(vocab.List2, first);
    EXPECT_EQ(storedWords(), QStringList{});
    EXPECT_EQ(seam->messageTexts(), QStringList{"Do you really want to delete definition Backdraft? "});
}

} // namespace
