// The question-bank statistics of the chapter key or of the whole bank: the counts in the hidden
// fields, the text of staCount, the list of incorrectly answered questions, and "Find All".
//
// The counts are taken by COUNT queries, so a bank of any size is counted without reading its
// rows; only the incorrectly answered questions are read, for their texts. The chapter filter is
// the program's usual bound one, so a chapter name with quotes counts like any other. A bank that
// cannot be read shows why in place of the figures, never a failed count as 0.
#include "contents/frmContents.h"

#include "bank/BankConnection.h"
#include "bank/ChapterKey.h"
#include "platform/Controls.h"
#include "platform/Listbox.h"
#include "platform/Text.h"

namespace {

// 100 - incorrect / answered x 100 as a whole number, halves rounded away from zero, in whole
// numbers so that no halfway value is lost to binary fractions. Markers out of step (more incorrect
// than answered) give a negative value, shown as it comes.
int percentNotIncorrect(int incorrect, int answered) {
    const long long numerator = 100LL * (answered - incorrect);
    const long long rounded = (2 * std::abs(numerator) + answered) / (2LL * answered);
    return int(numerator < 0 ? -rounded : rounded);
}

} // namespace

void frmContents::cmdGet_Action() {
    const bool wholeBank = bank::isWholeBank(txtK->Text());
    const QString onlyChapter = wholeBank ? "" : " WHERE UPPER(Chapter) = UPPER(?)";
    const QString andChapter = wholeBank ? "" : " AND UPPER(Chapter) = UPPER(?)";
    const QVariantList key = wholeBank ? QVariantList() : QVariantList{txtK->Text()};

    fw::RecordSet bankCount, figures;
    const BankRead read = readBank(QR5D, [&] {
        bankCount = QR5D.SQLSelect("SELECT COUNT(*) FROM Questions");
        if (bankCount.IsNull()) return false;
        // The chapter's figures in one pass: its questions, the unanswered ones and the answered ones.
        figures = QR5D.SQLSelect("SELECT COUNT(*), COUNT(CASE WHEN UPPER(Remember) = 'R' THEN 1 END), "
                                 "COUNT(CASE WHEN UPPER(Remember) = 'X' THEN 1 END) FROM Questions" +
                                     onlyChapter,
                                 key);
        if (figures.IsNull()) return false;
        rs = QR5D.SQLSelect("SELECT Question FROM Questions WHERE UPPER(X) = 'X'" + andChapter, key);
        return !rs.IsNull();
    });
    List2->DeleteAllRows();
    if (read != BankRead::Done) {
        showUnreadableStatistics();
        if (read == BankRead::Abandoned) fw::seam().Quit();
        return;
    }

    const int bank = bankCount.IdxField(1).StringValue().toInt();
    lastBankCount_ = bank;
    const QString BANK = fw::Format(bank, "0");
    const QString CHAPTER = fw::Format(figures.IdxField(1).StringValue().toInt(), "0");

    int incorrect = 0;
    while (!rs.AtEOF()) {
        List2->AddRow(rs.Field("Question").StringValue());
        List2->AddRow("");
        ++incorrect;
        rs.MoveNext();
    }

    const QString UNANSWERED = fw::Format(figures.IdxField(2).StringValue().toInt(), "0");
    const int answered = figures.IdxField(3).StringValue().toInt();
    txtCC->SetText(fw::Format(answered, "0"));
    // With nothing answered there is no percentage: the field reads "0" and its line is left out.
    txtXX->SetText(fw::Format(answered == 0 ? 0 : percentNotIncorrect(incorrect, answered), "0"));
    txtTC->SetText(fw::Format(answered - incorrect, "0"));
    txtN->SetText(fw::Format(incorrect, "0"));

    const QString COUNT = wholeBank ? BANK : CHAPTER;
    QString text = txtChapter->Text() + " has " + COUNT + (COUNT == "1" ? " question." : " questions.") +
                   fw::CR + fw::CR;
    if (incorrect == 0) {
        text += "You have not answered any question incorrectly in chapter " + txtChapter->Text() + "." +
                fw::CR + fw::CR;
    } else if (wholeBank) {
        // The whole bank's caption keeps its original spelling, and an empty line of its own.
        text += txtN->Text() + "  Incorectly Answered Questions." + fw::CR;
        text += txtTC->Text() + "  Correctly Answered Questions." + fw::CR + fw::CR;
    } else {
        text += txtN->Text() + "  Incorrectly Answered Questions." + fw::CR;
        text += txtTC->Text() + "  Correctly Answered Questions." + fw::CR;
    }
    text += QString(36, '-') + fw::CR;
    text += txtCC->Text() + "  Total Questions Answered." + fw::CR + fw::CR;
    text += UNANSWERED + " Unanswered Questions." + fw::CR + fw::CR;
    if (answered != 0) text += txtXX->Text() + "%  From All Questions Answered" + fw::CR + fw::CR;
    text += "There are " + BANK + " Questions in Veltrane Version 2.0" + fw::CR + fw::CR;
    staCount->SetText(text);
    txtUn->SetText(UNANSWERED);
}

// No figure at all: every count field empty, and the statistics text says why the bank could not
// be read.
void frmContents::showUnreadableStatistics() {
    lastBankCount_ = -1;
    for (fw::TextField* field : {txtCC, txtXX, txtTC, txtN, txtUn})
        field->SetText("");
    staCount->SetText("The question bank could not be read: " + QR5D.ErrorMessage() + fw::CR + fw::CR);
}

// "Find All": the statistics of the whole bank. The chapter list keeps its selection and the
// best-score line what it showed.
bool frmContents::Reset_MouseDown(int, int) {
    cmdLoadChapter->SetEnabled(false);
    txtK->SetText(bank::wholeBankKey());
    txtChapter->SetText(bank::wholeBankKey());
    cmdGet->Push();
    return false;
}

// A key on "Find All" changes nothing.
bool frmContents::Reset_KeyDown(const QString&) {
    return false;
}
