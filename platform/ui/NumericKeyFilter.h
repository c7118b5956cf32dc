#pragma once
#include <QObject>

class QWidget;

namespace platform::ui {

// Keys a numeric box accepts. Decimal: digits, backspace and the decimal
// separator, where "." and "," both become the separator in use. Digits:
// digits and backspace. Keys without a character (arrows, Delete, Tab, Enter)
// always pass; any other character is swallowed.
class NumericKeyFilter : public QObject {
    Q_OBJECT
public:
    enum class Mode { Decimal, Digits };

    NumericKeyFilter(Mode mode, QChar decimalSeparator, QObject* parent = nullptr);

    // Filters `box` for as long as it lives.
    static NumericKeyFilter* install(QWidget* box, Mode mode, QChar decimalSeparator);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Mode mode_;
    QChar separator_;
    bool resending_ = false;
};

}  // namespace platform::ui
