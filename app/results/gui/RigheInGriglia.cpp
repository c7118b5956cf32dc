/*
 * Lays out and fills plain result grids. PreparaGriglia sets the columns, their widths and
 * alignments, and the head row. MettiRighe then writes each RigaRisultato below the head, cell by
 * cell, with its colour, bold and shading. The grid must be prepared first, because MettiRighe
 * writes no more columns than the grid has.
 */
#include "app/results/gui/RigheInGriglia.h"

#include <algorithm>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridView.h"

using platform::ui::FlexGrid;

void PreparaGriglia(FlexGrid& griglia, const RigaRisultato& testa, const std::vector<int>& larghezze,
                    const std::vector<int>& allineamenti) {
    // larghezze sets the column count, and allineamenti must be at least as long. With five widths
    // and a three-cell testa, the heads of columns 3 and 4 are left blank.
    const int colonne = static_cast<int>(larghezze.size());
    griglia.setRows(1);
    griglia.setCols(colonne);
    griglia.setFixedRows(1);
    griglia.setFixedCols(0);
    for (int c = 0; c < colonne; ++c) {
        griglia.setColWidth(c, larghezze[c]);
        griglia.setFixedAlignment(c, platform::ui::kAlignLeftCenter);
        griglia.setColAlignment(c, allineamenti[c]);
        griglia.setTextMatrix(0, c, c < static_cast<int>(testa.size()) ? QString::fromStdString(testa[c].testo)
                                                                       : QString());
    }
}

void MettiRighe(FlexGrid& griglia, const std::vector<RigaRisultato>& righe) {
    static const QColor kRosso(255, 0, 0), kGrigio(192, 192, 192);
    // Cuts the grid to its head before growing it, so the rows below are made anew rather than
    // kept from the last fill.
    griglia.setRows(1);
    griglia.setRows(1 + static_cast<int>(righe.size()));
    for (int r = 0; r < static_cast<int>(righe.size()); ++r) {
        const RigaRisultato& riga = righe[r];
        // Cells past the grid's last column are dropped, and a short row leaves its remaining
        // cells empty. Only the flags that are set are applied.
        for (int c = 0; c < std::min(griglia.cols(), static_cast<int>(riga.size())); ++c) {
            const CellaRisultato& cella = riga[c];
            griglia.setTextMatrix(r + 1, c, QString::fromStdString(cella.testo));
            if (cella.rosso)
                griglia.setCellForeColor(r + 1, c, kRosso);
            if (cella.grassetto)
                griglia.setCellFontBold(r + 1, c, true);
            if (cella.ombreggiata)
                griglia.setCellBackColor(r + 1, c, kGrigio);
        }
    }
}
