#pragma once
#include <QLabel>

namespace platform::ui {

// A label (text or picture) that answers a click, as the start-up window's
// flags and the diagram's boxes do. Given a focus policy it is also chosen from the
// keyboard: Enter or Space choose it, the arrows move to the next or previous choice,
// and a frame shows which has the focus.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = QString(), QWidget* parent = nullptr) : QLabel(text, parent) {}

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace platform::ui
