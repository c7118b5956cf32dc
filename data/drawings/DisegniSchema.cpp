// Draws the three source-area drawings of the site-characteristics window, each with Italian
// and English labels, as the PNG files beside this source (schema<n>_<it|en>.png). The window
// holds them as resources; run this tool again only to change the artwork:
//   scripts/build --target source_drawings && build/data/source_drawings data/drawings
// The symbols are those of the legends beside the drawings and do not change with the language.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <cmath>

namespace {

// 11250 x 5760 twips at twice the screen's 15 twips to a pixel.
constexpr int kLarghezza = 1500;
constexpr int kAltezza = 768;

// One set of label texts per language. Symbols such as Sw-w, X or Ugw stay literal in the drawing
// code.
struct Parole {
    const char *falda, *flusso, *conformita, *sorgente, *pioggia, *superficie, *lisciviato, *acquifero,
        *spessoreAcquifero, *pennacchio, *tavola, *zonaSorgente, *titolo1, *titolo2, *titolo3;
};

const Parole kItaliano = {"Falda", "Direzione di flusso della falda", "Punto di conformità", "Sorgente", "Pioggia",
                          "Superficie del suolo", "Lisciviato", "Acquifero", "Spessore dell'acquifero",
                          "Pennacchio", "Tavola d'acqua", "Zona sorgente",
                          "Sorgente in falda", "Lisciviazione dal suolo profondo", "Sorgente nel suolo profondo"};
const Parole kInglese = {"Groundwater", "Groundwater flow direction", "Compliance point", "Source", "Rain",
                         "Ground surface", "Leachate", "Aquifer", "Aquifer thickness", "Plume", "Water table",
                         "Source zone", "Source in groundwater", "Leaching from deep soil", "Source in deep soil"};

// The label texts are UTF-8 source text with accented letters, such as "conformità", so fromUtf8
// keeps them intact.
QString T(const char* testo) { return QString::fromUtf8(testo); }

void Freccia(QPainter& p, QPointF da, QPointF a, double punta = 16) {
    p.drawLine(da, a);
    const double angolo = std::atan2(a.y() - da.y(), a.x() - da.x());
    const QPointF s1 = a - QPointF(std::cos(angolo - 0.4) * punta, std::sin(angolo - 0.4) * punta);
    const QPointF s2 = a - QPointF(std::cos(angolo + 0.4) * punta, std::sin(angolo + 0.4) * punta);
    QPainterPath punta2;
    punta2.addPolygon(QPolygonF({a, s1, s2}));
    punta2.closeSubpath();
    p.fillPath(punta2, p.pen().color());
}

// A measure: a line with arrows at both ends and its symbol beside it.
void Quota(QPainter& p, QPointF da, QPointF a, const QString& simbolo, QPointF posto) {
    // The caller's pen is saved and restored here. The font is only set back to non-bold, which is
    // the state Titolo leaves for labels.
    const QPen prima = p.pen();
    p.setPen(QPen(QColor(170, 0, 0), 3));
    // Both shafts start at the midpoint, so the two heads point outward, at da and at a.
    Freccia(p, (da + a) / 2, a, 12);
    Freccia(p, (da + a) / 2, da, 12);
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(posto, simbolo);
    f.setBold(false);
    p.setFont(f);
    p.setPen(prima);
}

// Centres the title in a 50-pixel band at the top in 34 px bold. It then leaves a regular 26 px
// font, the size main starts with, for the labels drawn after it.
void Titolo(QPainter& p, const QString& titolo) {
    QFont f = p.font();
    f.setPixelSize(34);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 12, kLarghezza, 50), Qt::AlignHCenter, titolo);
    f.setPixelSize(26);
    f.setBold(false);
    p.setFont(f);
}

