// The test fixture's folders and question bank. Each kind of bank is built once per process with
// the same builder as tools/make-bank, and copied for every fixture.
#include "support/Fixture.h"

#include "bank/BankBuilder.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <map>
#include <memory>
#include <stdexcept>

namespace support {

namespace {

// Every fixture step reports failure by throwing, so a test stops at the first broken setup step.
[[noreturn]] void fail(const QString& what) {
    throw std::runtime_error(what.toStdString());
}

// The bank of each kind, built on first use into a folder that lives as long as the process.
QString templateBank(Fixture::Bank bank) {
    // Both statics last until the process ends; the folder is made on the first call and holds one
    // built file per kind.
    static QTemporaryDir folder;
    static std::map<Fixture::Bank, QString> built;
    auto it = built.find(bank);
    // A kind already built is reused; a failed build stores nothing, so the next fixture tries
    // again.
    if (it != built.end()) return it->second;
    if (!folder.isValid()) fail(QStringLiteral("cannot make a temporary folder"));
    bank::BankOptions options;
    options.dataDir = QStringLiteral(VELTRANE_SOURCE_DIR "/data");
    // Any kind other than Sample builds the shipped-only bank; Bank::None never gets here, because
    // the constructor returns first.
    options.content = bank == Fixture::Bank::Sample ? bank::BankOptions::Content::Sample
                                                    : bank::BankOptions::Content::ShippedOnly;
    options.out = folder.filePath(bank == Fixture::Bank::Sample ? "sample.rsd" : "shipped.rsd");
    const bank::BankResult result = bank::buildBank(options);
    if (!result.ok) fail(QStringLiteral("cannot build the fixture bank: ") + result.error);
    return built[bank] = options.out;
}

// QMap keys are case-sensitive, so this walks every key; when "chapter" and "Chapter" are both
// given, the first in key order wins. An invalid QVariant means not given.
QVariant given(const QMap<QString, QVariant>& columns, const QString& name) {
    for (auto it = columns.begin(); it != columns.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) return it.value();
    return {};
}

} // namespace

// The folders are set in fw::Folders before the bank is copied, so code that reads them from here
// on sees this fixture's tree.
Fixture::Fixture(Bank bank) {
    if (!root_.isValid()) fail(QStringLiteral("cannot make a temporary folder"));
    QDir root(root_.path());
    if (!root.mkpath(QStringLiteral("Documents/Marrowvale Data")) ||
        !root.mkpath(QStringLiteral("Application")))
        fail(QStringLiteral("cannot make the fixture's folders"));
    fw::Folders::SetDocuments(root.filePath(QStringLiteral("Documents")));
    fw::Folders::SetApplicationFolder(root.filePath(QStringLiteral("Application")));
    // With Bank::None the folders exist but db_ is never connected, so helpers that use db_ are
    // not meant for that case.
    if (bank == Bank::None) return;
    // QFile::copy fails when the target exists; the fresh temporary folder rules that out.
    if (!QFile::copy(templateBank(bank), databasePath()))
        fail(QStringLiteral("cannot copy the fixture bank"));
    db_.SetDatabaseFile(databasePath());
    if (!db_.Connect()) fail(QStringLiteral("cannot open the fixture bank: ") + db_.ErrorMessage());
}

// The folders are set to empty, not to earlier values; root_ then removes the temporary tree.
Fixture::~Fixture() {
    db_.Close();
    fw::Folders::SetDocuments({});
    fw::Folders::SetApplicationFolder({});
}

QString Fixture::documents() const {
    return fw::Folders::Documents();
}
QString Fixture::applicationFolder() const {
    return fw::Folders::ApplicationFolder();
}
QString Fixture::databasePath() const {
    return QDir(root_.path()).filePath("Documents/Marrowvale Data/QR5D.rsd");
}

// Gives empty bytes when the file cannot be opened, as with Bank::None.
QByteArray Fixture::databaseBytes() const {
    QFile file(databasePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Fixture::exec(const QString& sql, const QVariantList& params) {
    if (!db_.SQLExecute(sql, params)) fail(sql + QStringLiteral(": ") + db_.ErrorMessage());
}

// The next ID is one past the largest, 1 on an empty table: IDs 1, 2 and 5 give 6.
qint64 Fixture::addChapter(const QString& name, const QString& line) {
    const qint64 id = value(QStringLiteral("SELECT coalesce(max(ID), 0) + 1 FROM Chapters")).toLongLong();
    exec(QStringLiteral("INSERT INTO Chapters (ID, Chapter, Line) VALUES (?, ?, ?)"), {id, name, line});
    return id;
}

// Order matters: Chapter is filled before QNUM reads it, and Call before Question reads it. An
// empty bank with no columns gives ID 1, Chapter "Chapter 1", QNUM "1", Call "1", Question
// "Question 1".
qint64 Fixture::addQuestion(const QMap<QString, QVariant>& columns) {
    QMap<QString, QVariant> row = columns;
    auto fill = [&](const QString& name, const QVariant& value) {
        if (!given(row, name).isValid()) row.insert(name, value);
    };
    // fill's arguments are evaluated eagerly, so each query runs even when the column is given;
    // only its result is dropped.
    fill(QStringLiteral("ID"),
         value(QStringLiteral("SELECT coalesce(max(ID), 0) + 1 FROM Questions")).toLongLong());
    fill(QStringLiteral("Chapter"), QStringLiteral("Chapter 1"));
    const QString chapter = given(row, QStringLiteral("Chapter")).toString();
    // QNUM counts the chapter's questions ignoring letter case, then adds one.
    fill(QStringLiteral("QNUM"),
         QString::number(
             count(QStringLiteral("SELECT ID FROM Questions WHERE UPPER(Chapter) = UPPER(?)"), {chapter}) +
             1));
    fill(QStringLiteral("Call"), QString::number(count(QStringLiteral("SELECT ID FROM Questions")) + 1));
    fill(QStringLiteral("Question"),
         QStringLiteral("Question ") + given(row, QStringLiteral("Call")).toString());
    for (const char* letter : {"A", "B", "C", "D"})
        fill(QLatin1String(letter), QStringLiteral("Choice ") + QLatin1String(letter));
    fill(QStringLiteral("Answer"), QStringLiteral("A"));
    fill(QStringLiteral("FF"), QStringLiteral("1"));
    fill(QStringLiteral("Remember"), QStringLiteral("R"));
    fw::DatabaseRecord record;
    for (auto it = row.begin(); it != row.end(); ++it)
        record.Column(it.key(), it.value());
    if (!db_.InsertRecord(QStringLiteral("Questions"), record))
        fail(QStringLiteral("cannot add a question: ") + db_.ErrorMessage());
    // Returns the ID given or the one computed; columns keep the caller's spelling in the record.
    return given(row, QStringLiteral("ID")).toLongLong();
}

// n of 0 or below leaves Mark empty; the DELETE and the inserts share one transaction.
void Fixture::setMarkRows(int n) {
    const bool ok = db_.Transaction([&] {
        db_.SQLExecute(QStringLiteral("DELETE FROM Mark"));
        for (int i = 1; i <= n; ++i)
            db_.SQLExecute(QStringLiteral("INSERT INTO Mark (ID, Key, XX) VALUES (?, '', '')"), {i});
        return true;
    });
    if (!ok) fail(QStringLiteral("cannot set the Mark rows: ") + db_.ErrorMessage());
}

// CREATE TABLE AS SELECT copies columns and rows but no key or constraints, which makes ID plain;
// the table name is pasted into the SQL, and no table named Loose may already exist.
void Fixture::makeIdPlain(const QString& table) {
    exec(QStringLiteral("CREATE TABLE Loose AS SELECT * FROM %1 ORDER BY rowid").arg(table));
    exec(QStringLiteral("DROP TABLE %1").arg(table));
    exec(QStringLiteral("ALTER TABLE Loose RENAME TO %1").arg(table));
}

// Each call opens a separate connection, apart from db_, so it reads only what has reached the
// file.
fw::Database Fixture::connect() const {
    fw::Database db;
    db.SetDatabaseFile(databasePath());
    if (!db.Connect()) fail(QStringLiteral("cannot open the fixture bank: ") + db.ErrorMessage());
    return db;
}

fw::RecordSet Fixture::select(const QString& sql, const QVariantList& params) const {
    fw::Database db = connect();
    fw::RecordSet rs = db.SQLSelect(sql, params);
    if (rs.IsNull()) fail(sql + QStringLiteral(": ") + db.ErrorMessage());
    return rs;
}

QString Fixture::value(const QString& sql, const QVariantList& params) const {
    fw::RecordSet rs = select(sql, params);
    // IdxField counts from 1, so this is the first column.
    return rs.AtEOF() ? QString() : rs.IdxField(1).StringValue();
}

QStringList Fixture::column(const QString& sql, const QVariantList& params) const {
    QStringList values;
    for (fw::RecordSet rs = select(sql, params); !rs.AtEOF(); rs.MoveNext())
        values << rs.IdxField(1).StringValue();
    return values;
}

int Fixture::count(const QString& sql, const QVariantList& params) const {
    return select(sql, params).RecordCount();
}

} // namespace support
