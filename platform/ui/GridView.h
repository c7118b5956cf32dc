#pragma once
#include <QColor>
#include <QString>

namespace platform::ui {

inline constexpr int kTwipsPerPixel = 15;

// Alignment codes of the grid, as the windows set them.
enum GridAlignment {
    kAlignLeftTop = 0, kAlignLeftCenter = 1, kAlignLeftBottom = 2,
    kAlignCenterTop = 3, kAlignCenterCenter = 4, kAlignCenterBottom = 5,
    kAlignRightTop = 6, kAlignRightCenter = 7, kAlignRightBottom = 8,
    kAlignGeneral = 9,   // numbers to the right, other text to the left
};

// What printing and export may read of a grid: its cells as the user sees them,
// without the means to change them.
class GridView {
public:
    virtual ~GridView() = default;
    virtual int rows() const = 0;
    virtual int cols() const = 0;
    virtual int fixedRows() const = 0;
    virtual int fixedCols() const = 0;
    virtual QString textMatrix(int row, int col) const = 0;
    virtual int colWidth(int col) const = 0;            // twips
    virtual int rowHeightTwips(int row) const = 0;
    virtual int cellAlignment(int row, int col) const = 0;
    virtual QColor cellBackColor(int row, int col) const = 0;
    virtual QColor cellForeColor(int row, int col) const = 0;
    virtual bool cellFontBold(int row, int col) const = 0;
    virtual long rowData(int row) const = 0;

    // A width under one pixel hides the column; its texts stay readable here.
    bool colHidden(int col) const { return colWidth(col) < kTwipsPerPixel; }
};

}  // namespace platform::ui
