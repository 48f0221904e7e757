// A database file that is not a question bank (other tables, or some of the bank's missing): it is
// said once, when the bank is opened, which tables it lacks; the program goes on, shows no figure
// it could not read, and leaves the file byte for byte as it was.
#include "contents/ContentsTest.h"
#include "study/frmMain.h"

#include <QDir>

namespace {

const QStringList bankTables{"Questions", "Chapters",  "Mark",  "Clone",
                             "Recall",    "Settings1", "Terms", "Vocab"};

struct Foreign {
    const char* name;
    QStringList dropped;
    bool otherTable; // a table of another program's
};

void PrintTo(const Foreign& f, std::ostream* out) {
    *out << f.name;
}

class frmContentsForeignBank : public support::ContentsTest, public ::testing::WithParamInterface<Foreign> {};

TEST_P(frmContentsForeignBank, IsReportedOnceWithTheTablesItLacksAndLeftAsItWas) {
    for (const QString& table : GetParam().dropped)
        fx().exec("DROP TABLE " + table);
    if (GetParam().otherTable) fx().exec("CREATE TABLE Recipes (ID INTEGER PRIMARY KEY, Name TEXT)");
    const QByteArray before = fx().databaseBytes();

    frmContents& w = contents();
    const QString told =
        "The database lacks these tables of the question bank: " + GetParam().dropped.join(", ") +
        ".  The program goes on without them; nothing is created or changed in the file.";
    ASSERT_EQ(seam->messageTexts(), QStringList{told});
    EXPECT_EQ(seam->messages()[0].detail, QDir::toNativeSeparators(fx().databasePath()));
    EXPECT_EQ(seam->quitCalls(), 0);
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(w.grpQuizwright->Visible());

    // Other windows open the same file without a second word of it.
    fw::Instance<frmMain>();
    w.Close();
    frmContents& again = contents();
    EXPECT_EQ(seam->messages().size(), 1u);
    EXPECT_TRUE(again.Visible());
    EXPECT_EQ(fx().databaseBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(Files, frmContentsForeignBank,
                         ::testing::Values(Foreign{"AnotherProgramsFile", bankTables, true},
                                           Foreign{"TwoTablesMissing", {"Terms", "Vocab"}, false}));

// Without a Questions table the statistics say why, instead of counting an empty bank.
TEST_F(frmContentsForeignBank, WithoutQuestionsTheStatisticsSayWhyAndCountNothing) {
    fx().exec("DROP TABLE Questions");
    frmContents& w = contents();
    EXPECT_EQ(w.staCount->Text(), "The question bank could not be read: no such table: Questions\r\r");
    EXPECT_EQ(w.txtUn->Text(), "");
    EXPECT_EQ(w.LastBankCount(), -1);
    EXPECT_EQ(seam->quitCalls(), 0);
}

TEST_F(frmContentsForeignBank, AWholeBankIsNotReported) {
    contents();
    EXPECT_TRUE(seam->messages().empty());
}

} // namespace
