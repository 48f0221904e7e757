// Resume Test: the last session that an exit recorded in Settings1 is reopened at the question
// that was on screen, with its counters, so that the user answers on.
#include "appearance/SettingsRow.h"
#include "bank/BankJobs.h"
#include "bank/ChapterKey.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "study/frmMain.h"

// The recorded chapter, or the whole bank, is reopened whole, whatever set the session ended in.
// The session marks are left as they are: the exit that recorded the session cleared them. A
// record or set that cannot be read (Cancel while another program holds the bank) goes back to
// the contents window as it was. A new question typed over a set with rows refuses it before it
// asks, and the window stays; over an empty set the new question is given up for the session.
void frmMain::cmdResume2_Action() {
    if (newQuestionOverRows()) return;
    if (fw::seam().MsgBox("Are you sure you would like to resume the last saved test? ", 36) != fw::MsgYes ||
        !reopenLastSession()) {
        returnToContents();
        return;
    }
    showCardOfNewSet();
    showAidButtons();
}

// The set is read before any figure is shown, so that a refused read leaves the window as it was.
// Found by its number as text, as the exit wrote it: a recorded 7 does not find a 07.
bool frmMain::reopenLastSession() {
    const BankRead read = readSettings(QR5D, rs2);
    if (read == BankRead::Failed) reportBankFailure(QR5D, "The last session could not be read.");
    if (read != BankRead::Done) return false;
    if (!reopenAtQuestion(rs2.Field("Chapter").StringValue(), rs2.Field("Total").StringValue())) return false;
    showLastSession();
    const char* number = bank::isWholeBank(txtK->Text()) ? "Call" : "QNUM";
    ProgressBar1->SetValue(fw::toInt32(fw::Val(questionSet.question().Field(number).StringValue())));
    return true;
}

// The position and the Mark cursor are brought to the question found, so that navigation and the
// session mark go on from there; a question gone since (deleted or renumbered) leaves the first
// one on screen, with the position and the cursor on it.
bool frmMain::reopenAtQuestion(const QString& chapter, const QString& number) {
    const bool wholeBank = bank::isWholeBank(chapter);
    const QString key = wholeBank ? bank::wholeBankKey() : chapter;
    // An opening on an empty chapter has begun a new question, which Resume gives up with the
    // editing before it reads the session's set: the set it was begun for is replaced.
    giveUpNewQuestion();
    if (!selectChapterOrBank(key, true)) return false;
    // The opening has also armed its question about adding questions to the empty chapter; the set
    // it asks about is replaced here, so it is not asked.
    Timer8->SetMode(fw::Timer::ModeOff);
    txtK->SetText(key);
    const char* column = wholeBank ? "Call" : "QNUM";
    questionSet.goToFirstRowWhere([&](const questionset::CurrentRow& question) {
        return question.Field(column).StringValue() == number;
    });
    UpdateDisplay();
    txtCount->SetText(fw::Format(questionSet.count(), "0"));
    return true;
}

void frmMain::showLastSession() {
    txtCorrect->SetText(rs2.Field("Correct").StringValue());
    txtIncorrect->SetText(rs2.Field("Incorrect").StringValue());
    txtScore->SetText(rs2.Field("Score").StringValue());
    txtCount1->SetText(rs2.Field("Count").StringValue());
    txtQNUMLook->SetText(rs2.Field("Total").StringValue());
    txtChapterLook->SetText(rs2.Field("Chapter").StringValue());
}
