/*
 * Exercises GridData, the in-memory table behind GridView: texts, per-cell colours, bold and
 * alignment, column widths and row heights in twips, and whole rows added or removed with addItem
 * and removeItem. Row 0 and column 0 are ordinary addressable cells that only read as fixed, with
 * the fixed back colour, while fixed rows and columns are set. Every test builds its own grid,
 * usually resized with setRows and setCols before cells are written.
 */
#include "platform/ui/GridData.h"

#include <gtest/gtest.h>

using platform::ui::GridData;
using platform::ui::GridView;

// Head texts live in row 0 and column 0 like any other cell, so (1,1) is the first body cell and
// the only one here that is not fixed.
TEST(GridData, HeadRowAndColumnAreRealCellsAtIndexZero) {
    GridData g;
    g.setRows(3);
    g.setCols(3);
    g.setTextMatrix(0, 1, "Zona");
    g.setTextMatrix(1, 0, "1");
    g.setTextMatrix(1, 1, "Z01");

    EXPECT_EQ(g.textMatrix(0, 1), "Zona");
    EXPECT_EQ(g.textMatrix(1, 0), "1");
    EXPECT_EQ(g.textMatrix(1, 1), "Z01");
    EXPECT_TRUE(g.isFixed(0, 2));
    EXPECT_TRUE(g.isFixed(2, 0));
    EXPECT_FALSE(g.isFixed(1, 1));
    EXPECT_EQ(g.cellBackColor(0, 1), GridView::kFixedBackColor);
    EXPECT_EQ(g.cellBackColor(1, 1), GridView::kBackColor);
}

// A default-constructed grid is 2x2, which is why later tests that never resize can still write to
// (1,1).
TEST(GridData, ANewGridHasTwoRowsAndTwoColumnsTheFirstFixed) {
    const GridData g;
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(g.cols(), 2);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 1);
}

// Column 0 becomes ordinary once fixedCols is 0, but (0,0) keeps the fixed colour because row 0 is
// still a fixed row.
TEST(GridData, WithoutFixedColumnColumnZeroIsOrdinary) {
    GridData g;
    g.setFixedCols(0);
    EXPECT_FALSE(g.isFixed(1, 0));
    EXPECT_EQ(g.cellBackColor(1, 0), GridView::kBackColor);
    EXPECT_EQ(g.cellBackColor(0, 0), GridView::kFixedBackColor);
}

// colWidth(5) on a 3-column grid returns 0 rather than the default, so 0 marks an index outside
// the grid.
TEST(GridData, SizesAreTwipsWithDefaultsUntilSet) {
    GridData g;
    g.setCols(3);
    EXPECT_EQ(g.colWidth(2), GridView::kDefaultColTwips);
    EXPECT_EQ(g.rowHeight(1), GridView::kDefaultRowTwips);
    g.setColWidth(1, 1500);
    g.setRowHeight(1, 300);
    EXPECT_EQ(g.colWidth(1), 1500);
    EXPECT_EQ(g.rowHeight(1), 300);
    EXPECT_EQ(g.colWidth(5), 0);   // outside the grid
}

// Widths of 1 and 0 twips and a height of 14 twips all read as hidden, while column 6 keeps its
// default width and stays visible; hiding never changes the stored width or the texts.
TEST(GridData, UnderAPixelHidesAColumnOrRowButKeepsItsTexts) {
    GridData g;
    g.setCols(9);
    g.setTextMatrix(1, 7, "Z01");
    g.setTextMatrix(1, 8, "P1");
    g.setColWidth(7, 1);
    g.setColWidth(8, 0);
    g.setRowHeight(1, 14);

    EXPECT_TRUE(g.colHidden(7));
    EXPECT_TRUE(g.colHidden(8));
    EXPECT_TRUE(g.rowHidden(1));
    EXPECT_FALSE(g.colHidden(6));
    EXPECT_EQ(g.colWidth(7), 1);
    EXPECT_EQ(g.textMatrix(1, 7), "Z01");
    EXPECT_EQ(g.textMatrix(1, 8), "P1");
}

// Colour and bold are independent per-cell settings: an explicit colour overrides the fixed
// default even on a head cell, and setting bold back to false leaves the red at (1,2).
TEST(GridData, CellColoursAndBoldAreKeptPerCell) {
    GridData g;
    g.setRows(3);
    g.setCols(3);
    g.setCellBackColor(1, 2, QColor(255, 0, 0));
    g.setCellForeColor(2, 1, QColor(0, 0, 255));
    g.setCellBackColor(0, 1, QColor(255, 255, 0));   // a head cell may be coloured too
    g.setCellFontBold(2, 2, true);
    g.setCellFontBold(1, 2, true);
    g.setCellFontBold(1, 2, false);

    EXPECT_EQ(g.cellBackColor(1, 2), QColor(255, 0, 0));
    EXPECT_EQ(g.cellBackColor(1, 1), GridView::kBackColor);
    EXPECT_EQ(g.cellForeColor(2, 1), QColor(0, 0, 255));
    EXPECT_EQ(g.cellForeColor(1, 1), GridView::kForeColor);
    EXPECT_EQ(g.cellBackColor(0, 1), QColor(255, 255, 0));
    EXPECT_TRUE(g.cellFontBold(2, 2));
    EXPECT_FALSE(g.cellFontBold(2, 1));
    EXPECT_FALSE(g.cellFontBold(1, 2));
    EXPECT_EQ(g.cellBackColor(1, 2), QColor(255, 0, 0));   // unbolding kept the colour
}

