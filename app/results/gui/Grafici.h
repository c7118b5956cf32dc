#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/results/ChartSpec.h"
#include "app/results/GraficiPercorsi.h"
#include "app/results/gui/FinestraRisultati.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class VistaGrafico;

namespace platform::print {
class QtPrinterSurface;
}

// The pathway charts: for one zone and one contaminant, a bar per exposure pathway (human
// receptors, hydrocarbon fractions) or per source (groundwater resource), or the no-data panel.
class Grafici : public FinestraRisultati {
    Q_OBJECT
public:
    // Where a print goes: a printer, or a PDF file replaced only once complete; nothing when
    // the user gave up.
    using SceltaStampante = std::function<std::unique_ptr<platform::print::QtPrinterSurface>()>;

    explicit Grafici(const ContestoFinestra& contesto, QWidget* parent = nullptr);
    // As above, printing where `stampante` says (tests print to a PDF file of their own).
    Grafici(const ContestoFinestra& contesto, SceltaStampante stampante, QWidget* parent = nullptr);

    // The zone whose charts are shown; the shell and the picker set it.
    std::string CodZonaInEdit;

    void CaricaListaFalda(const std::string& CodZona);
    void CaricaListaUomo(const std::string& CodZona);
    void CaricaListaIdrocarburi(const std::string& CodZona);
    void VedoControlli();
    // The picker has chosen the zone ZonaGrafici: its lists, the panel of the receptor.
    void aggiornaDalSelettore() override;

    // Clicks of the lists and of the print button, as the user makes them.
    void sceltaCancerogeno();
    void sceltaNonCancerogeno();
    void sceltaIdrocarburo();
    void sceltaFalda();
    void stampa();

    // What is on screen: the chart's spec, and which of the chart and the no-data panel shows.
    const ChartSpec& grafico() const;
    bool graficoVisibile() const;
    bool avvisoVisibile() const;

protected:
    void apriCasoSemplice() override { aggiornaDalSelettore(); }

private:
    void costruisci();
    void mostra(const std::optional<ChartSpec>& spec);
    MezzoGrafico mezzo() const;
    void cambioMezzo(bool falda);
    std::unique_ptr<platform::print::QtPrinterSurface> stampanteDelSistema();

    SceltaStampante stampante_;
    QComboBox* contCancUomo_ = nullptr;
    QComboBox* contNonCancUomo_ = nullptr;
    QComboBox* contIdrocarburi_ = nullptr;
    QComboBox* listaContFalda_ = nullptr;
    QWidget* frameUomo_ = nullptr;
    QWidget* frameFalda_ = nullptr;
    QWidget* frameSel_ = nullptr;
    QLabel* label6_ = nullptr;
    VistaGrafico* grafico_ = nullptr;
    QFrame* avviso_ = nullptr;
    QRadioButton* selUomo_ = nullptr;
    QRadioButton* selFalda_ = nullptr;
    QRadioButton* selSS_ = nullptr;
    QRadioButton* selSP_ = nullptr;
    QRadioButton* selF_ = nullptr;
};
