// The memory panel's three Clear buttons: each resets one memory for the whole question bank
// after a Yes. The screen is not refreshed; the closing notice asks the user to leave the chapter.
#include "platform/Text.h"
#include "study/frmMain.h"

void frmMain::cmdClearSnoop_Action() {
    clearMemory("Are you sure you want to reset the Snoop Memory? ",
                "The Snoop Memory keeps track of your answer choices for each question.",
                {"update Questions set Snoop=''"});
}

// Besides the Question Memory this empties every chapter's best score and marks every question
// unanswered. ("statitics" and the two blanks are the message as users know it.)
void frmMain::cmdClearMemory_Action() {
    clearMemory(
        "Are you sure you want to delete the Question Memory For The Entire Database? ",
        "The Question Memory remembers all the questions you incorrectly answered and displays the statitics "
        "on the Table Of Content Window.  Deleting it will reset your questions statistics to 0.",
        {"update Questions set X=''", "update Chapters set Line=''", "update Questions set Remember='R'"});
}

void frmMain::cmdClearElephant_Action() {
    clearMemory(
        "Are you sure you want to delete the Elephant Memory For The Entire Database? ",
        "The Elephant Memory remembers all the questions you incorrectly answered no matter if you reset the "
        "Standard Question Memory.",
        {"update Questions set Elephant=''"});
}

// The statements run as one change, so a reset happens whole or not at all; a failure is
// reported instead of the notice that the reset took place.
void frmMain::clearMemory(const QString& question, const QString& explanation,
                          const QStringList& statements) {
    if (fw::seam().MsgBox(question + fw::CR + fw::CR + explanation, 36, "") != fw::MsgYes) return;
    fw::seam().SetCursor(fw::Cursor::Wait);
    QString failure;
    const bool cleared = QR5D.Transaction([&] {
        for (const QString& statement : statements) {
            if (!QR5D.SQLExecute(statement)) {
                failure = QR5D.ErrorMessage();
                return false;
            }
        }
        return true;
    });
    if (!cleared && failure.isEmpty()) failure = QR5D.ErrorMessage();
    fw::seam().SetCursor(fw::Cursor::Arrow);
    if (cleared)
        fw::seam().MsgBox("Please exit out of chapter for changes to take effect.");
    else
        fw::seam().MsgBox("The memory could not be cleared; nothing was changed." + fw::CR + fw::CR +
                          failure);
}
