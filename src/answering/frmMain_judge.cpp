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

// Each value goes into its field first, so that the memory panel shows it at once; the fields
// stand in the order of Memory. Returns the columns to store, with their fields' texts.
BankRowTexts showMemories(frmMain& w, const QList<MemoryWrite>& writes) {
    const std::pair<fw::TextField*, const char*> memories[] = {{w.txtX, "X"},
                                                               {w.txtElephant, "Elephant"},
                                                               {w.txtE, "E"},
                                                               {w.txtSnoop, "snoop"},
                                                               {w.txtRemember, "Remember"}};
    BankRowTexts stored;
    for (const MemoryWrite& write : writes) {
        const auto [field, column] = memories[static_cast<int>(write.memory)];
        field->SetText(write.value);
        stored.emplace_back(column, fw::Trim(field->Text()));
    }
    return stored;
}

// Shows the memories and stores them in the question's row, through the lock wait. A refused write
// (also one whose row another program changed or removed, or Cancel while another program holds
// the bank) is reported, unless cancelled, and the memory panel shows again what it showed, as on
// disk.
bool storeMemories(frmMain& w, questionset::CurrentRow question, const QList<MemoryWrite>& writes) {
    fw::TextField* const panel[] = {w.txtX, w.txtElephant, w.txtE, w.txtSnoop, w.txtRemember};
    QStringList shownBefore;
    for (fw::TextField* field : panel)
        shownBefore << field->Text();
    if (w.writeQuestionRow(question, showMemories(w, writes), "Your answer could not be saved.") ==
        BankRead::Done)
        return true;
    for (int i = 0; i < shownBefore.size(); ++i)
        panel[i]->SetText(shownBefore[i]);
    return false;
}

} // namespace

