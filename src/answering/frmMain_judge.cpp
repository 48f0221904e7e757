// Judging a choice on the question card: the four choice buttons, the letters beside them, the
// picture radios that are never shown, the two Answer buttons and the clean-up after Next.
#include "answering/JudgeDecision.h"
#include "answering/Score.h"
#include "app/NotAvailable.h"
#include "bank/BankJobs.h"
#include "platform/Picture.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "study/frmMain.h"

#include <array>
#include <optional>
#include <utility>

namespace {

// A counter can hold what another tool stored in the bank (a resumed session's): it is read within
// the integer range and counted on one wider.
void countOne(fw::TextField* counter) {
    counter->SetText(fw::Format(double(qint64(fw::toInt32(fw::Val(counter->Text()))) + 1), "0"));
}

// The memory panel's fields, in the order of Memory, with the columns they show.
const std::pair<fw::TextField * frmMain::*, const char*> MemoryFields[] = {
    {&frmMain::txtX, "X"},
    {&frmMain::txtElephant, "Elephant"},
    {&frmMain::txtE, "E"},
    {&frmMain::txtSnoop, "snoop"},
    {&frmMain::txtRemember, "Remember"}};

// The columns the memories are stored in, with the texts their fields will show, trimmed.
BankRowTexts memoryTexts(const QList<MemoryWrite>& writes) {
    BankRowTexts stored;
    for (const MemoryWrite& write : writes)
        stored.emplace_back(MemoryFields[static_cast<int>(write.memory)].second, fw::Trim(write.value));
    return stored;
}

// The memories stored, each value in its field.
void showMemories(frmMain& w, const QList<MemoryWrite>& writes) {
    for (const MemoryWrite& write : writes)
        (w.*MemoryFields[static_cast<int>(write.memory)].first)->SetText(write.value);
}

const QString NotMarked = QStringLiteral("This question could not be marked as answered.");

} // namespace

// Refused before anything is stored: a card that shows no row of the set (a new question typed
// there, left by Lock too, over an empty set as over any other). The pick's
// memories, and in every mode but "Use Answer Button" the position's mark that the Answer button
// writes, are one change: Cancel or a refused write stores nothing and counts nothing, and leaves
// the card as it was before the pick, no choice checked, so that the same pick can be tried again.
// Only a stored change is shown and counted. In "Use Answer Button" mode each pick before Answer
// counts.
void frmMain::judge(const QString& letter) {
    const AnswerMode mode = answerModeOf(txtOption->Text());
    const JudgeDecision decision = judgeDecision(txtAnswer->Text(), letter, mode, lblX->Text());
    const AnswerStep step = answerStep(mode, lblX->Text());
    if (cardRefusedAsStoredRow() || storeAnswer({}, decision.writes, decision.pushAnswer) != BankRead::Done) {
        for (fw::RadioButton* option : choiceButtons())
            option->SetValue(false);
        return;
    }
    showMemories(*this, decision.writes);
    txtSA->SetText(decision.verdict);
    if (decision.counter != Counter::None)
        countOne(decision.counter == Counter::Correct ? txtCorrect : txtIncorrect);
    if (decision.pushAnswer) showAnswer(step);
}

void frmMain::optA_Action() {
    judge("A");
}

void frmMain::optB_Action() {
    judge("B");
}

void frmMain::optC_Action() {
    judge("C");
}

void frmMain::optD_Action() {
    judge("D");
}

// A letter selects its choice, which judges it, and shows its picture radio on. The label keeps no
// press, and the key that reaches B, C or D is not looked at.
bool frmMain::pickByLetter(int choice) {
    showPictureRadioOn(choice);
    choiceButtons()[choice]->SetValue(true);
    return false;
}

bool frmMain::lblA_MouseDown(int, int) {
    return pickByLetter(0);
}

// A label never holds the keyboard focus, so nothing raises these three.
bool frmMain::lblB1_KeyDown(const QString&) {
    return pickByLetter(1);
}

bool frmMain::lblC_KeyDown(const QString&) {
    return pickByLetter(2);
}

bool frmMain::lblD_KeyDown(const QString&) {
    return pickByLetter(3);
}

// The picture radios are hidden and nothing shows them, so no click reaches them. A click turns
// the clicked one on (unless it is on already) and leaves the pick to Timer3, after the click.
bool frmMain::pictureRadioPressed(int choice) {
    if (pictureRadios()[choice]->Backdrop() == fw::ProjectPicture("radOff")) showPictureRadioOn(choice);
    Timer3->SetMode(fw::Timer::ModeSingle);
    return false;
}

