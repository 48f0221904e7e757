// The last session and the best score: the Settings1 row shown in the last-session panel and its
// hidden fields, and the best score of the chapter key, kept in the Chapters row's Line.
#include "contents/frmContents.h"

#include "appearance/SettingsRow.h"
#include "bank/BankJobs.h"
#include "platform/Controls.h"
#include "platform/Text.h"

// Loads the last session into its fields and the panel, and makes its chapter the chapter key. A
// record that cannot be read (Cancel while another program holds the bank among them) is never
// shown as an empty one: the fields, the panel and the key stay as they were.
BankRead frmContents::GetScore(const QString& inUse) {
    fw::RecordSet settings;
    const BankRead read = readSettings(QR5D, settings, inUse);
    if (read != BankRead::Done) return read;
    txtCorrect->SetText(settings.Field("Correct").StringValue());
    txtIncorrect->SetText(settings.Field("Incorrect").StringValue());
    txtScore->SetText(settings.Field("Score").StringValue());
    txtCount->SetText(settings.Field("Count").StringValue());
    txtQNUMLook->SetText(settings.Field("Total").StringValue());
    txtChapterLook->SetText(settings.Field("Chapter").StringValue());
    txtTime->SetText(settings.Field("balloon").StringValue());
    txtDate->SetText(settings.Field("Date1").StringValue());
    txtTime2->SetText(settings.Field("Time1").StringValue());
    txtSkin->SetText(settings.Field("skin").StringValue());
    txtUser->SetText(settings.Field("First").StringValue() + " " + settings.Field("User").StringValue());

    // Line n of the captions stands beside line n of the values; the values come from the fields
    // just written, so that panel and fields agree.
    const std::pair<const char*, QString> lines[] = {
        {"Last Chapter Accessed -", txtChapterLook->Text()},
        {"Date Of Access -", txtDate->Text()},
        {"Time Of Access -", txtTime2->Text()},
        {"Time Duration -", txtTime->Text()},
        {"Number Of Questions Answered Correctly -", txtCorrect->Text()},
        {"Number Of Questions Answered Incorrectly -", txtIncorrect->Text()},
        {"Score -", txtScore->Text() + "%"},
        {"Last Question Answered -", txtCount->Text()},
    };
    QString captions, values;
    for (const auto& [caption, value] : lines) {
        captions += caption + fw::CR;
        values += value + fw::CR;
    }
    staScores->SetText(captions);
    staScores2->SetText(values);

    txtK->SetText(txtChapterLook->Text());
    txtChapter->SetText(txtChapterLook->Text());
    return read;
}

namespace {
const QString chapterRow = QStringLiteral("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)");
} // namespace

// Shows the best score stored for the chapter key; the whole bank, and a key that names no
// chapter, have none. A score that cannot be read is never shown as none: the line stays as it
// was.
BankRead frmContents::GetLastScore(const QString& inUse) {
    fw::RecordSet row;
    const BankRead read = readBestScore(row, inUse);
    if (read == BankRead::Done) showBestScore(row);
    return read;
}

// The chapter key's row, through the lock wait; a failure is told, unless opening told the table
// missing.
BankRead frmContents::readBestScore(fw::RecordSet& row, const QString& inUse) {
    return readBankRowsTold(QR5D, row, chapterRow, {txtK->Text()}, inUse, "The best score could not be read.",
                            "Chapters");
}

void frmContents::showBestScore(const fw::RecordSet& row) {
    rs = row;
    txtLastScore->SetText(rs.Field("Line").StringValue());
    if (txtLastScore->Text().isEmpty()) {
        lblScore->SetText("");
        lblPercent->SetVisible(false);
    } else {
        lblScore->SetText("High Score -->");
        lblPercent->SetVisible(true);
    }
}

// Stores the score the caller put in txtLastScore as the chapter key's best score, when it beats
// the one stored (an empty one counts as 0): "New High Score --> " is shown only for a row really
// written. Otherwise the line shows the best score that is stored, and a failed write is reported.
// The stored score is read inside the change that writes it, through the lock wait; Cancel leaves
// the bank and the line as they were.
BankRead frmContents::SaveLastScore() {
    BestScore stored;
    const BankRead result = changeBankAsked(
        QR5D, [&] { return storeBestScore(QR5D, txtK->Text(), txtLastScore->Text(), stored); },
        "The new high score could not be saved.");
    if (result == BankRead::Abandoned) return result;
    if (result == BankRead::Done)
        showStoredBestScore(stored, txtLastScore->Text());
    else
        GetLastScore();
    return result;
}

bool frmContents::storeBestScore(fw::Database& db, const QString& chapter, const QString& score,
                                 BestScore& stored) {
    const QString trimmed = fw::Trim(score);
    stored.row = db.SQLSelect(chapterRow, {chapter});
    if (stored.row.IsNull()) return false;
    stored.beaten = !stored.row.AtEOF() && fw::Val(trimmed) > fw::Val(stored.row.Field("Line").StringValue());
    return !stored.beaten || writeBankRow(db, stored.row, {{"Line", trimmed}});
}

void frmContents::showStoredBestScore(const BestScore& stored, const QString& score) {
    if (!stored.beaten) return showBestScore(stored.row);
    rs = stored.row;
    txtLastScore->SetText(score);
    lblScore->SetText("New High Score --> ");
}
