// A bank whose every text column holds hostile values: quotes, LIKE wildcards, an injection, the
// whole bank's key as a chapter name, blanks and line breaks, combining marks, right-to-left text,
// emoji, a NUL, bytes that are not UTF-8, a 100 KB text, format and markup strings, paths that
// reach outside the picture and video folders, number texts that are not small integers, and an
// integer, a real, a blob and NULL where text is expected. Every hostile value is written by a
// connection of its own through SQLite itself, as another program would write it, so that the
// bytes stored are exactly the table's.
#pragma once

#include "support/Fixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

namespace hostile {

struct Value {
    enum class Kind { Text, Bytes, Integer, Real, Blob, Null };
    QString name; // for traces
    Kind kind = Kind::Text;
    QByteArray bytes; // Text (UTF-8), Bytes and Blob
    double number{};  // Integer and Real

    bool isText() const { return kind == Kind::Text; }
    QString text() const { return QString::fromUtf8(bytes); }
};

inline Value text(const QString& name, const QString& value) {
    return {name, Value::Kind::Text, value.toUtf8()};
}

inline const std::vector<Value>& values() {
    static const std::vector<Value> table = [] {
        std::vector<Value> v = {
            text("quote", "'"),
            text("two quotes", "''"),
            text("double quote", "\""),
            text("backslash", "\\"),
            text("name with quotes", "O'Brien \"B\""),
            text("percent", "%"),
            text("underscore", "_"),
            text("wildcards", "100%_x"),
            text("injection", "'); DROP TABLE Questions; --"),
            text("whole bank key", "All"),
            text("whole bank key in mixed case", "aLL"),
            text("empty", ""),
            text("blanks only", "   "),
            text("CR", "one\rtwo"),
            text("LF", "one\ntwo"),
            text("CR LF", "one\r\ntwo"),
            text("tab", "one\ttwo"),
            text("blanks at both ends", "  edges  "),
            text("combining marks", QString::fromUtf8("e\xCC\x81\xCC\x88 n\xCC\x83")),
            text("right to left",
                 QString::fromUtf8(
                     "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7")),
            text("emoji", QString::fromUtf8("\xF0\x9F\x94\xA5 fire")),
            text("zero-width joiner", QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x9A\x92")),
            text("NUL inside", QString("nul") + QChar(0) + "inside"),
            text("100 KB", QString("hose ").repeated(20 * 1024)),
            text("format", "%s%n"),
            text("markup", "<b>x</b>"),
            text("relative path", "../../etc/passwd"),
            text("absolute path", "/etc/passwd"),
            text("drive path", "C:\\x.jpg"),
            text("leading zero", "07"),
            text("large", "1e12"),
            text("large negative", "-1e12"),
            text("not a number", "NaN"),
            text("fraction", "1.5"),
        };
        v.push_back({"not UTF-8", Value::Kind::Bytes, QByteArray("bad \xFF\xFE bytes \xC3")});
        v.push_back({"integer", Value::Kind::Integer, {}, 42});
        v.push_back({"real", Value::Kind::Real, {}, 2.5});
        v.push_back({"blob", Value::Kind::Blob, QByteArray("\x00\x01\xFF", 3)});
        v.push_back({"NULL", Value::Kind::Null, {}, 0});
        return v;
    }();
    return table;
}

// The chapter that holds one question per value, every text of the question that value.
inline const QString kHostileChapter = "Hostile Texts";

// Questions' texts the reading paths show and never write: every one of them is hostile in
// kHostileChapter's questions.
inline const QStringList kQuestionTexts = {"Question", "A",       "B",     "C",      "D",     "Memo",
                                           "Teach",    "Picture", "Video", "picbox", "Photo", "D_Strip1"};
// The numbers, answer, level and the memories' markers: hostile in the chapters named by the values.
inline const QStringList kQuestionNumbers = {"QNUM", "Call",     "Answer", "FF",       "X",
                                             "E",    "Elephant", "Snoop",  "Remember", "XX"};

// A connection to the bank of its own, outside the program's platform layer.
class RawBank {
public:
    explicit RawBank(const QString& path) {
        if (sqlite3_open(path.toUtf8().constData(), &db_) != SQLITE_OK) fail("open");
    }
    ~RawBank() { sqlite3_close(db_); }
    RawBank(const RawBank&) = delete;
    RawBank& operator=(const RawBank&) = delete;

    // Sets `column` of the row `id` to the value.
    void write(const QString& table, const QString& column, qint64 id, const Value& value) {
        const QByteArray sql = QString("UPDATE %1 SET %2 = ?1 WHERE ID = ?2").arg(table, column).toUtf8();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.constData(), -1, &statement, nullptr) != SQLITE_OK) fail(sql);
        switch (value.kind) {
        case Value::Kind::Text:
        case Value::Kind::Bytes:
            sqlite3_bind_text(statement, 1, value.bytes.constData(), int(value.bytes.size()),
                              SQLITE_TRANSIENT);
            break;
        case Value::Kind::Blob:
            sqlite3_bind_blob(statement, 1, value.bytes.constData(), int(value.bytes.size()),
                              SQLITE_TRANSIENT);
            break;
        case Value::Kind::Integer:
            sqlite3_bind_int64(statement, 1, sqlite3_int64(value.number));
            break;
        case Value::Kind::Real:
            sqlite3_bind_double(statement, 1, value.number);
            break;
        case Value::Kind::Null:
            sqlite3_bind_null(statement, 1);
            break;
        }
        sqlite3_bind_int64(statement, 2, id);
        const int step = sqlite3_step(statement);
        sqlite3_finalize(statement);
        if (step != SQLITE_DONE) fail(sql);
    }

