#include "platform/ui/FlexGrid.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iterator>
#include <string>

using platform::ui::FlexGrid;
using platform::ui::GridView;

namespace {

// What the grid's view is told to show of a cell.
QVariant mostrato(const FlexGrid& g, int row, int col, int role) {
    const QAbstractItemModel* model = g.tableView()->model();
    return model->data(model->index(row, col), role);
}

void clicca(FlexGrid& g, int row, int col) {
    QTableView* t = g.tableView();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(row, col)).center());
}

}  // namespace

TEST(FlexGrid, TheViewShowsTheCellsWithoutHeaders) {
    FlexGrid g;
    g.setRows(3);
    g.setCols(4);
    g.setTextMatrix(2, 3, "Z01");
    EXPECT_EQ(g.tableView()->model()->rowCount(), 3);
    EXPECT_EQ(g.tableView()->model()->columnCount(), 4);
    EXPECT_EQ(mostrato(g, 2, 3, Qt::DisplayRole).toString(), "Z01");
    EXPECT_TRUE(g.tableView()->horizontalHeader()->isHidden());
    EXPECT_TRUE(g.tableView()->verticalHeader()->isHidden());
    EXPECT_EQ(g.view().textMatrix(2, 3), "Z01");
}

TEST(FlexGrid, TwipsBecomePixelsFifteenToOne) {
    FlexGrid g;
    g.setCols(3);
    g.setColWidth(1, 1500);
    g.setRowHeight(1, 300);
    EXPECT_EQ(g.colWidth(1), 1500);
    EXPECT_EQ(g.tableView()->columnWidth(1), 100);
    EXPECT_EQ(g.rowHeight(1), 300);
    EXPECT_EQ(g.tableView()->rowHeight(1), 20);
    // Unset sizes are the same on screen and in the cells.
    EXPECT_EQ(g.tableView()->columnWidth(2) * 15, g.colWidth(2));
    EXPECT_EQ(g.tableView()->rowHeight(0) * 15, g.rowHeight(0));
}

TEST(FlexGrid, UnderAPixelHidesTheColumnOnScreenOnly) {
    FlexGrid g;
    g.setCols(9);
    g.setTextMatrix(1, 7, "Z01");
    g.setColWidth(7, 1);
    g.setRowHeight(1, 0);
    EXPECT_TRUE(g.tableView()->isColumnHidden(7));
    EXPECT_TRUE(g.tableView()->isRowHidden(1));
    EXPECT_EQ(g.textMatrix(1, 7), "Z01");

    g.setColWidth(7, 900);
    EXPECT_FALSE(g.tableView()->isColumnHidden(7));
    EXPECT_EQ(g.tableView()->columnWidth(7), 60);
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
        g.setColAlignment(1, c.code);
        g.setTextMatrix(1, 1, c.text);
        EXPECT_EQ(g.cellAlignment(1, 1), c.code) << c.code;
        EXPECT_EQ(Qt::Alignment(mostrato(g, 1, 1, Qt::TextAlignmentRole).toInt()), c.expected)
            << c.code << " " << c.text;
    }
}

