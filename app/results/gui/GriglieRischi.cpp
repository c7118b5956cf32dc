/*
 * Lays out and fills the two grids the risk views share: a main grid whose columns follow a
 * ColonneRischi, and a totals grid of five columns. CreaControlliRischi makes both grids and the
 * sample-type row of boxes; SettaGrigliaRischi lays the main grid out with its head row only.
 * RiempiGriglieRischi then sets both heads and writes a VistaRischi's rows into them, keeping the
 * main grid hidden until it is done. When the column count is unchanged, the main grid keeps its
 * old rows and the new ones are written over them.
 */
#include "app/results/gui/GriglieRischi.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

#include "app/results/TestiRischi.h"
#include "app/results/gui/Controlli.h"
#include "app/results/gui/FinestraRisultati.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridView.h"

using platform::ui::FlexGrid;
using T = TestoRischi;

namespace {

// The grid stays hidden while it fills, so it is drawn once.
class GrigliaNascosta {
public:
    // Remembers whether the grid was already hidden, so that the destructor puts back that state
    // rather than always showing the grid; a grid hidden before the fill stays hidden after it.
    explicit GrigliaNascosta(FlexGrid& g) : g_(g), nascosta_(g.isHidden()) { g_.hide(); }
    ~GrigliaNascosta() { g_.setHidden(nascosta_); }
    GrigliaNascosta(const GrigliaNascosta&) = delete;
    GrigliaNascosta& operator=(const GrigliaNascosta&) = delete;

private:
    FlexGrid& g_;
    bool nascosta_;
};

// Grid row r holds righe[r - 1] and row 0 stays the head: for example, three rows make a grid of
// four. Zone rows take the zone heading style, and both kinds of total row get a bold name cell.
void Scrivi(FlexGrid& g, const std::vector<RigaRischi>& righe) {
    g.setRows(1 + static_cast<int>(righe.size()));
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const RigaRischi& riga = righe[i];
        const int r = static_cast<int>(i) + 1;
        FinestraRisultati::scriviRiga(g, r, riga.celle, riga.rosse);
        // Each row keeps its marca as row data, so the row it came from can be read back from the
        // grid by row number.
        g.setRowData(r, riga.marca);
        using Tipo = RigaRischi::Tipo;
        if (riga.tipo == Tipo::Zona)
            FinestraRisultati::intestazioneZona(g, r);
        else if (riga.tipo == Tipo::TotaleZona || riga.tipo == Tipo::TotaleArea)
            g.setCellFontBold(r, 0, true);
    }
}

// The columns and head row, the rows below kept: a fill of as many columns writes its rows
// over the last fill's, rather than freeing and making again a grid of many thousand cells.
void IntestaGrigliaRischi(FlexGrid& g, const ColonneRischi& colonne) {
    // Only a change in the column count drops the old rows; with the same count, setRows in Scrivi
    // grows or shrinks the grid, and the kept rows are overwritten.
    if (g.cols() != colonne.colonne())
        g.setRows(1);
    g.setCols(colonne.colonne());
    g.setFixedRows(1);
    g.setFixedCols(1);
    for (int c = 0; c < colonne.colonne(); ++c) {
        const bool nomi = c == 0;
        // Widths are in twips: 3400 for the name column and 2600 for each value column.
        g.setColWidth(c, nomi ? 3400 : 2600);
        g.setColAlignment(c, nomi ? platform::ui::kAlignLeftCenter : platform::ui::kAlignRightTop);
        g.setFixedAlignment(c, nomi ? platform::ui::kAlignLeftCenter : platform::ui::kAlignCenterTop);
        g.setTextMatrix(0, c, QString::fromStdString(colonne.teste[c]));
    }
    g.setColMayCut(0);
}

}  // namespace

// Cuts the main grid to its head row before laying it out, so nothing from an earlier fill is
// kept, unlike a refill through RiempiGriglieRischi.
void SettaGrigliaRischi(FlexGrid& g, const ColonneRischi& colonne) {
    g.setRows(1);
    IntestaGrigliaRischi(g, colonne);
}

// teste must hold at least five texts, because columns 0 to 4 read from it by index.
void SettaGrigliaTotaliRischi(FlexGrid& t, const std::vector<std::string>& teste) {
    t.setRows(1);
    t.setCols(5);
    t.setFixedRows(1);
    t.setFixedCols(1);
    for (int c = 0; c < 5; ++c) {
        t.setColWidth(c, c == 0 ? 3400 : 2000);
        t.setColAlignment(c, platform::ui::kAlignLeftCenter);
        t.setFixedAlignment(c, platform::ui::kAlignLeftCenter);
        t.setTextMatrix(0, c, QString::fromStdString(teste[c]));
    }
    // Only the head cell of column 0 is bold; the totals' name cells become bold later, row by
    // row, in Scrivi.
    t.setCellFontBold(0, 0, true);
    t.setColMayCut(0);
}

void RiempiGriglieRischi(FlexGrid& griglia, FlexGrid& totali, const VistaRischi& vista) {
    // Goes first so the whole fill happens while the grid is hidden; its destructor restores the
    // grid once both grids are written. The totals grid is not hidden, and it is cut to its head
    // row on every fill.
    const GrigliaNascosta nascosta(griglia);
    IntestaGrigliaRischi(griglia, vista.colonne);
    SettaGrigliaTotaliRischi(totali, vista.testeTotali);
    Scrivi(griglia, vista.righe);
    Scrivi(totali, vista.totali);
}

// The widgets are parented to finestra, but the layout riga has no parent yet, so the caller must
// place it in one of its own layouts.
ControlliRischi CreaControlliRischi(QWidget* finestra, bool italiano) {
    ControlliRischi c{};
    c.griglia = new FlexGrid(finestra);
    c.griglia->setObjectName("Griglia");
    c.totali = new FlexGrid(finestra);
    c.totali->setObjectName("GrigliaTotali");
    FinestraRisultati::fontGriglia(*c.griglia);
    FinestraRisultati::fontGriglia(*c.totali);
    c.riga = new QHBoxLayout;
    c.riga->addWidget(controlli::Etichetta(finestra, "Label2", Testo(T::TipoCampione, italiano)));
    c.selSS = controlli::Casella(finestra, "SelSS", Testo(T::SelSS, italiano));
    c.selSP = controlli::Casella(finestra, "SelSP", Testo(T::SelSP, italiano));
    c.selF = controlli::Casella(finestra, "SelF", Testo(T::SelF, italiano));
    for (QCheckBox* casella : {c.selSS, c.selSP, c.selF})
        c.riga->addWidget(casella);
    c.riga->addStretch(1);
    return c;
}
