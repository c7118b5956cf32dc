#pragma once
// What each spreadsheet export writes, from the texts a window shows: the common frame
// (header block in A1, A3, A5 in red; the grid from sheet row 7) and the layouts of the
// exports that depart from it. Each function takes the grid's texts as they stand at the
// click and fills a sheet; the window's button only gathers them (app/exchange/gui).
#include <array>
#include <string>
#include <vector>

#include "app/common/SceltaIdrocarburi.h"
#include "app/exchange/EsportazioniFoglio.h"
#include "platform/sheet/SheetModel.h"
#include "platform/system/Progress.h"

struct ModelloProgetto;

// A grid's cell texts, row 0 its head row, with the mark each row carries (RowData).
// Exports ask its width for every row, so the width is found once.
class GrigliaFoglio {
public:
    GrigliaFoglio() = default;
    // Missing marks read 0.
    GrigliaFoglio(std::vector<std::vector<std::string>> righe, std::vector<long> marche = {});

    int rows() const { return static_cast<int>(righe_.size()); }
    // The widest row's width: a grid's rows all have its column count.
    int cols() const { return colonne_; }
    // "" outside the grid.
    const std::string& testo(int riga, int colonna) const;
    long marca(int riga) const;

    const std::vector<std::vector<std::string>>& righe() const { return righe_; }
    const std::vector<long>& marche() const { return marche_; }

private:
    std::vector<std::vector<std::string>> righe_;
    std::vector<long> marche_;
    int colonne_ = 0;
};

// The first sheet row of the grid.
inline constexpr int kPrimaRigaGriglia = 7;

// A1, A3 and A5 with their red font; "@" first when `inFormatoTesto`.
void ScriviIntestazioneFoglio(platform::sheet::SheetModel& foglio, const IntestazioneFoglio& intestazione,
                              const std::string& titolo, bool inFormatoTesto);

// A standard export (zones, points, general summary, exposure and environmental parameters,
// statistics, carcinogenic risks, hazard indices, groundwater hazard indices, residual
// concentrations): the frame with the export's own widths, bold and extra steps.
// `avanzamento`, when given, is told of every grid row.
platform::sheet::SheetModel FoglioStandard(EsportazioneFoglio esportazione, const GrigliaFoglio& griglia,
                                           const IntestazioneFoglio& intestazione, const std::string& lingua,
                                           platform::system::Progress* avanzamento = nullptr);

// The level-1 window's and the contamination window's sheets.
enum class FoglioContaminanti { Livello1, Contaminazione };

struct VistaContaminanti {
    bool riassuntivo = false;      // the general view; otherwise one point's contaminants
    std::string zonaCorrente;      // the zone of the point shown
    std::string didascalia;        // the frame's caption (`FrameCont`, `Frame1`)
};

// Point view: "ZONA : zone - caption" and the grid (the contamination grid without its two
// hidden columns). General view: every zone's title, a table of each point's code and
// coordinates (read from the model, 0 for a point the zone does not hold) and the point's
// rows beside it from column E. The k-th zone row of the grid is the k-th zone the window
// lists: a zone with points (contamination) or with an exceeding point (level 1).
// `avanzamento`, when given, is told of every grid row.
platform::sheet::SheetModel FoglioContaminantiPunti(FoglioContaminanti quale, const GrigliaFoglio& griglia,
                                                    const VistaContaminanti& vista,
                                                    const IntestazioneFoglio& intestazione,
                                                    const ModelloProgetto& modello, const std::string& lingua,
                                                    char separatore, platform::system::Progress* avanzamento = nullptr);

// The soil and aquifer sheet: the unsaturated-zone grid under "ZONA INSATURA" from row 9, the
// saturated-zone grid under "ZONA SATURA" one empty row below it. A5 is the panel's title
// (`intestazione.didascalia`).
platform::sheet::SheetModel FoglioTerrenoAcquifero(const GrigliaFoglio& insatura, const GrigliaFoglio& satura,
                                                   const IntestazioneFoglio& intestazione);

// The source-area sheet: head row 7 of "Contaminante" and the nine column symbols, the unit
// row 8 ("cm" in B to H when the grid has two rows or more), the grid (no head row of its
// own) from row 9. A5 is the panel's title (`intestazione.didascalia`).
platform::sheet::SheetModel FoglioZoneSorgenti(const GrigliaFoglio& sorgenti, const std::array<std::string, 9>& simboli,
                                               const IntestazioneFoglio& intestazione);

// The parameter summary sheet: A1 the zone last picked, " - " and the grid's title label (its
// leading blank kept), the grid from row 3 with no number format; no other header.
platform::sheet::SheetModel FoglioRiepilogoParametri(const GrigliaFoglio& griglia, const std::string& zonaRiepilogo,
                                                     const std::string& titoloGriglia);


// A5: the title label, " - ", the pathway and the receptor (Italian in both languages).
std::string TitoloRischiIdrocarburi(const std::string& titolo, PercorsoIdrocarburi percorso,
                                    RecettoreIdrocarburi recettore);

// "C<12" and the light fractions from row 9, "C>12" and the heavy fractions one empty row
// below; the first two headings of each grid end in " MADEP", the next two in " TPHCWG".
// A5's title label is `intestazione.didascalia`.
platform::sheet::SheetModel FoglioRischiIdrocarburi(const GrigliaFoglio& leggere, const GrigliaFoglio& pesanti,
                                                    PercorsoIdrocarburi percorso, RecettoreIdrocarburi recettore,
                                                    const IntestazioneFoglio& intestazione);
