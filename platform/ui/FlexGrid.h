#pragma once
#include <QFontMetricsF>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "platform/ui/GridData.h"

class QTableView;

namespace platform::ui {

class GridTableModel;
class FlexGridTable;

// The grid control of the windows. Its cells live in a GridData, shown through a
// small table model in a QTableView the grid owns. Fixed rows and columns are real
// grey cells (Qt's headers are hidden), so row 0 is the head row and column 0 the
// head column wherever a window says so; they stay in place while the other cells
// scroll under them by whole cells, the first shown at their edge. Sizes are in twips; a column or row
// narrower than a pixel is hidden but keeps its texts. On screen a visible column
// is at least as wide as its heading and its texts need in the grid's font, so a
// code or number is never shown cut; the twips stay as set for printing and export.
// Cells are read-only for the user; printing, export and tests read them through view().
class FlexGrid : public QWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    const GridView& view() const { return data_; }
    // The widget that shows the cells, for what only a display has: clicks, geometry.
    QTableView* tableView() const;

    int rows() const { return data_.rows(); }
    int cols() const { return data_.cols(); }
    void setRows(int rows);
    // Room for this many rows: a grid that grows by steps up to them moves no cell, and the
    // memory is taken as the rows come.
    void reserveRows(int rows) { data_.reserveRows(rows); }
    void setCols(int cols);
    int fixedRows() const { return data_.fixedRows(); }
    int fixedCols() const { return data_.fixedCols(); }
    void setFixedRows(int rows);
    void setFixedCols(int cols);
    bool isFixed(int row, int col) const { return data_.isFixed(row, col); }

    QString textMatrix(int row, int col) const { return data_.textMatrix(row, col); }
    void setTextMatrix(int row, int col, const QString& text);

    int colWidth(int col) const { return data_.colWidth(col); }
    void setColWidth(int col, int twips);
    // A column of descriptions: its texts may be cut at its width, its heading is not.
    void setColMayCut(int col, bool mayCut = true);
    bool colHidden(int col) const { return data_.colHidden(col); }
    int rowHeight(int row) const { return data_.rowHeight(row); }
    void setRowHeight(int row, int twips);

    // Column alignment applies to the movable cells, fixed alignment to the fixed
    // rows; a cell's own alignment wins over both.
    void setColAlignment(int col, int code);
    void setFixedAlignment(int col, int code);
    void setCellAlignment(int row, int col, int code);
    int cellAlignment(int row, int col) const { return data_.cellAlignment(row, col); }

    QColor cellBackColor(int row, int col) const { return data_.cellBackColor(row, col); }
    void setCellBackColor(int row, int col, const QColor& color);
    QColor cellForeColor(int row, int col) const { return data_.cellForeColor(row, col); }
    void setCellForeColor(int row, int col, const QColor& color);
    bool cellFontBold(int row, int col) const { return data_.cellFontBold(row, col); }
    void setCellFontBold(int row, int col, bool bold);

    long rowData(int row) const { return data_.rowData(row); }
    void setRowData(int row, long value) { data_.setRowData(row, value); }

    // Appends a row (or inserts it before `index`) with tab-separated texts from
    // column 0 on; parts beyond the last column are dropped.
    void addItem(const QString& tabSeparated, int index = -1);
    void removeItem(int row);
    // Empties every text; structure, sizes and colours stay.
    void clearTexts();

    // The current cell; -1 while there is none.
    int row() const;
    int col() const;
    void setRow(int row);
    void setCol(int col);

    // The first body row shown, at the fixed rows' edge; -1 while none shows.
    int topRow() const;
    // Scrolls so that a body row is the first shown, as far as the scroll range allows: near the
    // end the last rows show whole, that one among them. It stays so while the grid is laid out
    // or resized (before it first shows too), until the body scrolls some other way or rows come or go.
    void setTopRow(int row);

    // Keeps `label` over columns first to last as they stand on screen, through widths, hidden
    // columns and sideways scrolling: its left edge and width follow the columns, cut where they
    // go under the fixed columns or past the grid's edge, hidden while none of them shows. Its top
    // and height stay the caller's; its parent lays out no children (no layout moves it back).
    void placeOverColumns(QWidget* label, int first, int last);

protected:
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showColumn(int col);
    // Texts, fonts or widths changed: the columns are fitted once, when events next run.
    void fitLater();
    void fitColumns();
    std::vector<qreal> widestTexts();
    float estimatedWidth(QStringView text, bool bold);
    qreal textWidth(const QString& text, bool bold);
    void placeLabelsLater();
    void placeLabels();
    void showRow(int row);
    void setCurrent(int row, int col);
    // Cells changed: the view repaints once, when the window next paints.
    void cellsChanged();

    GridData data_;
    GridTableModel* model_ = nullptr;
    FlexGridTable* table_ = nullptr;
    bool repaintPending_ = false;
    bool fitPending_ = false;
    bool placePending_ = false;
    std::vector<bool> mayCut_;
    std::vector<int> neededPixels_;   // per column, from the last fitting
    // Widths of texts in the grid's font, plain [0] and bold [1]: the same codes come back at
    // every fill. A Latin-1 text is first judged by the sum of its characters' widths, kept too.
    QString widthsFont_;
    std::array<QHash<QString, qreal>, 2> widths_;
    std::array<std::array<float, 256>, 2> charWidths_{};
    std::array<std::unique_ptr<QFontMetricsF>, 2> metrics_;
    struct ColumnLabel {
        QPointer<QWidget> label;
        int first;
        int last;
    };
    std::vector<ColumnLabel> columnLabels_;
};

}  // namespace platform::ui
