#pragma once
#include <map>
#include <utility>

#include "app/results/gui/FinestraRisultati.h"

class QLabel;

// The admissible residual concentration windows: `CRA` for ordinary substances and, as the
// same window on its own table, `CRAIdrocarburi` for hydrocarbon fractions. Per selected
// zone the concentrations of its scenario and those protecting the groundwater; a value
// capped at saturation is red, and a click on it shows the value computed above saturation.
class CRA : public FinestraRisultati {
    Q_OBJECT
public:
    // `idrocarburi` makes the CRAIdrocarburi window.
    CRA(const ContestoFinestra& contesto, bool idrocarburi, QWidget* parent = nullptr);

    // Rebuilds the grid from the zone selection and the table; with no zone selected, in the
    // complex case, it hands the choice to the zone picker.
    void VedoDati();
    void aggiornaDalSelettore() override { VedoDati(); }
    // Click of the grid on its current cell.
    void clickGriglia();

    // What printing and export read.
    const platform::ui::FlexGrid& Griglia() const { return *griglia_; }
    // The uncapped values of the red cells of the last fill, by (row, column).
    const std::map<std::pair<int, int>, double>& CSRSopraSaturazione() const { return saturazione_; }

protected:
    void apriCasoSemplice() override { VedoDati(); }

private:
    void riempi();
    void SettaGriglia();

    bool idrocarburi_;
    platform::ui::FlexGrid* griglia_ = nullptr;
    std::map<std::pair<int, int>, double> saturazione_;
};

// The catalogue's makers; the command that opens them has computed the risks.
QWidget* FaiCRA(const ContestoFinestra& contesto, QWidget* genitore);
QWidget* FaiCRAIdrocarburi(const ContestoFinestra& contesto, QWidget* genitore);
