#pragma once
#include <array>

#include "app/parameters/gui/PannelloParametri.h"
#include "platform/ui/GridView.h"

class QLabel;
class QPushButton;
class CasellaValore;

namespace platform::ui {
class FlexGrid;
}

// The source-size panel (`FrameNew`), opened over the soil-and-aquifer panel: the nine
// sizes of every ParametriContaminanti row of the zone, written by its close button and
// by the window's closing, row by row through each row's ID.
class PannelloSorgenti : public PannelloParametri {
    Q_OBJECT
public:
    PannelloSorgenti(const ContestoFinestra& contesto, QWidget* genitore);

    void VedoParCont(const std::string& codiceZona);
    void SettaGrigliaParCont();
    // Writes every row; false, and nothing written, when a size is no number.
    bool SalvaParCont();

    // Handlers, as the grid click, a released key and the close button run them.
    void clickGriglia(int riga, int colonna);
    void scrivi();
    void chiudi();

    // What printing, export, the scheme viewer and the tests read.
    const platform::ui::GridView& G1() const;
    platform::ui::FlexGrid& griglia() const { return *griglia_; }
    QString Tit3() const;
    // The symbol labels over columns 1 to 9 ("Wss" … "Sd-w"), in column order.
    const std::array<QLabel*, kDimensioniSorgente>& simboli() const { return simboli_; }
    QPushButton* Command22() const { return schema_; }
    QPushButton* PulsanteLegenda() const { return legenda_; }
    QPushButton* Command32() const { return esporta_; }
    QPushButton* Command33() const { return stampa_; }
    CasellaValore* InDato4() const { return casella_; }
    int rigaScelta() const { return riga_; }
    int colonnaScelta() const { return colonna_; }

private:
    // The box refused, and its focus back, when it holds no number for the chosen cell.
    bool leggibile();

    platform::ui::FlexGrid* griglia_ = nullptr;
    QLabel* titolo_ = nullptr;
    std::array<QLabel*, kDimensioniSorgente> simboli_{};
    CasellaValore* casella_ = nullptr;
    QPushButton* schema_ = nullptr;
    QPushButton* legenda_ = nullptr;
    QPushButton* esporta_ = nullptr;
    QPushButton* stampa_ = nullptr;
    int riga_ = -1;      // -1: no cell chosen since the panel was filled
    int colonna_ = 1;
};
