// The question-bank statistics of the chapter key or of the whole bank: the counts in the hidden
// fields, the text of staCount, the list of incorrectly answered questions, and "Find All".
//
// The run counts first and composes after: the count is one pass over the key's questions (plus
// the bank's own count for a chapter), which gathers the incorrectly answered questions' texts on
// the way, so a bank of any size is read once; the composition turns the figures into what the
// window shows. The chapter filter is the program's usual bound one, so a chapter name with quotes
// counts like any other. A bank that cannot be read shows why in place of the figures, never a
// failed count as 0.
#include "contents/StatisticsText.h"
#include "contents/frmContents.h"

#include "bank/BankConnection.h"
#include "bank/ChapterKey.h"
#include "platform/Controls.h"
#include "platform/Listbox.h"
#include "platform/Text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace {

// 100 - incorrect / answered x 100 as a whole number, halves rounded away from zero, in whole
// numbers so that no halfway value is lost to binary fractions.
int percentNotIncorrect(int incorrect, int answered) {
    const long long numerator = 100LL * (answered - incorrect);
    const long long rounded = (2 * std::abs(numerator) + answered) / (2LL * answered);
    return int(numerator < 0 ? -rounded : rounded);
}

// The key's figures in one pass: its questions, the unanswered and the answered ones, and the texts
// of the incorrectly answered ones in table order (a JSON array, so that any text comes back whole; a
// value stored as a blob is read as text, as a record set reads it).
// A marker is its letter in either case, compared as text whatever it is stored as: the same rows as
// UPPER(marker) = 'R', without making an upper-case copy of every row's marker.
const QString KeyFigures =
    QStringLiteral("SELECT COUNT(*), COUNT(CASE WHEN CAST(Remember AS TEXT) IN ('R', 'r') THEN 1 END), "
                   "COUNT(CASE WHEN CAST(Remember AS TEXT) IN ('X', 'x') THEN 1 END), "
                   "json_group_array(CAST(Question AS TEXT)) FILTER (WHERE CAST(X AS TEXT) IN ('X', 'x')) "
                   "FROM Questions");
const QString OfChapter = QStringLiteral(" WHERE UPPER(Chapter) = UPPER(?)");
const QString BankCount = QStringLiteral("SELECT COUNT(*) FROM Questions");

int countAt(const fw::RecordSet& set, int column) {
    return set.IdxField(column).StringValue().toInt();
}

// Counts the key's figures into `figures` and its incorrectly answered questions into
// `incorrectQuestions`; false, with the reason on `db`, when the bank cannot be read.
bool countStatistics(fw::Database& db, const QString& key, bool wholeBank, BankFigures& figures,
                     QStringList& incorrectQuestions) {
    const fw::RecordSet keyFigures =
        wholeBank ? db.SQLSelect(KeyFigures) : db.SQLSelect(KeyFigures + OfChapter, {key});
    if (keyFigures.IsNull()) return false;
    figures.key = countAt(keyFigures, 1);
    figures.unanswered = countAt(keyFigures, 2);
    figures.answered = countAt(keyFigures, 3);
    // The texts come back as every reader shows them: text that is not UTF-8 is already made valid
    // on its way out of the record set, so the array always parses.
    const QJsonArray incorrect =
        QJsonDocument::fromJson(keyFigures.IdxField(4).StringValue().toUtf8()).array();
    incorrectQuestions.clear();
    incorrectQuestions.reserve(incorrect.size());
    for (const QJsonValue& question : incorrect)
        incorrectQuestions.append(question.toString());
    figures.incorrect = int(incorrectQuestions.size());
    if (wholeBank) {
        figures.bank = figures.key;
        return true;
    }
    const fw::RecordSet bankCount = db.SQLSelect(BankCount);
    if (bankCount.IsNull()) return false;
    figures.bank = countAt(bankCount, 1);
    return true;
}

} // namespace

