#pragma once
#include <stdexcept>
#include <string>
#include <utility>

namespace platform::db {

// Error numbers the statistics engine tests, as the original engine reported them.
inline constexpr int kErrTooFewParameters = 3061;  // unknown column in a query
inline constexpr int kErrItemNotFound = 3265;      // unknown table or field

// The other failures of the record-set model keep the numbers that engine gave them.
inline constexpr int kErrUpdateWithoutEdit = 3020;  // set or update without addNew or edit
inline constexpr int kErrNoCurrentRecord = 3021;    // field access or move at BOF/EOF
inline constexpr int kErrReadOnly = 3027;           // editing a query record set
inline constexpr int kErrFieldTooSmall = 3163;      // text longer than its field's size
inline constexpr int kErrDuplicateField = 3191;     // a second field of the same name in a table definition
inline constexpr int kErrRecordDeleted = 3167;      // field access on the row just removed
inline constexpr int kErrTypeConversion = 3421;     // text that is not a number for a numeric field
inline constexpr int kErrNotDatabase = 3343;        // not a database file, or not a project

// Every database failure: the number above where it applies, else the SQLite result code.
class Error : public std::runtime_error {
public:
    Error(int number, const std::string& message, std::string file = {}, int systemErrno = 0)
        : std::runtime_error(message), number_(number), file_(std::move(file)), systemErrno_(systemErrno) {}
    int number() const { return number_; }
    // The file the failure concerns where an operation on two files knows which one; else empty.
    const std::string& file() const { return file_; }
    // The system's errno behind a failed read, write, sync or rename (a full disk is EFBIG or
    // ENOSPC, where SQLite says only "disk I/O error"); 0 when none is known.
    int systemErrno() const { return systemErrno_; }

private:
    int number_;
    std::string file_;
    int systemErrno_;
};

}  // namespace platform::db
