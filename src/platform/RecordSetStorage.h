// What a record set holds: a snapshot of its rows' text, taken whole when the select ran so that
// no statement stays open behind it; its columns, found by name without regard to case; its
// cursor; and the edit in progress. RecordSet and DatabaseField are handles onto it.
#pragma once

#include "platform/DatabaseValues.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fw::detail {

struct Connection;

// Memory for a record set's store that is freed with std::free.
struct FreeMemory {
    void operator()(void* p) const { std::free(p); }
};
using StoreMemory = std::unique_ptr<char[], FreeMemory>;

// `bytes` of memory for a store, never touched here, in ordinary pages. With large pages asked for
// (setLargePages), the later pieces of a large set come aligned and marked for large pages, since
// the first write to each fresh page costs more than copying into it and a large page takes that
// cost once for 512 ordinary ones. They are off: where the system makes large pages on request
// (a "madvise" defrag setting), it may compact memory first, and a 400,000-question set then cost
// more time and CPU with them than without; a 100,000-question one gained in one run and lost in
// another.
StoreMemory storeMemory(size_t bytes, bool later);
// Whether storeMemory asks for large pages; off unless set (the benchmarks compare the two).
void setLargePages(bool on);

// The text of a record set's fields, packed into chunks of 2 MB, and where each field ends in
// them, in blocks of 4-byte ends. Neither ever moves once written, so a select of any size copies
// each value exactly once (from SQLite into its chunk): a growing buffer would copy a large table's
// text and ends over and over while the select runs, and hold the old and the new copy at once.
// Positions count through the chunks taken end to end. A field starts where the one before it ends,
// unless it did not fit in what was left of that chunk: it then starts its own chunk (or run of
// chunks, for a field longer than one), so a field whose last byte lies in another chunk than the
// end before it starts where that run of chunks starts. NULLs are marked in a bitmap of their own,
// made only once a NULL comes.
class TextStore {
public:
    void append(const char* text, size_t size) {
        if (size > end_ - pos_) newChunk(size);
        if (size) std::memcpy(slots_[pos_ >> chunkBits] + (pos_ & chunkMask), text, size);
        pos_ += size;
        pushEnd();
    }
    void appendNull() {
        const size_t word = count_ >> 6;
        if (nulls_.size() <= word) nulls_.resize(word + 1);
        nulls_[word] |= uint64_t(1) << (count_ & 63);
        pushEnd();
    }
    // False once the text outgrows what a position can address (4 GB).
    bool fits() const { return pos_ <= std::numeric_limits<uint32_t>::max(); }

    bool isNull(size_t field) const {
        const size_t word = field >> 6;
        return word < nulls_.size() && (nulls_[word] >> (field & 63)) & 1;
    }
    std::string_view text(size_t field) const {
        const uint64_t end = endOf(field), before = field ? endOf(field - 1) : 0;
        if (end == before) return {};                 // an empty field may come before any chunk
        const uint64_t last = (end - 1) >> chunkBits; // the chunk of its last byte
        const uint64_t start =
            (before >> chunkBits) == last ? before : uint64_t(runStart_[last]) << chunkBits;
        return {slots_[start >> chunkBits] + (start & chunkMask), size_t(end - start)};
    }

private:
    static constexpr unsigned chunkBits = 21;
    static constexpr uint64_t chunkSize = uint64_t(1) << chunkBits, chunkMask = chunkSize - 1;

    static constexpr unsigned blockBits = chunkBits - 2; // a block of ends is 2 MB too
    static constexpr size_t blockSize = size_t(1) << blockBits, blockMask = blockSize - 1;

    void pushEnd() {
        if ((count_ & blockMask) == 0)
            blocks_.push_back(storeMemory(blockSize * sizeof(uint32_t), !blocks_.empty()));
        reinterpret_cast<uint32_t*>(blocks_.back().get())[count_ & blockMask] = uint32_t(pos_);
        ++count_;
    }
    uint64_t endOf(size_t field) const {
        return reinterpret_cast<const uint32_t*>(blocks_[field >> blockBits].get())[field & blockMask];
    }

