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

// The exposure parameter panel (`FrameIntParEsp`) of the site-characteristics window:
// the zone's ParametriEsposizioneUmana row as twelve rows of adults, children and
// workers, edited through three boxes and written by its close button.
class PannelloEsposizione : public PannelloParametri {
    Q_OBJECT
public:
    PannelloEsposizione(const ContestoFinestra& contesto, QWidget* genitore);

    void VedoParEsp(const std::string& codiceZona);
    void SettaGrigliaParametri();
    // False, and nothing written, when a cell holds no number (the user is told).
    bool SalvaParEsp();

    // Handlers, as the grid click, a released key and the close button run them.
    void clickGriglia(int riga);
    void scrivi(int recettore);
    void chiudi();

    // What printing, export and the tests read.
    const platform::ui::GridView& GrigliaParametri() const;
    platform::ui::FlexGrid& griglia() const { return *griglia_; }
    QString Tit0() const;
    QPushButton* Command26() const { return stampa_; }
    QPushButton* Command27() const { return esporta_; }
    CasellaValore* casella(int recettore) const { return caselle_[recettore]; }
    int rigaScelta() const { return scelta_; }

private:
    // The receptor's box refused, and its focus back, when it holds no number for the chosen row.
    bool leggibile(int recettore);

    platform::ui::FlexGrid* griglia_ = nullptr;
    QLabel* titolo_ = nullptr;
    std::array<CasellaValore*, kRecettori> caselle_{};
    std::array<QLabel*, kRecettori> etichette_{};   // the boxes' captions, which a message names them by
    QPushButton* stampa_ = nullptr;
    QPushButton* esporta_ = nullptr;
    int scelta_ = 0;   // 0: no row chosen since the panel was shown
};
