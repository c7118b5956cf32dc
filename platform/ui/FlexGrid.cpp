#include "platform/ui/FlexGrid.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QPaintEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/numbers/Parse.h"
#include "platform/ui/CellPainter.h"

namespace platform::ui {

namespace {

// Past this many texts of a column's greatest estimated width, the rest are taken to need no
// more: codes and numbers that look alike differ by kerning alone, and a grid may hold 200,000 rows.
constexpr std::size_t kTextsMeasured = 24;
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

// The view of the cells. The fixed rows and columns stay in place while the body scrolls under
// them: they are painted again at their place over the scrolled cells, by the table's own painting
// with the heads' offsets set back for the while, and clicks and geometry follow them there. One
// view over the cells, so a grid of many rows is laid out once.
//
// The body scrolls by whole cells, as the grid control does, so no part of a cell shows beside or
// under the fixed part: a scroll bar counts pixels, but its every value is a stop, the offset at
// which one body row or column starts at the fixed part's edge (the ones before it lie under the
// fixed part or past the edge). Whatever moves a bar lands on a stop: its own actions (arrows,
// pages, thumb, wheel) go one cell, one page of cells or to the nearest cell; anything else that
// sets a value goes on to the next stop the way it moved.
class FlexGridTable : public QTableView {
public:
    FlexGridTable(const GridData& data, QWidget* parent) : QTableView(parent), data_(data) {
        setHorizontalScrollMode(ScrollPerPixel);
        setVerticalScrollMode(ScrollPerPixel);
        connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
                [this](int action) { landOnStop(across(), action); });
        connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
                [this](int action) { landOnStop(down(), action); });
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
            if (!keeping_)
                first_ = -1;
        });
    }

    void setModel(QAbstractItemModel* model) override {
        QTableView::setModel(model);
        for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(model, signal, this, [this] { first_ = -1; });
    }

    // The width of the fixed columns and the height of the fixed rows on screen.
    int frozenWidth() const { return frozenLength(horizontalHeader(), data_.fixedCols()); }
    int frozenHeight() const { return frozenLength(verticalHeader(), data_.fixedRows()); }

    QRect visualRect(const QModelIndex& index) const override {
        QRect rect = QTableView::visualRect(index);
        if (!index.isValid() || rect.isEmpty())
            return rect;
        if (index.column() < data_.fixedCols())
            rect.translate(horizontalOffset(), 0);
        if (index.row() < data_.fixedRows())
            rect.translate(0, verticalOffset());
        return rect;
    }

    QModelIndex indexAt(const QPoint& point) const override {
        int row = rowAt(point.y());
        int col = columnAt(point.x());
        if (point.x() >= 0 && point.x() < frozenWidth())
            col = columnAt(point.x() - horizontalOffset());
        if (point.y() >= 0 && point.y() < frozenHeight())
            row = rowAt(point.y() - verticalOffset());
        return row >= 0 && col >= 0 ? model()->index(row, col) : QModelIndex();
    }

    // Puts a body row first, as far as the scroll range allows. The range changes as the grid is
    // laid out on screen, its columns fitted and a scroll bar shown, so the row is put first again
    // at each change until the body scrolls some other way or the rows change.
    void putFirst(int row) {
        executeDelayedItemsLayout();
        first_ = row;
        keepFirst();
    }

    int firstShown() const { return rowAt(frozenHeight()); }

    // A fixed cell made current scrolls nothing along its fixed side; a body cell comes out
    // whole from under the fixed part and from past the edge.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override {
        if (!index.isValid())
            return;
        if (hint != EnsureVisible && hint != PositionAtTop) {
            QTableView::scrollTo(index, hint);
            return;
        }
        if (index.column() >= data_.fixedCols() && !isColumnHidden(index.column()))
            bringIntoView(across(), index.column(), false);
        if (index.row() >= data_.fixedRows() && !isRowHidden(index.row()))
            bringIntoView(down(), index.row(), hint == PositionAtTop);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QTableView::paintEvent(event);
        const int dx = horizontalOffset();
        const int dy = verticalOffset();
        const int width = frozenWidth();
        const int height = frozenHeight();
        const QRect all = viewport()->rect();
        const bool left = dx > 0 && width > 0;
        const bool top = dy > 0 && height > 0;
        if (left)
            paintAt(*event, QRect(0, 0, width, all.height()), 0, dy);
        if (top)
            paintAt(*event, QRect(0, 0, all.width(), height), dx, 0);
        if (left && top)
            paintAt(*event, QRect(0, 0, width, height), 0, 0);
    }

    // A value between stops goes on to the next stop the way it moved, and the body is drawn
    // there alone. The whole view is painted again: a blit would carry the fixed part along.
    void scrollContentsBy(int dx, int dy) override {
        for (const Axis& axis : {across(), down()}) {
            const int moved = &axis.bar == horizontalScrollBar() ? dx : dy;
            const int value = axis.bar.value();
            if (moved == 0)
                continue;
            const int stop = std::clamp(moved < 0 ? stopAtOrAfter(axis, value) : stopAtOrBefore(axis, value),
                                        axis.bar.minimum(), axis.bar.maximum());
            if (stop == value)
                continue;
            axis.bar.setValue(stop);
            return;
        }
        QTableView::scrollContentsBy(dx, dy);
        viewport()->update();
    }

    // A page is what the body shows beside the fixed part; the last stop shows the last cell
    // whole, or from its start where it is wider than the room.
    void updateGeometries() override {
        const int x = horizontalScrollBar()->value();
        const int y = verticalScrollBar()->value();
        {
            const QScopedValueRollback keeping(keeping_, true);
            QTableView::updateGeometries();
            for (const auto& [axis, value] : {std::pair{across(), x}, std::pair{down(), y}}) {
                axis.bar.setPageStep(std::max(1, axis.shown - axis.frozen));
                axis.bar.setSingleStep(std::max(1, axis.head.defaultSectionSize()));
                axis.bar.setRange(0, lastStop(axis));
            }
            // Sizes that changed move the stops: the cell at the fixed edge stays there.
            for (const auto& [axis, value] : {std::pair{across(), x}, std::pair{down(), y}})
                axis.bar.setValue(stopAtOrBefore(axis, std::min(value, axis.bar.maximum())));
        }
        keepFirst();
    }

