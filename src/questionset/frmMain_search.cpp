// Finding questions by their text: the search box that replaces the question set by every question
// of the bank holding the typed text, and the find that moves on to a question the contents
// window chose from its list of missed questions.
#include "contents/frmContents.h"
#include "platform/Text.h"
#include "study/frmMain.h"

namespace {

// The typed text (?2) is a LIKE pattern (?1, within %) bound as a value: its % and _ keep their
// wildcard meaning and a quote is only a character. A text without % or _ is looked for as it is,
// which finds the same rows with no limit on its length, where SQLite refuses a pattern over
// 50000 bytes.
const QString SearchQuestions = QStringLiteral(
    "SELECT * FROM Questions WHERE CASE WHEN instr(?2, '%') OR instr(?2, '_') "
    "THEN Question LIKE ?1 OR A LIKE ?1 OR B LIKE ?1 OR C LIKE ?1 OR D LIKE ?1 OR Memo LIKE ?1 "
    "ELSE instr(UPPER(Question), UPPER(?2)) OR instr(UPPER(A), UPPER(?2)) OR instr(UPPER(B), UPPER(?2)) "
    "OR instr(UPPER(C), UPPER(?2)) OR instr(UPPER(D), UPPER(?2)) OR instr(UPPER(Memo), UPPER(?2)) END");

} // namespace

// The box keeps its last text (a random test's count, or the last search) for the user to change.
void frmMain::cmdSearch_Action() {
    txtInput->SetVisible(true);
    cmdSearch->SetEnabled(false);
    txtInput->SetFocus();
    lblB->SetText(fw::Format(questionSet.position(), "0"));
}

void frmMain::txtInput_LostFocus() {
    txtInput->SetVisible(false);
    cmdSearch->SetEnabled(true);
}

// Return searches the whole bank, whatever the chapter; when nothing holds the text, the chapter's
// (or the whole bank's) set comes back. Either set is shown from its first question, once now
// and once more after this key's event (Timer5), as every new set is. The Return is kept from the
// window, whose default button (Next) would otherwise step past the first hit, or tell the user a
// one-hit set is at its end.
bool frmMain::txtInput_KeyDown(const QString& key) {
    if (key != fw::Chr(13)) return false;
    questionSet.replace(SearchQuestions, {"%" + txtInput->Text() + "%", txtInput->Text()});
    UpdateDisplay();
    txtInput->SetText("");
    txtInput->SetVisible(false);
    cmdSearch->SetEnabled(true);
    cmdFirst->Push();
    UpdateDisplay();
    Timer5->SetMode(fw::Timer::ModeSingle);
    // A hit whose question text is empty is still a hit: the set's rows decide, not the card.
    if (questionSet.count() == 0) selectChapterOrBank(txtK->Text(), true);
    return true;
}

void frmMain::Timer5_Action() {
    cmdFirst->Push();
}

// The walk goes forward from the question shown and never starts over. A question found becomes
// the position, with the Mark cursor on it; when none is found the question shown stays, so the
// set's cursor never rests past its end.
void frmMain::cmdFindFast_Action() {
    const QString sought = fw::Instance<frmContents>().txtQuestion->Text();
    if (!questionSet.goOnToFirstRowWhere([&](const questionset::CurrentRow& question) {
            return fw::textEquals(question.Field("Question").StringValue(), sought);
        }))
        return;
    ProgressBar1->SetValue(questionSet.position());
    UpdateDisplay();
    showAidButtons();
}