bool frmMain::radB_MouseDown(int, int) {
    return pictureRadioPressed(1);
}

bool frmMain::radC_MouseDown(int, int) {
    return pictureRadioPressed(2);
}

bool frmMain::radD_MouseDown(int, int) {
    return pictureRadioPressed(3);
}

bool frmMain::radA_MouseDown(int, int) {
    return pictureRadioPressed(0);
}

void frmMain::showPictureRadioOn(int choice) {
    const QImage on = fw::ProjectPicture("radOn");
    const QImage off = fw::ProjectPicture("radOff");
    const std::array<fw::Canvas*, 4> radios = pictureRadios();
    for (int i = 0; i < 4; ++i)
        radios[i]->SetBackdrop(i == choice ? on : off);
}

std::array<fw::RadioButton*, 4> frmMain::choiceButtons() const {
    return {optA, optB, optC, optD};
}

std::array<fw::Canvas*, 4> frmMain::pictureRadios() const {
    return {radA, radB, radC, radD};
}

// The position is counted only once its Mark row is written: a refused mark counts nothing and
// moves nowhere, so that Answer can be pressed again. A card that shows no stored row (a new
// question typed there, left by Lock too, and whatever a card over an empty set holds) has nothing
// to reveal, count or mark.
void frmMain::cmdAnswer2_Action() {
    if (cardRefusedAsStoredRow()) return;
    const AnswerStep step = answerStep(answerModeOf(txtOption->Text()), lblX->Text());
    if (storeAnswer({}, {}, true) != BankRead::Done) return;
    showAnswer(step);
}

// A choice is still selected only on the question where it was judged, so without one the result
// in txtSA belongs to an earlier question and is neither shown nor spoken. The feedback is taken
// before Next, so that it names the judged question and not the one Next shows.
void frmMain::showAnswer(const AnswerStep& step) {
    fw::seam().Speak(" ", true);
    const bool judgedHere = optA->Value() || optB->Value() || optC->Value() || optD->Value();
    lblX->SetText("X");
    if (step.revealAnswer) {
        txtAnswer->SetVisible(true);
        txtSA->SetVisible(judgedHere);
    }
    if (step.counts) {
        countOne(txtCount1);
        showScore();
    }
    const QStringList said = chkSpeak->Value() && judgedHere ? feedback() : QStringList();
    if (step.moveOn) {
        if (step.resultWithNext) txtSA->SetVisible(judgedHere);
        cmdNext->Push();
    }
    for (const QString& text : said)
        fw::seam().Speak(text, false);
}

void frmMain::showScore() {
    txtScore->SetText(fw::Format(
        scorePercent(fw::toInt32(fw::Val(txtCorrect->Text())), fw::toInt32(fw::Val(txtIncorrect->Text()))),
        "0"));
}

bool frmMain::UpDateMark() {
    questionset::CurrentRow mark = questionSet.mark();
    return mark.HasRow() && mark.Write(QR5D, {{"XX", "X"}});
}

// One change through the lock wait, in the order the answer is given: the Update of the question
// on the card, after which the set is read again standing on it as Update shows it; the memories,
// into the row the set stands on; the mark of the position, through the Mark cursor, so that
// coming back to the position shows it. A position without a Mark row (one the set's top-up could
// not add) is told like a refused write and never taken as marked. Whichever write was refused is
// told, and nothing is stored; what the change moved of the set is put back (changeStudyBank).
BankRead frmMain::storeAnswer(const BankRowTexts& update, const QList<MemoryWrite>& memories, bool marked) {
    enum class Step { Update, Memories, Mark, Gone } step = Step::Update;
    bool noMarkRow = false;
    return changeStudyBank(
        [&] {
            step = Step::Update;
            if (!update.empty()) {
                questionset::CurrentRow question = questionSet.question();
                const std::optional<qint64> answered = question.RowID();
                if (!question.Write(QR5D, update)) return false;
                standOnStoredQuestion(answered);
                step = Step::Gone;
                if (!answered || questionSet.question().RowID() != answered) return false;
            }
            step = Step::Memories;
            questionset::CurrentRow question = questionSet.question();
            if (!memories.isEmpty() && !question.Write(QR5D, memoryTexts(memories))) return false;
            if (!marked) return true;
            step = Step::Mark;
            noMarkRow = !questionSet.mark().HasRow();
            return UpDateMark();
        },
        [&] {
            switch (step) {
            case Step::Update:
                reportQuestionWriteFailure("The question could not be updated.");
                break;
            case Step::Gone:
                fw::seam().MsgBox("The question answered is no longer in the question bank.");
                break;
            case Step::Memories:
                reportQuestionWriteFailure("Your answer could not be saved.");
                break;
            case Step::Mark:
                if (noMarkRow)
                    reportBankFailure(QR5D, NotMarked, "The Mark table has no row for this position.");
                else
                    reportBankFailure(QR5D, NotMarked);
                break;
            }
        });
}