private:
    // One direction of scrolling: its bar, its head (the sections' sizes), how many sections are
    // fixed, how long the fixed part is and how long the viewport.
    struct Axis {
        QScrollBar& bar;
        const QHeaderView& head;
        int frozen;
        int shown;
    };
    Axis across() const {
        return {*horizontalScrollBar(), *horizontalHeader(), frozenWidth(), viewport()->width()};
    }
    Axis down() const { return {*verticalScrollBar(), *verticalHeader(), frozenHeight(), viewport()->height()}; }

    static int frozenLength(const QHeaderView* head, int fixed) {
        int length = 0;
        for (int i = 0; i < std::min(fixed, head->count()); ++i)
            length += head->sectionSize(i) * !head->isSectionHidden(i);
        return length;
    }

    // The shown section that covers a position counted from the first section's start; past the
    // end, the last shown one; -1 while none shows.
    static int sectionOver(const QHeaderView& head, int position) {
        const int section = head.logicalIndexAt(position - head.offset());
        if (section >= 0)
            return section;
        for (int last = head.count() - 1; last >= 0; --last)
            if (!head.isSectionHidden(last))
                return position < 0 ? -1 : last;
        return -1;
    }

    // The stop at or before a value: the section that would start at the fixed edge.
    static int stopAtOrBefore(const Axis& axis, int value) {
        const int section = sectionOver(axis.head, std::max(value, 0) + axis.frozen);
        return section < 0 ? 0 : std::max(0, axis.head.sectionPosition(section) - axis.frozen);
    }

    // The stop after a value's: one section on, or the same at the last section.
    static int nextStop(const Axis& axis, int value) {
        const int section = sectionOver(axis.head, std::max(value, 0) + axis.frozen);
        if (section < 0)
            return 0;
        const int end = axis.head.sectionPosition(section) + axis.head.sectionSize(section);
        if (end >= axis.head.length())
            return stopAtOrBefore(axis, value);
        return std::max(0, axis.head.sectionPosition(sectionOver(axis.head, end)) - axis.frozen);
    }

    static int stopAtOrAfter(const Axis& axis, int value) {
        const int before = stopAtOrBefore(axis, value);
        return before == value ? before : nextStop(axis, value);
    }

    static int previousStop(const Axis& axis, int value) {
        return value > 0 ? stopAtOrBefore(axis, stopAtOrBefore(axis, value) - 1) : 0;
    }

    static int nearestStop(const Axis& axis, int value) {
        const int before = stopAtOrBefore(axis, value);
        const int after = nextStop(axis, value);
        return value - before <= after - value ? before : after;
    }

    static int lastStop(const Axis& axis) {
        return stopAtOrAfter(axis, std::max(0, axis.head.length() - axis.shown));
    }

    // The bar has worked out where an action of its own goes, in pixels; it goes to a stop.
    static void landOnStop(const Axis& axis, int action) {
        const int from = axis.bar.value();
        const int to = axis.bar.sliderPosition();
        int stop = to;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            stop = nextStop(axis, from);
            break;
        case QAbstractSlider::SliderSingleStepSub:
            stop = previousStop(axis, from);
            break;
        case QAbstractSlider::SliderPageStepAdd:   // the cell cut at the far edge comes first
            stop = std::max(stopAtOrBefore(axis, to), nextStop(axis, from));
            break;
        case QAbstractSlider::SliderPageStepSub:   // the cell that was first comes just past the page
            stop = std::min(stopAtOrAfter(axis, to), previousStop(axis, from));
            break;
        case QAbstractSlider::SliderMove:          // the thumb to the nearest cell; the wheel one at least
            stop = nearestStop(axis, to);
            if (!axis.bar.isSliderDown() && to > from)
                stop = std::max(stop, nextStop(axis, from));
            else if (!axis.bar.isSliderDown() && to < from)
                stop = std::min(stop, previousStop(axis, from));
            break;
        default:
            return;
        }
        axis.bar.setSliderPosition(std::clamp(stop, axis.bar.minimum(), axis.bar.maximum()));
    }

    // Brings a body section whole beside the fixed part, or from its start where it is longer
    // than the room; `first` puts it first in any case.
    static void bringIntoView(const Axis& axis, int section, bool first) {
        const int position = axis.head.sectionPosition(section);
        const int size = axis.head.sectionSize(section);
        const int start = position - axis.bar.value();
        if (first || start < axis.frozen || size > axis.shown - axis.frozen)
            axis.bar.setValue(position - axis.frozen);
        else if (start + size > axis.shown)
            axis.bar.setValue(stopAtOrAfter(axis, position + size - axis.shown));
    }

    void keepFirst() {
        if (first_ < 0 || first_ >= model()->rowCount() || isRowHidden(first_))
            return;
        const QScopedValueRollback keeping(keeping_, true);
        bringIntoView(down(), first_, true);
    }

    // Paints the cells that fall in `area` as they lie with the heads at the given offsets.
    void paintAt(const QPaintEvent& event, const QRect& area, int dx, int dy) {
        const QRegion region = event.region().intersected(area);
        if (region.isEmpty())
            return;
        QHeaderView* across = horizontalHeader();
        QHeaderView* down = verticalHeader();
        const int oldX = across->offset();
        const int oldY = down->offset();
        across->setOffset(dx);
        down->setOffset(dy);
        QPaintEvent part(region);
        QTableView::paintEvent(&part);
        across->setOffset(oldX);
        down->setOffset(oldY);
    }

    const GridData& data_;
    int first_ = -1;         // the body row put first, while it is kept first
    bool keeping_ = false;   // the grid itself moves the body, not the user
};

