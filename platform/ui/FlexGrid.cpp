#include "platform/ui/FlexGrid.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/numbers/Parse.h"

namespace platform::ui {

namespace {

constexpr int kCellAlignmentRole = Qt::UserRole + 1;
constexpr int kRowDataRole = Qt::UserRole + 2;

// Fixed cells are grey unless a window gave them a colour of their own.
class FlexGridDelegate : public QStyledItemDelegate {
public:
    explicit FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.data(Qt::BackgroundRole).isValid() && grid_->isFixed(index.row(), index.column()))
            option->backgroundBrush = FlexGrid::kFixedBackColor;
    }

private:
    FlexGrid* grid_;
};

bool looksNumeric(const QString& text) {
    return platform::numbers::parseNumber(text.toStdString(), '.').has_value();
}

Qt::Alignment toQt(int code, const QString& text) {
    if (code < kAlignLeftTop || code > kAlignRightBottom) {
        const Qt::Alignment horizontal = looksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft;
        return horizontal | Qt::AlignVCenter;
    }
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[code / 3] | vertical[code % 3];
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new FlexGridDelegate(this));
    setRows(2);
    setCols(2);
}

void FlexGrid::setRows(int rows) {
    rows = std::max(rows, 0);
    const int old = rowCount();
    setRowCount(rows);
    for (int r = old; r < rows; ++r)
        setVerticalHeaderItem(r, new QTableWidgetItem);
    fillCells(old, columnCount());
}

void FlexGrid::setCols(int cols) {
    cols = std::max(cols, 0);
    const int old = columnCount();
    setColumnCount(cols);
    colTwips_.resize(cols, -1);
    colAlignment_.resize(cols, kAlignGeneral);
    fixedAlignment_.resize(cols, kAlignGeneral);
    fillCells(rowCount(), old);
}

void FlexGrid::setFixedRows(int rows) {
    fixedRows_ = std::max(rows, 0);
    restyle();
}

void FlexGrid::setFixedCols(int cols) {
    fixedCols_ = std::max(cols, 0);
    restyle();
}

bool FlexGrid::inRange(int row, int col) const {
    return row >= 0 && col >= 0 && row < rowCount() && col < columnCount();
}

QTableWidgetItem* FlexGrid::cell(int row, int col) const { return inRange(row, col) ? item(row, col) : nullptr; }

// Every cell has its item, so texts, colours and fonts always have a home:
// rows from fromRow get all their cells, the rows above only columns from fromCol.
void FlexGrid::fillCells(int fromRow, int fromCol) {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = (r >= fromRow ? 0 : fromCol); c < columnCount(); ++c) {
            setItem(r, c, new QTableWidgetItem);
            styleCell(r, c);
        }
}

void FlexGrid::restyle() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            styleCell(r, c);
    viewport()->update();
}

void FlexGrid::styleCell(int row, int col) {
    QTableWidgetItem* it = item(row, col);
    if (!it)
        return;
    it->setFlags(isFixed(row, col) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    applyAlignment(row, col);
}

void FlexGrid::applyAlignment(int row, int col) {
    if (QTableWidgetItem* it = item(row, col))
        it->setTextAlignment(toQt(cellAlignment(row, col), it->text()));
}

QString FlexGrid::textMatrix(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    QTableWidgetItem* it = cell(row, col);
    if (!it)
        return;
    it->setText(text);
    if (cellAlignment(row, col) == kAlignGeneral)
        applyAlignment(row, col);
}

int FlexGrid::colWidth(int col) const {
    if (col < 0 || col >= columnCount())
        return 0;
    return colTwips_[col] >= 0 ? colTwips_[col] : columnWidth(col) * kTwipsPerPixel;
}

void FlexGrid::setColWidth(int col, int twips) {
    if (col < 0 || col >= columnCount())
        return;
    colTwips_[col] = std::max(twips, 0);
    const bool hidden = colTwips_[col] < kTwipsPerPixel;
    setColumnHidden(col, hidden);
    if (!hidden)
        setColumnWidth(col, colTwips_[col] / kTwipsPerPixel);
}

int FlexGrid::rowHeightTwips(int row) const {
    return row >= 0 && row < rowCount() ? rowHeight(row) * kTwipsPerPixel : 0;
}

void FlexGrid::setRowHeightTwips(int row, int twips) {
    if (row < 0 || row >= rowCount())
        return;
    const int pixels = twips / kTwipsPerPixel;
    setRowHidden(row, pixels < 1);
    if (pixels >= 1)
        setRowHeight(row, pixels);
}

void FlexGrid::setColAlignment(int col, int code) {
    if (col < 0 || col >= columnCount())
        return;
    colAlignment_[col] = code;
    for (int r = 0; r < rowCount(); ++r)
        applyAlignment(r, col);
}

void FlexGrid::setFixedAlignment(int col, int code) {
    if (col < 0 || col >= columnCount())
        return;
    fixedAlignment_[col] = code;
    for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r)
        applyAlignment(r, col);
}

