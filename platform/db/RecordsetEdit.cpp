/*
 * Edits table record sets and writes each change to SQLite at once. addNew or edit fills buffer_
 * and clears dirty_. set converts a value through toFieldValue and marks it dirty. update writes
 * only the dirty fields, by INSERT or by UPDATE on the rowid, then rereads the row so memory shows
 * what SQLite stored. remove deletes by rowid and from then on addresses rows through order_.
 */
#include <sqlite3.h>

#include <numeric>

#include "platform/db/Database.h"
#include "platform/db/FieldValue.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

namespace platform::db {
namespace {

void requireUpdatable(bool updatable) {
    if (!updatable)
        throw Error(kErrReadOnly, "Cannot update. Database or object is read-only.");
}

}  // namespace

void Recordset::addNew() {
    requireUpdatable(updatable());
    // Every field starts NULL and clean, so an update with no set inserts DEFAULT VALUES.
    buffer_.assign(names_.size(), Value());
    dirty_.assign(names_.size(), false);
    editing_ = Editing::Add;
}

void Recordset::edit() {
    requireUpdatable(updatable());
    checkCurrent();
    buffer_.clear();
    for (std::size_t i = 0; i < names_.size(); ++i)
        buffer_.push_back(cells_.cell(stored(pos_), i));
    dirty_.assign(names_.size(), false);
    editing_ = Editing::Edit;
}

void Recordset::set(const std::string& name, Value v) {
    const int index = fieldIndex(name);
    if (index < 0)
        throw Error(kErrItemNotFound, "Item not found in this collection: " + name);
    set(index, std::move(v));
}

void Recordset::set(int index, Value v) {
    if (editing_ == Editing::None)
        throw Error(kErrUpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit.");
    if (index < 0 || index >= fieldCount())
        throw Error(kErrItemNotFound, "Item not found in this collection: field " + std::to_string(index));
    // toFieldValue raises before the assignment, so a refused value leaves the buffer and its
    // dirty mark unchanged.
    buffer_[index] = toFieldValue(fields_[index], std::move(v));
    dirty_[index] = true;
}

void Recordset::update() {
    if (editing_ == Editing::None)
        throw Error(kErrUpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit.");
    // editing_ is cleared only after the write succeeds. A failed write keeps the buffer for
    // another update or a cancelUpdate.
    if (editing_ == Editing::Add)
        insertRow();
    else
        writeEdit();
    editing_ = Editing::None;
}

void Recordset::cancelUpdate() { editing_ = Editing::None; }

void Recordset::remove() {
    requireUpdatable(updatable());
    checkCurrent();
    editing_ = Editing::None;
    // The row is deleted before memory changes, so a failed DELETE leaves the record set as it
    // was.
    write("DELETE FROM " + quote(table_) + " WHERE rowid = ?", {rowids_[stored(pos_)]});
    if (order_.empty()) {
        // On the first removal order_ becomes the identity. With 4 rows, removing position 1 gives
        // {0,2,3}, and pos_ 1 then shows stored row 2. The cells and rowid of the removed row stay
        // stored, so other rows' bookmarks keep their meaning.
        order_.resize(rowCount_);
        std::iota(order_.begin(), order_.end(), std::size_t{0});
    }
    order_.erase(order_.begin() + static_cast<long>(pos_));
    --rowCount_;
    removed_ = true;
}

// Adds the row and shows it as the database stored it (counter, conversions);
// the current position does not change, as with the original AddNew.
void Recordset::insertRow() {
    std::string columns;
    std::string markers;
    std::vector<Value> values;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        // Only fields that were set are named, so the others take the table's defaults.
        if (!dirty_[i])
            continue;
        columns += (values.empty() ? "" : ", ") + quote(names_[i]);
        markers += values.empty() ? "?" : ", ?";
        values.push_back(buffer_[i]);
    }
    const std::string target = "INSERT INTO " + quote(table_);
    write(values.empty() ? target + " DEFAULT VALUES" : target + " (" + columns + ") VALUES (" + markers + ")",
                 values);
    const std::int64_t rowid = sqlite3_last_insert_rowid(handle_);
    // EOF is tested before the count grows. At EOF, pos_ follows the new count to stay at EOF;
    // otherwise the new row appears at the end without moving the position.
    const bool atEnd = eof();
    cells_.append(readRow(rowid));
    rowids_.push_back(rowid);
    // An empty order_ means identity, which a plain append keeps.
    if (!order_.empty())
        order_.push_back(cells_.size() - 1);
    ++rowCount_;
    if (atEnd)
        pos_ = rowCount_;
}

void Recordset::writeEdit() {
    std::string assignments;
    std::vector<Value> values;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (!dirty_[i])
            continue;
        assignments += (values.empty() ? "" : ", ") + quote(names_[i]) + " = ?";
        values.push_back(buffer_[i]);
    }
    // With nothing dirty, no SQL runs.
    if (values.empty())
        return;
    const std::size_t place = stored(pos_);
    // The rowid goes last, matching the final '?' of WHERE rowid = ?.
    values.push_back(rowids_[place]);
    write("UPDATE " + quote(table_) + " SET " + assignments + " WHERE rowid = ?", values);
    cells_.replace(place, readRow(rowids_[place]));
    // Invalidating the cache makes operator[] decode the reread row instead of the old values.
    decodedRow_ = static_cast<std::size_t>(-1);
}

void Recordset::write(const std::string& sql, const std::vector<Value>& values) {
    Statement st(handle_, sql);
    st.bind(values);
    while (st.step()) {
    }
}

std::vector<Value> Recordset::readRow(std::int64_t rowid) const {
    std::string columns;
    for (const std::string& name : names_)
        columns += (columns.empty() ? "" : ", ") + quote(name);
    Statement st(handle_, "SELECT " + columns + " FROM " + quote(table_) + " WHERE rowid = ?");
    st.bind({static_cast<long long>(rowid)});
    std::vector<Value> values;
    if (st.step())
        for (int i = 0; i < st.columnCount(); ++i)
            values.push_back(st.column(i));
    // If no row comes back, the result is still one NULL per field.
    values.resize(names_.size());
    return values;
}

}  // namespace platform::db