StatisticsText composeStatistics(const BankFigures& figures, const QString& shownName, bool wholeBank) {
    // Markers out of step (more questions marked incorrect than answered) would give a negative
    // correct count and percentage; what is shown stops at 0, and the stored markers stay as they are.
    const int correct = std::max(0, figures.answered - figures.incorrect);
    // With nothing answered there is no percentage: the field reads "0" and its line is left out.
    const int percent =
        figures.answered == 0 ? 0 : std::max(0, percentNotIncorrect(figures.incorrect, figures.answered));
    StatisticsText s;
    s.N = fw::Format(figures.incorrect, "0");
    s.CC = fw::Format(figures.answered, "0");
    s.TC = fw::Format(correct, "0");
    s.XX = fw::Format(percent, "0");
    s.Un = fw::Format(figures.unanswered, "0");
    const QString BANK = fw::Format(figures.bank, "0");
    const QString COUNT = fw::Format(wholeBank ? figures.bank : figures.key, "0");

    s.text = shownName + " has " + COUNT + (COUNT == "1" ? " question." : " questions.") + fw::CR + fw::CR;
    if (figures.incorrect == 0) {
        s.text +=
            "You have not answered any question incorrectly in chapter " + shownName + "." + fw::CR + fw::CR;
    } else if (wholeBank) {
        // The whole bank's caption keeps its original spelling, and an empty line of its own.
        s.text += s.N + "  Incorectly Answered Questions." + fw::CR;
        s.text += s.TC + "  Correctly Answered Questions." + fw::CR + fw::CR;
    } else {
        s.text += s.N + "  Incorrectly Answered Questions." + fw::CR;
        s.text += s.TC + "  Correctly Answered Questions." + fw::CR;
    }
    s.text += QString(36, '-') + fw::CR;
    s.text += s.CC + "  Total Questions Answered." + fw::CR + fw::CR;
    s.text += s.Un + " Unanswered Questions." + fw::CR + fw::CR;
    if (figures.answered != 0) s.text += s.XX + "%  From All Questions Answered" + fw::CR + fw::CR;
    s.text += "There are " + BANK + " Questions in Veltrane Version 2.0" + fw::CR + fw::CR;
    return s;
}

void frmContents::cmdGet_Action() {
    showStatistics(BankInUseCancelLeaves);
}

// Cancel while another program holds the bank leaves the figures, the list and the text as they
// were, never a count it did not take.
BankRead frmContents::showStatistics(const QString& inUse) {
    const bool wholeBank = bank::isWholeBank(txtK->Text());
    BankFigures figures;
    QStringList incorrectQuestions;
    const BankRead read = readBank(
        QR5D, [&] { return countStatistics(QR5D, txtK->Text(), wholeBank, figures, incorrectQuestions); },
        inUse);
    if (read == BankRead::Abandoned) return read;
    List2->DeleteAllRows();
    if (read == BankRead::Failed) {
        showUnreadableStatistics();
        return read;
    }
    lastBankCount_ = figures.bank;
    for (const QString& question : incorrectQuestions) {
        List2->AddRow(question);
        List2->AddRow("");
    }
    const StatisticsText shown = composeStatistics(figures, txtChapter->Text(), wholeBank);
    txtCC->SetText(shown.CC);
    txtXX->SetText(shown.XX);
    txtTC->SetText(shown.TC);
    txtN->SetText(shown.N);
    staCount->SetText(shown.text);
    txtUn->SetText(shown.Un);
    return read;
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
// best-score line what it showed; Cancel while another program holds the bank leaves the chosen
// chapter as it was.
bool frmContents::Reset_MouseDown(int, int) {
    const ChapterChoice before = chapterChoice();
    cmdLoadChapter->SetEnabled(false);
    txtK->SetText(bank::wholeBankKey());
    txtChapter->SetText(bank::wholeBankKey());
    if (showStatistics(BankInUseCancelLeaves) == BankRead::Abandoned) restoreChapterChoice(before);
    return false;
}

// The chosen chapter as the fields, the selection and the two buttons that follow it show it. The
// list's selection may have moved already (a pick raises Change once it has), so its row is the
// one the last choice left.
frmContents::ChapterChoice frmContents::chapterChoice() const {
    QStringList incorrect;
    for (int row = 0; row < List2->ListCount(); ++row)
        incorrect << List2->List(row);
    return {.chapter = txtChapter->Text(),
            .source = txtNewChapter->Text(),
            .key = txtK->Text(),
            .row = chosenRow_,
            .canDelete = cmdDelete->Enabled(),
            .canLoadChapter = cmdLoadChapter->Enabled(),
            .figures = {txtCC->Text(), txtXX->Text(), txtTC->Text(), txtN->Text(), txtUn->Text(),
                        staCount->Text()},
            .incorrect = incorrect,
            .bankCount = lastBankCount_};
}

// Puts back a chosen chapter; the selection moves back without counting as a new choice.
void frmContents::restoreChapterChoice(const ChapterChoice& choice) {
    txtChapter->SetText(choice.chapter);
    txtNewChapter->SetText(choice.source);
    txtK->SetText(choice.key);
    cmdDelete->SetEnabled(choice.canDelete);
    cmdLoadChapter->SetEnabled(choice.canLoadChapter);
    qsizetype figure = 0;
    for (fw::TextField* field : {txtCC, txtXX, txtTC, txtN, txtUn})
        field->SetText(choice.figures.value(figure++));
    staCount->SetText(choice.figures.value(figure));
    List2->DeleteAllRows();
    for (const QString& row : choice.incorrect)
        List2->AddRow(row);
    lastBankCount_ = choice.bankCount;
    if (List1->ListIndex() != choice.row)
        changeListQuietly([this, &choice] { List1->SetListIndex(choice.row); });
}

// A key on "Find All" changes nothing.
bool frmContents::Reset_KeyDown(const QString&) {
    return false;
}