void FlexGrid::setCellAlignment(int row, int col, int code) {
    if (QTableWidgetItem* it = cell(row, col)) {
        it->setData(kCellAlignmentRole, code);
        applyAlignment(row, col);
    }
}

int FlexGrid::cellAlignment(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    if (!it)
        return kAlignGeneral;
    const QVariant own = it->data(kCellAlignmentRole);
    if (own.isValid())
        return own.toInt();
    return row < fixedRows_ ? fixedAlignment_[col] : colAlignment_[col];
}

QColor FlexGrid::cellBackColor(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    if (it && it->data(Qt::BackgroundRole).isValid())
        return it->background().color();
    return isFixed(row, col) ? kFixedBackColor : kBackColor;
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color) {
    if (QTableWidgetItem* it = cell(row, col))
        it->setBackground(color);
}

QColor FlexGrid::cellForeColor(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    if (it && it->data(Qt::ForegroundRole).isValid())
        return it->foreground().color();
    return kForeColor;
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color) {
    if (QTableWidgetItem* it = cell(row, col))
        it->setForeground(color);
}

bool FlexGrid::cellFontBold(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    return it && it->font().bold();
}

void FlexGrid::setCellFontBold(int row, int col, bool bold) {
    if (QTableWidgetItem* it = cell(row, col)) {
        QFont f = it->font();
        f.setBold(bold);
        it->setFont(f);
    }
}

long FlexGrid::rowData(int row) const {
    if (row < 0 || row >= rowCount())
        return 0;
    const QTableWidgetItem* header = verticalHeaderItem(row);
    return header ? header->data(kRowDataRole).toLongLong() : 0;
}

void FlexGrid::setRowData(int row, long value) {
    if (row < 0 || row >= rowCount())
        return;
    if (!verticalHeaderItem(row))
        setVerticalHeaderItem(row, new QTableWidgetItem);
    verticalHeaderItem(row)->setData(kRowDataRole, static_cast<qlonglong>(value));
}

void FlexGrid::addItem(const QString& tabSeparated, int index) {
    const int at = (index < 0 || index > rowCount()) ? rowCount() : index;
    insertRow(at);
    setVerticalHeaderItem(at, new QTableWidgetItem);
    for (int c = 0; c < columnCount(); ++c) {
        setItem(at, c, new QTableWidgetItem);
        styleCell(at, c);
    }
    const QStringList parts = tabSeparated.split(QLatin1Char('\t'));
    for (int c = 0; c < std::min<int>(parts.size(), columnCount()); ++c)
        setTextMatrix(at, c, parts[c]);
    // Rows inserted above the fixed ones change which cells are fixed.
    if (at < fixedRows_)
        restyle();
}

void FlexGrid::removeItem(int row) {
    if (row < 0 || row >= rowCount())
        return;
    removeRow(row);
    if (row < fixedRows_)
        restyle();
}

void FlexGrid::clearTexts() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            setTextMatrix(r, c, QString());
}

}  // namespace platform::ui