TEST(FlexGrid, ColoursAndBoldReachTheView) {
    FlexGrid g;
    g.setRows(3);
    g.setCols(3);
    g.setCellBackColor(1, 2, QColor(255, 0, 0));
    g.setCellForeColor(2, 1, QColor(0, 0, 255));
    g.setCellFontBold(2, 2, true);

    EXPECT_EQ(mostrato(g, 1, 2, Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_EQ(mostrato(g, 0, 1, Qt::BackgroundRole).value<QBrush>().color(), GridView::kFixedBackColor);
    EXPECT_FALSE(mostrato(g, 1, 1, Qt::BackgroundRole).isValid());   // the view's own, so selection shows
    EXPECT_EQ(mostrato(g, 2, 1, Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
    EXPECT_TRUE(mostrato(g, 2, 2, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(mostrato(g, 2, 1, Qt::FontRole).isValid());
    EXPECT_EQ(g.cellBackColor(1, 2), QColor(255, 0, 0));
    EXPECT_TRUE(g.cellFontBold(2, 2));
}

TEST(FlexGrid, ClicksMoveTheCurrentCellAndSelectNoFixedCell) {
    FlexGrid g;
    g.setRows(4);
    g.setCols(3);
    g.resize(600, 400);
    g.show();
    EXPECT_EQ(g.row(), -1);
    clicca(g, 2, 1);
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 1);
    const QModelIndex testa = g.tableView()->model()->index(0, 2);
    clicca(g, 0, 2);
    EXPECT_FALSE(g.tableView()->selectionModel()->isSelected(testa));

    g.setRow(3);
    g.setCol(2);
    EXPECT_EQ(g.row(), 3);
    EXPECT_EQ(g.col(), 2);
}

TEST(FlexGrid, RowsAddedAndRemovedKeepTheViewInStep) {
    FlexGrid g;
    g.setRows(1);
    g.setCols(2);
    g.addItem("a\tfirst");
    g.addItem("b\tsecond");
    g.setRowHeight(2, 600);
    g.setRowData(2, 202);

    g.addItem("c\tinserted", 1);
    ASSERT_EQ(g.tableView()->model()->rowCount(), 4);
    EXPECT_EQ(mostrato(g, 1, 1, Qt::DisplayRole).toString(), "inserted");
    EXPECT_EQ(g.rowHeight(3), 600);
    EXPECT_EQ(g.tableView()->rowHeight(3), 40);
    EXPECT_EQ(g.rowData(3), 202);

    g.removeItem(1);
    g.setRows(2);
    EXPECT_EQ(g.tableView()->model()->rowCount(), 2);
    EXPECT_EQ(mostrato(g, 1, 1, Qt::DisplayRole).toString(), "first");
    g.setCols(1);
    EXPECT_EQ(g.tableView()->model()->columnCount(), 1);
}

// The grid draws its cells exactly as Qt's own item painter draws them: short, cut and wrapped
// texts in every alignment, bold, coloured, on a coloured or selected cell, in narrow and wide
// columns, drawn twice so that a second drawing of the same cells looks like the first.
TEST(FlexGrid, CellsLookAsQtsOwnPainterDrawsThem) {
    const auto riempi = [](FlexGrid& g) {
        g.resize(900, 420);
        g.setRows(9);
        g.setCols(9);
        g.setFixedRows(1);
        g.setFixedCols(0);
        const int larghezze[] = {800, 2950, 1000, 1000, 1290, 300, 1290, 2000, 600};
        for (int c = 0; c < 9; ++c) {
            g.setColWidth(c, larghezze[c]);
            g.setColAlignment(c, c);   // every alignment code from 0 to 8
        }
        g.setFixedAlignment(2, platform::ui::kAlignGeneral);
        g.setRowHeight(3, 700);
        g.setRowHeight(4, 200);
        const QString testi[] = {"7429-90-5",        "Limite confidenza", "1000000.0000", "S.Sup", "",
                                 "Tipo Camp.",       "AVa Te,yo",         "0,7500",       "12",
                                 "Eluato>2mm",       "Benzo(a)pirene e altre sostanze di lungo nome", "-3.5e-7"};
        int k = 0;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                g.setTextMatrix(r, c, testi[k++ % std::size(testi)]);
        g.setCellFontBold(2, 1, true);
        g.setCellForeColor(5, 2, QColor(0, 128, 0));
        g.setCellBackColor(6, 3, QColor(255, 255, 128));
        g.setCellAlignment(7, 4, platform::ui::kAlignGeneral);
        g.setRow(8);
        g.show();
        QApplication::processEvents();
    };
    FlexGrid nostra;
    riempi(nostra);
    FlexGrid diQt;
    diQt.tableView()->setItemDelegate(new QStyledItemDelegate(diQt.tableView()));
    riempi(diQt);
    // Each drawn as the active window, where the current cell shows selected.
    const auto disegno = [](FlexGrid& g) {
        g.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&g));
        return g.grab().toImage();
    };
    const QImage attesa = disegno(diQt);
    for (int volta = 0; volta < 2; ++volta)
        EXPECT_TRUE(disegno(nostra) == attesa) << volta;
}

namespace {

// Whether the column shows the text whole: the cell painter keeps a margin each side.
bool wholeIn(const FlexGrid& g, int col, const QString& text, bool bold = false) {
    QFont font = g.tableView()->font();
    font.setBold(bold);
    const int margin = g.tableView()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g.tableView()) + 1;
    return g.tableView()->columnWidth(col) - 1 - 2 * margin >= QFontMetricsF(font).horizontalAdvance(text);
}

}  // namespace

// A heading, a CAS number or a number wider than the column's twips widens the column on
// screen only; the twips stay for printing and export. A wider set width stands, a hidden
// column stays hidden.
TEST(FlexGrid, VisibleColumnsShowHeadingsCodesAndNumbersWhole) {
    FlexGrid g;
    g.setRows(3);
    g.setCols(6);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setTextMatrix(0, 0, "Superamento suolo");
    g.setCellFontBold(0, 0, true);
    g.setTextMatrix(1, 1, "7429-90-5");
    g.setTextMatrix(2, 2, "1.23E-05");
    g.setTextMatrix(1, 3, "7440-38-2");
    g.setTextMatrix(1, 4, "7440-38-2");
    for (int c = 0; c < 4; ++c)
        g.setColWidth(c, 600);
    g.setColWidth(3, 6000);
    g.setColWidth(4, 1);
    QApplication::processEvents();
    EXPECT_TRUE(wholeIn(g, 0, "Superamento suolo", true));
    EXPECT_TRUE(wholeIn(g, 1, "7429-90-5"));
    EXPECT_TRUE(wholeIn(g, 2, "1.23E-05"));
    EXPECT_EQ(g.tableView()->columnWidth(3), 400);
    EXPECT_TRUE(g.tableView()->isColumnHidden(4));
    EXPECT_EQ(g.colWidth(1), 600);
    // Empty columns keep their twips; a cut text made shorter gives the width back.
    EXPECT_EQ(g.tableView()->columnWidth(5), GridView::kDefaultColTwips / 15);
    g.setTextMatrix(1, 1, "5");
    g.setTextMatrix(2, 2, "1");
    g.setTextMatrix(0, 0, "");
    QApplication::processEvents();
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(g.tableView()->columnWidth(c), 40) << c;
}

// Many rows: the longest texts decide, wherever they stand.
TEST(FlexGrid, TheLongestTextOfManyRowsWidensTheColumn) {
    FlexGrid g;
    g.setCols(2);
    g.setFixedCols(0);
    g.setFixedRows(0);
    g.setRows(5000);
    for (int r = 0; r < 5000; ++r)
        g.setTextMatrix(r, 1, QString::number(r % 10));
    g.setTextMatrix(4999, 1, "12345.6789");
    g.setColWidth(1, 150);
    QApplication::processEvents();
    EXPECT_TRUE(wholeIn(g, 1, "12345.6789"));
}

// Descriptions may be cut at the set width; their heading may not.
TEST(FlexGrid, ADescriptionColumnCutsItsTextsButNotItsHeading) {
    FlexGrid g;
    g.setRows(2);
    g.setCols(2);
    g.setFixedCols(0);
    g.setColWidth(1, 600);
    g.setColMayCut(1);
    g.setTextMatrix(1, 1, "1,1,2,2-Tetracloroetano e altri composti");
    QApplication::processEvents();
    EXPECT_EQ(g.tableView()->columnWidth(1), 40);
    g.setTextMatrix(0, 1, "Descrizione del contaminante");
    QApplication::processEvents();
    EXPECT_TRUE(wholeIn(g, 1, "Descrizione del contaminante"));
    EXPECT_FALSE(wholeIn(g, 1, "1,1,2,2-Tetracloroetano e altri composti"));
}

namespace {

// A grid with a head row and a head column and more rows and columns than its window shows.
void riempiGrande(FlexGrid& g, bool mostra = true) {
    g.setRows(60);
    g.setCols(20);
    g.setFixedRows(1);
    g.setFixedCols(1);
    for (int r = 0; r < 60; ++r)
        for (int c = 0; c < 20; ++c)
            g.setTextMatrix(r, c, r == 0 ? QString("Col %1").arg(c) : c == 0 ? QString("Riga %1").arg(r)
                                                                              : QString::number(r * 100 + c));
    g.setColWidth(0, 1500);
    g.setRowHeight(0, 500);
    g.resize(420, 300);
    if (mostra)
        g.show();
    QApplication::processEvents();
}

void scorri(FlexGrid& g, bool inFondo, bool aDestra) {
    QTableView* t = g.tableView();
    t->verticalScrollBar()->setValue(inFondo ? t->verticalScrollBar()->maximum() : 0);
    t->horizontalScrollBar()->setValue(aDestra ? t->horizontalScrollBar()->maximum() : 0);
    QApplication::processEvents();
}

QImage schermo(FlexGrid& g) { return g.tableView()->viewport()->grab().toImage(); }

}  // namespace

// Scrolled to the end both ways, the head row, the head column and their corner are drawn where
// they stand unscrolled, exactly as the same cells are drawn where they lie in place.
TEST(FlexGrid, TheHeadRowAndColumnStayInPlaceWhileTheBodyScrolls) {
    FlexGrid g;
    riempiGrande(g);
    QTableView* t = g.tableView();
    const int larga = t->columnWidth(0);
    const int alta = t->rowHeight(0);
    const QRect vista = t->viewport()->rect();
    const QRect angolo(0, 0, larga, alta);
    const QRect testa(larga, 0, vista.width() - larga, alta);
    const QRect colonna(0, alta, larga, vista.height() - alta);

    const QImage fermo = schermo(g);
    scorri(g, false, true);
    const QImage soloADestra = schermo(g);   // the head row in place, unscrolled downwards
    scorri(g, true, false);
    const QImage soloInFondo = schermo(g);   // the head column in place, unscrolled sideways
    scorri(g, true, true);
    ASSERT_GT(t->verticalScrollBar()->value(), 0);
    ASSERT_GT(t->horizontalScrollBar()->value(), 0);
    const QImage inFondoADestra = schermo(g);

    EXPECT_TRUE(inFondoADestra.copy(angolo) == fermo.copy(angolo));
    EXPECT_TRUE(inFondoADestra.copy(testa) == soloADestra.copy(testa));
    EXPECT_TRUE(inFondoADestra.copy(colonna) == soloInFondo.copy(colonna));
    // The body did move: its last cell shows.
    EXPECT_TRUE(vista.contains(t->visualRect(t->model()->index(59, 19)).center()));
    EXPECT_EQ(t->visualRect(t->model()->index(0, 0)).topLeft(), QPoint(0, 0));
}

// A click on a head cell, scrolled away from its place, reaches the cell shown there; making it
// current scrolls the body nowhere. A body cell made current comes out from under the heads.
TEST(FlexGrid, ClicksOnTheHeadsReachTheCellsShownThere) {
    FlexGrid g;
    riempiGrande(g);
    QTableView* t = g.tableView();
    scorri(g, true, true);
    const int sinistra = t->horizontalScrollBar()->value();
    const int sopra = t->verticalScrollBar()->value();
    std::vector<QModelIndex> cliccate;
    QObject::connect(t, &QTableView::clicked, [&cliccate](const QModelIndex& i) { cliccate.push_back(i); });

    const int y = t->viewport()->height() - t->rowHeight(59) / 2;   // the last row
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, QPoint(5, y));
    const int x = t->viewport()->width() - 5;                          // the last column
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    ASSERT_EQ(cliccate.size(), 2u);
    EXPECT_EQ(cliccate[0], t->model()->index(59, 0));
    EXPECT_EQ(cliccate[1], t->model()->index(0, 19));
    EXPECT_EQ(g.row(), 0);
    EXPECT_EQ(g.col(), 19);
    EXPECT_EQ(t->horizontalScrollBar()->value(), sinistra);
    EXPECT_EQ(t->verticalScrollBar()->value(), sopra);

    g.setRow(1);
    g.setCol(1);
    const QRect corrente = t->visualRect(t->model()->index(1, 1));
    EXPECT_GE(corrente.left(), t->columnWidth(0));
    EXPECT_GE(corrente.top(), t->rowHeight(0));
}

namespace {

// A grid whose columns and rows differ in size, so that a scroll by pixels lands inside a cell.
void riempiVario(FlexGrid& g, bool mostra = true) {
    riempiGrande(g, mostra);
    for (int c = 1; c < 20; ++c)
        g.setColWidth(c, 700 + (c * 371) % 1300);
    for (int r = 1; r < 60; ++r)
        g.setRowHeight(r, 240 + (r * 97) % 300);
    QApplication::processEvents();
}

// Where the body meets the fixed part: empty while the first body column and row shown start at
// its edge, so that none is drawn in part beside or under it; else which is cut and where.
std::string tagliateAlleTeste(const FlexGrid& g) {
    const QTableView* t = g.tableView();
    int larga = 0;
    int alta = 0;
    for (int c = 0; c < g.fixedCols(); ++c)
        larga += t->isColumnHidden(c) ? 0 : t->columnWidth(c);
    for (int r = 0; r < g.fixedRows(); ++r)
        alta += t->isRowHidden(r) ? 0 : t->rowHeight(r);
    std::string tagliate;
    if (const int c = t->columnAt(larga); c >= 0 && t->columnViewportPosition(c) != larga)
        tagliate += "column " + std::to_string(c) + " at x " + std::to_string(t->columnViewportPosition(c)) + "; ";
    if (const int r = t->rowAt(alta); r >= 0 && t->rowViewportPosition(r) != alta)
        tagliate += "row " + std::to_string(r) + " at y " + std::to_string(t->rowViewportPosition(r)) + "; ";
    return tagliate;
}

// The parts of a scroll bar as its style lays them out.
QRect parteDellaBarra(const QScrollBar* barra, QStyle::SubControl parte) {
    QStyleOptionSlider o;
    o.initFrom(barra);
    o.subControls = QStyle::SC_All;
    o.orientation = barra->orientation();
    if (o.orientation == Qt::Horizontal)
        o.state |= QStyle::State_Horizontal;
    o.minimum = barra->minimum();
    o.maximum = barra->maximum();
    o.sliderPosition = barra->sliderPosition();
    o.sliderValue = barra->value();
    o.singleStep = barra->singleStep();
    o.pageStep = barra->pageStep();
    return barra->style()->subControlRect(QStyle::CC_ScrollBar, &o, parte, barra);
}

void cliccaBarra(QScrollBar* barra, QStyle::SubControl parte) {
    QTest::mouseClick(barra, Qt::LeftButton, {}, parteDellaBarra(barra, parte).center());
}

// The thumb taken and let go `di` pixels further along.
void trascinaCursore(QScrollBar* barra, int di) {
    const QPoint da = parteDellaBarra(barra, QStyle::SC_ScrollBarSlider).center();
    const QPoint a = da + (barra->orientation() == Qt::Horizontal ? QPoint(di, 0) : QPoint(0, di));
    QTest::mousePress(barra, Qt::LeftButton, {}, da);
    QMouseEvent muovi(QEvent::MouseMove, a, barra->mapToGlobal(a), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(barra, &muovi);
    QTest::mouseRelease(barra, Qt::LeftButton, {}, a);
}

void rotella(QTableView* t, QPoint scatto) {
    const QPoint dove = t->viewport()->rect().center();
    QWheelEvent e(dove, t->viewport()->mapToGlobal(dove), {}, scatto, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(t->viewport(), &e);
}

}  // namespace

// Whatever moves the grid, the first body column and row shown start at the edge of the heads:
// no part of a cell stands beside or under them, to be read as a value of its own.
TEST(FlexGrid, TheBodyScrollsByWholeCellsWhateverMovesIt) {
    struct Caso {
        const char* come;
        std::function<void(FlexGrid&)> avanti;
        std::function<void(FlexGrid&)> indietro;
    };
    const auto barre = [](FlexGrid& g) {
        return std::array{g.tableView()->horizontalScrollBar(), g.tableView()->verticalScrollBar()};
    };
    const auto tasti = [](FlexGrid& g, std::initializer_list<Qt::Key> elenco) {
        for (const Qt::Key k : elenco)
            QTest::keyClick(g.tableView(), k);
    };
    const Caso casi[] = {
        {"arrows", [&](FlexGrid& g) { for (QScrollBar* b : barre(g)) cliccaBarra(b, QStyle::SC_ScrollBarAddLine); },
         [&](FlexGrid& g) { for (QScrollBar* b : barre(g)) cliccaBarra(b, QStyle::SC_ScrollBarSubLine); }},
        {"pages", [&](FlexGrid& g) { for (QScrollBar* b : barre(g)) cliccaBarra(b, QStyle::SC_ScrollBarAddPage); },
         [&](FlexGrid& g) { for (QScrollBar* b : barre(g)) cliccaBarra(b, QStyle::SC_ScrollBarSubPage); }},
        {"thumb", [&](FlexGrid& g) { for (QScrollBar* b : barre(g)) trascinaCursore(b, 23); },
         [&](FlexGrid& g) { for (QScrollBar* b : barre(g)) trascinaCursore(b, -17); }},
        {"wheel", [&](FlexGrid& g) { rotella(g.tableView(), {0, -120}); rotella(g.tableView(), {-120, 0}); },
         [&](FlexGrid& g) { rotella(g.tableView(), {0, 120}); rotella(g.tableView(), {120, 0}); }},
        {"keys", [&](FlexGrid& g) { tasti(g, {Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}); },
         [&](FlexGrid& g) { tasti(g, {Qt::Key_PageUp, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}); }},
        {"cell brought into view",
         [&](FlexGrid& g) { g.setRow(std::min(g.row() + 9, 59)); g.setCol(std::min(g.col() + 4, 19)); },
         [&](FlexGrid& g) { g.setRow(std::max(g.row() - 13, 1)); g.setCol(std::max(g.col() - 6, 1)); }},
    };
    for (const Caso& c : casi) {
        FlexGrid g;
        riempiVario(g);
        g.setRow(1);
        g.setCol(1);
        QTableView* t = g.tableView();
        t->setFocus();
        int mosse = 0;
        for (const auto& [verso, mossa] : {std::pair{"on", &c.avanti}, std::pair{"back", &c.indietro}})
            for (int volta = 0; volta < 5; ++volta) {
                const QPoint prima(t->horizontalScrollBar()->value(), t->verticalScrollBar()->value());
                (*mossa)(g);
                QApplication::processEvents();
                mosse += QPoint(t->horizontalScrollBar()->value(), t->verticalScrollBar()->value()) != prima;
                EXPECT_EQ(tagliateAlleTeste(g), "") << c.come << ", " << verso << " " << volta;
            }
        EXPECT_GE(mosse, 6) << c.come;   // it did scroll, both ways
    }
}

// A column wider than the room beside the head column shows from its start, brought into view or
// scrolled to the end; the end shows the last column from its start too.
TEST(FlexGrid, AColumnWiderThanTheRoomShowsFromItsStart) {
    FlexGrid g;
    riempiVario(g);
    g.setColWidth(7, 9000);
    g.setColWidth(19, 9000);
    QApplication::processEvents();
    QTableView* t = g.tableView();
    ASSERT_GT(t->columnWidth(7), t->viewport()->width() - t->columnWidth(0));
    g.setRow(1);
    g.setCol(7);
    QApplication::processEvents();
    EXPECT_EQ(t->columnViewportPosition(7), t->columnWidth(0));
    t->horizontalScrollBar()->setValue(t->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(t->columnViewportPosition(19), t->columnWidth(0));
    g.setCol(18);
    QApplication::processEvents();
    EXPECT_EQ(t->columnViewportPosition(18), t->columnWidth(0));
    EXPECT_EQ(tagliateAlleTeste(g), "");
}

// Scrolled to its end, the grid shows its last row and column whole.
TEST(FlexGrid, TheEndShowsTheLastCellsWholeFromTheHeadsEdge) {
    FlexGrid g;
    riempiVario(g);
    scorri(g, true, true);
    QTableView* t = g.tableView();
    const QRect ultima = t->visualRect(t->model()->index(59, 19));
    EXPECT_TRUE(t->viewport()->rect().contains(ultima)) << ultima.x() << "," << ultima.y();
    EXPECT_EQ(tagliateAlleTeste(g), "");
}

// A row put on top is the first body row shown, at the head row's edge, whether it is put there
// while the grid shows or before it first shows (made current too, as a window opening on a
// picked row does); near the end the last rows show whole instead, that row among them. So it
// stays when the room changes after, as a window laying out its grid does. The columns stay.
TEST(FlexGrid, TheTopRowStartsAtTheHeadsEdgeAndNearTheEndTheLastRowsShowWhole) {
    struct Caso { int riga; bool primaDiMostrare; bool inFondo; };
    for (const Caso& c : {Caso{30, false, false}, Caso{30, true, false}, Caso{1, false, true},
                          Caso{56, false, false}, Caso{56, true, false}}) {
        FlexGrid g;
        riempiVario(g, !c.primaDiMostrare);
        QTableView* t = g.tableView();
        if (c.primaDiMostrare)
            g.setRow(c.riga);
        else
            scorri(g, c.inFondo, true);
        const int sinistra = t->horizontalScrollBar()->value();
        g.setTopRow(c.riga);
        g.show();
        for (const int alta : {300, 240, 330}) {
            const std::string caso =
                std::to_string(c.riga) + (c.primaDiMostrare ? " before showing, " : ", ") + std::to_string(alta);
            g.resize(420, alta);
            QApplication::processEvents();
            QScrollBar* barra = t->verticalScrollBar();
            ASSERT_GT(barra->maximum(), 0) << caso;
            EXPECT_EQ(tagliateAlleTeste(g), "") << caso;
            const QRect riga = t->visualRect(t->model()->index(c.riga, 1));
            EXPECT_GE(riga.top(), t->rowHeight(0)) << caso;
            EXPECT_LE(riga.bottom(), t->viewport()->rect().bottom()) << caso;
            if (c.riga == 56) {   // past the last stop: the end, the last row whole
                EXPECT_EQ(barra->value(), barra->maximum()) << caso;
                EXPECT_LT(g.topRow(), c.riga) << caso;
                EXPECT_LE(t->visualRect(t->model()->index(59, 1)).bottom(), t->viewport()->rect().bottom()) << caso;
            } else {
                EXPECT_EQ(g.topRow(), c.riga) << caso;
                EXPECT_EQ(riga.top(), t->rowHeight(0)) << caso;
            }
            if (!c.primaDiMostrare) {
                EXPECT_EQ(t->horizontalScrollBar()->value(), sinistra) << caso;
            }
        }
    }
}

// Once the body is scrolled some other way, or the rows change, the row put on top is not
// put there again when the room changes.
TEST(FlexGrid, TheTopRowIsLetGoByAnotherScrollOrNewRows) {
    struct Caso { const char* come; std::function<void(FlexGrid&)> poi; int primaAttesa; };
    for (const Caso& c : {Caso{"arrow", [](FlexGrid& g) { cliccaBarra(g.tableView()->verticalScrollBar(), QStyle::SC_ScrollBarAddLine); }, 31},
                          Caso{"current cell", [](FlexGrid& g) { g.setRow(1); }, 1},
                          Caso{"rows", [](FlexGrid& g) { g.removeItem(1); }, 29}}) {
        FlexGrid g;
        riempiVario(g);
        g.setTopRow(30);
        c.poi(g);
        QApplication::processEvents();
        g.resize(420, 240);
        QApplication::processEvents();
        EXPECT_EQ(g.topRow(), c.primaAttesa) << c.come;
    }
}

// Columns widened by their texts carry the labels over them: each stands over its columns'
// real place and width, follows them sideways and goes when they scroll under the fixed column.
TEST(FlexGrid, LabelsOverColumnsFollowTheColumns) {
    QWidget finestra;
    auto* fascia = new QWidget(&finestra);
    fascia->setFixedHeight(20);
    auto* g = new FlexGrid(&finestra);
    auto* colonna = new QVBoxLayout(&finestra);
    colonna->addWidget(fascia);
    colonna->addWidget(g, 1);
    g->setRows(3);
    g->setCols(10);
    const QString teste[] = {"", "S.S.", "Groundwater", "Leach Test", "S.S.", "S.P.", "Falda", "S.S.", "Groundwater", "Eluato"};
    for (int c = 0; c < 10; ++c) {
        g->setColWidth(c, c == 0 ? 3300 : 900);
        g->setTextMatrix(0, c, teste[c]);
    }
    QLabel* gruppi[3];
    for (int i = 0; i < 3; ++i) {
        gruppi[i] = new QLabel(QString("Gruppo %1").arg(i), fascia);
        gruppi[i]->setGeometry(0, 0, 10, 20);
        g->placeOverColumns(gruppi[i], 1 + 3 * i, 3 + 3 * i);
    }
    finestra.resize(500, 300);
    finestra.show();
    QApplication::processEvents();
    QTableView* t = g->tableView();
    // Where the columns stand, in the labels' parent.
    const auto daA = [&](int primaColonna, int ultimaColonna) {
        const int da = t->columnViewportPosition(primaColonna);
        const int a = t->columnViewportPosition(ultimaColonna) + t->columnWidth(ultimaColonna);
        const int x = fascia->mapFrom(&finestra, t->viewport()->mapTo(&finestra, QPoint(0, 0))).x();
        return std::pair{x + std::max(da, t->columnWidth(0)), x + std::min(a, t->viewport()->width())};
    };
    ASSERT_GT(t->columnWidth(2), 60);   // widened by "Groundwater"
    // The third group lies past the grid's right edge.
    for (int i = 0; i < 2; ++i) {
        const auto [da, a] = daA(1 + 3 * i, 3 + 3 * i);
        EXPECT_EQ(gruppi[i]->x(), da) << i;
        EXPECT_EQ(gruppi[i]->x() + gruppi[i]->width(), a) << i;
        EXPECT_TRUE(gruppi[i]->isVisible()) << i;
    }
    EXPECT_FALSE(gruppi[2]->isVisible());

    // Three columns and a bit on is four whole columns on: the second group's first goes under the head column.
    t->horizontalScrollBar()->setValue(t->columnWidth(1) + t->columnWidth(2) + t->columnWidth(3) + 10);
    ASSERT_EQ(t->horizontalScrollBar()->value(),
              t->columnWidth(1) + t->columnWidth(2) + t->columnWidth(3) + t->columnWidth(4));
    QApplication::processEvents();
    EXPECT_FALSE(gruppi[0]->isVisible());
    for (int i = 1; i < 3; ++i) {
        const auto [da, a] = daA(1 + 3 * i, 3 + 3 * i);
        EXPECT_EQ(gruppi[i]->x(), da) << i;
        EXPECT_EQ(gruppi[i]->x() + gruppi[i]->width(), a) << i;
        EXPECT_TRUE(gruppi[i]->isVisible()) << i;
    }
}

// Column fitting goes by drawn width: a code shorter in characters but wider in the font, alone
// among many longer ones, shows whole, plain or bold.
TEST(FlexGrid, TheWidestTextShowsWholeWhateverItsLength) {
    struct Caso { const char* comune; int quanti; const char* largo; bool grassetto; };
    for (const Caso& c : {Caso{"P1-1-1-1", 31, "MWWM-MW", false}, Caso{"il-1.1.1", 40, "WWMWW", true},
                          Caso{"1.11E-01", 200, "W ≥ MMMM", false}}) {
        FlexGrid g;
        g.setCols(2);
        g.setFixedCols(0);
        g.setRows(1 + c.quanti + 1);
        for (int r = 1; r <= c.quanti; ++r)
            g.setTextMatrix(r, 1, c.comune);
        g.setTextMatrix(c.quanti + 1, 1, c.largo);
        g.setCellFontBold(c.quanti + 1, 1, c.grassetto);
        g.setColWidth(1, 300);
        QApplication::processEvents();
        EXPECT_TRUE(wholeIn(g, 1, c.comune)) << c.largo;
        EXPECT_TRUE(wholeIn(g, 1, c.largo, c.grassetto)) << c.largo;
    }
}
