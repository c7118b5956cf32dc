#pragma once
#include <QString>
#include <string>

#include "app/results/VistaRischi.h"
#include "app/results/gui/Controlli.h"
#include "app/results/gui/FinestraRisultati.h"
#include "app/results/gui/GriglieRischi.h"

class QCheckBox;
class QLabel;
class QRadioButton;

// The hazard-index window: the hazard quotients of the selected zones for one receptor
// (children, adults or workers), per medium and pathway, with each medium's HI, zone and area
// totals, values above 1 in red. Nothing is drawn until a receptor is chosen.
class RischiNonCanc : public FinestraRisultati {
    Q_OBJECT
public:
    explicit RischiNonCanc(const ContestoFinestra& contesto, QWidget* parent = nullptr);

    // Rebuilds both grids for the receptor "B" children, "A" adults or "L" workers.
    void VedoDati(const std::string& tipo);
    // The picker's call: a redraw for the receptor chosen, none while no receptor is.
    void aggiornaDalSelettore() override;
    // The receptor of the option that is set ("B", "A", "L"); empty while none is.
    std::string recettore() const;
    // The option set, 1 to 3, for the picker's redraw; 0 while none is.
    int opzioneScelta() const override;

    // What printing and export read.
    const platform::ui::FlexGrid& Griglia() const { return *comuni_.griglia; }
    const platform::ui::FlexGrid& GrigliaTotali() const { return *comuni_.totali; }
    QLabel& Titolo1() const { return *titolo_; }
    QCheckBox& SelSS() const { return *comuni_.selSS; }
    QCheckBox& SelSP() const { return *comuni_.selSP; }
    QCheckBox& SelF() const { return *comuni_.selF; }
    // Option1 children, Option2 adults, Option3 workers.
    QRadioButton& Option(int n) const { return *option_[n - 1]; }

protected:
    // Adults for a residential or green zone 1, workers otherwise.
    void apriCasoSemplice() override;

private:
    void riempi(const std::string& tipo);

    ControlliRischi comuni_{};
    controlli::CaselleDisegnate caselle_;
    QLabel* titolo_ = nullptr;
    QString titoloDisegnato_;
    QRadioButton* option_[3] = {};
};

// The catalogue's maker; the command that opens it has computed the risks.
QWidget* FaiRischiNonCanc(const ContestoFinestra& contesto, QWidget* genitore);
