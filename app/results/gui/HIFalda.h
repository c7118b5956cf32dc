#pragma once
#include <QString>
#include <array>
#include <string>

#include "app/results/gui/Controlli.h"
#include "app/results/gui/FinestraRisultati.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform::ui {
class FlexGrid;
}

// The groundwater hazard index window: per selected zone and checked sample type, the indices
// from soil, leach test, groundwater and free product as numbers ("HI") or verdicts
// ("Accettabilità"), with the zone's MADEP and TPH hydrocarbon rows.
class HIFalda : public FinestraRisultati {
    Q_OBJECT
public:
    explicit HIFalda(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    void SettaGriglia();
    // "A" verdicts, any other text numbers.
    void VedoDati(const std::string& TipoVis);
    // The picker's call: redrawn in the view of the option set, not at all while none is.
    void aggiornaDalSelettore() override;
    // The view option set, 1 "HI" or 2 "Accettabilità", for the picker's redraw; 0 while none is.
    int opzioneScelta() const override;

    // What printing and export read: the window's caption and its grid as drawn.
    QString didascalia() const { return windowTitle(); }
    const platform::ui::FlexGrid& Griglia() const { return *griglia_; }

protected:
    void apriCasoSemplice() override;

private:
    void costruisci();
    void ridisegnaNellaVista();
    void disegna(const std::string& TipoVis);

    platform::ui::FlexGrid* griglia_ = nullptr;
    std::array<QCheckBox*, 5> tipi_{};   // SelSS, SelSP, SelF, SelE, Sel2
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    controlli::CaselleDisegnate caselle_;
};
