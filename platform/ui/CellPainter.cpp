/*
 * Paints item-view cells through the style as usual, but draws one-line text from QTextLayout
 * objects kept in kept_ instead of having the style lay it out on every paint. paint decides
 * whether a cell qualifies, laidOut looks up its key, and on a miss remember builds and stores the
 * layout. A text of several lines is stored with a null layout, so it goes back to the style
 * without being laid out again. The cache is cleared whole when full.
 */
#include "platform/ui/CellPainter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

namespace platform::ui {

namespace {

// Every line is placed at the origin; only one-line layouts are ever drawn, so further lines'
// placement does not matter.
void layOut(QTextLayout& layout, int width) {
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
}

}  // namespace

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Any feature beyond plain or wrapped text, such as an icon or a check box, sends the cell to
    // the style.
    const QStyleOptionViewItem::ViewItemFeatures others =
        opt.features & ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::WrapText);
    if (opt.text.isEmpty() || others || opt.direction != Qt::LeftToRight ||
        (opt.state & (QStyle::State_HasFocus | QStyle::State_Editing))) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }
    // The text is inset on each side by the focus-frame margin plus one pixel.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
    const Text* text = laidOut(opt, textRect);
    if (!text) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }
    // With its text cleared, the style paints the background and selection alone, and the kept
    // layout is then drawn over them.
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    // The pen follows the palette group: disabled, inactive window or normal, with the
    // highlighted-text color on a selected cell.
    QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(opt.rect);
    painter->setPen(
        opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    text->layout->draw(painter, QPointF(textRect.x(), textRect.y() + text->top));
    painter->restore();
}

const CellPainter::Text* CellPainter::laidOut(const QStyleOptionViewItem& opt, const QRect& textRect) const {
    const bool wrap = opt.features & QStyleOptionViewItem::WrapText;
    const Key key{opt.text, opt.font.key(), textRect.size(), static_cast<int>(opt.displayAlignment), opt.textElideMode,
                  wrap};
    // A cached entry without a layout is a text of several lines; null sends it to the style
    // without laying it out again.
    if (const auto found = kept_.constFind(key); found != kept_.cend())
        return found->layout ? &*found : nullptr;
    return remember(key, opt, textRect);
}

const CellPainter::Text* CellPainter::remember(const Key& key, const QStyleOptionViewItem& opt,
                                               const QRect& textRect) const {
    // At kKept entries the whole cache is dropped rather than a single entry; any pointer returned
    // earlier is invalid from then on.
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
    // Only a text that lays out as one line at this width is kept with a layout; others are stored
    // with none.
    if (layout->lineCount() == 1) {
        const QSize size = layout->boundingRect().size().toSize();
        // top places the one-line box by the vertical part of the alignment within textRect,
        // measured from its top. A 16-pixel line centered in a 30-pixel rectangle gives 7.
        text.top =
            QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment & Qt::AlignVertical_Mask, size, textRect)
                .top() -
            textRect.top();
        // A line wider than the rectangle is replaced by its elided text, laid out the same way;
        // its height, and so top, stays the same.
        if (layout->lineAt(0).naturalTextWidth() > textRect.width()) {
            const QString cut = QFontMetrics(opt.font).elidedText(opt.text, opt.textElideMode, textRect.width());
            layout = std::make_shared<QTextLayout>(cut, opt.font);
            layout->setTextOption(textOption);
            layOut(*layout, textRect.width());
        }
        text.layout = std::move(layout);
    }
    // The returned pointer points into the hash and is valid only until the next insert or clear.
    const Text& kept = *kept_.insert(key, text);
    return kept.layout ? &kept : nullptr;
}

}  // namespace platform::ui