// The row is written before anything is counted, and a failed write is reported and counts
// nothing: the counters and the stored memories never disagree. A refused pick (a write the bank
// refused, or a card that shows no row of the set, such as a new question typed there, left by
// Lock too, over an empty set as over any other) leaves the card as it was before it, no choice
// checked, so that the same pick can be tried again. In "Use Answer Button" mode each pick before
// Answer counts.
void frmMain::judge(const QString& letter) {
    questionset::CurrentRow question = questionSet.question();
    const JudgeDecision decision =
        judgeDecision(txtAnswer->Text(), letter, answerModeOf(txtOption->Text()), lblX->Text());
    if (cardRefusedAsStoredRow() || !storeMemories(*this, question, decision.writes)) {
        for (fw::RadioButton* option : choiceButtons())
            option->SetValue(false);
        return;
    }
    txtSA->SetText(decision.verdict);
    if (decision.counter != Counter::None)
        countOne(decision.counter == Counter::Correct ? txtCorrect : txtIncorrect);
    if (decision.pushAnswer) cmdAnswer2->Push();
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

// A choice is still selected only on the question where it was judged, so without one the result
// in txtSA belongs to an earlier question and is neither shown nor spoken. The feedback is taken
// before Next, so that it names the judged question and not the one Next shows. The position is
// counted only once its Mark row is written: a refused mark counts nothing and moves nowhere, so
// that Answer can be pressed again. A card that shows no stored row (a new question typed there,
// left by Lock too, and whatever a card over an empty set holds) has nothing to reveal, count or
// mark.
void frmMain::cmdAnswer2_Action() {
    if (cardRefusedAsStoredRow()) return;
    fw::seam().Speak(" ", true);
    const AnswerStep step = answerStep(answerModeOf(txtOption->Text()), lblX->Text());
    const bool judgedHere = optA->Value() || optB->Value() || optC->Value() || optD->Value();
    if (!UpDateMark()) return;
    if (step.revealAnswer) {
        txtAnswer->SetVisible(true);
        txtSA->SetVisible(judgedHere);
    }
    if (step.counts) {
        countOne(txtCount1);
        txtScore->SetText(fw::Format(scorePercent(fw::toInt32(fw::Val(txtCorrect->Text())),
                                                  fw::toInt32(fw::Val(txtIncorrect->Text()))),
                                     "0"));
    }
    const QStringList said = chkSpeak->Value() && judgedHere ? feedback() : QStringList();
    if (step.moveOn) {
        if (step.resultWithNext) txtSA->SetVisible(judgedHere);
        cmdNext->Push();
    }
    for (const QString& text : said)
        fw::seam().Speak(text, false);
}

// The mark goes through the Mark cursor, so that coming back to the position shows it, and through
// the lock wait. A refused mark (Cancel while another program holds the bank among them) leaves
// the position unmarked, on screen as on disk; so does a position without a Mark row (one the
// set's top-up could not add), which is told like a refused write and never taken as marked.
bool frmMain::UpDateMark() {
    const QString before = lblX->Text();
    lblX->SetText("X");
    questionset::CurrentRow mark = questionSet.mark();
    if (!mark.HasRow())
        reportBankFailure(QR5D, "This question could not be marked as answered.",
                          "The Mark table has no row for this position.");
    else if (changeBankAsked(
                 QR5D,
                 [&] {
                     return mark.Write(QR5D, {{"XX", fw::Trim(lblX->Text())}});
                 },
                 "This question could not be marked as answered.") == BankRead::Done)
        return true;
    lblX->SetText(before);
    return false;
}

// The authoring panel's Answer: the question on the card is stored first, then the selected choice
// is judged into the row just stored. It counts on every press, as if the position were unmarked,
// and then marks the position as the Answer button does, so that a later pick there is not
// counted again. Without a selected choice the question still counts as answered, but no earlier
// verdict is shown or spoken. The verdict is spoken before Next moves on, so that it names the
// judged question's letter and choice. A refused Update or answer is reported by the step that
// was refused and counts nothing; the buttons and the memory panel stay as they were. What is
// judged and written is the question on the card when the button was pressed, with its own
// letter, whatever set the Update leaves on screen; while the questions are locked the edit bar
// stays locked.
void frmMain::cmdAnswer_Action() {
    fw::seam().Speak(" ", true);
    QString picked;
    for (const auto& [option, letter] : {std::pair{optA, "A"}, {optB, "B"}, {optC, "C"}, {optD, "D"}})
        if (option->Value()) picked = letter;
    const std::optional<qint64> answered = questionSet.question().RowID();
    const QString correct = txtAnswer->Text();
    const QString mark = lblX->Text();
    const bool updateEnabled = cmdSave2->Enabled();
    const std::function<void()> putBackLock = lockedEditBarKeeper();
    lblX->SetText("X");
    cmdSave2->SetEnabled(true);
    if (!updateDisplayedQuestion()) {
        lblX->SetText(mark);
        cmdSave2->SetEnabled(updateEnabled);
        return;
    }
    cmdSave->SetEnabled(false);
    putBackLock();
    const questionset::CurrentRow question = questionSet.question();
    if (!answered || question.RowID() != answered) {
        fw::seam().MsgBox("The question answered is no longer in the question bank.");
        return;
    }

    const AnswerMode mode = answerModeOf(txtOption->Text());
    // Judged as on an unmarked position, so that it counts; without a choice only Remember is written.
    std::optional<JudgeDecision> decision;
    if (!picked.isEmpty()) decision = judgeDecision(correct, picked, mode, QString());
    if (!storeMemories(*this, question,
                       decision ? decision->writes : QList<MemoryWrite>{{Memory::Remember, "X"}}))
        return;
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
    txtScore->SetText(fw::Format(
        scorePercent(fw::toInt32(fw::Val(txtCorrect->Text())), fw::toInt32(fw::Val(txtIncorrect->Text()))),
        "0"));
    // The question and the answer are stored and counted by now; a refused mark shows the position
    // as its Mark row stands and goes no further.
    lblX->SetText(questionSet.mark().Field("XX").StringValue());
    if (!UpDateMark()) return;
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
