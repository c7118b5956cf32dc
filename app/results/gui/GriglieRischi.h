#pragma once
#include "app/results/VistaRischi.h"

class QCheckBox;
class QHBoxLayout;
class QWidget;

namespace platform::ui {
class FlexGrid;
}

// What both risk views hold alike: their main and totals grids, in the result grids' font,
// and the sample-type row (the label "Label2" and the boxes "SelSS", "SelSP", "SelF", ticked)
// laid out in `riga`.
struct ControlliRischi {
    platform::ui::FlexGrid* griglia;
    platform::ui::FlexGrid* totali;
    QCheckBox* selSS;
    QCheckBox* selSP;
    QCheckBox* selF;
    QHBoxLayout* riga;
};
ControlliRischi CreaControlliRischi(QWidget* finestra, bool italiano);

// The two grids of the risk and hazard-index views, filled from their rows in one pass each,
// hidden while they fill: the main grid (column 0 3400 twips, the others 2600, heads centred,
// cells right) and the totals grid (5 columns, 3400 and 2000 twips, all left).
void SettaGrigliaRischi(platform::ui::FlexGrid& griglia, const ColonneRischi& colonne);
void SettaGrigliaTotaliRischi(platform::ui::FlexGrid& totali, const std::vector<std::string>& teste);
void RiempiGriglieRischi(platform::ui::FlexGrid& griglia, platform::ui::FlexGrid& totali, const VistaRischi& vista);
