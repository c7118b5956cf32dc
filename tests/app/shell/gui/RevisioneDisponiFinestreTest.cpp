/*
 * Checks three ways of arranging an MDI area's child windows: full-width strips, full-height
 * columns, and minimized icons laid along the bottom while an open window stays where it is.
 */
#include "app/shell/gui/DisponiFinestre.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

// A workspace of 600 x 400 pixels with three children opened in this order.
class Disposizione : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a frame the viewport fills the whole 600 x 400 area, which the expected
        // rectangles below rely on.
        area.setFrameShape(QFrame::NoFrame);
        area.resize(600, 400);
        area.show();
        for (int i = 0; i < 3; ++i) {
            figlie[i] = area.addSubWindow(new QLabel(QString::number(i)));
            figlie[i]->resize(100, 80);
            figlie[i]->show();
        }
        ASSERT_EQ(area.viewport()->size(), QSize(600, 400));
    }

    QMdiArea area;
    QMdiSubWindow* figlie[3] = {};
};

TEST_F(Disposizione, HorizontalTilingStacksFullWidthStrips) {
    AffiancaInOrizzontale(area);
    // 400 / 3: edges at 0, 133, 266, 400.
    const QRect attese[] = {{0, 0, 600, 133}, {0, 133, 600, 133}, {0, 266, 600, 134}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(figlie[i]->geometry(), attese[i]) << i;
}

TEST_F(Disposizione, VerticalTilingPutsFullHeightColumnsSideBySide) {
    AffiancaInVerticale(area);
    // 600 / 3 divides exactly, so each column is 200 wide with no remainder for the last one.
    const QRect attese[] = {{0, 0, 200, 400}, {200, 0, 200, 400}, {400, 0, 200, 400}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(figlie[i]->geometry(), attese[i]) << i;
}

TEST_F(Disposizione, IconsGoAlongTheBottomAndOpenWindowsStay) {
    figlie[1]->move(50, 60);
    figlie[0]->showMinimized();
    figlie[2]->showMinimized();
    // The icons are scattered in the reverse of opening order, so the arrangement must ignore
    // where they sit and line them up by opening order.
    figlie[0]->move(300, 10);
    figlie[2]->move(10, 10);
    DisponiIcone(area);
    EXPECT_EQ(figlie[0]->pos(), QPoint(0, 400 - figlie[0]->height()));
    EXPECT_EQ(figlie[2]->pos(), QPoint(figlie[0]->width(), 400 - figlie[2]->height()));
    EXPECT_EQ(figlie[1]->pos(), QPoint(50, 60));
}

}  // namespace
