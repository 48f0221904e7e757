// Rename and Delete Chapter on a bank another tool wrote, whose Chapters.ID is a plain column: the
// chapter chosen is renamed or deleted by its own row, whether its ID is NULL or shared with
// another chapter, and no other chapter changes.
#include "contents/ContentsTest.h"
#include "support/UserInput.h"

#include <functional>

namespace {

using frmContentsPlainChapterIds = support::ContentsTest;

TEST_F(frmContentsPlainChapterIds, RenameAndDeleteChangeTheChosenChapterAlone) {
    const struct {
        const char* name;
        QVariant pumpsId, hoseId; // Ladders carries 3
    } banks[] = {
        {"IDs NULL", QVariant(), QVariant()},
        {"one ID shared", 7, 7},
    };
    const struct {
        const char* name;
        std::function<void(frmContents&)> command;
        QStringList chapters;  // rowid|ID|Chapter, as left
        QStringList questions; // Chapter|Question
    } commands[] = {
        {"Rename to Engines",
         [](frmContents& w) {
             support::click(w.cmdInput);
             support::typeText(w.txtRename, "Engines");
             support::click(w.cmdRename);
         },
         {"1|%1|Engines", "2|%2|Hose", "3|3|Ladders"},
         {"Engines|P1", "Hose|H1", "Ladders|L1"}},
        {"Delete Chapter",
         [](frmContents& w) { support::click(w.cmdDelete); },
         {"2|%2|Hose", "3|3|Ladders"},
         {"Hose|H1", "Ladders|L1"}},
    };
    // The chapter IDs become an ordinary column before any rows go in, so NULL and repeated IDs
    // can be inserted; rows are then told apart by rowid.
    fx().makeIdPlain("Chapters");
    for (const auto& bank : banks) {
        for (const auto& command : commands) {
            SCOPED_TRACE(std::string(command.name) + ", " + bank.name);
            // Both tables are rebuilt for every case, since each command leaves a chapter renamed
            // or gone.
            fx().exec("DELETE FROM Chapters");
            fx().exec("INSERT INTO Chapters (ID, Chapter) VALUES (?, 'Pumps'), (?, 'Hose'), (3, 'Ladders')",
                      {bank.pumpsId, bank.hoseId});
            fx().exec("DELETE FROM Questions");
            for (const char* chapter : {"Pumps", "Hose", "Ladders"})
                fx().addQuestion({{"Chapter", chapter}, {"Question", QString(chapter).left(1) + "1"}});
            frmContents& w = contents();
            // Pumps is found by its text in the list rather than by a fixed position.
            w.List1->SetListIndex(int(rows(w.List1).indexOf("Pumps")));
            const qsizetype seen = seam->messageTexts().size();
            // One Yes is queued before either command; the count check below allows exactly one
            // message for each.
            seam->answerMsgBox(fw::MsgYes);

            command.command(w);

            // quote(ID) prints NULL for a missing ID, so the placeholders are filled the same way:
            // in the shared bank "1|%1|Engines" becomes "1|7|Engines", in the NULL bank
            // "1|NULL|Engines".
            const QString pumps = bank.pumpsId.isNull() ? "NULL" : bank.pumpsId.toString();
            const QString hose = bank.hoseId.isNull() ? "NULL" : bank.hoseId.toString();
            QStringList expected;
            for (const QString& row : command.chapters)
                expected << QString(row).replace("%1", pumps).replace("%2", hose);
            EXPECT_EQ(fx().column(
                          "SELECT rowid || '|' || quote(ID) || '|' || Chapter FROM Chapters ORDER BY rowid"),
                      expected);
            EXPECT_EQ(fx().column("SELECT Chapter || '|' || Question FROM Questions ORDER BY rowid"),
                      command.questions);
            EXPECT_EQ(seam->messageTexts().size(), seen + 1) << seam->messageTexts().join("\n").toStdString();
            // Closing every window and running the event loop lets the next case open a fresh
            // contents window.
            fw::CloseAllWindows();
            support::runEventLoop();
        }
    }
}

} // namespace
