// The chapter-review notes window on a bank another tool wrote, whose Recall.ID is a plain column:
// once that tool's DELETE and VACUUM have renumbered the rowids under the review shown, Update and
// Delete write nothing and say so, also where the IDs are NULL or repeated; the first row, which keeps the
// window mode, is the first stored whatever its ID.
#include "dormant/DormantTest.h"

#include <functional>

namespace {

const QString kChanged =
    "The entry on screen was changed or removed by another program.  Please pick it again from the list.";

class frmReviewPlainIds : public DormantTest {
protected:
    void SetUp() override {
        DormantTest::SetUp();
        fx().makeIdPlain("Recall");
    }
};

TEST_F(frmReviewPlainIds, UpdateAndDeleteOfAReviewWhoseRowidMovedWriteNothing) {
    const struct {
        const char* name;
        std::function<void(frmReview&)> press;
        int confirmations; // Yes answers asked for before the write
    } commands[] = {
        {"Update",
         [](frmReview& w) {
             retype(w.txtDef, "A new narrative.");
             support::click(w.cmdSave);
         },
         0},
        {"Delete", [](frmReview& w) { support::click(w.cmdDelete); }, 1},
    };
    const struct {
        const char* chapter;
        const char* rowidNow; // what the review's rowid holds after the VACUUM
    } reviews[] = {{"Ladders", "Pumps"}, {"Pumps", "no row"}};
    const struct {
        const char* name;
        QVariantList ids; // of the four reviews, in stored order
    } banks[] = {{"IDs apart", {12, 13, 14, 15}},
                 {"IDs all NULL", {{}, {}, {}, {}}},
                 {"one ID for all", {5, 5, 5, 5}}};
    for (const auto& command : commands) {
        for (const auto& review : reviews) {
            for (const auto& bank : banks) {
                SCOPED_TRACE(std::string(command.name) + " of " + review.chapter +
                             ", its rowid now holding " + review.rowidNow + ", " + bank.name);
                fx().exec("DELETE FROM Recall WHERE rowid > 1"); // the first row keeps the window mode
                int row = 0;
                for (const char* chapter : {"Hose", "removed", "Ladders", "Pumps"})
                    fx().exec("INSERT INTO Recall (ID, Chapter, Time) VALUES (?, ?, ?)",
                              {bank.ids[row++], chapter, QString(chapter) + " narrative."});
                frmReview& w = openReviews();
                support::click(w.cmdUnlock);
                support::clickRow(w.List1, review.chapter);
                ASSERT_EQ(w.txtDef->Text(), QString(review.chapter) + " narrative.");
                fx().exec("DELETE FROM Recall WHERE Chapter = 'removed'");
                fx().exec("VACUUM");
                ASSERT_EQ(
                    fx().column("SELECT rowid || ':' || Chapter FROM Recall WHERE rowid > 1 ORDER BY rowid"),
                    (QStringList{"2:Hose", "3:Ladders", "4:Pumps"}));
                const QByteArray bytes = fx().databaseBytes();
                const QStringList list = support::rowsOf(w.List1);
                const QString count = w.txtCount->Text();
                const size_t seen = seam->messages().size();
                for (int i = 0; i < command.confirmations; ++i)
                    seam->answerMsgBox(fw::MsgYes);

                command.press(w);

                ASSERT_EQ(seam->messages().size(), seen + command.confirmations + 1)
                    << seam->messageTexts().join("\n").toStdString();
                EXPECT_EQ(seam->messages().back().text, kChanged);
                EXPECT_EQ(fx().databaseBytes(), bytes);
                EXPECT_EQ(support::rowsOf(w.List1), list);
                EXPECT_EQ(w.txtCount->Text(), count);
                w.Close();
                support::runEventLoop();
            }
        }
    }
}

// The first stored row keeps the window mode and is never deleted, though another row has the
// smaller ID or its own ID is NULL; the row with the smallest ID goes like any other narrative.
TEST_F(frmReviewPlainIds, TheFirstStoredRowIsKeptWhateverItsId) {
    const QString why =
        "This chapter review cannot be deleted: its row also keeps the size of the Table Of Contents window.";
    for (const QVariant& firstId : {QVariant(50), QVariant()}) {
        SCOPED_TRACE(firstId.isNull() ? "first row's ID NULL" : "first row's ID 50");
        fx().exec("DELETE FROM Recall");
        fx().exec(
            "INSERT INTO Recall (ID, Count, Chapter, Time) VALUES (?, 'Normal', 'Pumps', 'Pumps narrative.')",
            {firstId});
        fx().exec("INSERT INTO Recall (ID, Chapter, Time) VALUES (1, 'Hose', 'Hose narrative.')");
        frmReview& w = openReviews();
        support::click(w.cmdUnlock);
        const size_t seen = seam->messages().size();

        support::clickRow(w.List1, "Pumps");
        support::click(w.cmdDelete);
        ASSERT_EQ(seam->messageTexts().mid(seen), QStringList{why});
        seam->answerMsgBox(fw::MsgYes);
        support::clickRow(w.List1, "Hose");
        support::click(w.cmdDelete);

        EXPECT_EQ(seam->messageTexts().mid(seen),
                  (QStringList{why, "Do you really want to delete definition Hose? "}));
        EXPECT_EQ(fx().column("SELECT rowid || ':' || Chapter || ':' || IFNULL(Count, '') FROM Recall"),
                  QStringList{"1:Pumps:Normal"});
        w.Close();
        support::runEventLoop();
    }
}

} // namespace