    // A field longer than a chunk gets a run of chunks in one piece, each slot pointing into it.
    void newChunk(size_t size) {
        const uint64_t chunks = std::max<uint64_t>(1, (size + chunkSize - 1) >> chunkBits);
        owned_.push_back(storeMemory(chunks * chunkSize, !owned_.empty()));
        pos_ = uint64_t(slots_.size()) << chunkBits;
        const auto first = uint32_t(slots_.size());
        for (uint64_t k = 0; k < chunks; ++k) {
            slots_.push_back(owned_.back().get() + k * chunkSize);
            runStart_.push_back(first);
        }
        end_ = pos_ + chunks * chunkSize;
    }

    std::vector<StoreMemory> owned_;
    std::vector<char*> slots_;
    std::vector<uint32_t> runStart_; // for each chunk, the first chunk of its run
    std::vector<StoreMemory> blocks_;
    std::vector<uint64_t> nulls_;
    size_t count_ = 0;
    uint64_t pos_ = 0, end_ = 0;
};

// A column name folded for lookups without regard to letter case: ASCII letters in lower case.
// `ascii` is false for a name with other characters (or a very long one), which lookups then
// compare through Qt instead.
struct FoldedName {
    char text[64];
    size_t size = 0;
    size_t hash = 1469598103934665603ull;
    bool ascii = true;

    explicit FoldedName(QAnyStringView name);
    std::string_view view() const { return {text, size}; }
};

// The rows of one select and the state of its cursor, shared by the copies of a RecordSet.
struct RecordSetData {
    struct Column {
        QString name;
        std::string folded; // the name folded as FoldedName does; empty when it is not ASCII
        size_t hash = 0;
        QByteArray origin;          // the table column it comes from; empty for an expression
        uint8_t type = SQLITE_TEXT; // what Value gives for it: SQLITE_INTEGER, SQLITE_FLOAT or text
    };

    std::shared_ptr<Connection> conn;
    std::vector<Column> columns;
    size_t width = 0; // columns per row
    // Where Edit, Update and DeleteRecord write; empty when the set cannot address its rows.
    QByteArray schema, table;

    TextStore text;             // every field's UTF-8 text, row after row
    std::vector<qint64> rowids; // each row's rowid, when the set can address rows
    // Where the table keeps its rows by a column other than the rowid (Database::SetRowKey): that
    // column and the compared ones after it, each row's values of them as read (keyColumns.size()
    // per row), and the set's own column of each (-1 where it has none).
    std::vector<QByteArray> keyColumns;
    std::vector<Cell> keys;
    std::vector<int> keyFields;
    std::vector<bool> deleted; // rows deleted through the set (empty until the first)
    qsizetype rows = 0, live = 0;
    qsizetype cur = 0;

    std::unordered_map<size_t, Cell> written; // fields changed by Update, by row * width + column
    bool editing = false;
    std::vector<std::pair<int, Cell>> pending; // columns assigned since Edit
    QString pendingError;                      // why the open edit cannot be written

    bool hasRow() const { return cur >= 0 && cur < rows && (deleted.empty() || !deleted[size_t(cur)]); }

    // The column of that name, without regard to letter case; -1 when there is none.
    int find(QAnyStringView name) const;
    mutable size_t nextGuess = 0; // where find looks first

    // The current row's field, as the set shows it; false when there is no current row.
    bool cell(int column, uint8_t* type, std::string_view* text) const;

    void abandonEdit() {
        editing = false;
        pending.clear();
        pendingError.clear();
    }
    // Opens an edit of the current row; false (with the connection's error set) when the set has
    // no current row or cannot address its rows.
    bool beginEdit();
    // Holds a field's new value until Update, opening an edit when none is open; what makes the
    // edit unwritable is kept in pendingError for Update to report.
    void assign(int column, QAnyStringView unknownName, Cell value);
    // The condition that finds the current row in its table, as the set read it: its rowid and,
    // where the table keeps its rows by a key, the values of the key and the compared columns (as
    // read, or as an Update through the set wrote them since); the values it takes are appended to
    // `cells`.
    QString currentRowCondition(std::vector<Cell>& cells) const;
};

} // namespace fw::detail
