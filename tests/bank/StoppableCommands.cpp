// The many-row commands of the kill test, each driven as the window tests drive it: through the
// contents window's chapter panel, the study window's buttons, panels and menu items.
#include "bank/StoppableCommands.h"

#include "contents/frmContents.h"
#include "platform/Database.h"
#include "platform/Folders.h"
#include "platform/Listbox.h"
#include "study/frmMain.h"
#include "support/ListRows.h"
#include "support/UserInput.h"
#include "terminology/frmTerms.h"
#include "terminology/frmVocab.h"

#include <QDir>
#include <cstdio>

namespace stoppable {

namespace {

// A step the program did not let the helper take; the reason goes to standard error.
bool refused(const char* what) {
    std::fprintf(stderr, "could not %s\n", what);
    return false;
}

frmContents& contents() {
    return fw::Instance<frmContents>();
}

// The study window opened on `key`, as the contents window opens it.
frmMain& study(const QString& key) {
    contents().txtK->SetText(key);
    return fw::Instance<frmMain>();
}

bool openStudy(const QString& key) {
    study(key);
    return true;
}

bool chooseChapter(const QString& chapter) {
    frmContents& w = contents();
    const int row = int(support::rowsOf(w.List1).indexOf(chapter));
    if (row < 0) return refused("find the chapter in the contents window's list");
    w.List1->SetListIndex(row);
    return true;
}

// The chapter panel's operation armed on Pumps with the destination typed; Commit runs it.
std::function<bool()> armOnPumps(fw::PushButton* frmContents::*arm, const char* destination) {
    return [arm, destination] {
        if (!chooseChapter("Pumps")) return false;
        frmContents& w = contents();
        support::click(w.*arm);
        support::typeText(w.txtRename, destination);
        return true;
    };
}

bool commitChapterOperation() {
    support::click(contents().cmdRename);
    return true;
}

bool chooseStudyItem(const char* item) {
    return fw::Instance<frmMain>().ChooseMenuItem(item) || refused("choose the menu item");
}

// The memory panel shown over the notes, and one of its Clear buttons clicked.
bool clickMemoryReset(fw::PushButton* frmMain::*button) {
    frmMain& w = fw::Instance<frmMain>();
    w.grp2->SetVisible(true);
    support::click(w.*button);
    return true;
}

// The bank's Mark table cut to four rows, shorter than any set of the bank, through a connection
// of its own as another copy of the program would leave it.
bool shortenMarks() {
    fw::Database db;
    db.SetDatabaseFile(QDir(fw::Folders::Documents()).filePath("Marrowvale Data/QR5D.rsd"));
    return (db.Connect() && db.SQLExecute("DELETE FROM Mark WHERE ID > 4")) ||
           refused("shorten the Mark table");
}

// clang-format off
const Command kCommands[] = {
    // The fifth of Pumps' questions goes and the chapter's numbers close up.
    {"DeleteQuestion",
     [] {
         frmMain& w = study("Pumps");
         if (!w.ChooseMenuItem("QuestionsUnlockQuestions")) return refused("unlock the questions");
         for (int i = 0; i < 4; ++i) support::click(w.cmdNext);
         return true;
     },
     [] { support::click(fw::Instance<frmMain>().cmdDelete); return true; }},
    {"RenumberQuestionNumbers", [] { return openStudy("Pumps"); }, [] { return chooseStudyItem("RenumberQuestions"); }},
    {"RenumberDatabase",        [] { return openStudy("All"); },   [] { return chooseStudyItem("RenumberDatabase"); }},

    {"DeleteChapter",           [] { return chooseChapter("Pumps"); }, [] { support::click(contents().cmdDelete); return true; }},
    {"RenameChapter",           armOnPumps(&frmContents::cmdInput, "Engines"), commitChapterOperation},
    {"MergeChapter",            armOnPumps(&frmContents::cmdMerge, "Hose"),    commitChapterOperation},
    {"MergeIntoNewChapter",     armOnPumps(&frmContents::cmdMerge, "Engines"), commitChapterOperation},
    {"CopyChapter",             armOnPumps(&frmContents::cmdCopy,  "Hose"),    commitChapterOperation},
    {"CopyIntoNewChapter",      armOnPumps(&frmContents::cmdCopy,  "Engines"), commitChapterOperation},

    {"SaveSession",             [] { return openStudy("Pumps"); }, [] { support::click(fw::Instance<frmMain>().cmdClone); return true; }},
    {"DeleteSession",
     [] {
         frmMain& w = study("Pumps");
         support::click(w.cmdRecall);
         w.List2->SetListIndex(0);
         return w.cmdDelete2->Enabled() || refused("choose the first saved session");
     },
     [] { support::click(fw::Instance<frmMain>().cmdDelete2); return true; }},
    {"DeleteAllSessions",
     [] { support::click(study("Pumps").cmdRecall); return true; },
     [] { support::click(fw::Instance<frmMain>().cmdDeleteAll); return true; }},

    {"ClearChapterQuestionMemory", [] { return openStudy("Pumps"); },
     [] { return chooseStudyItem("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter"); }},
    {"ClearChapterElephantMemory", [] { return openStudy("Pumps"); }, [] { return chooseStudyItem("ClearElephantChapter"); }},
    {"ClearBankQuestionMemory",    [] { return openStudy("Pumps"); },
     [] { return chooseStudyItem("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase"); }},
    {"ClearBankElephantMemory",    [] { return openStudy("Pumps"); }, [] { return chooseStudyItem("ClearAllElephantMemory"); }},
    {"ClearUnansweredMarkers",     [] { return openStudy("Pumps"); }, [] { return chooseStudyItem("ClearMarkers"); }},
    {"ResetSnoopMemory",           [] { return openStudy("Pumps"); }, [] { return clickMemoryReset(&frmMain::cmdClearSnoop); }},
    {"ResetQuestionMemory",        [] { return openStudy("Pumps"); }, [] { return clickMemoryReset(&frmMain::cmdClearMemory); }},
    {"ResetElephantMemory",        [] { return openStudy("Pumps"); }, [] { return clickMemoryReset(&frmMain::cmdClearElephant); }},

    // The contents window's hidden Reset Stats button on its chapter key.
    {"ResetChapterFromContents", [] { contents().txtK->SetText("Pumps"); return true; },
     [] { contents().cmdReset->Push(); return true; }},

    // The whole bank opened on a Mark table shorter than it: the missing Mark rows are added.
    {"TopUpMarks", [] { return shortenMarks(); }, [] { return openStudy("All"); }},

    // The vocabulary editor opened from the terminology library, and its whole test cleared.
    {"ClearVocabularyTest",
     [] {
         support::click(fw::Instance<frmTerms>().cmdCreate);
         return fw::Existing<frmVocab>() || refused("open the vocabulary editor");
     },
     [] { support::click(fw::Existing<frmVocab>()->cmdClear); return true; }},
};
// clang-format on

} // namespace

std::span<const Command> commands() {
    return kCommands;
}

const Command* findCommand(const QString& name) {
    for (const Command& command : kCommands)
        if (name == QLatin1String(command.name)) return &command;
    return nullptr;
}

} // namespace stoppable
