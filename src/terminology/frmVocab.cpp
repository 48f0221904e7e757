// The vocabulary-test editor's design and handlers. Every change is stored at once and each
// list row carries the rowid of the row it stands for, so that a word is added from, and removed
// by, its own row whatever other rows share its text, also where ID is a plain column. A change
// waits for another program's lock and, while it stays, asks Retry/Cancel before anything is
// stored; Cancel leaves both lists, the counts and the test as they were.
#include "terminology/frmVocab.h"

#include "bank/BankJobs.h"
#include "bank/BankStatements.h"
#include "platform/Canvas.h"
#include "platform/Design.h"
#include "platform/Seam.h"
#include "platform/Text.h"
#include "printing/frmBuild.h"

namespace {

// Every term and every word of the test, to look one up by its text as sameWord compares them.
const char* const kTerms = "SELECT ID, terms, def FROM Terms";
const char* const kWordsInTest = "SELECT Terms FROM Vocab";
const char* const kWordAdded = "SELECT ID FROM Vocab WHERE rowid = last_insert_rowid()";
const char* const kCounts =
    "SELECT (SELECT COUNT(*) FROM Terms) AS Words, (SELECT COUNT(*) FROM Vocab) AS Chosen";

// One word as the test stores it: trimmed, in any letter case. A glossary term "Pump " and the
// word "Pump" the test stored for it are one word.
bool sameWord(const QString& a, const QString& b) {
    return fw::Trim(a).compare(fw::Trim(b), Qt::CaseInsensitive) == 0;
}

// Moves `set` to its first row whose `column` is `word` (sameWord); past its end when none is.
void findWord(fw::RecordSet& set, const char* column, const QString& word) {
    set.MoveFirst();
    while (!set.AtEOF() && !sameWord(set.Field(column).StringValue(), word))
        set.MoveNext();
}

} // namespace

void frmVocab::Layout() {
    SetBackdrop(fw::ProjectPicture("White"));
    // A document window with its close and minimise boxes and the default menu bar.
    ApplyDesign({.Title = "Create Vocabulary Test",
                 .Width = 703,
                 .Height = 511,
                 .Placement = 2,
                 .Resizeable = false,
                 .MaximizeButton = false});
}

void frmVocab::CreateControls() {
    using D = fw::Design<frmVocab>;
    // The counts are worked out from the tables, so the user cannot type into them. The
    // captionless controls carry the names a screen reader gives them.
    // clang-format off
    D::create(this, {
        D::group (&frmVocab::GroupBox1,     "GroupBox1",      40,  40, 623, 434),
        D::canvas(&frmVocab::Canvas1,       "Canvas1",       271,  48, 173,  54).in("GroupBox1").backdrop("vocabulary"),
        D::label (&frmVocab::StaticText1,   "StaticText1",    54,  59,  83,  18, "Word Count").in("GroupBox1").align(1).labelFor("txtCountWords"),
        D::field (&frmVocab::txtCountWords, "txtCountWords",  67,  78,  57,  24).in("GroupBox1").readOnly(),
        D::label (&frmVocab::StaticText3,   "StaticText3",   162,  78,  75,  22, "Database").in("GroupBox1").align(1),
        D::label (&frmVocab::StaticText4,   "StaticText4",   447,  80, 106,  17, "Custom Test").in("GroupBox1").align(1),
        D::label (&frmVocab::StaticText2,   "StaticText2",   561,  59,  83,  18, "Count").in("GroupBox1").align(1).labelFor("txtCount"),
        D::field (&frmVocab::txtCount,      "txtCount",      574,  78,  57,  24, "0").in("GroupBox1").align(3).readOnly(),
        D::list  (&frmVocab::List1,         "List1",          67, 107, 269, 306).in("GroupBox1").accessibleName("Database")
            .onOpen(&frmVocab::List1_Open).onDropObject(&frmVocab::List1_DropObject)
            .onDoubleClick(&frmVocab::List1_DoubleClick).onChange(&frmVocab::List1_Change),
        D::list  (&frmVocab::List2,         "List2",         366, 108, 269, 305).in("GroupBox1").accessibleName("Custom Test").enableDragReorder()
            .onChange(&frmVocab::List2_Change).onDoubleClick(&frmVocab::List2_DoubleClick),
        D::button(&frmVocab::cmdPirint,     "cmdPirint",      67, 432,  98,  20, "Print").in("GroupBox1").on(&frmVocab::cmdPirint_Action),
        D::button(&frmVocab::cmdClear,      "cmdClear",      366, 432, 101,  20, "Clear List").in("GroupBox1").on(&frmVocab::cmdClear_Action),
        D::button(&frmVocab::cmdHelp,       "cmdHelp",       508, 433,  58,  20, "Help").in("GroupBox1").on(&frmVocab::cmdHelp_Action),
        D::button(&frmVocab::cmdExit,       "cmdExit",       574, 432,  57,  21, "Exit").in("GroupBox1").on(&frmVocab::cmdExit_Action),
        D::field (&frmVocab::txtK,          "txtK",            0,  -3, 239,  19, "txtK").hidden(),
        D::field (&frmVocab::txtCheck,      "txtCheck",      251,   7, 155,  21).hidden(),
        D::field (&frmVocab::txtTerms2,     "txtTerms2",     393, 457, 173,  26).hidden(),
        D::area  (&frmVocab::txtDef2,       "txtDef2",       393, 445, 194,  35).hidden(),
        D::field (&frmVocab::txtTerms1,     "txtTerms1",     393, 446, 146,  30).hidden(),
    });
    // clang-format on
}

