/*
 * Holds one worksheet as an array of compact records kept in address order. Each record points at
 * its text in a block arena owned by the sheet, at its format in a list of distinct styles, and
 * optionally at a number in a separate list. set() validates the position, interns the style, text
 * and number, then appends the record or places it by binary search. find() uses the same
 * ordering. The copy constructor re-adds every text to the new sheet's own blocks, and the move
 * and assignment operators work by swap().
 */
#include "platform/sheet/SheetModel.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace platform::sheet {

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

CellPosition parseCellAddress(std::string_view address) {
    const auto bad = [&] { return std::invalid_argument("Not a cell address: " + std::string(address)); };
    std::size_t i = 0;
    int col = 0;
    for (; i < address.size() && isLetter(address[i]); ++i) {
        // A fourth letter throws before it is added, which limits the column to three letters.
        if (i == 3)
            throw bad();
        // OR-ing with 0x20 lowercases an ASCII letter. Columns count in base 26 with no zero
        // digit: "Z" gives 26, and "AA" gives 1 * 26 + 1 = 27.
        col = col * 26 + (address[i] | 0x20) - 'a' + 1;
    }
    // This throws when there is no letter ("12"), no row ("A") or a leading zero ("A0", "A01").
    if (i == 0 || i == address.size() || address[i] == '0')
        throw bad();
    int row = 0;
    for (; i < address.size(); ++i) {
        if (!isDigit(address[i]))
            throw bad();
        row = row * 10 + (address[i] - '0');
        // The check runs after each digit, so row never exceeds 1048576 before it is multiplied by
        // 10, and 10485769 fits in an int.
        if (row > SheetModel::kMaxRow)   // also keeps the sum from overflowing
            throw bad();
    }
    return {row, col};
}

const char* SheetModel::Texts::add(std::string_view text) {
    // Empty texts share a literal and take no room in any block.
    if (text.empty())
        return "";
    // The count includes the terminating NUL, so c_str() can hand the text out as is.
    const std::size_t bytes = text.size() + 1;
    if (blocks_.empty() || used_ + bytes > blockSize_) {
        // blockSize_ starts at 0, so the first block is 16 KB. Later blocks are 32 KB, 64 KB and
        // so on, up to 4 MB.
        blockSize_ = std::clamp(blockSize_ * 2, kFirstBlock, kLargestBlock);
        // A text longer than a block gets one of its own, and the next texts a fresh one.
        auto block = std::make_unique_for_overwrite<char[]>(std::max(blockSize_, bytes));
        blocks_.push_back(std::move(block));
        // After an oversized text, used_ + bytes of the next text exceeds the block, so that text
        // opens a new block of clamp(2 * size) bytes, at most 4 MB.
        blockSize_ = std::max(blockSize_, bytes);
        used_ = 0;
    }
    // Blocks never move or shrink, so every pointer returned here stays valid for the life of the
    // sheet.
    char* at = blocks_.back().get() + used_;
    std::memcpy(at, text.data(), text.size());
    at[text.size()] = '\0';
    used_ += bytes;
    return at;
}

// Index 0 always exists, so lastStyle_ starting at 0 indexes a valid style.
SheetModel::SheetModel(std::string table) : table_(std::move(table)), styles_{CellStyle{}} {}

SheetModel::SheetModel(const SheetModel& other)
    : table_(other.table_), styles_(other.styles_), numbers_(other.numbers_), columnWidths_(other.columnWidths_),
      rowHeights_(other.rowHeights_), selected_(other.selected_) {
    // The same cells, their texts in blocks of this sheet's own.
    cells_.reserve(other.cells_.size());
    // Each record is a copy whose text pointer is replaced; the other sheet's blocks are never
    // shared.
    for (Stored stored : other.cells_) {
        stored.text = texts_.add({stored.text, stored.length});
        cells_.push_back(stored);
    }
}

// The model moved from is left empty and usable.
SheetModel::SheetModel(SheetModel&& other) noexcept : SheetModel(std::string()) { swap(other); }

// The parameter is taken by value, so a copy or move is made first, and the old contents leave
// with it.
SheetModel& SheetModel::operator=(SheetModel other) noexcept {
    swap(other);
    return *this;
}

// Swapping texts_ moves the heap blocks without reallocating them, so the cells' text pointers
// stay valid alongside them.
void SheetModel::swap(SheetModel& other) noexcept {
    std::swap(table_, other.table_);
    std::swap(cells_, other.cells_);
    std::swap(styles_, other.styles_);
    std::swap(lastStyle_, other.lastStyle_);
    std::swap(numbers_, other.numbers_);
    std::swap(texts_, other.texts_);
    std::swap(columnWidths_, other.columnWidths_);
    std::swap(rowHeights_, other.rowHeights_);
    std::swap(selected_, other.selected_);
}