FlexGrid::FlexGrid(QWidget* parent) : QWidget(parent) {
    table_ = new FlexGridTable(data_, this);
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
    table_->viewport()->installEventFilter(this);
    connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeLabelsLater(); });
    connect(table_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { placeLabelsLater(); });
    connect(table_->horizontalHeader(), &QHeaderView::sectionCountChanged, this, [this] { placeLabelsLater(); });
}

QTableView* FlexGrid::tableView() const { return table_; }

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
    placeLabelsLater();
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
    if (!metrics_[0] || widthsFont_ != font.key()) {
        for (int bold = 0; bold < 2; ++bold) {
            QFont f = font;
            f.setBold(bold != 0);
            metrics_[bold] = std::make_unique<QFontMetricsF>(f);
            widths_[bold].clear();
            for (int ch = 0; ch < 256; ++ch)
                charWidths_[bold][ch] = static_cast<float>(metrics_[bold]->horizontalAdvance(QChar(ch)));
        }
        widthsFont_ = font.key();
    }
    const std::vector<qreal> widest = widestTexts();
    // The cell painter keeps a margin each side of the text, and the grid line takes a pixel.
    const int padding = 2 * (table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1) + 1;
    neededPixels_.assign(static_cast<std::size_t>(data_.cols()), 0);
    for (int c = 0; c < data_.cols(); ++c) {
        if (data_.colHidden(c))
            continue;
        const qreal text = widest[static_cast<std::size_t>(c)];
        neededPixels_[static_cast<std::size_t>(c)] = text > 0 ? static_cast<int>(std::ceil(text)) + padding : 0;
        showColumn(c);
    }
}