// Both lists are sorted once, here; words moved later go to the end of a list.
void frmVocab::Event_Open() {
    if (!openBankConnectionOrQuit(QR5D, *this, BankOpening::FromWindow)) return;
    fw::RecordSet terms, words;
    if (!readWords(terms, bank::sql::TermList) || !readWords(words, bank::sql::VocabList)) {
        Close();
        return;
    }
    // A glossary term is read, and a word of the test deleted, by its own row.
    for (const auto& [list, set, column, rows] :
         {std::tuple{List1, &terms, "terms", &terms_}, std::tuple{List2, &words, "Terms", &words_}}) {
        QStringList texts;
        QVariantList tags;
        for (; !set->AtEOF(); set->MoveNext()) {
            texts << set->Field(column).StringValue();
            tags << rows->add(*set);
        }
        list->AddRows(texts, tags);
        list->SetSortedColumn(0);
        list->SetColumnSortDirection(1);
        list->Sort();
    }
    countWords();
}

// A drop changes nothing: words move between the lists only by double-click.
void frmVocab::List1_DropObject(const fw::DragItem&, int) {}

// The list takes dropped text once its drop handler is bound, so opening has nothing to declare.
void frmVocab::List1_Open() {}

void frmVocab::List1_Change() {
    txtK->SetText(List1->Text());
}

void frmVocab::List2_Change() {
    txtTerms1->SetText(List2->Text());
    txtK->SetText(List2->Text());
}

// The word is read from its own Terms row, while its rowid still holds the ID and the texts read
// with it (a word given back to the list has none of its own and is looked up by its text); the
// test stores it trimmed, the list shows it as read. A word the test holds already is added again
// only when the user says so.
void frmVocab::List1_DoubleClick() {
    const int row = List1->ListIndex();
    if (row < 0) return;
    txtK->SetText(List1->Text());
    fw::RecordSet found;
    if (!readWords(found, kWordsInTest)) return;
    findWord(found, "Terms", txtK->Text());
    txtCheck->SetText(found.Field("Terms").StringValue());
    if (!found.AtEOF() &&
        fw::seam().MsgBox("You already have the word " + txtCheck->Text() +
                              " in your vocabulary test.  Do you want a duplicate word added?",
                          36, "") != fw::MsgYes)
        return;
    const QVariant id = List1->RowTag(row);
    fw::RecordSet term;
    if (!readWords(term, id.isValid() ? "SELECT terms, def FROM Terms WHERE " + terms_.where(id) : kTerms,
                   id.isValid() ? terms_.values(id) : QVariantList{}))
        return;
    if (!id.isValid()) findWord(term, "terms", txtK->Text());
    if (term.AtEOF()) {
        fw::seam().MsgBox("The word " + txtK->Text() + " is no longer in the terminology library.");
        return;
    }
    txtTerms2->SetText(term.Field("terms").StringValue());
    txtDef2->SetText(term.Field("def").StringValue());
    fw::DatabaseRecord record;
    record.Column("Terms", fw::Trim(txtTerms2->Text()));
    record.Column("Def", fw::Trim(txtDef2->Text()));
    fw::RecordSet added;
    if (changeBankAsked(
            QR5D,
            [&] {
                if (!QR5D.InsertRecord("Vocab", record)) return false;
                added = QR5D.SQLSelect(kWordAdded);
                return !added.IsNull();
            },
            "The word could not be added to your vocabulary test.") != BankRead::Done)
        return;
    List2->AddRow(txtTerms2->Text());
    List2->SetRowTag(List2->LastIndex(), words_.add(added));
    terms_.remove(id);
    List1->RemoveRow(row);
    countWords();
}

