#include "platform/ui/FlexGrid.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/numbers/Parse.h"
#include "platform/ui/CellPainter.h"

namespace platform::ui {

namespace {

// Past this many texts of a column's greatest length, the rest are taken to need no more:
// codes and numbers of one length differ little, and a grid may hold 200,000 rows.
constexpr int kTextsMeasured = 24;
constexpr qsizetype kWidthsKept = 8192;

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
    table_->installEventFilter(this);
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
    fitLater();
}

void FlexGrid::setFixedCols(int cols) {
    data_.setFixedCols(cols);
    cellsChanged();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    data_.setTextMatrix(row, col, text);
    cellsChanged();
    fitLater();
}

void FlexGrid::setColWidth(int col, int twips) {
    data_.setColWidth(col, twips);
    if (col >= 0 && col < data_.cols())
        showColumn(col);
    fitLater();
}

void FlexGrid::setColMayCut(int col, bool mayCut) {
    if (col < 0)
        return;
    if (static_cast<std::size_t>(col) >= mayCut_.size())
        mayCut_.resize(static_cast<std::size_t>(col) + 1, false);
    mayCut_[static_cast<std::size_t>(col)] = mayCut;
    fitLater();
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
    if (hidden)
        return;
    const std::size_t c = static_cast<std::size_t>(col);
    const int needed = c < neededPixels_.size() ? neededPixels_[c] : 0;
    const int width = std::max(Twip(data_.colWidth(col)), needed);
    if (table_->columnWidth(col) != width)
        table_->setColumnWidth(col, width);
}

void FlexGrid::fitLater() {
    if (fitPending_)
        return;
    fitPending_ = true;
    QMetaObject::invokeMethod(this, [this] { fitColumns(); }, Qt::QueuedConnection);
}

void FlexGrid::fitColumns() {
    fitPending_ = false;
    const QFont font = table_->font();
    if (!plainMetrics_ || widthsFont_ != font.key()) {
        QFont bold = font;
        bold.setBold(true);
        plainMetrics_ = std::make_unique<QFontMetricsF>(font);
        boldMetrics_ = std::make_unique<QFontMetricsF>(bold);
        plainWidths_.clear();
        widthsFont_ = font.key();
    }
    // The cell painter keeps a margin each side of the text, and the grid line takes a pixel.
    const int padding = 2 * (table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1) + 1;
    neededPixels_.assign(static_cast<std::size_t>(data_.cols()), 0);
    for (int c = 0; c < data_.cols(); ++c) {
        if (data_.colHidden(c))
            continue;
        neededPixels_[static_cast<std::size_t>(c)] = neededWidth(c, padding);
        showColumn(c);
    }
}

// The headings whole; the other texts whole unless the column holds descriptions.
int FlexGrid::neededWidth(int col, int padding) {
    const bool mayCut = static_cast<std::size_t>(col) < mayCut_.size() && mayCut_[static_cast<std::size_t>(col)];
    int widest = widestText(col, 0, data_.fixedRows(), false);
    if (!mayCut)
        widest = std::max(widest, widestText(col, data_.fixedRows(), data_.rows(), true));
    return widest == 0 ? 0 : widest + padding;
}

// The widest of the rows' texts in the font each is drawn in. `longestOnly`: only the texts
// of the greatest length in characters, or close to it, are measured.
int FlexGrid::widestText(int col, int fromRow, int toRow, bool longestOnly) {
    toRow = std::min(toRow, data_.rows());
    qsizetype shortest = 1;
    if (longestOnly) {
        qsizetype longest = 0;
        for (int r = fromRow; r < toRow; ++r)
            if (!data_.rowHidden(r))
                longest = std::max(longest, data_.textLength(r, col));
        shortest = std::max<qsizetype>(1, longest - 1);
    }
    qreal widest = 0;
    int measured = 0;
    for (int r = fromRow; r < toRow && (!longestOnly || measured < kTextsMeasured); ++r) {
        if (data_.textLength(r, col) < shortest || data_.rowHidden(r))
            continue;
        widest = std::max(widest, textWidth(data_.textMatrix(r, col), data_.cellFontBold(r, col)));
        ++measured;
    }
    return static_cast<int>(std::ceil(widest));
}

qreal FlexGrid::textWidth(const QString& text, bool bold) {
    if (bold)
        return boldMetrics_->horizontalAdvance(text);
    if (const auto found = plainWidths_.constFind(text); found != plainWidths_.cend())
        return *found;
    if (plainWidths_.size() >= kWidthsKept)
        plainWidths_.clear();
    return *plainWidths_.insert(text, plainMetrics_->horizontalAdvance(text));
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
    fitLater();
}

void FlexGrid::addItem(const QString& tabSeparated, int index) {
    const int at = (index < 0 || index > data_.rows()) ? data_.rows() : index;
    model_->beginInsertRows({}, at, at);
    data_.addItem(tabSeparated, at);
    model_->endInsertRows();
    fitLater();
}

void FlexGrid::removeItem(int row) {
    if (row < 0 || row >= data_.rows())
        return;
    model_->beginRemoveRows({}, row, row);
    data_.removeItem(row);
    model_->endRemoveRows();
    fitLater();
}

void FlexGrid::clearTexts() {
    data_.clearTexts();
    cellsChanged();
    fitLater();
}

int FlexGrid::row() const { return table_->currentIndex().row(); }

int FlexGrid::col() const { return table_->currentIndex().column(); }

void FlexGrid::setRow(int row) { setCurrent(row, std::max(0, col())); }

void FlexGrid::setCol(int col) { setCurrent(std::max(0, this->row()), col); }

void FlexGrid::setCurrent(int row, int col) { table_->setCurrentIndex(model_->index(row, col)); }

void FlexGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        fitLater();
    QWidget::changeEvent(event);
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::FontChange)
        fitLater();
    return QWidget::eventFilter(watched, event);
}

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
