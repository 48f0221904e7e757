// The database layer, in the framework's vocabulary, over libsqlite3: a Database
// (one connection to the file), RecordSet (a snapshot of the rows a select returned, with a
// cursor that moves both ways), DatabaseField (one column of the current row) and DatabaseRecord
// (the columns of a row to insert).
//
// Rules that every caller can rely on:
// - Every value in a statement is a bound parameter (`?`), given as a list:
//       db.SQLSelect("SELECT * FROM Books WHERE UPPER(Author) = UPPER(?)", {author});
//   Table and column names are constants in the code. SQLite resolves names without regard to
//   letter case, so "Books" and "books" name the same table.
// - Connect never creates anything: it opens an existing file read-write and checks that it
//   really is a database, so a missing, foreign or truncated file fails.
// - Every statement is lasting as soon as it has run (SQLite's autocommit), so another
//   connection sees it on its next select. Commit therefore writes nothing; it reports whether
//   every write since the previous Commit succeeded (see Commit).
// - A failed statement never stops the program: a failed select gives a null record set, which
//   reads like an empty one; a failed write changes nothing and returns false. Error() and
//   ErrorMessage() describe the last failure so the caller can report it.
// - Changes of many rows go through Transaction(): all of them or none.
// - While another connection (another program, usually) holds the file locked, a statement waits
//   for it up to BusyTimeout with the wait cursor, then fails, and Busy() says so.
#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace fw {

namespace detail {
struct Connection;
struct RecordSetData;
struct Statement;
} // namespace detail

// The one colour codec of the database. A colour column holds 0xRRGGBB as an INTEGER; every
// reader and writer of a colour goes through these.
qlonglong colorToValue(const QColor& color);
// Reads an integer 0xRRGGBB (also as decimal text) or a QColor; anything else gives black.
QColor colorFromValue(const QVariant& value);

// One column of a record set's current row, found by name. It reads the row that is current
// when it is read, so it is meant to be used at once: rs.Field("Title").StringValue().
class DatabaseField {
public:
    // The column's text; "" for NULL, for a name the set does not have, or when the set has no
    // current row.
    QString StringValue() const;
    // The same text as SQLite gave it (UTF-8), without a copy: empty where StringValue gives "".
    // It stays valid while the set lives and until this field of the row is written.
    std::string_view TextBytes() const;
    // The column as a variant: qlonglong for an INTEGER, double for a REAL, QString for text
    // (also "" for NULL and where StringValue gives "").
    QVariant Value() const;
    // Whether the field holds no value: NULL, a name the set does not have, or no current row.
    // Value reads "" for NULL as for an empty text; this tells the two apart.
    bool IsNull() const;
    QColor ColorValue() const;

    // Writes are held in the set until its Update (they start an Edit of the current row when
    // none is open). The set shows the new value at once; the file gets it at Update.
    void SetStringValue(const QString& text);
    // A QColor is stored through the colour codec, a number as a number, a null variant as NULL,
    // anything else as its text.
    void SetValue(const QVariant& value);
    void SetColorValue(const QColor& color);

private:
    friend class RecordSet;
    DatabaseField(std::shared_ptr<detail::RecordSetData> set, int column, QString unknownName);
    std::shared_ptr<detail::RecordSetData> set_;
    int column_;          // -1 when the set has no column of that name
    QString unknownName_; // that name, for the error a write to it gives
};

// A value as SQLite holds it (its type and bytes: a BLOB as a BLOB, a REAL to its last bit), to be
// bound again unchanged: a parameter holding one binds exactly the value it was read as, where a
// number or a text would bind a converted one. `type` is SQLite's type code (1 INTEGER, 2 REAL,
// 3 TEXT, 4 BLOB, 5 NULL).
struct StoredValue {
    int type = 5;
    QByteArray bytes;
    friend bool operator==(const StoredValue&, const StoredValue&) = default;
};

// Where a row read through a record set is found again in its table (RecordSet::Address), for a
// statement of one's own: "... WHERE " + Where(), with Values() bound in their order. It finds the
// row only while its rowid still holds the values the set read with it (or wrote into it since
// through Update) of the columns the connection keeps the table by (Database::SetRowKey), compared
// with IS, each as the very value read; in a table kept by its rowid, Where() is "rowid = ?". Two
// addresses are equal when they name one rowid of one table with the same values.
class RowAddress {
public:
    bool IsNull() const { return !rowid_; }
    std::optional<qint64> RowID() const { return rowid_; }
    QString Where() const { return where_; }
    QVariantList Values() const { return values_; }
    // Whether the row is addressed by more than its rowid: the values of a key read with it.
    bool ByKey() const { return values_.size() > 1; }
    friend bool operator==(const RowAddress&, const RowAddress&) = default;

private:
    friend class RecordSet;
    QString table_;
    std::optional<qint64> rowid_;
    QString where_;
    QVariantList values_; // StoredValue each
};

