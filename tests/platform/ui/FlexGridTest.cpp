#include "platform/ui/FlexGrid.h"

#include <QHeaderView>
#include <gtest/gtest.h>

using platform::ui::FlexGrid;

TEST(FlexGrid, HeadRowAndColumnAreRealCellsAtIndexZero) {
    FlexGrid g;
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
    EXPECT_EQ(g.cellBackColor(0, 1), FlexGrid::kFixedBackColor);
    EXPECT_EQ(g.cellBackColor(1, 1), FlexGrid::kBackColor);
    EXPECT_FALSE(g.item(0, 1)->flags() & Qt::ItemIsSelectable);
    EXPECT_TRUE(g.item(1, 1)->flags() & Qt::ItemIsSelectable);
    EXPECT_TRUE(g.horizontalHeader()->isHidden());
}

TEST(FlexGrid, WithoutFixedColumnColumnZeroIsOrdinary) {
    FlexGrid g;
    g.setRows(2);
    g.setCols(2);
    g.setFixedCols(0);
    EXPECT_FALSE(g.isFixed(1, 0));
    EXPECT_EQ(g.cellBackColor(1, 0), FlexGrid::kBackColor);
    EXPECT_EQ(g.cellBackColor(0, 0), FlexGrid::kFixedBackColor);
}

TEST(FlexGrid, WidthsAreTwipsFifteenToAPixel) {
    FlexGrid g;
    g.setCols(3);
    g.setColWidth(1, 1500);
    EXPECT_EQ(g.colWidth(1), 1500);
    EXPECT_EQ(g.columnWidth(1), 100);
    EXPECT_FALSE(g.colHidden(1));

    g.setRowHeightTwips(1, 300);
    EXPECT_EQ(g.rowHeight(1), 20);
    EXPECT_EQ(g.rowHeightTwips(1), 300);
}

TEST(FlexGrid, OneTwipHidesAColumnButKeepsItsTexts) {
    FlexGrid g;
    g.setRows(2);
    g.setCols(9);
    g.setTextMatrix(1, 7, "Z01");
    g.setTextMatrix(1, 8, "P1");
    g.setColWidth(7, 1);
    g.setColWidth(8, 0);

    EXPECT_TRUE(g.isColumnHidden(7));
    EXPECT_TRUE(g.colHidden(8));
    EXPECT_EQ(g.colWidth(7), 1);
    EXPECT_EQ(g.textMatrix(1, 7), "Z01");
    EXPECT_EQ(g.textMatrix(1, 8), "P1");

    g.setColWidth(7, 900);
    EXPECT_FALSE(g.isColumnHidden(7));
    EXPECT_EQ(g.textMatrix(1, 7), "Z01");
}

TEST(FlexGrid, CellColoursAndBoldAreKeptPerCell) {
    FlexGrid g;
    g.setRows(3);
    g.setCols(3);
    g.setCellBackColor(1, 2, QColor(255, 0, 0));
    g.setCellForeColor(2, 1, QColor(0, 0, 255));
    g.setCellBackColor(0, 1, QColor(255, 255, 0));   // a head cell may be coloured too
    g.setCellFontBold(2, 2, true);

    EXPECT_EQ(g.cellBackColor(1, 2), QColor(255, 0, 0));
    EXPECT_EQ(g.cellBackColor(1, 1), FlexGrid::kBackColor);
    EXPECT_EQ(g.cellForeColor(2, 1), QColor(0, 0, 255));
    EXPECT_EQ(g.cellForeColor(1, 1), FlexGrid::kForeColor);
    EXPECT_EQ(g.cellBackColor(0, 1), QColor(255, 255, 0));
    EXPECT_TRUE(g.cellFontBold(2, 2));
    EXPECT_FALSE(g.cellFontBold(2, 1));
}

TEST(FlexGrid, AddItemSplitsTabsFromColumnZero) {
    FlexGrid g;
    g.setRows(1);
    g.setCols(3);
    g.addItem("1\tZ01\tResidenziale\tdropped");
    g.addItem("2\tZ02");

    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.textMatrix(1, 0), "1");
    EXPECT_EQ(g.textMatrix(1, 1), "Z01");
    EXPECT_EQ(g.textMatrix(1, 2), "Residenziale");
    EXPECT_EQ(g.textMatrix(2, 1), "Z02");
    EXPECT_EQ(g.textMatrix(2, 2), "");
    EXPECT_EQ(g.cellBackColor(2, 2), FlexGrid::kBackColor);
}

