#pragma once
#include <memory>

#include "app/parameters/gui/GrigliaScheda.h"
#include "app/parameters/gui/PannelloParametri.h"
#include "platform/ui/GridView.h"

class QCheckBox;
class QLabel;
class QPushButton;
class CasellaValore;
class PannelloSorgenti;

namespace platform::ui {
class ClickLabel;
class FlexGrid;
}  // namespace platform::ui

// The soil-and-aquifer panel (`FrameIntParTer`): the zone's 23 ParametriSito fields of
// the unsaturated and saturated zone in two grids with one value box, written by its
// close button and before the source-size panel opens over it; and the zone's soil
// attenuation switch, stored at each click of the user.
class PannelloTerreno : public PannelloParametri {
    Q_OBJECT
public:
    PannelloTerreno(const ContestoFinestra& contesto, QWidget* genitore);
    ~PannelloTerreno() override;

    void VedoParTer(const std::string& codiceZona);
    void SettaGrigliaInsat();
    void SettaGrigliaSat();
    // False, and nothing written, when a value is no number.
    bool SalvaParTer();

    // Handlers, as the clicks and a released key run them.
    void clickInsat(int riga);
    void clickSat(int riga);
    void scrivi();
    void clickUsaSAM(bool spuntato);
    void apriSorgenti();
    void chiudi();

    // What printing, export, the formula help and the tests read.
    const platform::ui::GridView& GrigliaInsat() const;
    const platform::ui::GridView& GrigliaSat() const;
    platform::ui::FlexGrid& grigliaInsat() const { return *insat_; }
    platform::ui::FlexGrid& grigliaSat() const { return *sat_; }
    QString Tit1() const;
    PannelloSorgenti& FrameNew() const { return *sorgenti_; }
    QCheckBox* UsaSAM() const { return usaSAM_; }
    QPushButton* Command34() const { return formule_; }
    platform::ui::ClickLabel* Image14() const { return aiuto_; }
    QPushButton* Command30() const { return stampa_; }
    QPushButton* Command31() const { return esporta_; }
    CasellaValore* InDato2() const { return casella_; }
    // "I", "S", or empty before a grid is clicked.
    const std::string& GrigliaTerCorrente() const { return corrente_; }

private:
    GrigliaScheda* schedaCorrente();
    // The box refused, and its focus back, when it holds no number for the chosen row.
    bool leggibile();

    platform::ui::FlexGrid* insat_ = nullptr;
    platform::ui::FlexGrid* sat_ = nullptr;
    std::unique_ptr<GrigliaScheda> schedaInsat_;
    std::unique_ptr<GrigliaScheda> schedaSat_;
    QLabel* titolo_ = nullptr;
    CasellaValore* casella_ = nullptr;
    QCheckBox* usaSAM_ = nullptr;
    QPushButton* formule_ = nullptr;
    platform::ui::ClickLabel* aiuto_ = nullptr;
    QPushButton* stampa_ = nullptr;
    QPushButton* esporta_ = nullptr;
    PannelloSorgenti* sorgenti_ = nullptr;
    std::string corrente_;
};
