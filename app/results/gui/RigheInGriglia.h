#pragma once
// Result rows into a grid: the grid keeps its head row and takes the rows below it, each cell
// with its text, red or black text, bold and the grey shading of a chosen value.
#include <vector>

#include "app/results/CelleRisultati.h"

namespace platform::ui {
class FlexGrid;
}

// Lays the grid out with one head row and no fixed column: columns, widths in twips, the head
// row's alignment code 1 and the cells' alignment codes.
void PreparaGriglia(platform::ui::FlexGrid& griglia, const RigaRisultato& testa, const std::vector<int>& larghezze,
                    const std::vector<int>& allineamenti);

// Cuts the grid to its head row and appends the rows.
void MettiRighe(platform::ui::FlexGrid& griglia, const std::vector<RigaRisultato>& righe);