// Per column, the widest of the texts that must show whole, in the font each is drawn in: the
// headings, and the other texts unless the column holds descriptions. The headings are few and
// each is measured. Every other text is first judged by the sum of its characters' widths, which
// differs from its drawn width by kerning alone; the texts within a pixel of a column's widest
// sum are measured, at most kTextsMeasured of them, and the widest sum stands for the rest.
std::vector<qreal> FlexGrid::widestTexts() {
    const int cols = data_.cols();
    std::vector<qreal> widest(static_cast<std::size_t>(cols), 0);
    data_.forEachText(0, data_.fixedRows(), [&](int, int c, QStringView text, bool bold) {
        qreal& w = widest[static_cast<std::size_t>(c)];
        w = std::max(w, textWidth(text.toString(), bold));
    });
    struct Candidate {
        float sum;
        int row;
    };
    struct Column {
        bool fitted = false;
        float widestSum = 0;
        std::vector<Candidate> candidates;
    };
    constexpr float kKerning = 1.0F;
    std::vector<Column> columns(static_cast<std::size_t>(cols));
    for (int c = 0; c < cols; ++c)
        columns[static_cast<std::size_t>(c)].fitted =
            !data_.colHidden(c) && !(static_cast<std::size_t>(c) < mayCut_.size() && mayCut_[static_cast<std::size_t>(c)]);
    data_.forEachText(data_.fixedRows(), data_.rows(), [&](int r, int c, QStringView text, bool bold) {
        Column& column = columns[static_cast<std::size_t>(c)];
        if (!column.fitted)
            return;
        const float sum = estimatedWidth(text, bold);
        if (sum > column.widestSum) {
            column.widestSum = sum;
            std::erase_if(column.candidates, [sum](const Candidate& k) { return k.sum < sum - kKerning; });
        }
        if (sum >= column.widestSum - kKerning && column.candidates.size() < kTextsMeasured)
            column.candidates.push_back({sum, r});
    });
    for (int c = 0; c < cols; ++c) {
        const Column& column = columns[static_cast<std::size_t>(c)];
        qreal& w = widest[static_cast<std::size_t>(c)];
        w = std::max(w, static_cast<qreal>(column.widestSum));
        for (const Candidate& k : column.candidates)
            w = std::max(w, textWidth(data_.textMatrix(k.row, c), data_.cellFontBold(k.row, c)));
    }
    return widest;
}

