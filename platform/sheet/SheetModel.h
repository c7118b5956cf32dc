#pragma once
// What a spreadsheet export writes: one worksheet of cells addressed like "B12" (rows and
// columns 1-based, column 1 = A), each with its value as text and its format, plus column
// widths and row heights. Exports write here and read back from here; the .xlsx writer
// turns it into a workbook. Invariant: a cell exists once anything of it was set. Cells are
// never removed, so they live in blocks of their own, freed together with the model: a sheet
// of a million cells is neither a million calls on a heap a long session has broken up nor
// a million pieces left behind in it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sheet {

struct CellPosition {
    int row = 1;
    int col = 1;
    auto operator<=>(const CellPosition&) const = default;
};

// "AA7" -> {7, 27}. Letters in either case, at most three, then a row number from 1.
// Throws std::invalid_argument for anything else.
CellPosition parseCellAddress(std::string_view address);

enum class HorizontalAlignment { General, Left, Center, Right };
enum class VerticalAlignment { Bottom, Center, Top };

// Colours as 0xRRGGBB.
inline constexpr std::uint32_t kRed = 0xFF0000;

struct Cell {
    std::string value{};                      // UTF-8, as the export wrote it
    bool textFormat = false;                  // "@": kept as text, never read as a number
    bool bold = false;
    std::optional<std::uint32_t> fontColor{};
    std::optional<std::uint32_t> fillColor{};
    HorizontalAlignment horizontal = HorizontalAlignment::General;
    VerticalAlignment vertical = VerticalAlignment::Bottom;
    bool wrap = false;
    // Set when the export writes a number rather than a text: the workbook holds the number,
    // whatever the format; `value` is how it reads.
    std::optional<double> number{};
};

class SheetModel {
public:
    using Cells = std::pmr::map<CellPosition, Cell>;

    // `table` names the workbook file when it is shown.
    explicit SheetModel(std::string table = "Sheet");
    SheetModel(const SheetModel& other);
    SheetModel(SheetModel&& other);
    SheetModel& operator=(SheetModel other) noexcept;
    ~SheetModel();

    const std::string& table() const { return table_; }

    // The cell, created empty on first use.
    Cell& cell(std::string_view address) { return cell(parseCellAddress(address)); }
    Cell& cell(CellPosition at);
    // Nothing when the cell was never touched.
    const Cell* find(std::string_view address) const { return find(parseCellAddress(address)); }
    const Cell* find(CellPosition at) const;
    // "" for a cell never written.
    std::string value(std::string_view address) const;

    // Widths in the spreadsheet's character units, heights in points.
    void setColumnWidth(int col, double width) { columnWidths_[col] = width; }
    std::optional<double> columnWidth(int col) const;
    void setRowHeight(int row, double height) { rowHeights_[row] = height; }
    std::optional<double> rowHeight(int row) const;

    // The cell selected when the workbook opens.
    void select(std::string_view address) { selected_ = parseCellAddress(address); }
    CellPosition selected() const { return selected_; }

    const Cells& cells() const { return storage_->cells; }
    const std::map<int, double>& columnWidths() const { return columnWidths_; }
    const std::map<int, double>& rowHeights() const { return rowHeights_; }

private:
    void swap(SheetModel& other) noexcept;

    // Cells are carved in order from blocks of one modest size: larger blocks would be fresh
    // pages from the system for every sheet, where the heap reuses blocks of this size.
    class Blocks final : public std::pmr::memory_resource {
    public:
        static constexpr std::size_t kBlock = 256 * 1024;

    private:
        void* do_allocate(std::size_t bytes, std::size_t alignment) override;
        void do_deallocate(void*, std::size_t, std::size_t) override {}   // freed with the blocks
        bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

        std::vector<std::unique_ptr<std::byte[]>> blocks_;
        std::vector<std::unique_ptr<std::byte[]>> large_;
        std::size_t used_ = kBlock;   // of the last block
    };
    struct Storage {
        Blocks blocks;
        Cells cells{&blocks};
    };

    std::string table_;
    std::unique_ptr<Storage> storage_;   // never null, even once moved from
    std::map<int, double> columnWidths_;
    std::map<int, double> rowHeights_;
    CellPosition selected_;
};

}  // namespace platform::sheet
