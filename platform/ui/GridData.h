#pragma once
#include <algorithm>
#include <map>

#include "platform/ui/GridView.h"

namespace platform::ui {

// The cells of a grid with the means to change them, as the grid control offers
// them, and no widget: FlexGrid shows one, printing, export and tests read one.
// Writes outside the grid are ignored.
class GridData : public GridView {
public:
    // Two rows and two columns, the first of each fixed, as a new grid control has.
    GridData();

    // Cells that remain keep their texts and looks; new ones are empty and plain.
    void setRows(int rows);
    // Room for this many rows of the present columns: a grid grown up to them moves no cell.
    // A large room is backed by the system's large pages where it has them.
    void reserveRows(int rows);
    void setCols(int cols);
    void setFixedRows(int rows) { fixedRows_ = std::max(rows, 0); }
    void setFixedCols(int cols) { fixedCols_ = std::max(cols, 0); }

    void setTextMatrix(int row, int col, const QString& text);
    void setColWidth(int col, int twips);
    void setRowHeight(int row, int twips);

    // Column alignment applies to the movable cells, fixed alignment to the fixed
    // rows; a cell's own alignment wins over both.
    void setColAlignment(int col, int code);
    void setFixedAlignment(int col, int code);
    void setCellAlignment(int row, int col, int code);
    void setCellBackColor(int row, int col, const QColor& color);
    void setCellForeColor(int row, int col, const QColor& color);
    void setCellFontBold(int row, int col, bool bold);
    void setRowData(int row, long value);

    // Inserts a row before `index` (appends it when `index` is outside the grid) with
    // tab-separated texts from column 0 on; parts beyond the last column are dropped.
    // Returns where the row went.
    int addItem(const QString& tabSeparated, int index = -1);
    void removeItem(int row);
    // Empties every text; structure, sizes and looks stay.
    void clearTexts();

private:
    // Gives a cell another look, shared with every cell that has it.
    template <typename Change>
    void restyle(int row, int col, Change change);
    std::uint32_t styleIndex(const Style& look);

    std::map<Style, std::uint32_t> styleIndexes_{{Style{}, 0}};
};

}  // namespace platform::ui