// The authoring panel's Answer: the question on the card is stored as Update stores it, the
// selected choice judged into its row and the position marked, as one change (storeAnswer); only
// then is anything shown. It counts on every press, as if the position were unmarked, and marks
// the position as the Answer button does, so that a later pick there is not counted again. Without
// a selected choice the question still counts as answered, but no earlier verdict is shown or
// spoken. The verdict is spoken before Next moves on, so that it names the judged question's
// letter and choice. What Update refuses is refused first; Cancel, or a refused write (told),
// stores nothing and counts nothing, and the buttons, the card and the memory panel stay as they
// were. What is judged and written is the question on the card when the button was pressed, with
// its own letter, whatever set the Update leaves on screen; while the questions are locked the
// edit bar stays locked.
void frmMain::cmdAnswer_Action() {
    fw::seam().Speak(" ", true);
    QString picked;
    for (const auto& [option, letter] : {std::pair{optA, "A"}, {optB, "B"}, {optC, "C"}, {optD, "D"}})
        if (option->Value()) picked = letter;
    if (!displayedQuestionUpdatable()) return;
    const AnswerMode mode = answerModeOf(txtOption->Text());
    // Judged as on an unmarked position, so that it counts; without a choice only Remember is written.
    std::optional<JudgeDecision> decision;
    if (!picked.isEmpty()) decision = judgeDecision(txtAnswer->Text(), picked, mode, QString());
    const QList<MemoryWrite> memories =
        decision ? decision->writes : QList<MemoryWrite>{{Memory::Remember, "X"}};
    const QString notes = txtNotes->Text();
    const std::function<void()> putBackLock = lockedEditBarKeeper();
    // The question's row takes the session mark with its texts, as the position will have it.
    if (storeAnswer(updatedQuestionTexts("X"), memories, true) != BankRead::Done) return;
    txtTemp->SetText(notes);
    showUpdatedQuestion();
    cmdSave->SetEnabled(false);
    putBackLock();
    showMemories(*this, memories);
    if (decision) {
        txtSA->SetText(decision->verdict);
        countOne(decision->counter == Counter::Correct ? txtCorrect : txtIncorrect);
    }
    const bool judged = decision.has_value();
    if (mode == AnswerMode::UseAnswerButton || mode == AnswerMode::BypassAnswerButton) {
        txtAnswer->SetVisible(true);
        txtSA->SetVisible(judged);
    }
    countOne(txtCount1);
    showScore();
    lblX->SetText("X");
    if (chkSpeak->Value() && judged)
        for (const QString& text : feedback())
            fw::seam().Speak(text, false);
    if (mode == AnswerMode::TurboAnswer) {
        txtSA->SetVisible(judged);
        cmdNext->Push();
    } else if (mode == AnswerMode::DontTell) {
        cmdNext->Push();
    }
}

// The first picture radio showing radOn selects its choice, which judges it. Without the picture
// (its file missing) no radio can show it, and every radio would look alike: nothing is picked.
void frmMain::Timer3_Action() {
    const QImage on = fw::ProjectPicture("radOn");
    if (on.isNull()) return;
    const std::array<fw::Canvas*, 4> radios = pictureRadios();
    for (int i = 0; i < 4; ++i) {
        if (radios[i]->Backdrop() != on) continue;
        choiceButtons()[i]->SetValue(true);
        return;
    }
}

// After Next: the answer area is cleared once the handler that pushed Next has finished.
void frmMain::Timer4_Action() {
    clearAnswerArea(false);
}

// Turning a choice off raises no Action, so nothing is judged here.
void frmMain::clearAnswerArea(bool keepResult) {
    for (fw::RadioButton* option : choiceButtons())
        option->SetValue(false);
    txtAnswer->SetVisible(false);
    if (!keepResult) txtSA->SetVisible(false);
    const QImage off = fw::ProjectPicture("radOff");
    for (fw::Canvas* picture : pictureRadios())
        picture->SetBackdrop(off);
}
