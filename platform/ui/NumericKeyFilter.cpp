/*
 * Swallows key presses a numeric box should not get. In Decimal mode it turns "." or "," into the
 * separator in use by sending the box a new key press.
 */
#include "platform/ui/NumericKeyFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform::ui {

NumericKeyFilter::NumericKeyFilter(Mode mode, QChar decimalSeparator, QObject* parent)
    : QObject(parent), mode_(mode), separator_(decimalSeparator) {}

NumericKeyFilter* NumericKeyFilter::install(QWidget* box, Mode mode, QChar decimalSeparator) {
    auto* filter = new NumericKeyFilter(mode, decimalSeparator, box);
    box->installEventFilter(filter);
    return filter;
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || resending_)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Keys without exactly one character pass, and so does backspace.
    if (text.size() != 1 || key->key() == Qt::Key_Backspace)
        return false;
    const QChar c = text.front();
    if (c.isDigit() || !c.isPrint())
        return false;
    // Digits mode has accepted only digits and non-printing characters by this point.
    if (mode_ == Mode::Digits)
        return true;
    if (c != QLatin1Char('.') && c != QLatin1Char(',') && c != separator_)
        return true;
    // The separator in use passes unchanged.
    if (c == separator_)
        return false;
    // The other separator: hand the box the one in use instead.
    QKeyEvent swapped(QEvent::KeyPress, 0, key->modifiers(), QString(separator_));
    // The flag lets the resent press through this filter instead of judging it again. With "," in
    // use, a "." is swallowed and a "," arrives in its place.
    resending_ = true;
    QCoreApplication::sendEvent(watched, &swapped);
    resending_ = false;
    return true;
}

}  // namespace platform::ui
