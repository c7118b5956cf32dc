/*
 * Paints the shell's pictures with QPainter onto pixmaps of the size the caller asks for, so each
 * window draws at its own size. vuota gives the filled starting pixmap, and every picture draws
 * over it. disegnaZona draws one zone block with a square grid of points; the simple-case picture
 * uses it once and the complex-case picture four times.
 */
#include "app/shell/gui/Immagini.h"

#include <QLinearGradient>
#include <QFontMetrics>
#include <QPainter>

namespace {

QPixmap vuota(QSize dimensione, const QColor& fondo) {
    QPixmap immagine(dimensione);
    immagine.fill(fondo);
    return immagine;
}

// A site seen from above: zones as blocks, points as dots.
void disegnaZona(QPainter& p, const QRectF& zona, int puntiPerLato) {
    p.setPen(QPen(QColor(90, 70, 40), 2));
    p.setBrush(QColor(205, 180, 120));
    p.drawRect(zona);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 30, 30));
    // The points split each side into puntiPerLato+1 equal steps: with 2 per side on a zone 90
    // wide, the dots sit 30 and 60 from its left edge.
    const double passoX = zona.width() / (puntiPerLato + 1);
    const double passoY = zona.height() / (puntiPerLato + 1);
    for (int i = 1; i <= puntiPerLato; ++i)
        for (int j = 1; j <= puntiPerLato; ++j)
            p.drawEllipse(QPointF(zona.left() + i * passoX, zona.top() + j * passoY), 3, 3);
}

}  // namespace

QPixmap ImmagineTitolo(QSize dimensione) {
    QPixmap immagine = vuota(dimensione, Qt::white);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sfondo(0, 0, 0, dimensione.height());
    sfondo.setColorAt(0, QColor(20, 70, 120));
    sfondo.setColorAt(1, QColor(80, 140, 90));
    p.fillRect(immagine.rect(), sfondo);
    QFont carattere(QStringLiteral("Liberation Serif"));
    carattere.setBold(true);
    const QString titolo = QStringLiteral("CORVANEL 3.1");
    // As large as the picture holds, whole: a wide picture takes it by its height, a narrow one by its width.
    int pixel = dimensione.height() * 2 / 5;
    // The size starts at two fifths of the height and drops one pixel at a time until the title
    // fits in nine tenths of the width, so a picture 160 high tries 64 first. The loop stops
    // before reaching 6, so 7 is the smallest size it sets.
    for (; pixel > 6; --pixel) {
        carattere.setPixelSize(pixel);
        if (QFontMetrics(carattere).horizontalAdvance(titolo) <= dimensione.width() * 9 / 10)
            break;
    }
    p.setFont(carattere);
    p.setPen(Qt::white);
    p.drawText(immagine.rect(), Qt::AlignCenter, titolo);
    return immagine;
}

QPixmap BandieraItaliana(QSize dimensione) {
    QPixmap immagine = vuota(dimensione, Qt::white);
    QPainter p(&immagine);
    // The middle band is the white of the starting fill. With a width of 91 the side bands are 30
    // wide and the middle keeps 31.
    const int terzo = dimensione.width() / 3;
    p.fillRect(0, 0, terzo, dimensione.height(), QColor(0, 146, 70));
    p.fillRect(dimensione.width() - terzo, 0, terzo, dimensione.height(), QColor(206, 43, 55));
    p.setPen(Qt::black);
    // adjusted(0, 0, -1, -1) keeps the outline's right and bottom lines inside the pixmap.
    p.drawRect(immagine.rect().adjusted(0, 0, -1, -1));
    return immagine;
}

QPixmap BandieraInglese(QSize dimensione) {
    QPixmap immagine = vuota(dimensione, QColor(1, 33, 105));
    QPainter p(&immagine);
    const int w = dimensione.width();
    const int h = dimensione.height();
    // Order matters here. The wide white diagonals go first and the narrow coloured ones over
    // them; then the white cross and the coloured cross inside it cover the centre. For h = 100
    // the white bands are 24 thick and the coloured ones 18.
    p.setPen(QPen(Qt::white, h / 5));
    p.drawLine(0, 0, w, h);
    p.drawLine(0, h, w, 0);
    p.setPen(QPen(QColor(200, 16, 46), h / 15));
    p.drawLine(0, 0, w, h);
    p.drawLine(0, h, w, 0);
    p.fillRect(QRect(0, h * 2 / 5 - 2, w, h / 5 + 4), Qt::white);
    p.fillRect(QRect(w / 2 - h / 10 - 2, 0, h / 5 + 4, h), Qt::white);
    p.fillRect(QRect(0, h * 2 / 5 + 1, w, h / 5 - 2), QColor(200, 16, 46));
    p.fillRect(QRect(w / 2 - h / 10 + 1, 0, h / 5 - 2, h), QColor(200, 16, 46));
    return immagine;
}

QPixmap ImmagineCasoSemplice(QSize dimensione) {
    QPixmap immagine = vuota(dimensione, QColor(224, 224, 224));
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tutto(immagine.rect());
    // The zone takes the middle half of each side, inset by a quarter on every edge, and carries
    // one point.
    disegnaZona(p, tutto.adjusted(tutto.width() / 4, tutto.height() / 4, -tutto.width() / 4, -tutto.height() / 4), 1);
    return immagine;
}

QPixmap ImmagineCasoComplesso(QSize dimensione) {
    QPixmap immagine = vuota(dimensione, QColor(224, 224, 224));
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = dimensione.width() / 2.0;
    const double h = dimensione.height() / 2.0;
    // Four quadrant zones, each inset 6 pixels from its quadrant's edges (so 12 narrower and 12
    // shorter), each with two points per side.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            disegnaZona(p, QRectF(i * w + 6, j * h + 6, w - 12, h - 12), 2);
    return immagine;
}