TEST(FlexGrid, RowDataTravelsWithItsRow) {
    FlexGrid g;
    g.setRows(1);
    g.setCols(2);
    g.addItem("a\tfirst");
    g.addItem("b\tsecond");
    g.setRowData(1, 101);
    g.setRowData(2, 202);

    g.addItem("c\tinserted", 1);
    EXPECT_EQ(g.textMatrix(1, 1), "inserted");
    EXPECT_EQ(g.rowData(1), 0);
    EXPECT_EQ(g.rowData(2), 101);
    EXPECT_EQ(g.rowData(3), 202);

    g.removeItem(2);
    EXPECT_EQ(g.textMatrix(2, 1), "second");
    EXPECT_EQ(g.rowData(2), 202);
}

TEST(FlexGrid, ResizingKeepsTheCellsThatRemain) {
    FlexGrid g;
    g.setRows(4);
    g.setCols(3);
    g.setTextMatrix(1, 1, "kept");
    g.setTextMatrix(3, 2, "cut");
    g.setRows(2);
    g.setCols(2);
    g.setRows(4);
    g.setCols(3);
    EXPECT_EQ(g.textMatrix(1, 1), "kept");
    EXPECT_EQ(g.textMatrix(3, 2), "");
    EXPECT_EQ(g.cellBackColor(3, 0), FlexGrid::kFixedBackColor);
}

TEST(FlexGrid, CellsOutsideTheGridReadEmptyAndIgnoreWrites) {
    FlexGrid g;
    g.setRows(2);
    g.setCols(2);
    g.setTextMatrix(5, 1, "x");
    EXPECT_EQ(g.textMatrix(5, 1), "");
    EXPECT_EQ(g.textMatrix(-1, 0), "");
    EXPECT_EQ(g.rows(), 2);
}

TEST(FlexGrid, AlignmentCodesMapToQtAlignment) {
    struct Caso { int code; const char* text; Qt::Alignment expected; };
    const Caso casi[] = {
        {platform::ui::kAlignLeftCenter, "12", Qt::AlignLeft | Qt::AlignVCenter},
        {platform::ui::kAlignCenterCenter, "abc", Qt::AlignHCenter | Qt::AlignVCenter},
        {platform::ui::kAlignRightTop, "abc", Qt::AlignRight | Qt::AlignTop},
        {platform::ui::kAlignCenterBottom, "abc", Qt::AlignHCenter | Qt::AlignBottom},
        {platform::ui::kAlignGeneral, "1,5E-05", Qt::AlignRight | Qt::AlignVCenter},
        {platform::ui::kAlignGeneral, "Benzene", Qt::AlignLeft | Qt::AlignVCenter},
    };
    for (const Caso& c : casi) {
        FlexGrid g;
        g.setRows(2);
        g.setCols(2);
        g.setColAlignment(1, c.code);
        g.setTextMatrix(1, 1, c.text);
        EXPECT_EQ(g.cellAlignment(1, 1), c.code) << c.code;
        EXPECT_EQ(Qt::Alignment(g.item(1, 1)->textAlignment()), c.expected) << c.code << " " << c.text;
    }
}

TEST(FlexGrid, CellAlignmentWinsOverColumnAndFixedAlignment) {
    FlexGrid g;
    g.setRows(3);
    g.setCols(2);
    g.setColAlignment(1, platform::ui::kAlignLeftCenter);
    g.setFixedAlignment(1, platform::ui::kAlignCenterCenter);
    g.setCellAlignment(2, 1, platform::ui::kAlignRightCenter);
    EXPECT_EQ(g.cellAlignment(0, 1), platform::ui::kAlignCenterCenter);
    EXPECT_EQ(g.cellAlignment(1, 1), platform::ui::kAlignLeftCenter);
    EXPECT_EQ(g.cellAlignment(2, 1), platform::ui::kAlignRightCenter);
}

TEST(FlexGrid, ReadsThroughTheViewInterface) {
    FlexGrid g;
    g.setRows(2);
    g.setCols(2);
    g.setTextMatrix(1, 1, "3,2");
    g.setColWidth(1, 1200);
    const platform::ui::GridView& view = g;
    EXPECT_EQ(view.rows(), 2);
    EXPECT_EQ(view.textMatrix(1, 1), "3,2");
    EXPECT_EQ(view.colWidth(1), 1200);
    EXPECT_EQ(view.fixedRows(), 1);
}
