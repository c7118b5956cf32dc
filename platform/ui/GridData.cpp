// The cells of a grid: what GridView reads and GridData writes.
#include "platform/ui/GridData.h"

#include <QStringList>
#include <algorithm>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace platform::ui {

namespace {

// Asks the system to back the whole large pages within [begin, begin + bytes) with large pages. A
// grid sized for a summary of a hundred thousand rows takes tens of megabytes at once, which the
// rows then touch page after page: at a fault per 4 kB page, the faults cost more than the filling.
void largePages(const void* begin, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // A large page here is 2 MiB. The start is rounded up and the end rounded down to that size,
    // so only whole aligned pages are advised. For example, begin 0x1F0000 with 0x500000 bytes
    // gives from 0x200000 and to 0x600000, which is two pages. A range with no whole page gives to
    // <= from, and no call is made.
    constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
    const auto from = (reinterpret_cast<std::uintptr_t>(begin) + kLargePage - 1) & ~(kLargePage - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(begin) + bytes) & ~(kLargePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);   // advice: a refusal changes nothing
#else
    (void)begin;
    (void)bytes;
#endif
}

}  // namespace

int GridView::colWidth(int col) const {
    if (col < 0 || col >= cols_)
        return 0;
    // A stored -1 means the column was never set. An index outside the grid reads as 0 twips.
    return colTwips_[col] >= 0 ? colTwips_[col] : kDefaultColTwips;
}

int GridView::rowHeight(int row) const {
    if (row < 0 || row >= rows_)
        return 0;
    return rowTwips_[row] >= 0 ? rowTwips_[row] : kDefaultRowTwips;
}

int GridView::cellAlignment(int row, int col) const {
    if (!inRange(row, col))
        return kAlignGeneral;
    const int own = style(row, col).alignment;
    if (own >= 0)
        return own;
    // The fixed alignment applies only to the fixed rows. A cell of a fixed column in a body row
    // takes the column alignment.
    return row < fixedRows_ ? fixedAlignment_[col] : colAlignment_[col];
}

QColor GridView::cellBackColor(int row, int col) const {
    if (hasOwnBackColor(row, col))
        return QColor::fromRgba(style(row, col).back);
    // With no colour of its own, a cell in a fixed row or a fixed column gets the grey default.
    return isFixed(row, col) ? kFixedBackColor : kBackColor;
}

QColor GridView::cellForeColor(int row, int col) const {
    return hasOwnForeColor(row, col) ? QColor::fromRgba(style(row, col).fore) : kForeColor;
}

bool GridView::cellFontBold(int row, int col) const { return inRange(row, col) && style(row, col).bold; }

GridData::GridData() {
    // The rows are set while there are still no columns, so no cells are made yet. setCols then
    // builds the 2 by 2 cells. Fixed rows and columns are already 1 from GridView.
    setRows(2);
    setCols(2);
}

void GridData::setRows(int rows) {
    rows_ = std::max(rows, 0);
    // Rows are added or dropped only at the end of the row-after-row storage, so the cells of the
    // rows that remain do not move.
    cells_.resize(static_cast<std::size_t>(rows_) * cols_);
    rowTwips_.resize(rows_, -1);
    rowData_.resize(rows_, 0);
}

void GridData::reserveRows(int rows) {
    rows = std::max(rows, 0);
    const std::size_t before = cells_.capacity();
    cells_.reserve(static_cast<std::size_t>(rows) * cols_);
    // The advice is given only when the reserve really reallocated, and then over the whole new
    // capacity. The room counts the present columns: a later setCols with another count builds a
    // new, exactly sized vector.
    if (cells_.capacity() != before)
        largePages(cells_.data(), cells_.capacity() * sizeof(Cell));
    rowTwips_.reserve(rows);
    rowData_.reserve(rows);
}

void GridData::setCols(int cols) {
    cols = std::max(cols, 0);
    if (cols != cols_) {
        // Every row's position depends on the column count, so the cells are rebuilt. For example,
        // 4 columns cut to 2 move cell (1,1) from index 5 to index 3. Cells of added columns are
        // empty, with style 0.
        std::vector<Cell> moved(static_cast<std::size_t>(rows_) * cols);
        const int kept = std::min(cols, cols_);
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < kept; ++c)
                moved[static_cast<std::size_t>(r) * cols + c] = std::move(cells_[static_cast<std::size_t>(r) * cols_ + c]);
        cells_ = std::move(moved);
    }
    cols_ = cols;
    // Existing widths and alignments stay. New columns get the default width and the general
    // alignment.
    colTwips_.resize(cols_, -1);
    colAlignment_.resize(cols_, kAlignGeneral);
    fixedAlignment_.resize(cols_, kAlignGeneral);
}

