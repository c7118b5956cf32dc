#pragma once
#include <QHash>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <memory>

namespace platform::ui {

// Draws the cells as Qt's item painter does, keeping the laid-out text of every cell drawn: Qt lays a
// cell's text out three times at each drawing, which is most of the time a grid takes to draw. A text
// of one line, cut or whole, is drawn from the kept layout, at the place and in the pen Qt gives it;
// anything else (texts of several lines, icons, check boxes, the focus frame, an edited cell, right-to-left)
// is left to Qt. The layout depends on what the key holds alone.
class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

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
        std::shared_ptr<QTextLayout> layout;  // none: a text Qt draws itself
        int top = 0;                          // from the top of the text's rectangle
    };
    static constexpr qsizetype kKept = 4096;

    const Text* laidOut(const QStyleOptionViewItem& opt, const QRect& textRect) const;
    const Text* remember(const Key& key, const QStyleOptionViewItem& opt, const QRect& textRect) const;

    mutable QHash<Key, Text> kept_;
};

}  // namespace platform::ui
