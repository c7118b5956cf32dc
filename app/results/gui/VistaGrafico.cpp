#include "app/results/gui/VistaGrafico.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QLocale>
#include <QPainter>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace {

QString Q(const std::string& testo) { return QString::fromStdString(testo); }

QColor Colore(int numero) { return QColor(RedOf(numero), GreenOf(numero), BlueOf(numero)); }

}  // namespace

QChart* CreaGrafico(const ChartSpec& spec, char separatore) {
    auto* grafico = new QChart;
    // Title and subtitle on two lines: the chart has one title. Runs of blanks are kept.
    const auto html = [](const std::string& testo) {
        return Q(testo).toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    };
    grafico->setTitle(QStringLiteral("<b>%1</b><br>%2").arg(html(spec.title), html(spec.subtitle)));
    grafico->legend()->hide();
    grafico->setBackgroundBrush(Qt::white);
    grafico->setBackgroundRoundness(0);

    // One category per bar; a stacked series of one set per bar gives each bar its own colour.
    auto* serie = new QStackedBarSeries;
    QStringList categorie;
    const auto n = static_cast<qsizetype>(spec.bars.size());
    for (qsizetype i = 0; i < n; ++i) {
        const ChartBar& barra = spec.bars[static_cast<std::size_t>(i)];
        categorie << Q(barra.label);
        auto* insieme = new QBarSet(Q(barra.label));
        for (qsizetype k = 0; k < n; ++k)
            *insieme << (k == i ? barra.value : 0.0);
        insieme->setColor(Colore(barra.colour));
        insieme->setBorderColor(Colore(barra.colour));
        serie->append(insieme);
    }
    grafico->addSeries(serie);

    auto* asseX = new QBarCategoryAxis;
    asseX->append(categorie);
    grafico->addAxis(asseX, Qt::AlignBottom);
    auto* asseY = new QValueAxis;
    asseY->setRange(0, AxisMaximum(spec));
    asseY->setTitleText(Q(spec.axisLabel));
    asseY->setLabelFormat(QStringLiteral("%.2E"));
    // The labels in the program's decimal separator, as its grids write numbers.
    grafico->setLocalizeNumbers(true);
    grafico->setLocale(separatore == ',' ? QLocale(QLocale::Italian) : QLocale::c());
    grafico->addAxis(asseY, Qt::AlignLeft);
    serie->attachAxis(asseX);
    serie->attachAxis(asseY);
    return grafico;
}

VistaGrafico::VistaGrafico(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setBackgroundBrush(Qt::white);
    setFrameShape(QFrame::NoFrame);
    setChart(CreaGrafico(spec_, '.'));
}

void VistaGrafico::mostra(const ChartSpec& spec, char separatore) {
    spec_ = spec;
    QChart* vecchio = chart();
    setChart(CreaGrafico(spec_, separatore));
    delete vecchio;
}

void DisegnaGrafico(const ChartSpec& spec, char separatore, QPainter& pittore, const QRectF& pagina) {
    // Laid out at a screen size of the page's proportions and scaled to the page, so fonts
    // keep their proportion to the bars.
    QGraphicsScene scena;
    QChart* grafico = CreaGrafico(spec, separatore);
    scena.addItem(grafico);
    const QSizeF dimensione(1000.0, 1000.0 * pagina.height() / std::max(1.0, pagina.width()));
    grafico->resize(dimensione);
    scena.setSceneRect(QRectF(QPointF(0, 0), dimensione));
    scena.render(&pittore, pagina, scena.sceneRect());
}