// Fields beyond the column count ("dropped") are discarded and missing ones stay empty with the
// default look. addItem returns the new row's index, here 1 and then 2, since the grid started
// with one row.
TEST(GridData, AddItemSplitsTabsFromColumnZero) {
    GridData g;
    g.setRows(1);
    g.setCols(3);
    EXPECT_EQ(g.addItem("1\tZ01\tResidenziale\tdropped"), 1);
    EXPECT_EQ(g.addItem("2\tZ02"), 2);

    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.textMatrix(1, 0), "1");
    EXPECT_EQ(g.textMatrix(1, 1), "Z01");
    EXPECT_EQ(g.textMatrix(1, 2), "Residenziale");
    EXPECT_EQ(g.textMatrix(2, 1), "Z02");
    EXPECT_EQ(g.textMatrix(2, 2), "");
    EXPECT_EQ(g.cellBackColor(2, 2), GridView::kBackColor);
}

// Inserting at row 1 pushes the rows below down with everything they carry: 101 moves to row 2,
// and 202 moves to row 3 with its 600-twip height and green cell. The new row starts with rowData
// 0, and removeItem(2) pulls row 3 back up, leaving 3 rows.
TEST(GridData, RowDataHeightAndLooksTravelWithTheirRow) {
    GridData g;
    g.setRows(1);
    g.setCols(2);
    g.addItem("a\tfirst");
    g.addItem("b\tsecond");
    g.setRowData(1, 101);
    g.setRowData(2, 202);
    g.setRowHeight(2, 600);
    g.setCellBackColor(2, 1, QColor(0, 255, 0));

    EXPECT_EQ(g.addItem("c\tinserted", 1), 1);
    EXPECT_EQ(g.textMatrix(1, 1), "inserted");
    EXPECT_EQ(g.rowData(1), 0);
    EXPECT_EQ(g.rowData(2), 101);
    EXPECT_EQ(g.rowData(3), 202);
    EXPECT_EQ(g.rowHeight(3), 600);
    EXPECT_EQ(g.cellBackColor(3, 1), QColor(0, 255, 0));

    g.removeItem(2);
    EXPECT_EQ(g.textMatrix(2, 1), "second");
    EXPECT_EQ(g.rowData(2), 202);
    EXPECT_EQ(g.rows(), 3);
}

// Only cells inside the 2x2 survive the shrink. (3,2) comes back empty, and the regrown (3,0)
// reads as a fresh fixed head-column cell.
TEST(GridData, ResizingKeepsTheCellsThatRemain) {
    GridData g;
    g.setRows(4);
    g.setCols(3);
    g.setTextMatrix(1, 1, "kept");
    g.setCellFontBold(1, 1, true);
    g.setTextMatrix(3, 2, "cut");
    g.setRows(2);
    g.setCols(2);
    g.setRows(4);
    g.setCols(3);
    EXPECT_EQ(g.textMatrix(1, 1), "kept");
    EXPECT_TRUE(g.cellFontBold(1, 1));
    EXPECT_EQ(g.textMatrix(3, 2), "");
    EXPECT_EQ(g.cellBackColor(3, 0), GridView::kFixedBackColor);
}

// Writes and removeItem outside the grid, including negative indices, change nothing, and the row
// count stays at the default 2.
TEST(GridData, CellsOutsideTheGridReadEmptyAndIgnoreWrites) {
    GridData g;
    g.setTextMatrix(5, 1, "x");
    g.setCellBackColor(-1, 0, QColor(1, 2, 3));
    g.removeItem(7);
    EXPECT_EQ(g.textMatrix(5, 1), "");
    EXPECT_EQ(g.textMatrix(-1, 0), "");
    EXPECT_EQ(g.rowData(9), 0);
    EXPECT_EQ(g.rows(), 2);
}

// A cell's own alignment wins; otherwise fixed rows take the fixed alignment of their column and
// body rows take the column alignment. Column 0 has neither, so it reads kAlignGeneral.
TEST(GridData, CellAlignmentWinsOverColumnAndFixedAlignment) {
    GridData g;
    g.setRows(3);
    g.setColAlignment(1, platform::ui::kAlignLeftCenter);
    g.setFixedAlignment(1, platform::ui::kAlignCenterCenter);
    g.setCellAlignment(2, 1, platform::ui::kAlignRightCenter);
    EXPECT_EQ(g.cellAlignment(0, 1), platform::ui::kAlignCenterCenter);
    EXPECT_EQ(g.cellAlignment(1, 1), platform::ui::kAlignLeftCenter);
    EXPECT_EQ(g.cellAlignment(2, 1), platform::ui::kAlignRightCenter);
    EXPECT_EQ(g.cellAlignment(2, 0), platform::ui::kAlignGeneral);
}

// clearTexts empties only the texts; colours, widths and the row count are untouched.
TEST(GridData, ClearTextsKeepsStructureAndLooks) {
    GridData g;
    g.setTextMatrix(1, 1, "x");
    g.setCellBackColor(1, 1, QColor(255, 0, 0));
    g.setColWidth(1, 900);
    g.clearTexts();
    EXPECT_EQ(g.textMatrix(1, 1), "");
    EXPECT_EQ(g.cellBackColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(g.colWidth(1), 900);
    EXPECT_EQ(g.rows(), 2);
}
