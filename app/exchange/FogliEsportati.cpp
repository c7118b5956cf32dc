/*
 * Builds spreadsheet models from the grids a window shows, under the header written by
 * ScriviIntestazioneFoglio in A1, A3 and A5. GrigliaFoglio owns the grid's texts and per-row marks
 * and answers out-of-range reads with an empty text or mark 0, so the writers can index freely.
 * FoglioStandard drives the table-driven exports through ParametriDi and copiaRiga; the
 * contamination, soil, source-zone, summary and hydrocarbon sheets have their own layouts. Writers
 * given a Progress report the rows done before each row and once more at the end.
 */
#include "app/exchange/FogliEsportati.h"

#include <algorithm>
#include <utility>

#include "app/common/IntestazioneDocumenti.h"
#include "app/entry/TestiContaminazione.h"
#include "app/exchange/IndirizzoCella.h"
#include "app/screening/VistaLivello1.h"
#include "app/store/ModelloProgetto.h"
#include "platform/numbers/Format.h"

using platform::sheet::Cell;
using platform::sheet::CellPosition;
using platform::sheet::CellStyle;
using platform::sheet::HorizontalAlignment;
using platform::sheet::SheetModel;

GrigliaFoglio::GrigliaFoglio(std::vector<std::vector<std::string>> righe, std::vector<long> marche)
    : righe_(std::move(righe)), marche_(std::move(marche)) {
    // The column count is the longest row's length, so rows may differ in length; shorter rows
    // read as empty beyond their end.
    for (const auto& riga : righe_)
        colonne_ = std::max(colonne_, static_cast<int>(riga.size()));
}

const std::string& GrigliaFoglio::testo(int riga, int colonna) const {
    // Out-of-range reads return a reference to this single empty string, which stays valid after
    // the call.
    static const std::string vuoto;
    if (riga < 0 || riga >= rows() || colonna < 0 || colonna >= static_cast<int>(righe_[riga].size()))
        return vuoto;
    return righe_[riga][colonna];
}

long GrigliaFoglio::marca(int riga) const {
    // Negative rows and rows beyond the marks given have mark 0, which FoglioStandard treats as
    // having no receptor row.
    return riga >= 0 && riga < static_cast<int>(marche_.size()) ? marche_[riga] : 0;
}

