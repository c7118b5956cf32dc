/*
 * Runs the frame's own confirmation; if it refuses, brings the window forward and returns false.
 */
#include "app/common/gui/EditAperto.h"

#include <QWidget>

bool ConfermaOMostra(QWidget& finestra, const std::function<bool()>& conferma) {
    if (conferma())
        return true;
    finestra.show();
    finestra.raise();
    finestra.activateWindow();
    return false;
}
