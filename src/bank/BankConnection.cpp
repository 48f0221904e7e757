// Opening a window's own connection to the question bank, and reading it while another program
// may hold it locked.
#include "bank/BankConnection.h"

#include "platform/Folders.h"
#include "platform/Seam.h"
#include "platform/Window.h"

#include <QDir>
#include <QSet>

namespace {

// The tables of a question bank, as data/schema.sql makes them, each with the texts its rows are
// known by on screen besides their ID: a question, its choices and its answer; a chapter review's
// chapter and narrative; a term and its definition; a word of the vocabulary test.
const struct {
    const char* name;
    QStringList compared;
} bankTables[] = {
    {"Questions", {"Question", "A", "B", "C", "D", "Answer"}},
    {"Chapters", {}},
    {"Mark", {}},
    {"Clone", {}},
    {"Recall", {"Chapter", "Time"}},
    {"Settings1", {}},
    {"Terms", {"terms", "def"}},
    {"Vocab", {"Terms"}},
};

// A file that is not a whole question bank opens, so that the program goes on; the person is told
// once which tables it lacks, and nothing is created in it.
void reportMissingTables(fw::Database& db) {
    static QSet<QString> reported; // the files already reported in this run
    fw::RecordSet tables = db.SQLSelect("SELECT name FROM sqlite_master WHERE type = 'table'");
    if (tables.IsNull()) return;
    QStringList present;
    for (; !tables.AtEOF(); tables.MoveNext())
        present << tables.Field("name").StringValue();
    QStringList missing;
    for (const auto& table : bankTables)
        if (!present.contains(QLatin1String(table.name), Qt::CaseInsensitive))
            missing << QLatin1String(table.name);
    if (missing.isEmpty() || reported.contains(db.DatabaseFile())) return;
    reported.insert(db.DatabaseFile());
    fw::seam().MsgBox("The database lacks these tables of the question bank: " + missing.join(", ") +
                          ".  The program goes on without them; nothing is created or changed in the file.",
                      48, {}, QDir::toNativeSeparators(db.DatabaseFile()));
}

} // namespace

QString bankDatabasePath() {
    return QDir(QDir(fw::Folders::Documents()).filePath("Marrowvale Data")).filePath("QR5D.rsd");
}

fw::Database openBankConnection() {
    fw::Database db;
    db.SetDatabaseFile(bankDatabasePath());
    // A row read earlier is written or deleted only while its rowid still holds the ID read with it:
    // in a bank another tool wrote, ID may be a plain column, and that tool's VACUUM renumbers the
    // rowids. Where ID is the rowid, as in the program's own banks, the rowid alone addresses it.
    // Such a bank may also hold NULL or repeated IDs, which tell no row from another: the texts a
    // window shows a row by are compared too. The columns that the program's own commands change in
    // many rows at once (the memories and marks, the numbers, the chapter) are not, so that none of
    // those commands makes a later write of a row read before it fail.
    for (const auto& table : bankTables)
        db.SetRowKey(table.name, "ID", table.compared);
    db.Connect();
    return db;
}

namespace {

// The program ends on a bank it cannot open, without showing the window being opened.
void quitUnopened(const fw::Database& db, fw::Window& window) {
    fw::seam().MsgBox("Cannot open the database.  Aborting.", 0, {}, bankFailureDetail(db));
    // Quit only ends the event loop once this handler has returned; an open window would be
    // shown empty until then.
    window.Close();
    fw::seam().Quit();
}

} // namespace

BankRead connectBankOrQuit(fw::Database& db, fw::Window& window, const QString& inUse) {
    const BankRead read = readBank(
        db,
        [&db] {
            db = openBankConnection();
            return db.IsConnected();
        },
        inUse);
    if (read == BankRead::Failed) quitUnopened(db, window);
    if (read == BankRead::Done) reportMissingTables(db);
    return read;
}

bool openBankConnectionOrQuit(fw::Database& db, fw::Window& window, BankOpening opening) {
    const BankRead read = connectBankOrQuit(db, window, bankInUseAt(opening));
    if (read != BankRead::Abandoned) return read == BankRead::Done;
    // With nothing to go back to, the first window ends the program as a bank it cannot open does.
    if (opening == BankOpening::StartUp)
        quitUnopened(db, window);
    else
        abandonOpening(window, opening);
    return false;
}

void abandonOpening(fw::Window& window, BankOpening opening) {
    window.Close();
    if (opening == BankOpening::StartUp) fw::seam().Quit();
}

QString bankInUseAt(BankOpening opening) {
    return opening == BankOpening::StartUp ? BankInUseCancelQuits : BankInUseCancelLeaves;
}

bool bankLacksTable(fw::Database& db, const QString& table) {
    const fw::RecordSet found = db.SQLSelect(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND UPPER(name) = UPPER(?)", {table});
    return !found.IsNull() && found.AtEOF();
}

bool reconnectBank(fw::Database& db, const QString& failure) {
    fw::Database fresh;
    const BankRead read = readBank(
        fresh,
        [&fresh] {
            fresh = openBankConnection();
            return fresh.IsConnected();
        },
        BankInUseCancelLeaves);
    if (read == BankRead::Failed) fw::seam().MsgBox(failure, 0, {}, bankFailureDetail(fresh));
    if (read != BankRead::Done) return false;
    db = fresh;
    return true;
}

namespace {
int cancelsChosen = 0;
} // namespace

int bankCancelsChosen() {
    return cancelsChosen;
}

BankRead readBank(fw::Database& db, const std::function<bool()>& read, const QString& inUse) {
    while (!read()) {
        if (!db.Busy()) return BankRead::Failed;
        const int answer = fw::seam().MsgBox(inUse, 5 + 48, {}, bankFailureDetail(db));
        if (answer != fw::MsgRetry) {
            ++cancelsChosen;
            return BankRead::Abandoned;
        }
    }
    return BankRead::Done;
}

BankRead readBankRows(fw::Database& db, fw::RecordSet& into, const QString& sql, const QVariantList& params,
                      const QString& inUse) {
    fw::RecordSet rows;
    const BankRead result = readBank(
        db,
        [&] {
            rows = db.SQLSelect(sql, params);
            return !rows.IsNull();
        },
        inUse);
    if (result == BankRead::Done) into = rows;
    return result;
}

QString bankFailureDetail(const fw::Database& db) {
    return bankFailureDetail(db, db.ErrorMessage());
}

QString bankFailureDetail(const fw::Database& db, const QString& cause) {
    const QString path = QDir::toNativeSeparators(db.DatabaseFile());
    // A failed Connect names the file in its cause; a failed read does not.
    return cause.contains(path) ? cause : cause + "\n\n" + path;
}