namespace {

bool italiano(const std::string& lingua) { return lingua == "IT"; }

// `fatte` of the grid's rows are in the sheet.
void righeFatte(platform::system::Progress* avanzamento, int fatte, const GrigliaFoglio& griglia) {
    // A null Progress means no reporting.
    if (avanzamento)
        avanzamento->advance(fatte, griglia.rows());
}

constexpr CellStyle kTesto{.textFormat = true};   // the frame's grid cells: text, as they read
constexpr CellStyle kTestoASinistra{.textFormat = true, .horizontal = HorizontalAlignment::Left};
constexpr CellStyle kTestoRosso{.textFormat = true, .fontColor = platform::sheet::kRed};

// Red text in general format unless inFormatoTesto is set; used for the header cells and the
// section labels.
void scriviRosso(SheetModel& foglio, int riga, int colonna, const std::string& testo, bool inFormatoTesto = false) {
    foglio.set({riga, colonna}, testo, {.textFormat = inFormatoTesto, .fontColor = platform::sheet::kRed});
}

// Room at once for the cells of `colonne` columns of every grid row, and `perRiga` more cells
// for each, beside those already written.
void riserva(SheetModel& foglio, const GrigliaFoglio& griglia, int colonne, int perRiga = 0) {
    // A negative column count counts as none. For 10 grid rows, 3 columns and perRiga 4 this
    // reserves room for 70 more cells.
    const auto perOgniRiga = static_cast<std::size_t>(std::max(colonne, 0) + perRiga);
    foglio.reserve(foglio.cells().size() + static_cast<std::size_t>(griglia.rows()) * perOgniRiga);
}

// The columns of a standard export's grid that reach the sheet, `p.primaColonna` to the
// returned one.
int UltimaColonna(const ParametriFoglio& p, const GrigliaFoglio& griglia) {
    // With 8 columns and 2 excluded, the last column copied is 5; rows shorter than cols() give
    // empty cells up to it.
    return griglia.cols() - 1 - p.colonneEscluseInFondo;
}

// One grid row of a standard export into one sheet row, with the export's own steps.
void copiaRiga(SheetModel& foglio, const ParametriFoglio& p, const GrigliaFoglio& griglia, int r, int rigaFoglio,
               std::string& composto) {
    const int ultima = UltimaColonna(p, griglia);
    // The unit suffix needs a sample type in grid column 2, so the head row, and grids of two
    // columns or fewer, get none.
    const bool unita = p.passo == PassoAggiunto::SuffissoUnita && r > 0 && griglia.cols() > 2;
    const char* suffisso = unita ? SuffissoUnita(griglia.testo(r, 2)) : "";
    const bool scenari = p.passo == PassoAggiunto::ScenariERigaUnita;
    // The residual-concentration exports left-align their units row only.
    const bool aSinistra = r > 0 && (!scenari || r == 1);
    const CellStyle stile = r == 0 ? CellStyle{.textFormat = true, .bold = p.testaInGrassetto}
                            : aSinistra ? kTestoASinistra
                                        : kTesto;
    // Grid column primaColonna lands in sheet column A: for Punti, whose primaColonna is 1, grid
    // column 1 goes to A and grid column 2 to B.
    for (int c = p.primaColonna; c <= ultima; ++c) {
        const int colonnaFoglio = c - p.primaColonna + 1;
        std::string_view testo = griglia.testo(r, c);
        // Only non-empty statistic cells from grid column 4 on take the suffix: "12,5" beside a
        // soil type becomes "12,5 mg/Kg".
        if (unita && c >= 4 && !testo.empty()) {
            composto.assign(testo).append(suffisso);
            testo = composto;
        }
        // Widths are set on the head row only, once per copied column.
        if (r == 0)
            foglio.setColumnWidth(colonnaFoglio, colonnaFoglio == 1 ? p.larghezzaPrima : p.larghezzaAltre);
        // Only grid columns that have a unit are replaced; the other cells of the units row keep
        // the grid's own text.
        if (scenari && r == 1 && !UnitaCSR(c).empty()) {
            composto = UnitaCSR(c);
            testo = composto;
        }
        // composto is reused from cell to cell, so the view into it must be written here before
        // the next column reassigns it.
        foglio.set({rigaFoglio, colonnaFoglio}, testo, stile);
    }
}

// The zones whose rows the window's general view lists, in the model's order: those with
// points on the contamination window, those with an exceeding point on the level-1 window.
std::vector<int> ZoneElencate(const ModelloProgetto& m, FoglioContaminanti quale) {
    std::vector<int> zone;
    // Zones and points are indexed from 1 in the model, and the point loop stops at the first
    // point that lists the zone. On the contamination window a single point is enough, and a zone
    // with no points is never listed.
    for (int z = 1; z <= m.NumeroZone; ++z) {
        bool elencata = false;
        for (int p = 1; p <= m.NumeroPuntiZona[z] && !elencata; ++p)
            elencata = quale == FoglioContaminanti::Contaminazione || PuntoEccede(m.ElencoPunti[z][p]);
        if (elencata)
            zone.push_back(z);
    }
    return zone;
}

void scriviNumero(SheetModel& foglio, int riga, int colonna, double numero, char separatore) {
    // The text uses the program's separator; the number itself is passed to set alongside it.
    foglio.set({riga, colonna}, platform::numbers::general(numero, separatore), kTesto, numero);
}

void vistaPunto(SheetModel& foglio, FoglioContaminanti quale, const GrigliaFoglio& griglia, int colonne,
                platform::system::Progress* avanzamento) {
    const bool contaminazione = quale == FoglioContaminanti::Contaminazione;
    riserva(foglio, griglia, colonne);
    for (int r = 0; r < griglia.rows(); ++r) {
        righeFatte(avanzamento, r, griglia);
        // Contamination grids are written as text with a bold head; level-1 grids keep the general
        // format and a plain head.
        const CellStyle stile =
            r == 0 ? CellStyle{.textFormat = contaminazione, .bold = contaminazione}
                   : CellStyle{.textFormat = contaminazione, .horizontal = HorizontalAlignment::Left};
        for (int c = 0; c < colonne; ++c) {
            if (r == 0)
                foglio.setColumnWidth(c + 1, 30);
            foglio.set({kPrimaRigaGriglia + r, c + 1}, griglia.testo(r, c), stile);
        }
    }
}

void vistaGenerale(SheetModel& foglio, FoglioContaminanti quale, const GrigliaFoglio& griglia, int colonne,
                   const ModelloProgetto& m, char separatore, platform::system::Progress* avanzamento) {
    // Zone headings in the grid are matched to this list by position: the n-th heading takes the
    // n-th listed zone, so both must follow the model's order.
    const std::vector<int> zone = ZoneElencate(m, quale);
    std::size_t zoneViste = 0;
    int zona = 0;                // the current zone's index, 0 when the model lists no more
    // R is the sheet row last written; each branch moves it before writing.
    int R = 1;
    bool testaPunti = false;    // a zone's point head is still to be written
    bool dopoPunto = false;     // the last row written was a point's
    // A row's values from column E onward, bold in the head row only.
    const auto valori = [&](int r, bool testa) {
        const CellStyle stile{.textFormat = true, .bold = testa};
        for (int i = 0, C = 5; i < colonne; ++i, ++C) {
            foglio.set({R, C}, griglia.testo(r, i), stile);
            foglio.setColumnWidth(C, 30);
        }
    };
    // A point's row beside its first value row: four cells more.
    riserva(foglio, griglia, colonne, 4);
    for (int r = 0; r < griglia.rows(); ++r) {
        righeFatte(avanzamento, r, griglia);
        const std::string& primo = griglia.testo(r, 0);
        // The head row restarts at the frame's first grid row, with its values in bold from column
        // E.
        if (primo == "CAS") {
            R = kPrimaRigaGriglia;
            valori(r, true);
        } else if (primo == "ZONA" || primo == "ZONE") {
            // One blank row above each zone heading; the heading goes red in column A with the
            // text of grid column 1.
            R += 2;
            foglio.set({R, 1}, "ZONA : " + griglia.testo(r, 1), kTestoRosso);
            foglio.setColumnWidth(1, 30);
            // Headings beyond the listed zones get zone 0, whose points then find no coordinates.
            zona = zoneViste < zone.size() ? zone[zoneViste] : 0;
            ++zoneViste;
            testaPunti = true;
        } else if (primo == "PUNTO" || primo == "POINT") {
            // The red PUNTO, X, Y, Z head is written once per zone, before the zone's first point.
            if (testaPunti) {
                ++R;
                int C = 1;
                for (const char* testa : {"PUNTO", "X", "Y", "Z"})
                    foglio.set({R, C++}, testa, kTestoRosso);
                testaPunti = false;
            }
            const std::string& codicePunto = griglia.testo(r, 1);
            // An unknown zone or point takes the coordinates of a default-built DatiPunto.
            const int p = zona > 0 ? TrovaIndicePunto(m, m.ElencoZone[zona].CodiceCatastale, codicePunto) : 0;
            const DatiPunto vuoto{};
            const DatiPunto& punto = p > 0 ? m.ElencoPunti[zona][p] : vuoto;
            ++R;
            foglio.set({R, 1}, codicePunto, kTesto);
            scriviNumero(foglio, R, 2, punto.CoordX, separatore);
            scriviNumero(foglio, R, 3, punto.CoordY, separatore);
            scriviNumero(foglio, R, 4, punto.CoordZ, separatore);
            dopoPunto = true;
        } else {
            // The first value row after a point shares that point's sheet row, so the code and
            // coordinates sit beside its first values; later rows go below.
            if (!dopoPunto)
                ++R;
            dopoPunto = false;
            valori(r, false);
        }
    }
}

// A grid of a parameter or hydrocarbon sheet from sheet row `primaRiga`: the head row as
// `testa` makes each of its cells (and their widths), every other row left.
template <typename Testa>
void copiaSotto(SheetModel& foglio, const GrigliaFoglio& griglia, int primaRiga, bool formatoTesto, Testa testa) {
    const CellStyle aSinistra{.textFormat = formatoTesto, .horizontal = HorizontalAlignment::Left};
    // Only head cells pass through testa, which may change their text or style and set widths; the
    // other rows are left-aligned with the same text-format setting.
    for (int r = 0; r < griglia.rows(); ++r)
        for (int c = 0; c < griglia.cols(); ++c) {
            const CellPosition at{primaRiga + r, c + 1};
            if (r > 0) {
                foglio.set(at, griglia.testo(r, c), aSinistra);
                continue;
            }
            Cell dato{.value = griglia.testo(r, c), .style = {.textFormat = formatoTesto}};
            testa(dato, c);
            foglio.set(at, dato);
        }
}

}  // namespace

