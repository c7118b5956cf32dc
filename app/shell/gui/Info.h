#pragma once
#include <QWidget>

// The about box, Italian (`Info`) or English (`InfoUK`). A click on its
// background or its picture closes it; its texts do not react.
class Info : public QWidget {
    Q_OBJECT
public:
    Info(bool italiano, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Escape closes it, as any box.
    void keyPressEvent(QKeyEvent* event) override;
};