// The rows of one select, read whole when the select ran: no statement stays open, RecordCount
// is known at once, and later changes by anyone else do not show here (select again for them).
// A RecordSet is a handle: copies share the rows and the cursor, so a window property can hold
// it cheaply and several windows can walk the same set.
//
// A new set stands on its first row. The cursor moves both ways and never past either end:
// MoveNext at the end stays at the end (AtEOF), MovePrevious before the first row stays there
// (AtBOF). With no current row every field reads "".
//
// Moving the cursor abandons an edit that has not been written with Update.
//
// Edit, Update and DeleteRecord address the current row by its SQLite rowid, which the select
// fetches alongside the caller's columns (and, for a table the connection keeps by a key column,
// the values of that column and the compared ones too: see Database::SetRowKey). That is possible
// when the statement is a plain select from one table: it starts with SELECT (not DISTINCT), has a
// FROM, no GROUP BY, no UNION, INTERSECT or EXCEPT at its top level, and every column it returns
// comes straight from that one table. Every other set (joins, aggregates, expressions, views)
// reads normally but refuses Edit, Update and DeleteRecord with an error. Update writes only the
// columns assigned since Edit, into that one row, and the set then shows the new values; other
// sets keep theirs.
class RecordSet {
public:
    // A null set: what a failed select gives. It reads like an empty set.
    RecordSet();

    bool IsNull() const { return !data_; }
    explicit operator bool() const { return bool(data_); }

    // The framework's EOF and BOF (EOF itself is a macro of the C library).
    bool AtEOF() const; // past the last row, or no rows at all
    bool AtBOF() const; // before the first row, or no rows at all

    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();

    // The rows of the set, less the ones deleted through it.
    int RecordCount() const;

    // The column by name, without regard to letter case; the first one when two share a name.
    DatabaseField Field(QAnyStringView name) const;
    // The columns by position, counted from 1 as the framework counts them.
    int FieldCount() const;
    DatabaseField IdxField(int index) const;

    // The SQLite rowid of the current row, the address Edit writes to; nothing when there is no
    // current row or the set cannot address its rows.
    std::optional<qint64> RowID() const;
    // Where the current row is found again by a statement of one's own, as Edit finds it: its rowid
    // and, for a table the connection keeps by a key (Database::SetRowKey), the values read with it.
    // A null address when there is no current row or the set cannot address its rows.
    RowAddress Address() const;
    // Leaves the current row out of the set, as DeleteRecord does, while the table keeps it: for a
    // reader that finds a row read again no longer the row it read.
    void Omit();
    // The table the rowids belong to, as the database's schema spells it; "" when the set cannot
    // address its rows. Rows of two tables may share a rowid: a row is known by both.
    QString TableName() const;

    // Opens an edit of the current row. False when there is no current row or the set cannot
    // address its rows.
    [[nodiscard]] bool Edit();
    // Writes the columns assigned since Edit into the current row, then shows them in the set.
    // True when there was nothing to write. False (and nothing written) when the row is gone
    // from the table (Database::RowGone), a column is unknown or not a column of the table, or
    // the statement fails.
    [[nodiscard]] bool Update();
    // Deletes the current row from the table. The cursor stays where the row was, with no current
    // row, so that MoveNext reaches the row after it: "delete, MoveNext" walks a whole set. False
    // (and nothing deleted) as for Update.
    bool DeleteRecord();

private:
    friend class Database;
    explicit RecordSet(std::shared_ptr<detail::RecordSetData> data);
    std::shared_ptr<detail::RecordSetData> data_;
};

// The columns of a new row, in the order they are set, for Database::InsertRecord.
class DatabaseRecord {
public:
    // rec.Column("Author", name) or rec.Column("Author") = name; setting a column twice keeps
    // the last value. Values are stored as DatabaseField::SetValue stores them.
    void Column(const QString& name, const QVariant& value);
    QVariant& Column(const QString& name);

    const QList<QPair<QString, QVariant>>& Columns() const { return columns_; }

private:
    QList<QPair<QString, QVariant>> columns_;
};

// One connection to a database file. A Database is a handle: copies share the connection, and
// the connection ends when the last copy (or record set read through it) goes, or at Close.
// A connection and its record sets belong to the thread that connected (the event thread).
class Database {
public:
    Database();

    QString DatabaseFile() const { return file_; }
    void SetDatabaseFile(const QString& path) { file_ = path; }