void ScriviIntestazioneFoglio(SheetModel& foglio, const IntestazioneFoglio& intestazione, const std::string& titolo,
                              bool inFormatoTesto) {
    // RigaFile turns the project box caption into A1's text; rows 2 and 4 stay empty.
    scriviRosso(foglio, 1, 1, RigaFile(intestazione.casellaProgetto), inFormatoTesto);
    scriviRosso(foglio, 3, 1, RigaSito(intestazione), inFormatoTesto);
    scriviRosso(foglio, 5, 1, titolo, inFormatoTesto);
}

SheetModel FoglioStandard(EsportazioneFoglio esportazione, const GrigliaFoglio& griglia,
                          const IntestazioneFoglio& intestazione, const std::string& lingua,
                          platform::system::Progress* avanzamento) {
    const ParametriFoglio& p = ParametriDi(esportazione);
    SheetModel foglio(p.tabella);
    ScriviIntestazioneFoglio(foglio, intestazione, TitoloFoglio(p, intestazione, lingua),
                             p.intestazioneInFormatoTesto);
    // The scenario heads share row 5 with the title in A, at columns B, E and H.
    if (p.passo == PassoAggiunto::ScenariERigaUnita)
        for (const TestaScenario& testa : TesteScenario(lingua))
            scriviRosso(foglio, 5, testa.colonna, testa.testo);

    const bool recettori = p.passo == PassoAggiunto::RigheRecettori;
    // The receptor step can add one cell per grid row.
    riserva(foglio, griglia, UltimaColonna(p, griglia) - p.primaColonna + 1, recettori ? 1 : 0);
    std::string composto;   // a text the export makes of the grid's, kept from cell to cell
    int rigaFoglio = kPrimaRigaGriglia;
    for (int r = 0; r < griglia.rows(); ++r, ++rigaFoglio) {
        righeFatte(avanzamento, r, griglia);
        copiaRiga(foglio, p, griglia, r, rigaFoglio, composto);
        // A marked row pushes the following grid rows down one sheet row even when its mark gives
        // no text, leaving that row blank.
        if (recettori && griglia.marca(r) > 0) {
            ++rigaFoglio;
            if (const std::string riga = RigaRecettori(griglia.marca(r)); !riga.empty())
                foglio.set({rigaFoglio, 1}, riga);
        }
    }
    // The closing report counts every row as done.
    righeFatte(avanzamento, griglia.rows(), griglia);
    foglio.select("A1");
    return foglio;
}

