#pragma once
#include <QTableWidget>
#include <vector>

#include "platform/ui/GridView.h"

namespace platform::ui {

// The grid control of the windows: a QTableWidget that keeps the grid's own
// model. Fixed rows and columns are real grey cells (Qt's headers are hidden),
// so row 0 is the head row and column 0 the head column wherever a window says
// so. Sizes are in twips; a column narrower than a pixel is hidden but keeps its
// texts. Cells are read-only for the user.
class FlexGrid : public QTableWidget, public GridView {
    Q_OBJECT
public:
    static inline const QColor kFixedBackColor{192, 192, 192};
    static inline const QColor kBackColor{Qt::white};
    static inline const QColor kForeColor{Qt::black};

    explicit FlexGrid(QWidget* parent = nullptr);

    int rows() const override { return rowCount(); }
    int cols() const override { return columnCount(); }
    void setRows(int rows);
    void setCols(int cols);
    int fixedRows() const override { return fixedRows_; }
    int fixedCols() const override { return fixedCols_; }
    void setFixedRows(int rows);
    void setFixedCols(int cols);
    bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

    QString textMatrix(int row, int col) const override;
    void setTextMatrix(int row, int col, const QString& text);

    int colWidth(int col) const override;
    void setColWidth(int col, int twips);
    int rowHeightTwips(int row) const override;
    void setRowHeightTwips(int row, int twips);

    // Column alignment applies to the movable cells, fixed alignment to the fixed
    // rows; a cell's own alignment wins over both.
    void setColAlignment(int col, int code);
    void setFixedAlignment(int col, int code);
    void setCellAlignment(int row, int col, int code);
    int cellAlignment(int row, int col) const override;

    QColor cellBackColor(int row, int col) const override;
    void setCellBackColor(int row, int col, const QColor& color);
    QColor cellForeColor(int row, int col) const override;
    void setCellForeColor(int row, int col, const QColor& color);
    bool cellFontBold(int row, int col) const override;
    void setCellFontBold(int row, int col, bool bold);

    long rowData(int row) const override;
    void setRowData(int row, long value);

    // Appends a row (or inserts it before `index`) with tab-separated texts from
    // column 0 on; parts beyond the last column are dropped.
    void addItem(const QString& tabSeparated, int index = -1);
    void removeItem(int row);
    // Empties every text; structure, sizes and colours stay.
    void clearTexts();

    // The current cell.
    using QTableWidget::row;
    int row() const { return currentRow(); }
    int col() const { return currentColumn(); }
    void setRow(int row) { setCurrentCell(row, qMax(0, currentColumn())); }
    void setCol(int col) { setCurrentCell(qMax(0, currentRow()), col); }

private:
    bool inRange(int row, int col) const;
    QTableWidgetItem* cell(int row, int col) const;
    void fillCells(int fromRow, int fromCol);
    void restyle();
    void applyAlignment(int row, int col);
    void styleCell(int row, int col);

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    std::vector<int> colTwips_;                 // -1: Qt's default width
    std::vector<int> colAlignment_;
    std::vector<int> fixedAlignment_;
};

}  // namespace platform::ui