// The sum of the characters' widths of a Latin-1 text; the drawn width of any other.
float FlexGrid::estimatedWidth(QStringView text, bool bold) {
    const auto& chars = charWidths_[bold ? 1 : 0];
    float sum = 0;
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        if (code > 0xff)
            return static_cast<float>(textWidth(text.toString(), bold));
        sum += chars[code];
    }
    return sum;
}

qreal FlexGrid::textWidth(const QString& text, bool bold) {
    auto& kept = widths_[bold ? 1 : 0];
    if (const auto found = kept.constFind(text); found != kept.cend())
        return *found;
    if (kept.size() >= kWidthsKept)
        kept.clear();
    return *kept.insert(text, metrics_[bold ? 1 : 0]->horizontalAdvance(text));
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

int FlexGrid::topRow() const { return table_->firstShown(); }

void FlexGrid::setTopRow(int row) {
    if (row >= data_.fixedRows() && row < data_.rows())
        table_->putFirst(row);
}

void FlexGrid::setCurrent(int row, int col) { table_->setCurrentIndex(model_->index(row, col)); }

void FlexGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        fitLater();
    QWidget::changeEvent(event);
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::FontChange)
        fitLater();
    // The viewport and the labels' parents: whatever moves one against the other.
    if (!columnLabels_.empty() && watched != table_ &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show))
        placeLabelsLater();
    return QWidget::eventFilter(watched, event);
}

void FlexGrid::moveEvent(QMoveEvent* event) {
    placeLabelsLater();
    QWidget::moveEvent(event);
}

void FlexGrid::resizeEvent(QResizeEvent* event) {
    placeLabelsLater();
    QWidget::resizeEvent(event);
}

void FlexGrid::showEvent(QShowEvent* event) {
    placeLabelsLater();
    QWidget::showEvent(event);
}

void FlexGrid::placeOverColumns(QWidget* label, int first, int last) {
    if (!label || first > last)
        return;
    columnLabels_.push_back({label, first, last});
    if (QWidget* parent = label->parentWidget())
        parent->installEventFilter(this);
    placeLabelsLater();
}

void FlexGrid::placeLabelsLater() {
    if (placePending_ || columnLabels_.empty())
        return;
    placePending_ = true;
    QMetaObject::invokeMethod(this, [this] { placeLabels(); }, Qt::QueuedConnection);
}

void FlexGrid::placeLabels() {
    placePending_ = false;
    const QWidget* viewport = table_->viewport();
    const int frozen = table_->frozenWidth();
    for (const ColumnLabel& placed : columnLabels_) {
        QWidget* label = placed.label;
        if (!label || !label->parentWidget() || label->window() != viewport->window())
            continue;
        int left = std::numeric_limits<int>::max();
        int right = std::numeric_limits<int>::min();
        for (int c = std::max(placed.first, 0); c <= std::min(placed.last, data_.cols() - 1); ++c) {
            if (table_->isColumnHidden(c))
                continue;
            const int x = table_->columnViewportPosition(c) +
                          (c < data_.fixedCols() ? table_->horizontalHeader()->offset() : 0);
            left = std::min(left, x);
            right = std::max(right, x + table_->columnWidth(c));
        }
        // Columns that scroll go under the fixed ones and out at the edge, and so does their label.
        if (placed.first >= data_.fixedCols())
            left = std::max(left, frozen);
        right = std::min(right, viewport->width());
        if (right <= left) {
            label->hide();
            continue;
        }
        const QWidget* window = viewport->window();
        const int x = label->parentWidget()->mapFrom(window, viewport->mapTo(window, QPoint(left, 0))).x();
        label->setGeometry(x, label->y(), right - left, label->height());
        label->show();
    }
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