// The row that goes is the one behind the list row, even when the test holds the word twice, and
// only while its rowid still holds the ID read with it; the word goes back to the end of the
// glossary list unless that list shows it already. A word whose row another program changed or
// removed is not removed, and stays in the list.
void frmVocab::List2_DoubleClick() {
    const int row = List2->ListIndex();
    if (row < 0) return;
    const QVariant tag = List2->RowTag(row);
    if (changeBankAsked(
            QR5D, [&] { return words_.deleteRow(QR5D, "Vocab", tag); },
            [this] {
                reportBankFailure(QR5D, "The word could not be removed from your vocabulary test.",
                                  words_.rowGone() ? "Another program changed or removed its row; nothing "
                                                     "was deleted."
                                                   : QR5D.ErrorMessage());
            }) != BankRead::Done)
        return;
    words_.remove(tag);
    giveBack(List2->Text());
    List2->RemoveRow(row);
    countWords();
}

// The whole test goes in one change, or none of it; its words go back to the glossary list.
void frmVocab::cmdClear_Action() {
    if (fw::seam().MsgBox(
            "Do you really want to delete this vocabulary test ?  This process cannot be undone.", 36, "") !=
        fw::MsgYes)
        return;
    if (changeBankAsked(QR5D, {{"DELETE FROM Vocab"}}, "Your vocabulary test could not be deleted.") !=
        BankRead::Done)
        return;
    for (int row = 0; row < List2->ListCount(); ++row)
        giveBack(List2->List(row));
    List2->DeleteAllRows();
    words_ = {};
    countWords();
}

// The editor stays when the centre's opening is cancelled while another program holds the bank.
void frmVocab::cmdPirint_Action() {
    frmBuild* centre = fw::Opened<frmBuild>();
    if (!centre) return;
    centre->Show();
    Close();
}

void frmVocab::cmdExit_Action() {
    Close();
}

// The caption says what the next push does; it stays "Stop" when the help ends by itself, and the
// next push then only silences nothing and turns it back. The instructions keep their spelling.
void frmVocab::cmdHelp_Action() {
    if (fw::textEquals(cmdHelp->Caption(), "Help")) {
        cmdHelp->SetCaption("Stop");
        fw::seam().Speak(
            "To create and save a custom vocabulary test, double click on a word in the left list "
            "box and it will be transfered to the right list box and be added to your test.",
            false);
        fw::seam().Speak("To remove a word from the test, double click on the word you want to delete in the "
                         "right list box.",
                         false);
        fw::seam().Speak("To start a new test, click on the clear list button and all words will be erased "
                         "from your custom test.",
                         false);
    } else {
        fw::seam().Speak(" ", true);
        cmdHelp->SetCaption("Help");
    }
}

bool frmVocab::readWords(fw::RecordSet& into, const QString& sql, const QVariantList& params) {
    const BankRead read = readBankRows(QR5D, into, sql, params, BankInUseCancelLeaves);
    if (read == BankRead::Failed) reportBankFailure(QR5D, "Your vocabulary test could not be read.");
    return read == BankRead::Done;
}

void frmVocab::countWords() {
    fw::RecordSet counts;
    if (!readWords(counts, kCounts)) return;
    txtCountWords->SetText(fw::Format(fw::Val(counts.Field("Words").StringValue()), "0"));
    txtCount->SetText(fw::Format(fw::Val(counts.Field("Chosen").StringValue()), "0"));
}

void frmVocab::giveBack(const QString& word) {
    for (int row = 0; row < List1->ListCount(); ++row)
        if (sameWord(List1->List(row), word)) return;
    List1->AddRow(word);
}