void Disegno1(QPainter& p, const Parole& w) {
    Titolo(p, T(w.titolo1));
    // The aquifer as a slab in perspective.
    const QPolygonF lastra({{80, 330}, {1300, 330}, {1440, 250}, {220, 250}});
    p.setBrush(QColor(205, 230, 250));
    p.setPen(QPen(QColor(60, 90, 140), 2));
    p.drawPolygon(lastra);
    p.drawPolygon(QPolygonF({{80, 330}, {1300, 330}, {1300, 620}, {80, 620}}));
    p.drawPolygon(QPolygonF({{1300, 330}, {1440, 250}, {1440, 540}, {1300, 620}}));
    p.setPen(QColor(60, 90, 140));
    p.drawText(QPointF(1170, 605), T(w.falda));
    // The source face across the flow.
    const QPolygonF faccia({{260, 380}, {330, 340}, {330, 520}, {260, 560}});
    p.setBrush(QColor(150, 75, 0));
    p.setPen(QPen(Qt::black, 2));
    p.drawPolygon(faccia);
    // The plume widening downstream to the compliance point.
    QPainterPath pennacchio;
    // The upper and lower edges start at the source face's right side, at y 340 and 520. They fan
    // out to y 270 and 600 at x = 1150, the compliance point's x.
    pennacchio.moveTo(330, 340);
    pennacchio.cubicTo(700, 300, 950, 280, 1150, 270);
    pennacchio.lineTo(1150, 600);
    pennacchio.cubicTo(950, 590, 700, 570, 330, 520);
    pennacchio.closeSubpath();
    p.setBrush(QColor(220, 150, 60, 140));
    p.setPen(QPen(QColor(150, 75, 0), 2, Qt::DashLine));
    p.drawPath(pennacchio);
    p.setPen(QPen(Qt::black, 2));
    p.drawText(QPointF(700, 470), T(w.pennacchio));
    // Compliance point.
    p.setBrush(Qt::red);
    // The point sits at x = 1150, where the plume ends and where the X measure stops.
    p.drawEllipse(QPointF(1150, 430), 9, 9);
    p.drawText(QPointF(1040, 660), T(w.conformita));
    p.drawText(QPointF(1170, 425), QStringLiteral("C (x)"));
    p.drawText(QPointF(150, 330), QStringLiteral("C source"));
    // Groundwater flow.
    p.setPen(QPen(QColor(0, 70, 170), 4));
    for (double y : {140.0, 190.0})
        Freccia(p, {420, y}, {760, y});
    p.drawText(QPointF(790, 175), T(w.flusso));
    // The measure follows the slab's receding direction: 46/80 ≈ 0.575 is close to the slab's
    // 80/140 ≈ 0.571. Scaling by 0.8 keeps it within the source face.
    Quota(p, {250, 580}, {250 + 80 * 0.8, 580 - 46 * 0.8}, QStringLiteral("Sw-w"), {300, 605});
    Quota(p, {225, 380}, {225, 560}, QStringLiteral("Sd-w"), {120, 480});
    Quota(p, {330, 700}, {1150, 700}, QStringLiteral("X"), {730, 740});
}

void Disegno2(QPainter& p, const Parole& w) {
    Titolo(p, T(w.titolo2));
    // Soil above, aquifer below.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 215, 175));
    p.drawRect(60, 170, 1380, 300);
    p.setBrush(QColor(205, 230, 250));
    p.drawRect(60, 470, 1380, 230);
    p.setPen(QPen(QColor(90, 60, 20), 4));
    p.drawLine(60, 170, 1440, 170);
    p.setPen(Qt::black);
    p.drawText(QPointF(1130, 160), T(w.superficie));
    // Rain and infiltration.
    p.setPen(QPen(QColor(0, 70, 170), 2));
    // Nine slanted strokes, at x = 280, 320, … 620, each leaning 14 px to the left.
    for (int x = 280; x <= 620; x += 40)
        p.drawLine(x, 80, x - 14, 120);
    p.drawText(QPointF(650, 110), T(w.pioggia));
    p.setPen(QPen(QColor(0, 70, 170), 3));
    Freccia(p, {450, 125}, {450, 200});
    p.drawText(QPointF(462, 200), QStringLiteral("I"));
    // The source in soil and its leachate.
    p.setBrush(QColor(150, 75, 0));
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(QRectF(300, 260, 300, 110));
    p.setPen(Qt::white);
    p.drawText(QRectF(300, 260, 300, 110), Qt::AlignCenter, T(w.sorgente));
    p.setPen(QPen(QColor(150, 75, 0), 3));
    // Arrows at x = 340, 395, 450, 505 and 560 run from just below the source, whose bottom is at
    // 370, into the aquifer, whose top is at 470.
    for (int x = 340; x <= 560; x += 55)
        Freccia(p, {double(x), 380}, {double(x), 465});
    p.drawText(QPointF(620, 430), T(w.lisciviato));
    // Aquifer, groundwater velocity, plume and mixing thickness.
    p.setBrush(QColor(220, 150, 60, 150));
    p.setPen(QPen(QColor(150, 75, 0), 2, Qt::DashLine));
    QPainterPath pennacchio;
    // The plume hugs the aquifer's top, 2 px below it. It deepens toward the right, to 560 at x =
    // 1300, the same span the dgw measure marks.
    pennacchio.moveTo(300, 472);
    pennacchio.lineTo(1300, 472);
    pennacchio.lineTo(1300, 560);
    pennacchio.cubicTo(900, 555, 600, 545, 300, 530);
    pennacchio.closeSubpath();
    p.drawPath(pennacchio);
    p.setPen(Qt::black);
    p.drawText(QPointF(900, 525), T(w.pennacchio));
    p.setPen(QPen(QColor(0, 70, 170), 4));
    Freccia(p, {700, 640}, {1050, 640});
    p.drawText(QPointF(1070, 650), QStringLiteral("Ugw"));
    p.setPen(QColor(60, 90, 140));
    p.drawText(QPointF(80, 690), T(w.acquifero));
    Quota(p, {300, 235}, {600, 235}, QStringLiteral("Lsp"), {420, 228});
    Quota(p, {270, 260}, {270, 370}, QStringLiteral("Sdsp"), {180, 322});
    Quota(p, {1340, 472}, {1340, 560}, QStringLiteral("dgw"), {1355, 525});
    // The aquifer-thickness measure draws no symbol of its own; its label is written separately
    // below it.
    Quota(p, {1410, 472}, {1410, 700}, QStringLiteral(""), {0, 0});
    p.setPen(QColor(60, 90, 140));
    p.drawText(QPointF(1130, 740), T(w.spessoreAcquifero));
}