SheetModel::~SheetModel() = default;

// Rows usually repeat one format, so the last index is tried before the linear search.
std::uint16_t SheetModel::styleIndex(const CellStyle& style) {
    if (styles_[lastStyle_] == style)
        return lastStyle_;
    auto found = std::find(styles_.begin(), styles_.end(), style);
    if (found == styles_.end()) {
        // 65536 styles already use indices 0 to 65535, so a new one could not be stored in 16
        // bits.
        if (styles_.size() > std::numeric_limits<std::uint16_t>::max())
            throw std::length_error("Too many cell formats in one sheet");
        found = styles_.insert(styles_.end(), style);
    }
    lastStyle_ = static_cast<std::uint16_t>(found - styles_.begin());
    return lastStyle_;
}

void SheetModel::set(CellPosition at, std::string_view value, const CellStyle& style,
                     std::optional<double> number) {
    if (at.row < 1 || at.col < 1 || at.row > kMaxRow || at.col > kMaxCol)
        throw std::invalid_argument("No cell at row " + std::to_string(at.row) + ", column " +
                                    std::to_string(at.col));
    if (value.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("A cell's text is too long");
    // What a failure half-way adds is never reached from a cell: the sheet stays as it was.
    const Stored stored{at.row, static_cast<std::uint16_t>(at.col), styleIndex(style),
                        static_cast<std::uint32_t>(value.size()), number ? addNumber(*number) : kNoNumber,
                        texts_.add(value)};
    // CellPosition compares row first, then column, which is the sheet's address order.
    const auto before = [](const Stored& s, CellPosition p) { return s.position() < p; };
    // In address order: at the end, in place of the cell at the same address, or before the
    // first one after it.
    if (cells_.empty() || before(cells_.back(), at)) {
        cells_.push_back(stored);
        return;
    }
    // This is the first cell not before `at`. An equal address is replaced, which keeps the order;
    // otherwise the new cell goes in before it.
    const auto place = std::lower_bound(cells_.begin(), cells_.end(), at, before);
    if (place != cells_.end() && place->position() == at)
        *place = stored;
    else
        cells_.insert(place, stored);
}

// Every call appends, even for a repeated value, and returns the new index.
std::uint32_t SheetModel::addNumber(double number) {
    numbers_.push_back(number);
    return static_cast<std::uint32_t>(numbers_.size() - 1);
}

void SheetModel::reserve(std::size_t cells) { cells_.reserve(cells); }

std::optional<Cell> SheetModel::find(CellPosition at) const {
    // cells_ is sorted, so a binary search finds the cell.
    const auto found = std::lower_bound(cells_.begin(), cells_.end(), at,
                                        [](const Stored& s, CellPosition p) { return s.position() < p; });
    if (found == cells_.end() || found->position() != at)
        return std::nullopt;
    // This copies the text into an owning Cell, which outlives later writes.
    return CellView(*this, *found).cell();
}

std::string SheetModel::value(std::string_view address) const {
    const std::optional<Cell> found = find(address);
    return found ? found->value : std::string();
}

std::optional<double> SheetModel::columnWidth(int col) const {
    const auto found = columnWidths_.find(col);
    return found == columnWidths_.end() ? std::nullopt : std::optional<double>(found->second);
}

std::optional<double> SheetModel::rowHeight(int row) const {
    const auto found = rowHeights_.find(row);
    return found == rowHeights_.end() ? std::nullopt : std::optional<double>(found->second);
}

CellPosition SheetModel::CellView::position() const { return stored_->position(); }
std::string_view SheetModel::CellView::value() const { return {stored_->text, stored_->length}; }
const char* SheetModel::CellView::c_str() const { return stored_->text; }
const CellStyle& SheetModel::CellView::style() const { return sheet_->styles_[stored_->style]; }

std::optional<double> SheetModel::CellView::number() const {
    // kNoNumber marks a cell written as text only.
    if (stored_->number == kNoNumber)
        return std::nullopt;
    return sheet_->numbers_[stored_->number];
}

Cell SheetModel::CellView::cell() const { return {std::string(value()), style(), number()}; }

// The iterators are raw pointers into cells_, so a set() that grows the array leaves them
// dangling.
SheetModel::Cells::iterator SheetModel::Cells::begin() const { return {sheet_, sheet_.cells_.data()}; }
SheetModel::Cells::iterator SheetModel::Cells::end() const {
    return {sheet_, sheet_.cells_.data() + sheet_.cells_.size()};
}
std::size_t SheetModel::Cells::size() const { return sheet_.cells_.size(); }

}  // namespace platform::sheet
