/*
 * Walks rows held whole in a RowStore. The position is pos_ plus two flags: beforeFirst_ for BOF
 * and removed_ for a row just deleted. order_ maps positions to stored rows once a removal has
 * happened. Fields of the current stored row are decoded lazily into current_, cached under
 * decodedRow_. Every absolute move goes through placeAt, which clears both flags.
 */
#include "platform/db/Recordset.h"

#include <algorithm>
#include <stdexcept>

#include "platform/db/Error.h"
#include "platform/db/Names.h"
#include "platform/db/Statement.h"

namespace platform::db {

void Recordset::load(Statement& st, int firstField) {
    const int columns = st.columnCount();
    for (int i = firstField; i < columns; ++i)
        names_.push_back(st.columnName(i));
    cells_ = RowStore(names_.size());
    current_.resize(names_.size());
    decoded_.resize(names_.size());
    while (st.step()) {
        // When firstField is above zero, column 0 is read as the rowid and kept apart from the
        // fields.
        if (firstField > 0)
            rowids_.push_back(st.column(0).toInt());
        cells_.append(st.raw(), firstField);
        ++rowCount_;
    }
}

bool Recordset::sortBy(const std::vector<Collation>& collations) {
    if (updatable() || !order_.empty())
        throw std::logic_error("only a query record set as loaded can be sorted");
    // Sorting rearranges the stored rows themselves, which is why it is allowed only for query
    // record sets while order_ is still empty.
    if (!cells_.sortBy(collations))
        return false;
    decodedRow_ = static_cast<std::size_t>(-1);   // stored rows now stand elsewhere
    if (rowCount_ > 0)
        placeAt(0);
    return true;
}

int Recordset::fieldIndex(const std::string& name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (sameName(names_[i], name))
            return static_cast<int>(i);
    return -1;
}

void Recordset::placeAt(std::size_t r) {
    pos_ = r;
    beforeFirst_ = false;
    removed_ = false;
}

void Recordset::moveFirst() {
    if (rowCount_ == 0)
        throw Error(kErrNoCurrentRecord, "No current record.");
    placeAt(0);
}

void Recordset::moveLast() {
    if (rowCount_ == 0)
        throw Error(kErrNoCurrentRecord, "No current record.");
    placeAt(rowCount_ - 1);
}

void Recordset::moveNext() {
    // After a removal, order_ has shifted the next row into pos_. At BOF pos_ is already 0. In
    // both cases clearing the flag is the whole move.
    if (removed_ || beforeFirst_) {
        // The row after a removed one already sits at the current position.
        removed_ = false;
        beforeFirst_ = false;
        return;
    }
    if (eof())
        throw Error(kErrNoCurrentRecord, "No current record.");
    ++pos_;
}

void Recordset::movePrevious() {
    if (bof() && !removed_)
        throw Error(kErrNoCurrentRecord, "No current record.");
    removed_ = false;
    if (pos_ == 0) {
        beforeFirst_ = true;
        return;
    }
    // min covers a pos_ past the end. For example, with 3 rows, removing the last leaves rowCount_
    // 2 and pos_ 2, so this gives 1, the row before the removed one.
    pos_ = std::min(pos_, rowCount_) - 1;
}

void Recordset::move(long count) {
    if (count == 0)
        return;
    // BOF counts as position -1; a removed row as lying between its neighbours.
    long from = beforeFirst_ ? -1 : static_cast<long>(pos_);
    // After removing the row at position 1, its successor sits at 1. move(1) starts from 0 and
    // lands on it, as moveNext would, while move(-1) from 1 lands on 0.
    if (removed_ && count > 0)
        from -= 1;
    const long target = from + count;
    if (target < 0) {
        placeAt(0);
        beforeFirst_ = true;
    } else {
        // A target past the end is clamped to rowCount_, which is EOF.
        placeAt(std::min(static_cast<std::size_t>(target), rowCount_));
    }
}

Recordset::Bookmark Recordset::bookmark() const {
    checkCurrent();
    return stored(pos_);
}

std::size_t Recordset::rowOf(Bookmark b) const {
    // order_ stays ascending: it starts as 0..n-1, removals only erase entries, and insertRow
    // appends the newest stored index. That lets a binary search find the position. A removed
    // row's bookmark is absent and raises 3021.
    if (order_.empty()) {
        if (b < rowCount_)
            return b;
    } else {
        const auto it = std::lower_bound(order_.begin(), order_.end(), b);
        if (it != order_.end() && *it == b)
            return static_cast<std::size_t>(it - order_.begin());
    }
    throw Error(kErrNoCurrentRecord, "Not a valid bookmark.");
}

void Recordset::setBookmark(Bookmark b) { placeAt(rowOf(b)); }

void Recordset::checkCurrent() const {
    // The removed flag is checked first, so right after remove the error is 3167, not 3021.
    if (removed_)
        throw Error(kErrRecordDeleted, "Record is deleted.");
    if (bof() || eof())
        throw Error(kErrNoCurrentRecord, "No current record.");
}

const Value& Recordset::operator[](const std::string& name) const {
    const int index = fieldIndex(name);
    if (index < 0)
        throw Error(kErrItemNotFound, "Item not found in this collection: " + name);
    return (*this)[index];
}

const Value& Recordset::operator[](int index) const {
    // The index is checked before the current row, so a bad index raises 3265 even at EOF.
    if (index < 0 || index >= fieldCount())
        throw Error(kErrItemNotFound, "Item not found in this collection: field " + std::to_string(index));
    checkCurrent();
    return cellAt(index);
}

// A row's fields become Values one by one as they are read, but where each begins is found
// once per row: finding it afresh for each field would walk the row again every time.
const Value& Recordset::cellAt(int index) const {
    const std::size_t place = stored(pos_);
    // The cache is keyed by stored row, so returning to the same row reuses it. Decoding another
    // row overwrites current_, which ends the life of earlier references.
    if (decodedRow_ != place) {
        std::fill(decoded_.begin(), decoded_.end(), 0);
        cells_.fieldStarts(place, starts_);
        decodedRow_ = place;
    }
    if (!decoded_[index]) {
        current_[index] = RowStore::value(starts_[static_cast<std::size_t>(index)]);
        decoded_[index] = 1;
    }
    return current_[index];
}

}  // namespace platform::db
