#include "platform/sheet/SheetModel.h"

#include <new>
#include <stdexcept>
#include <utility>

namespace platform::sheet {

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Beyond this a spreadsheet has no row; it also keeps the sum from overflowing.
constexpr int kMaxRow = 1048576;

}  // namespace

CellPosition parseCellAddress(std::string_view address) {
    const auto bad = [&] { return std::invalid_argument("Not a cell address: " + std::string(address)); };
    std::size_t i = 0;
    int col = 0;
    for (; i < address.size() && isLetter(address[i]); ++i) {
        if (i == 3)
            throw bad();
        col = col * 26 + (address[i] | 0x20) - 'a' + 1;
    }
    if (i == 0 || i == address.size() || address[i] == '0')
        throw bad();
    int row = 0;
    for (; i < address.size(); ++i) {
        if (!isDigit(address[i]))
            throw bad();
        row = row * 10 + (address[i] - '0');
        if (row > kMaxRow)
            throw bad();
    }
    return {row, col};
}

void* SheetModel::Blocks::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        throw std::bad_alloc();
    // Left uninitialised: cells are built in them.
    const auto block = [](std::size_t size) { return std::unique_ptr<std::byte[]>(new std::byte[size]); };
    // A cell's node is far smaller than a block; anything larger gets a block of its own.
    if (bytes > kBlock) {
        auto own = block(bytes);
        large_.push_back(std::move(own));
        return large_.back().get();
    }
    used_ = (used_ + alignment - 1) / alignment * alignment;
    if (used_ + bytes > kBlock) {
        auto next = block(kBlock);
        blocks_.push_back(std::move(next));
        used_ = 0;
    }
    void* at = blocks_.back().get() + used_;
    used_ += bytes;
    return at;
}

SheetModel::SheetModel(std::string table) : table_(std::move(table)), storage_(std::make_unique<Storage>()) {}

SheetModel::SheetModel(const SheetModel& other)
    : table_(other.table_), storage_(std::make_unique<Storage>()), columnWidths_(other.columnWidths_),
      rowHeights_(other.rowHeights_), selected_(other.selected_) {
    storage_->cells.insert(other.cells().begin(), other.cells().end());
}

// The cells move with their blocks; the model moved from is left empty and usable.
SheetModel::SheetModel(SheetModel&& other) : SheetModel(std::string()) { swap(other); }

SheetModel& SheetModel::operator=(SheetModel other) noexcept {
    swap(other);
    return *this;
}

void SheetModel::swap(SheetModel& other) noexcept {
    std::swap(table_, other.table_);
    std::swap(storage_, other.storage_);
    std::swap(columnWidths_, other.columnWidths_);
    std::swap(rowHeights_, other.rowHeights_);
    std::swap(selected_, other.selected_);
}

SheetModel::~SheetModel() = default;

Cell& SheetModel::cell(CellPosition at) {
    if (at.row < 1 || at.col < 1)
        throw std::invalid_argument("Cell positions start at row 1, column 1");
    return storage_->cells[at];
}

const Cell* SheetModel::find(CellPosition at) const {
    const auto found = storage_->cells.find(at);
    return found == storage_->cells.end() ? nullptr : &found->second;
}

std::string SheetModel::value(std::string_view address) const {
    const Cell* found = find(address);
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

}  // namespace platform::sheet