void GridData::setTextMatrix(int row, int col, const QString& text) {
    if (inRange(row, col))
        cells_[static_cast<std::size_t>(row) * cols_ + col].text = text;
}

void GridData::setColWidth(int col, int twips) {
    if (col >= 0 && col < cols_)
        colTwips_[col] = std::max(twips, 0);
}

void GridData::setRowHeight(int row, int twips) {
    if (row >= 0 && row < rows_)
        rowTwips_[row] = std::max(twips, 0);
}

void GridData::setColAlignment(int col, int code) {
    if (col >= 0 && col < cols_)
        colAlignment_[col] = code;
}

void GridData::setFixedAlignment(int col, int code) {
    if (col >= 0 && col < cols_)
        fixedAlignment_[col] = code;
}

// Called for every cell a window colours: a look the grid already holds is found without
// allocating (emplace would make a node first, and drop it).
std::uint32_t GridData::styleIndex(const Style& look) {
    // try_emplace adds the look with the next index only when it is new. The map's index therefore
    // always matches the look's place in styles_, which both start with the plain look at 0.
    const auto [found, added] = styleIndexes_.try_emplace(look, static_cast<std::uint32_t>(styles_.size()));
    if (added)
        styles_.push_back(look);
    return found->second;
}

template <typename Change>
void GridData::restyle(int row, int col, Change change) {
    if (!inRange(row, col))
        return;
    Cell& target = cells_[static_cast<std::size_t>(row) * cols_ + col];
    // The shared look is copied, changed and then looked up again, so other cells with the old
    // look keep it. Looks are never removed, so old indexes stay valid.
    Style look = styles_[target.style];
    change(look);
    target.style = styleIndex(look);
}

void GridData::setCellAlignment(int row, int col, int code) {
    // Setting -1 makes the cell follow its column again.
    restyle(row, col, [code](Style& s) { s.alignment = static_cast<std::int8_t>(code); });
}

void GridData::setCellBackColor(int row, int col, const QColor& color) {
    restyle(row, col, [&color](Style& s) {
        s.back = color.rgba();
        // The flag tells a colour that was set apart from the zero default value of back.
        s.hasBack = true;
    });
}

void GridData::setCellForeColor(int row, int col, const QColor& color) {
    restyle(row, col, [&color](Style& s) {
        s.fore = color.rgba();
        s.hasFore = true;
    });
}

void GridData::setCellFontBold(int row, int col, bool bold) {
    restyle(row, col, [bold](Style& s) { s.bold = bold; });
}

void GridData::setRowData(int row, long value) {
    if (row >= 0 && row < rows_)
        rowData_[row] = value;
}

int GridData::addItem(const QString& tabSeparated, int index) {
    // Any index below 0 or above rows_ appends, and rows_ itself appends too. With 5 rows, index 7
    // gives 5 and index 2 inserts before row 2.
    const int at = (index < 0 || index > rows_) ? rows_ : index;
    const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(at) * cols_;
    // A block of cols_ empty cells at the row's start keeps the storage row after row. rows_ grows
    // before the texts are written, so setTextMatrix sees the new row in range.
    cells_.insert(first, static_cast<std::size_t>(cols_), Cell{});
    rowTwips_.insert(rowTwips_.begin() + at, -1);
    rowData_.insert(rowData_.begin() + at, 0);
    ++rows_;
    // "A\tB\tC" in a 2-column grid fills A and B and drops C. Fewer parts leave the remaining
    // cells empty.
    const QStringList parts = tabSeparated.split(QLatin1Char('\t'));
    for (int c = 0; c < std::min<int>(parts.size(), cols_); ++c)
        setTextMatrix(at, c, parts[c]);
    return at;
}

void GridData::removeItem(int row) {
    if (row < 0 || row >= rows_)
        return;
    const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(row) * cols_;
    // The row's cols_ cells, its height and its value go together, so the arrays stay parallel.
    cells_.erase(first, first + cols_);
    rowTwips_.erase(rowTwips_.begin() + row);
    rowData_.erase(rowData_.begin() + row);
    --rows_;
}

void GridData::clearTexts() {
    // Only the texts are emptied. Each cell keeps its look index.
    for (Cell& c : cells_)
        c.text.clear();
}

}  // namespace platform::ui
