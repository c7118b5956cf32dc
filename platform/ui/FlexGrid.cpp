#include "platform/ui/FlexGrid.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QFont>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/numbers/Parse.h"
#include "platform/ui/CellPainter.h"

namespace platform::ui {

namespace {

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

// The grid's cells as Qt's view reads them, computed for the cells on screen only.
// The view is the model's one reader: a changed cell repaints the viewport rather
// than signalling each cell, while rows and columns that come and go are signalled,
// since the view keeps a size for each.
class GridTableModel : public QAbstractTableModel {
public:
    GridTableModel(const GridData& data, const QFont& font, QObject* parent)
        : QAbstractTableModel(parent), data_(data), bold_(font) {
        bold_.setBold(true);
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : data_.rows(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : data_.cols(); }

    QVariant data(const QModelIndex& index, int role) const override {
        const int r = index.row();
        const int c = index.column();
        switch (role) {
        case Qt::DisplayRole:
            return data_.textMatrix(r, c);
        case Qt::TextAlignmentRole:
            return static_cast<int>(toQt(data_.cellAlignment(r, c), data_.textMatrix(r, c)));
        case Qt::BackgroundRole:
            // Plain movable cells take the view's own background, so selection shows.
            if (data_.hasOwnBackColor(r, c) || data_.isFixed(r, c))
                return QBrush(data_.cellBackColor(r, c));
            return {};
        case Qt::ForegroundRole:
            return data_.hasOwnForeColor(r, c) ? QVariant(QBrush(data_.cellForeColor(r, c))) : QVariant();
        case Qt::FontRole:
            return data_.cellFontBold(r, c) ? QVariant(bold_) : QVariant();
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (data_.isFixed(index.row(), index.column()))
            return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    using QAbstractTableModel::beginInsertColumns;
    using QAbstractTableModel::beginInsertRows;
    using QAbstractTableModel::beginRemoveColumns;
    using QAbstractTableModel::beginRemoveRows;
    using QAbstractTableModel::endInsertColumns;
    using QAbstractTableModel::endInsertRows;
    using QAbstractTableModel::endRemoveColumns;
    using QAbstractTableModel::endRemoveRows;

private:
    const GridData& data_;
    QFont bold_;
};

FlexGrid::FlexGrid(QWidget* parent) : QWidget(parent) {
    table_ = new QTableView(this);
    model_ = new GridTableModel(data_, table_->font(), this);
    table_->setModel(model_);
    table_->setItemDelegate(new CellPainter(table_));
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setDefaultSectionSize(Twip(GridView::kDefaultColTwips));
    table_->verticalHeader()->setDefaultSectionSize(Twip(GridView::kDefaultRowTwips));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    setFocusProxy(table_);
}

// The view and the model read the cells, so they go before them.
FlexGrid::~FlexGrid() {
    delete table_;
    delete model_;
}

void FlexGrid::setRows(int rows) {
    rows = std::max(rows, 0);
    const int old = data_.rows();
    if (rows > old) {
        model_->beginInsertRows({}, old, rows - 1);
        data_.setRows(rows);
        model_->endInsertRows();
    } else if (rows < old) {
        model_->beginRemoveRows({}, rows, old - 1);
        data_.setRows(rows);
        model_->endRemoveRows();
    }
}

void FlexGrid::setCols(int cols) {
    cols = std::max(cols, 0);
    const int old = data_.cols();
    if (cols > old) {
        model_->beginInsertColumns({}, old, cols - 1);
        data_.setCols(cols);
        model_->endInsertColumns();
    } else if (cols < old) {
        model_->beginRemoveColumns({}, cols, old - 1);
        data_.setCols(cols);
        model_->endRemoveColumns();
    }
}

void FlexGrid::setFixedRows(int rows) {
    data_.setFixedRows(rows);
    cellsChanged();
}

void FlexGrid::setFixedCols(int cols) {
    data_.setFixedCols(cols);
    cellsChanged();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    data_.setTextMatrix(row, col, text);
    cellsChanged();
}

void FlexGrid::setColWidth(int col, int twips) {
    data_.setColWidth(col, twips);
    if (col >= 0 && col < data_.cols())
        showColumn(col);
}

void FlexGrid::setRowHeight(int row, int twips) {
    data_.setRowHeight(row, twips);
    if (row >= 0 && row < data_.rows())
        showRow(row);
}

// A width set again unchanged costs the view nothing: resizing a section measures the header.
void FlexGrid::showColumn(int col) {
    const bool hidden = data_.colHidden(col);
    table_->setColumnHidden(col, hidden);
    if (!hidden && table_->columnWidth(col) != Twip(data_.colWidth(col)))
        table_->setColumnWidth(col, Twip(data_.colWidth(col)));
}

void FlexGrid::showRow(int row) {
    const bool hidden = data_.rowHidden(row);
    table_->setRowHidden(row, hidden);
    if (!hidden)
        table_->setRowHeight(row, Twip(data_.rowHeight(row)));
}

void FlexGrid::setColAlignment(int col, int code) {
    data_.setColAlignment(col, code);
    cellsChanged();
}

void FlexGrid::setFixedAlignment(int col, int code) {
    data_.setFixedAlignment(col, code);
    cellsChanged();
}

void FlexGrid::setCellAlignment(int row, int col, int code) {
    data_.setCellAlignment(row, col, code);
    cellsChanged();
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color) {
    data_.setCellBackColor(row, col, color);
    cellsChanged();
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color) {
    data_.setCellForeColor(row, col, color);
    cellsChanged();
}

void FlexGrid::setCellFontBold(int row, int col, bool bold) {
    data_.setCellFontBold(row, col, bold);
    cellsChanged();
}

void FlexGrid::addItem(const QString& tabSeparated, int index) {
    const int at = (index < 0 || index > data_.rows()) ? data_.rows() : index;
    model_->beginInsertRows({}, at, at);
    data_.addItem(tabSeparated, at);
    model_->endInsertRows();
}

void FlexGrid::removeItem(int row) {
    if (row < 0 || row >= data_.rows())
        return;
    model_->beginRemoveRows({}, row, row);
    data_.removeItem(row);
    model_->endRemoveRows();
}

void FlexGrid::clearTexts() {
    data_.clearTexts();
    cellsChanged();
}

int FlexGrid::row() const { return table_->currentIndex().row(); }

int FlexGrid::col() const { return table_->currentIndex().column(); }

void FlexGrid::setRow(int row) { setCurrent(row, std::max(0, col())); }

void FlexGrid::setCol(int col) { setCurrent(std::max(0, this->row()), col); }

void FlexGrid::setCurrent(int row, int col) { table_->setCurrentIndex(model_->index(row, col)); }

void FlexGrid::cellsChanged() {
    if (repaintPending_)
        return;
    repaintPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            repaintPending_ = false;
            table_->viewport()->update();
        },
        Qt::QueuedConnection);
}

}  // namespace platform::ui
