#pragma once
#include <QLabel>

namespace platform::ui {

// A label (text or picture) that answers a click, as the start-up window's
// flags and the diagram's boxes do.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = QString(), QWidget* parent = nullptr) : QLabel(text, parent) {}

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace platform::ui
