/*
 * Arranges the workspace's children by hand. finestre picks the visible children, minimised or
 * not, in the order they were created. inStrisce shares the viewport among the open ones as equal
 * strips, and DisponiIcone lines the minimised ones up along the bottom edge.
 */
#include "app/shell/gui/DisponiFinestre.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

QList<QMdiSubWindow*> finestre(const QMdiArea& area, bool ridotte) {
    QList<QMdiSubWindow*> scelte;
    for (QMdiSubWindow* w : area.subWindowList(QMdiArea::CreationOrder))
        if (w->isVisible() && w->isMinimized() == ridotte)
            scelte.append(w);
    return scelte;
}

// Equal strips of the workspace, in the order the windows were opened.
void inStrisce(QMdiArea& area, Qt::Orientation verso) {
    const QList<QMdiSubWindow*> aperte = finestre(area, false);
    if (aperte.isEmpty())
        return;
    const QRect spazio = area.viewport()->rect();
    const int n = static_cast<int>(aperte.size());
    // Each edge is computed as size*i/n, so the strips meet without gaps and the rounding falls on
    // the later strips: a height of 100 with three windows gives tops 0, 33 and 66 and heights 33,
    // 33 and 34.
    for (int i = 0; i < n; ++i) {
        // The child is put back in its normal state before it is given its strip.
        aperte[i]->showNormal();
        if (verso == Qt::Vertical)
            aperte[i]->setGeometry(0, spazio.height() * i / n, spazio.width(),
                                   spazio.height() * (i + 1) / n - spazio.height() * i / n);
        else
            aperte[i]->setGeometry(spazio.width() * i / n, 0,
                                   spazio.width() * (i + 1) / n - spazio.width() * i / n, spazio.height());
    }
}

}  // namespace

void AffiancaInOrizzontale(QMdiArea& area) { inStrisce(area, Qt::Vertical); }

void AffiancaInVerticale(QMdiArea& area) { inStrisce(area, Qt::Horizontal); }

void DisponiIcone(QMdiArea& area) {
    // bottom()+1 is the viewport's height. Each icon is placed with its lower edge on it, going
    // left to right by each icon's width.
    const int fondo = area.viewport()->rect().bottom() + 1;
    int sinistra = 0;
    for (QMdiSubWindow* w : finestre(area, true)) {
        w->move(sinistra, fondo - w->height());
        sinistra += w->width();
    }
}