    // Every row of the table, each column as its stored type and bytes, in ID order.
    QStringList snapshot(const QString& table, const QStringList& except = {}) {
        QStringList columns;
        for (const QString& column : rows(QString("SELECT name FROM pragma_table_info('%1')").arg(table)))
            if (!except.contains(column, Qt::CaseInsensitive))
                columns << QString("typeof(%1) || ':' || hex(%1)").arg(column);
        return rows(QString("SELECT %1 FROM %2 ORDER BY ID").arg(columns.join(" || '|' || "), table));
    }

    // The first column of every row, as text.
    QStringList rows(const QString& sql) {
        const QByteArray utf8 = sql.toUtf8();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, utf8.constData(), -1, &statement, nullptr) != SQLITE_OK) fail(utf8);
        QStringList out;
        while (sqlite3_step(statement) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                     sqlite3_column_bytes(statement, 0));
        sqlite3_finalize(statement);
        return out;
    }

private:
    [[noreturn]] void fail(const QByteArray& what) {
        throw std::runtime_error(what.toStdString() + ": " + sqlite3_errmsg(db_));
    }
    sqlite3* db_ = nullptr;
};

// Fills the fixture's bank:
//  - Chapters: kHostileChapter, and one chapter named by each value, its Line that value;
//  - Questions: in kHostileChapter one per value, every one of kQuestionTexts that value (answer
//    A, level 1); in each value's chapter one question "In chapter <i>" whose kQuestionNumbers are
//    that value;
//  - Clone: one saved row per value, every column but ID that value;
//  - Recall: one row per value, every column but ID that value;
//  - Terms and Vocab: one row per value, every text column that value.
// Settings1 keeps the shipped row but for the answer mode: setSettings puts a value in it.
inline void fill(support::Fixture& fx) {
    fx.exec("UPDATE Settings1 SET state = 'Bypass Answer Button'");
    fx.addChapter(kHostileChapter, "80");
    RawBank raw(fx.databasePath());
    const std::vector<Value>& all = values();
    auto columnsOf = [&](const QString& table) {
        QStringList columns = raw.rows(QString("SELECT name FROM pragma_table_info('%1')").arg(table));
        columns.removeAll("ID");
        return columns;
    };
    const QStringList clone = columnsOf("Clone"), recall = columnsOf("Recall"), terms = columnsOf("Terms"),
                      vocab = columnsOf("Vocab");
    for (int i = 0; i < int(all.size()); ++i) {
        const Value& v = all[size_t(i)];
        const qint64 hostile =
            fx.addQuestion({{"Chapter", kHostileChapter}, {"QNUM", i + 1}, {"Call", i + 1}});
        for (const QString& column : kQuestionTexts)
            raw.write("Questions", column, hostile, v);

        const qint64 chapter = fx.addChapter(QString("chapter %1").arg(i));
        raw.write("Chapters", "Chapter", chapter, v);
        raw.write("Chapters", "Line", chapter, v);
        const qint64 own = fx.addQuestion({{"Question", QString("In chapter %1").arg(i)}});
        raw.write("Questions", "Chapter", own, v);
        for (const QString& column : kQuestionNumbers)
            raw.write("Questions", column, own, v);

        const struct {
            const char* table;
            const QStringList& columns;
        } rowTables[] = {{"Clone", clone}, {"Recall", recall}, {"Terms", terms}, {"Vocab", vocab}};
        for (const auto& t : rowTables) {
            fx.exec(QString("INSERT INTO %1 (ID) VALUES (?)").arg(t.table), {1000 + i});
            for (const QString& column : t.columns)
                raw.write(t.table, column, 1000 + i, v);
        }
    }
    fx.setMarkRows(fx.count("SELECT ID FROM Questions"));
}

inline void setSettings(const support::Fixture& fx, const Value& value) {
    RawBank raw(fx.databasePath());
    const qint64 id = raw.rows("SELECT ID FROM Settings1").value(0).toLongLong();
    for (const QString& column : raw.rows("SELECT name FROM pragma_table_info('Settings1')"))
        if (column != "ID" && column != "fontColor" && column != "backcolor")
            raw.write("Settings1", column, id, value);
}

} // namespace hostile
