#include "platform/ui/FlexGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "platform/numbers/Parse.h"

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

// Draws the cells as Qt's item painter does, keeping the laid-out text of every cell drawn: Qt
// lays a cell's text out three times at each drawing, which is most of the time a grid takes to
// draw. A text of one line, cut or whole, is drawn from the kept layout, at the place and in the
// pen Qt gives it; anything else (texts of several lines, icons, check boxes, the focus frame, an
// edited cell, right-to-left) is left to Qt. The layout depends on what the key holds alone.
class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        const QStyleOptionViewItem::ViewItemFeatures others =
            opt.features & ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::WrapText);
        if (opt.text.isEmpty() || others || opt.direction != Qt::LeftToRight ||
            (opt.state & (QStyle::State_HasFocus | QStyle::State_Editing))) {
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
            return;
        }
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
        const Text* text = laidOut(opt, textRect);
        if (!text) {
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
            return;
        }
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->save();
        painter->setClipRect(opt.rect);
        painter->setPen(opt.palette.color(
            group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        text->layout->draw(painter, QPointF(textRect.x(), textRect.y() + text->top));
        painter->restore();
    }

private:
    struct Key {
        QString text;
        QString font;
        QSize size;
        int alignment;
        int elide;
        bool wrap;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& k, size_t seed = 0) {
            return qHashMulti(seed, k.text, k.font, k.size.width(), k.size.height(), k.alignment, k.elide, k.wrap);
        }
    };
    struct Text {
        std::shared_ptr<QTextLayout> layout;   // none: a text Qt draws itself
        int top = 0;                           // from the top of the text's rectangle
    };
    static constexpr qsizetype kKept = 4096;

    static void layOut(QTextLayout& layout, int width) {
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, 0));
        }
        layout.endLayout();
    }

    const Text* laidOut(const QStyleOptionViewItem& opt, const QRect& textRect) const {
        const bool wrap = opt.features & QStyleOptionViewItem::WrapText;
        const Key key{opt.text,      opt.font.key(), textRect.size(), static_cast<int>(opt.displayAlignment),
                opt.textElideMode, wrap};
        if (const auto found = kept_.constFind(key); found != kept_.cend())
            return found->layout ? &*found : nullptr;
        return remember(key, opt, textRect);
    }

    const Text* remember(const Key& key, const QStyleOptionViewItem& opt, const QRect& textRect) const {
        if (kept_.size() >= kKept)
            kept_.clear();
        QTextOption textOption;
        textOption.setWrapMode(key.wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
        textOption.setTextDirection(opt.direction);
        textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
        auto layout = std::make_shared<QTextLayout>(opt.text, opt.font);
        layout->setTextOption(textOption);
        layOut(*layout, textRect.width());
        Text text;
        if (layout->lineCount() == 1) {
            const QSize size = layout->boundingRect().size().toSize();
            text.top = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment & Qt::AlignVertical_Mask,
                                           size, textRect).top() - textRect.top();
            if (layout->lineAt(0).naturalTextWidth() > textRect.width()) {
                const QString cut = QFontMetrics(opt.font).elidedText(opt.text, opt.textElideMode, textRect.width());
                layout = std::make_shared<QTextLayout>(cut, opt.font);
                layout->setTextOption(textOption);
                layOut(*layout, textRect.width());
            }
            text.layout = std::move(layout);
        }
        const Text& kept = *kept_.insert(key, text);
        return kept.layout ? &kept : nullptr;
    }

    mutable QHash<Key, Text> kept_;
};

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