SheetModel FoglioContaminantiPunti(FoglioContaminanti quale, const GrigliaFoglio& griglia,
                                   const VistaContaminanti& vista, const IntestazioneFoglio& intestazione,
                                   const ModelloProgetto& modello, const std::string& lingua, char separatore,
                                   platform::system::Progress* avanzamento) {
    const bool it = italiano(lingua);
    const bool livello1 = quale == FoglioContaminanti::Livello1;
    SheetModel foglio(livello1 ? "Livello1" : "Contaminazione");
    std::string titolo;
    // A single zone's view is titled with the zone and the window's caption. The general view
    // takes the caption on the level-1 window and a fixed contamination title otherwise.
    if (!vista.riassuntivo)
        titolo = (it ? "ZONA : " : "ZONE : ") + vista.zonaCorrente + " - " + vista.didascalia;
    else
        titolo = livello1 ? vista.didascalia : Testo(TestoContaminazione::TitoloRiassuntivo, it);
    ScriviIntestazioneFoglio(foglio, intestazione, titolo, false);
    // The contamination grid's last two columns are hidden keys, never exported.
    const int colonne = livello1 ? griglia.cols() : std::max(0, griglia.cols() - 2);
    if (vista.riassuntivo)
        vistaGenerale(foglio, quale, griglia, colonne, modello, separatore, avanzamento);
    else
        vistaPunto(foglio, quale, griglia, colonne, avanzamento);
    righeFatte(avanzamento, griglia.rows(), griglia);
    foglio.select("A1");
    return foglio;
}

SheetModel FoglioTerrenoAcquifero(const GrigliaFoglio& insatura, const GrigliaFoglio& satura,
                                  const IntestazioneFoglio& intestazione) {
    SheetModel foglio("ParametriTerreno");
    ScriviIntestazioneFoglio(foglio, intestazione, intestazione.didascalia, false);
    // Head cells are bold, column A is 70 wide and the others 20; both grids use this, so the
    // second grid's head sets the widths again.
    const auto testa = [&](Cell& dato, int c) {
        dato.style.bold = true;
        foglio.setColumnWidth(c + 1, c == 0 ? 70 : 20);
    };
    // The unsaturated grid of n rows fills rows 9 to n+8, so the saturated label goes at n+10 and
    // its grid at n+12, with one empty row on each side. For n=5: grid 9–13, label 15, grid from
    // 17.
    scriviRosso(foglio, 7, 1, "ZONA INSATURA");
    copiaSotto(foglio, insatura, 9, true, testa);
    const int n = insatura.rows();
    scriviRosso(foglio, n + 10, 1, "ZONA SATURA");
    copiaSotto(foglio, satura, n + 12, true, testa);
    foglio.select("A1");
    return foglio;
}

