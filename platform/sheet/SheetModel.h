#pragma once
// What a spreadsheet export writes: one worksheet of cells addressed like "B12" (rows and
// columns 1-based, column 1 = A), each with its value as text and its format, plus column
// widths and row heights. Exports write here and read back from here; the .xlsx writer
// turns it into a workbook. Invariant: a cell exists once anything of it was set.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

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
    // `table` names the workbook file when it is shown.
    explicit SheetModel(std::string table = "Sheet") : table_(std::move(table)) {}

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

    const std::map<CellPosition, Cell>& cells() const { return cells_; }
    const std::map<int, double>& columnWidths() const { return columnWidths_; }
    const std::map<int, double>& rowHeights() const { return rowHeights_; }

private:
    std::string table_;
    std::map<CellPosition, Cell> cells_;
    std::map<int, double> columnWidths_;
    std::map<int, double> rowHeights_;
    CellPosition selected_;
};

}  // namespace platform::sheet
