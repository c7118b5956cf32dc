#pragma once
#include <memory>

#include "app/parameters/gui/GrigliaScheda.h"
#include "app/parameters/gui/PannelloParametri.h"
#include "platform/ui/GridView.h"

class QLabel;
class QPushButton;
class CasellaValore;

namespace platform::ui {
class FlexGrid;
}

// The environmental panel (`FrameIntParAmb`): the zone's 19 ParametriSito fields of
// buildings, cracks and air in one grid with one value box, written by its close button.
class PannelloAmbientali : public PannelloParametri {
    Q_OBJECT
public:
    PannelloAmbientali(const ContestoFinestra& contesto, QWidget* genitore);
    ~PannelloAmbientali() override;

    void VedoParAmb(const std::string& codiceZona);
    void SettaGrigliaEdi();
    // False, and nothing written, when a value is no number.
    bool SalvaParAmb();

    // Handlers, as the grid click, a released key and the close button run them.
    void clickGriglia(int riga);
    void scrivi();
    void chiudi();

    // What printing, export and the tests read.
    const platform::ui::GridView& GrigliaEdi() const;
    platform::ui::FlexGrid& griglia() const { return *griglia_; }
    QString Tit2() const;
    QPushButton* Command28() const { return esporta_; }
    QPushButton* Command29() const { return stampa_; }
    CasellaValore* Indato1() const { return casella_; }
    int RigaEdiCorrente() const { return scheda_->scelta(); }

private:
    // The box refused, and its focus back, when it holds no number for the chosen cell.
    bool leggibile();

    platform::ui::FlexGrid* griglia_ = nullptr;
    std::unique_ptr<GrigliaScheda> scheda_;
    QLabel* titolo_ = nullptr;
    CasellaValore* casella_ = nullptr;
    QPushButton* esporta_ = nullptr;
    QPushButton* stampa_ = nullptr;
};
