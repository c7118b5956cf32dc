#pragma once
#include "app/results/VistaRischi.h"

namespace platform::ui {
class FlexGrid;
}

// The two grids of the risk and hazard-index views, filled from their rows in one pass each,
// hidden while they fill: the main grid (column 0 3400 twips, the others 2600, heads centred,
// cells right) and the totals grid (5 columns, 3400 and 2000 twips, all left).
void SettaGrigliaRischi(platform::ui::FlexGrid& griglia, const ColonneRischi& colonne);
void SettaGrigliaTotaliRischi(platform::ui::FlexGrid& totali, const std::vector<std::string>& teste);
void RiempiGriglieRischi(platform::ui::FlexGrid& griglia, platform::ui::FlexGrid& totali, const VistaRischi& vista);
