#pragma once
// A ChartSpec drawn with Qt Charts: one series of labelled bars, each in its pathway's
// colour, under the title and subtitle, with the value axis from 0 to the chart's upper bound
// (AxisMaximum), its labels in the program's decimal separator. The same drawing goes to the
// screen and to a printer.
#include <QChartView>

#include "app/results/ChartSpec.h"

class QPainter;
class QRectF;

class VistaGrafico : public QChartView {
    Q_OBJECT
public:
    explicit VistaGrafico(QWidget* parent = nullptr);

    void mostra(const ChartSpec& spec, char separatore);
    const ChartSpec& spec() const { return spec_; }

private:
    ChartSpec spec_;
};

// A new chart drawn from `grafico`; the caller owns it.
QChart* CreaGrafico(const ChartSpec& grafico, char separatore);

// Draws the chart of `grafico` with `pittore` over the whole of `pagina`, a printed page.
void DisegnaGrafico(const ChartSpec& grafico, char separatore, QPainter& pittore, const QRectF& pagina);