    // The rows of `table` that record sets read through this handle (and its copies made after)
    // are written and deleted only while their rowid still holds the value of `column` read with
    // them, and the values of the `compared` columns: Update and DeleteRecord also match those
    // columns (with IS, so that NULL matches NULL), each against the very value read (its type and
    // bytes), or the one an Update through the set wrote since. Where `column` is not the table's
    // INTEGER PRIMARY KEY, a program that rewrites the file (VACUUM) may give a row's rowid to
    // another row, or to none; the write then finds no row and fails as RowGone, where it would
    // have changed that other row. A key that is NULL, or that two rows share, tells no row from
    // another: the compared columns (the texts a row is known by) then do. Compare no column that
    // is changed other than through a record set (by a statement of many rows): a write through a
    // set read before such a change would find no row. A record set carries the values whether it
    // selects those columns or not. Where `column` is the rowid itself, or the table has no such
    // column, rows are addressed by their rowid alone and nothing is compared; a compared column
    // the table lacks is not compared.
    void SetRowKey(const QString& table, const QString& column, const QStringList& compared = {});

    // Opens DatabaseFile read-write, never creating it, and checks that it is a whole SQLite
    // database. False (with the reason in ErrorMessage) for a missing file, a folder, a file of
    // another kind, a truncated or write-protected database, or one that another program holds
    // locked (Busy). Connecting again replaces this object's connection.
    bool Connect();
    bool IsConnected() const;
    // Ends the connection; record sets read through it keep their rows but can no longer write.
    void Close();

    // Runs a select and returns its rows. A statement that fails gives a null set (see
    // RecordSet), and Error() tells why. A statement that matches nothing gives an empty set.
    RecordSet SQLSelect(const QString& sql, const QVariantList& params = {});
    // Runs one statement that returns no rows (UPDATE, DELETE, INSERT). False when it fails.
    bool SQLExecute(const QString& sql, const QVariantList& params = {});
    // Inserts one row of the named table with the record's columns; the others stay NULL.
    bool InsertRecord(const QString& table, const DatabaseRecord& record);

    // Every statement is lasting as soon as it has run, so there is nothing left to write here.
    // Commit reports whether every write through this connection since the previous Commit
    // (SQLExecute, InsertRecord, a record set's Update and DeleteRecord) succeeded, so the usual
    // "Update, then Commit" sequence can report a failed write at the Commit.
    [[nodiscard]] bool Commit();

    // Runs body as one transaction: its changes reach the file all together, or none of them.
    // The transaction rolls back when body returns false or throws (the exception goes on), or
    // when any database operation fails while body runs, on this connection or any other
    // (the failures are counted, so a body need not test each result). Returns whether the
    // changes were committed. Run the whole change on this connection: while the transaction is
    // open, other connections see the file as it was before and cannot write. A Transaction
    // inside another is part of the outer one. When the transaction rolls back, the record sets
    // that were edited inside it show their rows as the file has them again.
    [[nodiscard]] bool Transaction(const std::function<bool()>& body);

    // The last operation on this connection: whether it failed, SQLite's result code (0 when
    // it succeeded) and a message for the user.
    bool Error() const;
    int ErrorCode() const;
    QString ErrorMessage() const;
    // Whether the last operation failed because another connection held the file locked for
    // longer than the busy timeout (Connect too: the file is in use, not damaged).
    bool Busy() const;
    // Whether the last operation failed because the row a record set wrote or deleted is no longer
    // the row it read: removed from its table, or its rowid holding another row (SetRowKey).
    bool RowGone() const;

    // How long a statement waits for another connection's lock before it fails as busy, for every
    // connection; 3000 ms unless set.
    static void SetBusyTimeout(int milliseconds);
    static int BusyTimeout();

    // Told the text of every statement of every connection just before it runs (selects, writes,
    // and the beginning of a transaction); none unless set, and an empty one ends the watch. It
    // lets a test stand for another program that acts between two statements of one command.
    static void SetStatementWatch(std::function<void(const QString& sql)> watch);

private:
    friend class PreparedInsert;
    QString file_;
    struct RowKey {
        QString table, column;
        QStringList compared;
    };
    QList<RowKey> rowKeys_; // SetRowKey
    std::shared_ptr<detail::Connection> conn_;
};

// An insert of many rows with the same columns into one table, prepared once. A change that writes
// thousands of rows binds each row's texts as UTF-8 where the caller holds them: no statement text
// is written and no value converted per row. Its failures count as InsertRecord's do (for Commit
// and an open Transaction).
class PreparedInsert {
public:
    PreparedInsert(Database& db, const QString& table, const QStringList& columns);
    ~PreparedInsert();
    PreparedInsert(const PreparedInsert&) = delete;
    PreparedInsert& operator=(const PreparedInsert&) = delete;

    // The text of the column at `index` (counted from 0 in the order given) for the next Insert and
    // those after it, until it is set again; its bytes must stay as they are until then. A column
    // never set stays NULL.
    void SetText(int index, std::string_view utf8);
    // Inserts a row of the texts set. False when it fails, or when the statement could not be
    // prepared (a table or column that does not exist); ErrorMessage says why.
    bool Insert();

private:
    std::shared_ptr<detail::Connection> conn_;
    std::unique_ptr<detail::Statement> statement_;
    int code_ = 0;    // why the statement could not be prepared
    QString message_; // ...
};

} // namespace fw