SheetModel FoglioZoneSorgenti(const GrigliaFoglio& sorgenti, const std::array<std::string, 9>& simboli,
                              const IntestazioneFoglio& intestazione) {
    SheetModel foglio("ZoneSorgenti");
    ScriviIntestazioneFoglio(foglio, intestazione, intestazione.didascalia, false);
    const CellStyle testa{.fontColor = platform::sheet::kRed, .vertical = platform::sheet::VerticalAlignment::Top,
                          .wrap = true};
    // Column A is named Contaminante and B to J take the nine symbols in order, simboli[0] in B.
    for (int c = 1; c <= 10; ++c)
        foglio.set({7, c}, c == 1 ? std::string("Contaminante") : simboli[c - 2], testa);
    foglio.setRowHeight(7, 40);
    for (int r = 0; r < sorgenti.rows(); ++r)
        for (int c = 0; c < sorgenti.cols(); ++c) {
            // Sizes in B to H are centimetres; the unit goes under their symbols, and the first
            // row's other cells are left-aligned.
            const bool centimetri = c >= 1 && c <= 7;
            if (r == 0)
                foglio.setColumnWidth(c + 1, 20);
            else if (r == 1 && centimetri)
                foglio.set({8, c + 1}, "cm", kTestoASinistra);
            // Grid row r goes to sheet row 9+r; the cm cells of row 8 are written while grid row 1
            // is copied, and they sit above grid row 0.
            foglio.set({9 + r, c + 1}, sorgenti.testo(r, c), r == 1 && !centimetri ? kTestoASinistra : kTesto);
        }
    foglio.select("A1");
    return foglio;
}

SheetModel FoglioRiepilogoParametri(const GrigliaFoglio& griglia, const std::string& zonaRiepilogo,
                                    const std::string& titoloGriglia) {
    SheetModel foglio("RiepilogoParametri");
    // No header frame here: A1 holds the zone and the grid's title, and the grid starts at row 3
    // in general format.
    foglio.set({1, 1}, zonaRiepilogo + " - " + titoloGriglia);
    copiaSotto(foglio, griglia, 3, false, [&](Cell&, int c) { foglio.setColumnWidth(c + 1, 30); });
    // The last cell written stays selected.
    if (griglia.rows() > 0 && griglia.cols() > 0)
        foglio.select(IndirizzoCella(3 + griglia.rows() - 1, griglia.cols()));
    return foglio;
}

std::string TitoloRischiIdrocarburi(const std::string& titolo, PercorsoIdrocarburi percorso,
                                    RecettoreIdrocarburi recettore) {
    return titolo + " - " + TestoPercorsoIdrocarburi(percorso) + " " + TestoRecettoreIdrocarburi(recettore);
}

SheetModel FoglioRischiIdrocarburi(const GrigliaFoglio& leggere, const GrigliaFoglio& pesanti,
                                   PercorsoIdrocarburi percorso, RecettoreIdrocarburi recettore,
                                   const IntestazioneFoglio& intestazione) {
    SheetModel foglio("RischiIdrocarburi");
    ScriviIntestazioneFoglio(foglio, intestazione,
                             TitoloRischiIdrocarburi(intestazione.didascalia, percorso, recettore), false);
    // Each scheme's two columns are named after it in the head row; the fifth stays as it is.
    const auto testa = [&](Cell& dato, int c) {
        if (c == 0 || c == 1)
            dato.value += " MADEP";
        else if (c == 2 || c == 3)
            dato.value += " TPHCWG";
        foglio.setColumnWidth(c + 1, 30);
    };
    // Same stacking as the soil sheet: the C<12 label at row 7, the light grid from row 9, the
    // C>12 label at n+10 and the heavy grid from n+12.
    scriviRosso(foglio, 7, 1, "C<12");
    copiaSotto(foglio, leggere, 9, false, testa);
    const int n = leggere.rows();
    scriviRosso(foglio, n + 10, 1, "C>12");
    copiaSotto(foglio, pesanti, n + 12, false, testa);
    foglio.select("A1");
    return foglio;
}
