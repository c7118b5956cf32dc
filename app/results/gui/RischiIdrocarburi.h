#pragma once
#include <QString>
#include <array>
#include <string>

#include "app/results/VistaRischiIdrocarburi.h"
#include "app/results/gui/FinestraRisultati.h"

class QLabel;
class QRadioButton;

namespace platform::ui {
class FlexGrid;
}

// The hydrocarbon risk window: one zone's hazard quotients of the hydrocarbon fractions for
// the pathway and the receptor chosen, light fractions above, heavy below, MADEP beside
// TPHCWG and the larger value marked.
class RischiIdrocarburi : public FinestraRisultati {
    Q_OBJECT
public:
    explicit RischiIdrocarburi(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    // Refills both grids from the flagged zone, the pathway and the receptor chosen.
    void VedoDati();
    void SettaGriglia();
    void SettaGriglia2();
    // The picker has left the clicked zone alone selected.
    void aggiornaDalSelettore() override { VedoDati(); }

    // What printing and export read. The zone of the last filling is one variable under the
    // two names the printed report and the window give it; empty until a zone is drawn.
    const platform::ui::FlexGrid& Griglia() const { return *griglia_; }     // C > 12
    const platform::ui::FlexGrid& Griglia2() const { return *griglia2_; }   // C < 12
    QString Titolo1() const;
    QString didascalia() const { return windowTitle(); }
    const std::string& CodiceZonaVista() const { return CodZonaVisualizzata; }
    // Index into kPercorsiIdrocarburi of the pathway option set (SelIng ... SelVapApeFalda).
    int percorsoScelto() const;
    // The same option as the export and the report name it.
    PercorsoIdrocarburi percorsoSceltoComeOpzione() const { return static_cast<PercorsoIdrocarburi>(percorsoScelto()); }
    RecettoreIdrocarburi recettoreScelto() const;

    std::string CodZonaVisualizzata;

protected:
    void apriCasoSemplice() override;

private:
    void costruisci();
    void sceltaRecettore(RecettoreIdrocarburi recettore);

    platform::ui::FlexGrid* griglia_ = nullptr;
    platform::ui::FlexGrid* griglia2_ = nullptr;
    QLabel* titolo1_ = nullptr;
    std::array<QRadioButton*, std::size(kPercorsiIdrocarburi)> percorsi_{};
    std::array<QRadioButton*, 3> recettori_{};   // Option1, Option2, Option3
};
