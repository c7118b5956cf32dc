#pragma once
// What a spreadsheet export writes: one worksheet of cells addressed like "B12" (rows and
// columns 1-based, column 1 = A), each with its value as text and its format, plus column
// widths and row heights. Exports write here and read back from here; the .xlsx writer
// turns it into a workbook. A cell exists once it was written.
//
// A large site's sheet holds a million cells and is built on pages the system hands out
// afresh for every export (the heap gives its free pages back after each one), so a cell
// keeps only what it must: its place, the number of its format among the sheet's few, and
// where its text stands in the sheet's blocks of texts. Cells stand in one array in address
// order; exports write row by row, so a cell almost always goes at the end.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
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

enum class HorizontalAlignment : std::uint8_t { General, Left, Center, Right };
enum class VerticalAlignment : std::uint8_t { Bottom, Center, Top };

// Colours as 0xRRGGBB.
inline constexpr std::uint32_t kRed = 0xFF0000;

// How a cell is shown, whatever it holds.
struct CellStyle {
    bool textFormat = false;                  // "@": kept as text, never read as a number
    bool bold = false;
    std::optional<std::uint32_t> fontColor{};
    std::optional<std::uint32_t> fillColor{};
    HorizontalAlignment horizontal = HorizontalAlignment::General;
    VerticalAlignment vertical = VerticalAlignment::Bottom;
    bool wrap = false;
    bool operator==(const CellStyle&) const = default;
};

// A cell whole, as written and as read back.
struct Cell {
    std::string value{};                      // UTF-8, as the export wrote it
    CellStyle style{};
    // Set when the export writes a number rather than a text: the workbook holds the number,
    // whatever the format; `value` is how it reads.
    std::optional<double> number{};
};

class SheetModel {
    struct Stored;

public:
    // The last row and column a workbook has.
    static constexpr int kMaxRow = 1048576;
    static constexpr int kMaxCol = 16384;

    // One cell where the sheet keeps it; valid until the sheet is next written.
    class CellView {
    public:
        CellPosition position() const;
        std::string_view value() const;
        const char* c_str() const;            // the value, ended by a NUL
        const CellStyle& style() const;
        std::optional<double> number() const;
        Cell cell() const;

    private:
        friend class SheetModel;
        CellView(const SheetModel& sheet, const Stored& stored) : sheet_(&sheet), stored_(&stored) {}
        const SheetModel* sheet_;
        const Stored* stored_;
    };

    // The cells in address order: rows from the top, each row from the left.
    class Cells {
    public:
        class iterator {
        public:
            CellView operator*() const { return CellView(*sheet_, *at_); }
            iterator& operator++() {
                ++at_;
                return *this;
            }
            bool operator==(const iterator& other) const { return at_ == other.at_; }

        private:
            friend class Cells;
            iterator(const SheetModel& sheet, const Stored* at) : sheet_(&sheet), at_(at) {}
            const SheetModel* sheet_;
            const Stored* at_;
        };
        iterator begin() const;
        iterator end() const;
        std::size_t size() const;
        bool empty() const { return size() == 0; }

    private:
        friend class SheetModel;
        explicit Cells(const SheetModel& sheet) : sheet_(sheet) {}
        const SheetModel& sheet_;
    };

    // `table` names the workbook file when it is shown.
    explicit SheetModel(std::string table = "Sheet");
    SheetModel(const SheetModel& other);
    SheetModel(SheetModel&& other) noexcept;
    SheetModel& operator=(SheetModel other) noexcept;
    ~SheetModel();

    const std::string& table() const { return table_; }

    // Writes the cell whole: a cell written again keeps nothing of what it held. Throws
    // std::invalid_argument for a place outside a workbook's rows and columns.
    void set(CellPosition at, std::string_view value, const CellStyle& style = {},
             std::optional<double> number = std::nullopt);
    void set(CellPosition at, const Cell& cell) { set(at, cell.value, cell.style, cell.number); }
    void set(std::string_view address, const Cell& cell) { set(parseCellAddress(address), cell); }
    // Room for this many cells, taken at once rather than grown into.
    void reserve(std::size_t cells);

    // Nothing when the cell was never written.
    std::optional<Cell> find(std::string_view address) const { return find(parseCellAddress(address)); }
    std::optional<Cell> find(CellPosition at) const;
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

    Cells cells() const { return Cells(*this); }
    const std::map<int, double>& columnWidths() const { return columnWidths_; }
    const std::map<int, double>& rowHeights() const { return rowHeights_; }

private:
    static constexpr std::uint32_t kNoNumber = UINT32_MAX;

    // 24 bytes a cell; the text and the format are the sheet's.
    struct Stored {
        std::int32_t row;
        std::uint16_t col;
        std::uint16_t style;     // in styles_
        std::uint32_t length;
        std::uint32_t number;    // in numbers_, or kNoNumber
        const char* text;        // `length` bytes and a NUL, in texts_ (or a literal "")
        CellPosition position() const { return {row, col}; }
    };

    // Texts are copied one after another into blocks that double in size up to a large one,
    // never moved, freed together with the sheet.
    class Texts {
    public:
        const char* add(std::string_view text);

    private:
        static constexpr std::size_t kFirstBlock = 16 * 1024;
        static constexpr std::size_t kLargestBlock = 4 * 1024 * 1024;
        std::vector<std::unique_ptr<char[]>> blocks_;
        std::size_t blockSize_ = 0;
        std::size_t used_ = 0;   // of the last block
    };

    std::uint16_t styleIndex(const CellStyle& style);
    std::uint32_t addNumber(double number);
    void swap(SheetModel& other) noexcept;

    std::string table_;
    std::vector<Stored> cells_;        // in address order
    std::vector<CellStyle> styles_;    // the default style first
    std::uint16_t lastStyle_ = 0;      // the one the last cell took: the next one often takes it
    std::vector<double> numbers_;
    Texts texts_;
    std::map<int, double> columnWidths_;
    std::map<int, double> rowHeights_;
    CellPosition selected_;
};

}  // namespace platform::sheet
