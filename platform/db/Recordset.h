#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/RowStore.h"
#include "platform/db/TableDef.h"
#include "platform/db/Value.h"

struct sqlite3;

namespace platform::db {

class Statement;

// The rows of one query or table held in memory, walked like the original record
// sets: a current position, EOF/BOF, bookmarks. A table record set also edits,
// adds and deletes rows, written back at once by rowid.
class Recordset {
public:
    using Bookmark = std::size_t;

    Recordset() = default;

    const std::vector<std::string>& fieldNames() const { return names_; }
    int fieldCount() const { return static_cast<int>(names_.size()); }
    int fieldIndex(const std::string& name) const;      // without regard to case; -1 if absent

    std::size_t recordCount() const { return rowCount_; }
    bool eof() const { return pos_ >= rowCount_; }
    bool bof() const { return beforeFirst_ || rowCount_ == 0; }
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();
    // Relative to the current row; past either end it stops at EOF or BOF.
    void move(long count);
    // A bookmark names a row, not a position: it survives removals of other rows.
    Bookmark bookmark() const;
    void setBookmark(Bookmark b);

    // Fields of the current row, by name (raises Error 3265 when unknown) or position.
    // Without a current row they raise Error 3021 (3167 right after remove()).
    // The reference stays valid until the record set moves or its row is updated.
    const Value& operator[](const std::string& name) const;
    const Value& operator[](int index) const;

    // Query record sets only: puts the rows in the order of SQLite's ORDER BY on the first
    // collations.size() fields (see RowStore::sortBy), which costs a fraction of SQLite's
    // sorter. False, the order untouched, when the rows cannot be ordered so.
    bool sortBy(const std::vector<Collation>& collations);

    // Table record sets only: AddNew/Edit set values, Update writes them, Delete removes.
    // A text for a numeric field is converted ("0,5" and "0.5" both give 0.5, "" gives NULL);
    // text that is not a number, or longer than its field, is refused.
    bool updatable() const { return !table_.empty(); }
    void addNew();
    void edit();
    void set(const std::string& name, Value v);
    void set(int index, Value v);
    void update();
    void cancelUpdate();
    // Removes the current row; moveNext then goes on with the row after it.
    void remove();

private:
    friend class Database;
    void load(Statement& st, int firstField);
    void checkCurrent() const;
    std::size_t rowOf(Bookmark b) const;
    std::size_t stored(std::size_t r) const { return order_.empty() ? r : order_[r]; }
    const Value& cellAt(int index) const;
    void placeAt(std::size_t r);
    void insertRow();
    void writeEdit();
    void write(const std::string& sql, const std::vector<Value>& values);
    std::vector<Value> readRow(std::int64_t rowid) const;

    sqlite3* handle_ = nullptr;              // the connection, which outlives a moved Database
    std::string table_;                      // empty for a query
    std::vector<std::string> names_;
    std::vector<Field> fields_;              // table record sets: types and sizes
    // Rows stay where they were stored; a bookmark is that place. order_ lists the stored
    // rows still present, in order, and stays empty until the first removal.
    RowStore cells_;
    std::vector<std::int64_t> rowids_;       // table record sets only, by stored row
    std::vector<std::size_t> order_;
    // Fields of one stored row already turned into Values, for operator[].
    mutable std::vector<Value> current_;
    mutable std::vector<char> decoded_;
    mutable std::vector<const char*> starts_;   // where each field of the decoded row begins
    mutable std::size_t decodedRow_ = static_cast<std::size_t>(-1);
    std::size_t rowCount_ = 0;
    std::size_t pos_ = 0;
    bool beforeFirst_ = false;
    bool removed_ = false;                   // the current row was just removed
    enum class Editing { None, Edit, Add } editing_ = Editing::None;
    std::vector<Value> buffer_;
    std::vector<bool> dirty_;
};

}  // namespace platform::db
