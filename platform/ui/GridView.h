#pragma once
#include <QColor>
#include <QString>
#include <algorithm>
#include <compare>
#include <cstdint>
#include <vector>

#include "platform/ui/Twips.h"

namespace platform::ui {

// Alignment codes of the grid, as the windows set them.
enum GridAlignment {
    kAlignLeftTop = 0, kAlignLeftCenter = 1, kAlignLeftBottom = 2,
    kAlignCenterTop = 3, kAlignCenterCenter = 4, kAlignCenterBottom = 5,
    kAlignRightTop = 6, kAlignRightCenter = 7, kAlignRightBottom = 8,
    kAlignGeneral = 9,   // numbers to the right, other text to the left
};

// The cells of a grid as printing and export read them: texts, sizes in twips,
// alignment codes, colours, bold and the value kept with each row, with no widget
// and no means to change them (GridData, which derives from it, has those). Fixed
// rows and columns are ordinary cells at the low indexes; only their default colour
// differs. Reads outside the grid give empty values.
class GridView {
public:
    static inline const QColor kFixedBackColor{192, 192, 192};
    static inline const QColor kBackColor{Qt::white};
    static inline const QColor kForeColor{Qt::black};
    // What a column or row measures until a window sets it.
    static constexpr int kDefaultColTwips = 1500;
    static constexpr int kDefaultRowTwips = 450;

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

    QString textMatrix(int row, int col) const { return inRange(row, col) ? cell(row, col).text : QString(); }
    int colWidth(int col) const;                 // twips
    int rowHeight(int row) const;                // twips
    // A size under one pixel hides the column or row; its texts stay readable here.
    bool colHidden(int col) const { return colWidth(col) < kTwipsPerPixel; }
    bool rowHidden(int row) const { return rowHeight(row) < kTwipsPerPixel; }

    // Calls `visit(row, col, text, bold)` for the cells of the rows from `fromRow` up to `toRow`
    // that are shown and hold a text, in the order they are kept (row after row): the walk that
    // fitting the columns makes over every cell, in one pass through memory.
    template <typename Visit>
    void forEachText(int fromRow, int toRow, Visit&& visit) const {
        fromRow = std::max(fromRow, 0);
        toRow = std::min(toRow, rows_);
        const Cell* cell = cells_.data() + static_cast<std::size_t>(fromRow) * cols_;
        for (int r = fromRow; r < toRow; ++r) {
            const int twips = rowTwips_[r];
            if (twips >= 0 && twips < kTwipsPerPixel) {
                cell += cols_;
                continue;
            }
            for (int c = 0; c < cols_; ++c, ++cell)
                if (!cell->text.isEmpty())
                    visit(r, c, QStringView(cell->text), styles_[cell->style].bold);
        }
    }

    // The cell's own alignment, else its column's (the fixed alignment in the fixed rows).
    int cellAlignment(int row, int col) const;
    QColor cellBackColor(int row, int col) const;
    QColor cellForeColor(int row, int col) const;
    bool cellFontBold(int row, int col) const;
    // Whether the cell has a colour of its own, rather than the default of its kind.
    bool hasOwnBackColor(int row, int col) const { return inRange(row, col) && style(row, col).hasBack; }
    bool hasOwnForeColor(int row, int col) const { return inRange(row, col) && style(row, col).hasFore; }
    long rowData(int row) const { return row >= 0 && row < rows_ ? rowData_[row] : 0; }

protected:
    GridView() = default;

    // What a cell looks like apart from its text. Cells share their look: a grid
    // holds few looks and many cells.
    struct Style {
        QRgb back = 0;
        QRgb fore = 0;
        std::int8_t alignment = -1;   // -1: the column's
        bool hasBack = false;
        bool hasFore = false;
        bool bold = false;
        auto operator<=>(const Style&) const = default;
    };
    struct Cell {
        QString text;
        std::uint32_t style = 0;       // index into styles_; 0 is the plain look
    };

    bool inRange(int row, int col) const { return row >= 0 && col >= 0 && row < rows_ && col < cols_; }
    const Cell& cell(int row, int col) const { return cells_[static_cast<std::size_t>(row) * cols_ + col]; }
    const Style& style(int row, int col) const { return styles_[cell(row, col).style]; }

    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    std::vector<Cell> cells_;                    // row after row
    std::vector<Style> styles_{Style{}};
    std::vector<int> colTwips_;                  // -1: the default width
    std::vector<int> colAlignment_;
    std::vector<int> fixedAlignment_;
    std::vector<int> rowTwips_;                  // -1: the default height
    std::vector<long> rowData_;
};

}  // namespace platform::ui