void Disegno3(QPainter& p, const Parole& w) {
    Titolo(p, T(w.titolo3));
    // A block of soil in perspective with the water table near its foot.
    const QPointF o(200, 250);   // top front-left corner
    const double lungo = 900, largo = 260, alto = 380;
    // Depth is drawn as an oblique offset, 0.8 of the width to the right and 0.45 of it upward, so
    // 260 gives (208, -117). The source zone's sp uses the same ratios on 150.
    const QPointF profondita(largo * 0.8, -largo * 0.45);
    p.setPen(QPen(QColor(90, 60, 20), 2));
    p.setBrush(QColor(235, 215, 175));
    p.drawPolygon(QPolygonF({o, o + QPointF(lungo, 0), o + QPointF(lungo, 0) + profondita, o + profondita}));
    p.drawRect(QRectF(o, QSizeF(lungo, alto)));
    p.drawPolygon(QPolygonF({o + QPointF(lungo, 0), o + QPointF(lungo, 0) + profondita,
                             o + QPointF(lungo, alto) + profondita, o + QPointF(lungo, alto)}));
    p.setPen(QPen(QColor(0, 70, 170), 3, Qt::DashLine));
    // The water table runs 70 px above the block's foot, along the front face and then back along
    // the right side.
    p.drawLine(o + QPointF(0, alto - 70), o + QPointF(lungo, alto - 70));
    p.drawLine(o + QPointF(lungo, alto - 70), o + QPointF(lungo, alto - 70) + profondita);
    p.setPen(QColor(0, 70, 170));
    p.drawText(o + QPointF(20, alto - 80), T(w.tavola) + QStringLiteral("  \u25BD"));
    // The source zone, a smaller block inside, above the water table.
    const QPointF s = o + QPointF(300, 110);
    const double sl = 380, sa = 130;
    const QPointF sp(150 * 0.8, -150 * 0.45);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(150, 75, 0));
    p.drawRect(QRectF(s, QSizeF(sl, sa)));
    p.setBrush(QColor(185, 105, 30));
    p.drawPolygon(QPolygonF({s, s + QPointF(sl, 0), s + QPointF(sl, 0) + sp, s + sp}));
    p.setBrush(QColor(120, 60, 0));
    p.drawPolygon(QPolygonF({s + QPointF(sl, 0), s + QPointF(sl, 0) + sp, s + QPointF(sl, sa) + sp,
                             s + QPointF(sl, sa)}));
    p.setPen(Qt::white);
    p.drawText(QRectF(s, QSizeF(sl, sa)), Qt::AlignCenter, T(w.zonaSorgente));
    Quota(p, s + QPointF(0, sa + 25), s + QPointF(sl, sa + 25), QStringLiteral("Lsp"), s + QPointF(sl / 2 - 20, sa + 60));
    Quota(p, s + QPointF(-25, 0), s + QPointF(-25, sa), QStringLiteral("Sdsp"), s + QPointF(-110, sa / 2 + 8));
    // Wsp follows the zone's depth offset sp, starting 20 px right of and 10 px above its
    // top-right corner.
    Quota(p, s + QPointF(sl + 20, -10), s + QPointF(sl + 20, -10) + sp, QStringLiteral("Wsp"),
          s + QPointF(sl + 150, -55));
    // Groundwater flow along the length.
    p.setPen(QPen(QColor(0, 70, 170), 4));
    Freccia(p, o + QPointF(150, alto + 60), o + QPointF(750, alto + 60));
    p.drawText(o + QPointF(770, alto + 70), T(w.flusso));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The output folder is the first argument, otherwise the current directory.
    const QString cartella = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // Drawing n is saved as schema<n+1>_<it|en>.png, making six images in all.
    void (*const disegni[])(QPainter&, const Parole&) = {Disegno1, Disegno2, Disegno3};
    for (int n = 0; n < 3; ++n)
        for (auto [lingua, parole] : {std::pair{"it", &kItaliano}, std::pair{"en", &kInglese}}) {
            QImage immagine(kLarghezza, kAltezza, QImage::Format_RGB32);
            immagine.fill(Qt::white);
            QPainter p(&immagine);
            p.setRenderHint(QPainter::Antialiasing);
            // The font is asked for by family name; Qt substitutes another if it is not installed,
            // which changes the label widths.
            QFont f(QStringLiteral("Liberation Sans"));
            f.setPixelSize(26);
            p.setFont(f);
            disegni[n](p, *parole);
            // Painting is ended before the image is saved.
            p.end();
            const QString nome = QStringLiteral("%1/schema%2_%3.png").arg(cartella).arg(n + 1).arg(QLatin1String(lingua));
            // The first save that fails returns 1, and the images written before it stay on disk.
            if (!immagine.save(nome))
                return 1;
        }
    return 0;
}
