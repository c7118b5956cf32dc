#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/db/Value.h"

struct sqlite3_stmt;

namespace platform::db {

// How SQLite's built-in collations order texts: by bytes, ASCII letters without regard to
// case, or by bytes with trailing spaces ignored.
enum class Collation { Binary, NoCase, RTrim };

// The rows of a record set, each encoded in a few bytes per field (a type tag, then the
// number or the text) in blocks of 64 KB. A large result then costs a fraction of the
// memory of one Value per field; fields become Values only when they are read.
// A stored row keeps its number for good; replacing it stores the new row afresh.
class RowStore {
public:
    explicit RowStore(std::size_t width = 0) : width_(width) {}

    std::size_t width() const { return width_; }
    std::size_t size() const { return rows_.size(); }

    // Stores the current row of a statement, columns from `first` on; returns its number.
    std::size_t append(sqlite3_stmt* st, int first);
    std::size_t append(const std::vector<Value>& row);
    void replace(std::size_t row, const std::vector<Value>& values);
    Value cell(std::size_t row, std::size_t column) const;
    // Where each field of a row begins, found in one pass, for reading many of its fields;
    // a field is then read with value().
    void fieldStarts(std::size_t row, std::vector<const char*>& starts) const;
    static Value value(const char* field);

    // Puts the rows in the order SQLite's ORDER BY gives on their first collations.size()
    // fields: NULL, then numbers by value, then texts by their collation; rows equal on all
    // of them keep their order, as in SQLite's sorter. False, the rows untouched, when a
    // field held a blob (stored as text, it could not be ordered as SQLite does) or a NOCASE
    // text a zero byte (where SQLite's NOCASE stops comparing).
    bool sortBy(const std::vector<Collation>& collations);

private:
    char* reserve(std::size_t bytes);

    std::size_t width_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t used_ = 0;                   // bytes taken in the last block
    std::size_t blockSize_ = 0;              // size of the last block
    std::vector<const char*> rows_;
    std::vector<char> scratch_;              // one row being encoded
    bool blobs_ = false;                     // a blob was stored (as its bytes, a text)
};

}  // namespace platform::db
