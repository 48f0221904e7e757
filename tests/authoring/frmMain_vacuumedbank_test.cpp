// The study window on a bank another tool wrote, whose ID is a plain column: once that tool's
// VACUUM has renumbered the rowids under the chapter on screen, no command writes or deletes the
// row the card's question was read from, which now holds another chapter's question or nothing.
// Every row stays byte for byte, the person is told, and the window does not go on as if stored.
// Where ID is the rowid, or the card's ID is NULL, the question on screen is written as always.
#include "authoring/ChaptersStudyTest.h"
#include "authoring/frmImage.h"
#include "platform/Listbox.h"
#include "support/UserInput.h"

#include <functional>

namespace {

const QString kChanged =
    "The question on screen was changed or removed by another program.  Please open its chapter again.";

class frmMainVacuumedBank : public ChaptersStudyTest {
protected:
    // In stored order: Hose's H1, a row removed, Pumps' P1, Hose's H2 and Pumps' P2. In a `foreign`
    // bank ID is a plain column, as another tool may make the table, and no ID is its rowid: a
    // VACUUM then closes the gap, giving P1's rowid to H2 and P2's to no row.
    void addQuestions(bool foreign) {
        fx().exec("DELETE FROM Questions");
        if (foreign) fx().makeIdPlain("Questions");
        const int id = foreign ? 100 : 1;
        fx().addQuestion({{"ID", id + 1}, {"Chapter", "Hose"}, {"Question", "H1"}, {"QNUM", "1"}});
        fx().addQuestion({{"ID", id + 2}, {"Chapter", "Hose"}, {"Question", "removed"}});
        fx().addQuestion(
            {{"ID", id + 3}, {"Chapter", "Pumps"}, {"Question", "P1"}, {"QNUM", "1"}, {"Picture", "p1.jpg"}});
        fx().addQuestion({{"ID", id + 4}, {"Chapter", "Hose"}, {"Question", "H2"}, {"QNUM", "2"}});
        fx().addQuestion(
            {{"ID", id + 5}, {"Chapter", "Pumps"}, {"Question", "P2"}, {"QNUM", "2"}, {"Picture", "p2.jpg"}});
        fx().exec("DELETE FROM Questions WHERE Question = 'removed'");
        fx().exec("UPDATE Mark SET XX = ''"); // no position answered by the case before
    }
    QStringList storedOrder() {
        return fx().column("SELECT rowid || ':' || Question FROM Questions ORDER BY rowid");
    }
    // Every value of every question row, with its type, and its rowid.
    QStringList dump() {
        return fx().column(
            "SELECT rowid || '|' || quote(ID) || '|' || quote(Question) || '|' || quote(Answer) || '|' || "
            "quote(QNUM) || '|' || quote(A) || '|' || quote(B) || '|' || quote(C) || '|' || quote(D) || '|' "
            "|| quote(Chapter) || '|' || quote(Picture) || '|' || quote(Call) || '|' || quote(E) || '|' || "
            "quote(picbox) || '|' || quote(X) || '|' || quote(Memo) || '|' || quote(FF) || '|' || "
            "quote(Elephant) || '|' || quote(Snoop) || '|' || quote(Photo) || '|' || quote(D_Strip1) || '|' "
            "|| quote(Video) || '|' || quote(Teach) || '|' || quote(Remember) || '|' || quote(XX) FROM "
            "Questions ORDER BY rowid");
    }
    // What the card, the counters and the edit bar show.
    static QStringList shown(const frmMain& w) {
        return {w.txtQuestion->Text(),
                w.txtChapter->Text(),
                w.txtSet->Text(),
                w.txtCount->Text(),
                w.txtCorrect->Text(),
                w.txtIncorrect->Text(),
                w.txtCount1->Text(),
                w.lblX->Text(),
                w.txtX->Text(),
                w.txtSnoop->Text(),
                w.txtRemember->Text(),
                w.txtImage->Text(),
                w.lblState->Text(),
                w.txtMessage->Text(),
                QString::number(w.cmdSave2->Visible()),
                QString::number(w.cmdSave2->Enabled()),
                QString::number(w.cmdDelete->Enabled())};
    }
};

TEST_F(frmMainVacuumedBank, NoCommandWritesTheRowTheQuestionOnScreenNoLongerHas) {
    const struct {
        const char* name;
        std::function<void(frmMain&)> prepare; // up to the press that writes
        std::function<void(frmMain&)> press;
        int confirmations; // Yes answers the command asks for before it writes
    } commands[] = {
        {"Update", [](frmMain& w) { support::typeText(w.txtQuestion->widget(), " typed"); },
         [](frmMain& w) { support::click(w.cmdSave2); }, 0},
        {"Delete", [](frmMain&) {}, [](frmMain& w) { support::click(w.cmdDelete); }, 1},
        {"a judged choice", [](frmMain&) {}, [](frmMain& w) { support::click(w.optB); }, 0},
        {"the panel's Answer", [](frmMain& w) { support::click(w.cmdTransfer); },
         [](frmMain& w) { support::click(w.cmdAnswer); }, 0},
        {"the panel's Add",
         [](frmMain& w) {
             support::click(w.cmdTransfer);
             w.List1->SetListIndex(1); // Hose
         },
         [](frmMain& w) { support::click(w.cmdAdd); }, 0},
        {"the picture editor's Delete", [](frmMain& w) { support::click(w.cmdImage); },
         [](frmMain&) { support::click(fw::Instance<frmImage>().cmdDelete); }, 1},
    };
    const struct {
        const char* name;
        int nexts; // presses of Next to the question
    } questions[] = {
        {"its rowid now holds another chapter's question", 0},
        {"its rowid holds no row", 1},
    };
    for (const auto& command : commands) {
        for (const auto& question : questions) {
            SCOPED_TRACE(std::string(command.name) + ", " + question.name);
            addQuestions(true);
            ASSERT_EQ(storedOrder(), (QStringList{"1:H1", "3:P1", "4:H2", "5:P2"}));
            frmMain& w = openOn("Pumps", true);
            for (int i = 0; i < question.nexts; ++i)
                support::click(w.cmdNext);
            command.prepare(w);
            fx().exec("VACUUM");
            ASSERT_EQ(storedOrder(), (QStringList{"1:H1", "2:P1", "3:H2", "4:P2"}));
            const QStringList rows = dump();
            const QByteArray bytes = fx().databaseBytes();
            const QStringList before = shown(w);
            const size_t seen = seam->messages().size();
            for (int i = 0; i < command.confirmations; ++i)
                seam->answerMsgBox(fw::MsgYes);

            command.press(w);

            ASSERT_EQ(seam->messages().size(), seen + command.confirmations + 1)
                << seam->messageTexts().join("\n").toStdString();
            EXPECT_EQ(seam->messages().back().text, kChanged);
            EXPECT_EQ(dump(), rows);
            EXPECT_EQ(fx().databaseBytes(), bytes);
            EXPECT_EQ(shown(w), before);
            fw::CloseAllWindows();
            support::runEventLoop();
        }
    }
}

// The program's own bank keeps its rowids through a VACUUM, and a NULL ID matches itself: Update
// and a judged choice write the question on screen and nothing else.
TEST_F(frmMainVacuumedBank, AQuestionStillInItsRowIsWritten) {
    const struct {
        const char* name;
        bool foreign;
        const char* change; // what another program does after the chapter is shown
    } banks[] = {
        {"the program's own bank, vacuumed", false, "VACUUM"},
        {"a bank whose ID is not its key, the question's ID NULL", true,
         "UPDATE Questions SET ID = NULL WHERE Question = 'P1'"},
    };
    for (const auto& bank : banks) {
        SCOPED_TRACE(bank.name);
        addQuestions(bank.foreign);
        // The program's own bank comes first, while the table is still the one its schema makes.
        ASSERT_EQ(fx().value("SELECT pk FROM pragma_table_info('Questions') WHERE name = 'ID'"),
                  bank.foreign ? "0" : "1");
        if (bank.foreign) fx().exec(bank.change);
        frmMain& w = openOn("Pumps", true);
        if (!bank.foreign) fx().exec(bank.change);
        ASSERT_EQ(w.txtQuestion->Text(), "P1");
        QStringList others = dump();
        others.removeAt(1);

        support::typeText(w.txtQuestion->widget(), "Edited ");
        support::click(w.cmdSave2);
        support::click(w.optB);

        EXPECT_TRUE(seam->messages().empty()) << seam->messageTexts().join("\n").toStdString();
        EXPECT_EQ(fx().value("SELECT Question || '|' || X || '|' || Snoop FROM Questions WHERE rowid = ?",
                             {bank.foreign ? 3 : 4}),
                  "Edited P1|X|B");
        QStringList after = dump();
        after.removeAt(1);
        EXPECT_EQ(after, others);
        EXPECT_EQ(w.txtQuestion->Text(), "Edited P1");
        EXPECT_EQ(w.txtIncorrect->Text(), "1");
        fw::CloseAllWindows();
        support::runEventLoop();
    }
}

// On a bank whose IDs are plain and NULL, the question on screen is known by its texts too. The
// program's own changes of many rows at once (the memories, the numbers) change none of them, and
// its own writes of the card are matched as written: each command of a sequence reaches the row.
TEST_F(frmMainVacuumedBank, TheProgramsOwnChangesLeaveTheQuestionOnScreenWritable) {
    const struct {
        const char* name;
        std::function<void(frmMain&)> steps;
        int confirmations;  // Yes answers the steps ask for
        const char* stored; // P1's row afterwards, as Question|X|Snoop, or "" when it is gone
    } sequences[] = {
        {"a judged pick, then another",
         [](frmMain& w) {
             support::click(w.optB);
             support::click(w.optA);
         },
         0, "P1||A"},
        {"Clear Snoop, then a pick on the same card",
         [](frmMain& w) {
             w.grp2->SetVisible(true);
             support::click(w.cmdClearSnoop);
             support::click(w.optC);
         },
         1, "P1|X|C"},
        {"Renumber, then Update",
         [](frmMain& w) {
             ASSERT_TRUE(w.ChooseMenuItem("RenumberQuestions"));
             support::typeText(w.txtQuestion->widget(), "Edited ");
             support::click(w.cmdSave2);
         },
         0, "Edited P1||"},
        {"the panel's Answer, then Delete",
         [](frmMain& w) {
             support::click(w.cmdTransfer);
             support::click(w.cmdAnswer);
             support::click(w.cmdDelete);
         },
         1, ""},
    };
    for (const auto& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        addQuestions(true);
        fx().exec("UPDATE Questions SET ID = NULL");
        frmMain& w = openOn("Pumps", true);
        ASSERT_EQ(w.txtQuestion->Text(), "P1");
        const int seen = int(seam->messages().size());
        for (int i = 0; i < sequence.confirmations; ++i)
            seam->answerMsgBox(fw::MsgYes);

        sequence.steps(w);

        const QStringList told = seam->messageTexts().mid(seen);
        EXPECT_FALSE(told.contains(kChanged)) << told.join("\n").toStdString();
        EXPECT_EQ(fx().value("SELECT Question || '|' || IFNULL(X, '') || '|' || IFNULL(Snoop, '') FROM "
                             "Questions WHERE Picture = 'p1.jpg'"),
                  QString(sequence.stored));
        QStringList questions{"1:H1", "4:H2", "5:P2"};
        if (*sequence.stored)
            questions.insert(1, QString("3:") + QString(sequence.stored).section('|', 0, 0));
        EXPECT_EQ(fx().column("SELECT rowid || ':' || Question FROM Questions ORDER BY rowid"), questions);
        fw::CloseAllWindows();
        support::runEventLoop();
    }
}

} // namespace
