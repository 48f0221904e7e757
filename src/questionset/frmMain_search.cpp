// Finding questions by their text: the search box that replaces the question set by every question
// of the bank holding the typed text, and the find that moves on to a question the contents
// window chose from its list of missed questions.
#include "contents/frmContents.h"
#include "platform/Text.h"
#include "study/frmMain.h"

namespace {

// The typed text is a LIKE pattern (within %) bound as a value: its % and _ keep their wildcard
// meaning and a quote is only a character.
const QString SearchQuestions =
    QStringLiteral("SELECT * FROM Questions WHERE Question LIKE ?1 OR A LIKE ?1 OR B LIKE ?1 OR C LIKE ?1 "
                   "OR D LIKE ?1 OR Memo LIKE ?1");
// SQLite refuses a LIKE pattern over 50000 bytes, and LIKE reads a pattern only up to a NUL
// character. A text without % or _ finds what LIKE would find (anywhere in the column, ASCII
// letters in either case) when it is looked for as it is, which has neither limit but makes an
// upper-case copy of every column of every row: only a text that LIKE cannot take whole is looked
// for this way.
const QString SearchQuestionsForLongText = QStringLiteral(
    "SELECT * FROM Questions WHERE instr(UPPER(Question), UPPER(?1)) OR instr(UPPER(A), UPPER(?1)) "
    "OR instr(UPPER(B), UPPER(?1)) OR instr(UPPER(C), UPPER(?1)) OR instr(UPPER(D), UPPER(?1)) "
    "OR instr(UPPER(Memo), UPPER(?1))");
constexpr qsizetype LongestLikePattern = 50000; // bytes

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
// and once more after this key's event (Timer5), as every new set is. Both reads wait for another
// program's lock like every new set: when one is cancelled or fails, the set, its position and
// the card stay as they were before Return, and the box keeps the text for another try. The
// Return is kept from the window, whose default button (Next) would otherwise step past the
// first hit, or tell the user a one-hit set is at its end. While a new question is typed the search
// is refused before any of that, the box left as typed.
bool frmMain::txtInput_KeyDown(const QString& key) {
    if (key != fw::Chr(13)) return false;
    if (newQuestionOnCard()) return true;
    const QString text = txtInput->Text();
    const QString pattern = "%" + text + "%";
    const bool like = text.contains(u'%') || text.contains(u'_') ||
                      (!text.contains(QChar(0)) && pattern.toUtf8().size() <= LongestLikePattern);
    const questionset::QuestionSetCursor::Kept before = questionSet.keep();
    if (!selectNewSet(like ? SearchQuestions : SearchQuestionsForLongText, {like ? pattern : text}))
        return true;
    // A hit whose question text is empty is still a hit: the set's rows decide, not the card.
    if (questionSet.count() == 0 && !selectChapterOrBank(txtK->Text(), true)) {
        questionSet.restore(before);
        return true;
    }
    UpdateDisplay();
    txtInput->SetText("");
    txtInput->SetVisible(false);
    cmdSearch->SetEnabled(true);
    cmdFirst->Push();
    UpdateDisplay();
    Timer5->SetMode(fw::Timer::ModeSingle);
    return true;
}

// First is the search's own step here, not the user's: a new question typed on the card since the
// search refuses it.
void frmMain::Timer5_Action() {
    if (newQuestionOnCard()) return;
    cmdFirst->Push();
}

// The walk goes forward from the question shown and never starts over. A question found becomes
// the position, with the Mark cursor on it; when none is found the question shown stays, so the
// set's cursor never rests past its end. A contents window made afresh here whose opening is
// cancelled while another program holds the bank gives nothing to find: nothing moves.
void frmMain::cmdFindFast_Action() {
    const frmContents* contents = fw::Opened<frmContents>();
    if (!contents) return;
    const QString sought = contents->txtQuestion->Text();
    if (!questionSet.goOnToFirstRowWhere([&](const questionset::CurrentRow& question) {
            return fw::textEquals(question.Field("Question").StringValue(), sought);
        }))
        return;
    ProgressBar1->SetValue(questionSet.position());
    UpdateDisplay();
    showAidButtons();
}
