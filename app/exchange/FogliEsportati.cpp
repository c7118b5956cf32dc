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
using platform::sheet::HorizontalAlignment;
using platform::sheet::SheetModel;

GrigliaFoglio::GrigliaFoglio(std::vector<std::vector<std::string>> righe, std::vector<long> marche)
    : righe_(std::move(righe)), marche_(std::move(marche)) {
    for (const auto& riga : righe_)
        colonne_ = std::max(colonne_, static_cast<int>(riga.size()));
}

const std::string& GrigliaFoglio::testo(int riga, int colonna) const {
    static const std::string vuoto;
    if (riga < 0 || riga >= rows() || colonna < 0 || colonna >= static_cast<int>(righe_[riga].size()))
        return vuoto;
    return righe_[riga][colonna];
}

long GrigliaFoglio::marca(int riga) const {
    return riga >= 0 && riga < static_cast<int>(marche_.size()) ? marche_[riga] : 0;
}

namespace {

bool italiano(const std::string& lingua) { return lingua == "IT"; }

// `fatte` of the grid's rows are in the sheet.
void righeFatte(platform::system::Progress* avanzamento, int fatte, const GrigliaFoglio& griglia) {
    if (avanzamento)
        avanzamento->advance(fatte, griglia.rows());
}

Cell& cella(SheetModel& foglio, int riga, int colonna) { return foglio.cell(IndirizzoCella(riga, colonna)); }

void scriviRosso(SheetModel& foglio, int riga, int colonna, const std::string& testo, bool inFormatoTesto = false) {
    Cell& c = cella(foglio, riga, colonna);
    c.textFormat = inFormatoTesto;
    c.value = testo;
    c.fontColor = platform::sheet::kRed;
}

// A grid cell as the frame writes it: text format first, then the value.
Cell& scriviTesto(SheetModel& foglio, int riga, int colonna, const std::string& testo) {
    Cell& c = cella(foglio, riga, colonna);
    c.textFormat = true;
    c.value = testo;
    return c;
}

// One grid row of a standard export into one sheet row, with the export's own steps.
void copiaRiga(SheetModel& foglio, const ParametriFoglio& p, const GrigliaFoglio& griglia, int r, int rigaFoglio) {
    const int ultima = griglia.cols() - 1 - p.colonneEscluseInFondo;
    const bool unita = p.passo == PassoAggiunto::SuffissoUnita && r > 0 && griglia.cols() > 2;
    const std::string suffisso = unita ? SuffissoUnita(griglia.testo(r, 2)) : "";
    const bool scenari = p.passo == PassoAggiunto::ScenariERigaUnita;
    for (int c = p.primaColonna; c <= ultima; ++c) {
        const int colonnaFoglio = c - p.primaColonna + 1;
        Cell& dato = scriviTesto(foglio, rigaFoglio, colonnaFoglio, griglia.testo(r, c));
        if (unita && c >= 4 && !dato.value.empty())
            dato.value += suffisso;
        if (r == 0) {
            foglio.setColumnWidth(colonnaFoglio, colonnaFoglio == 1 ? p.larghezzaPrima : p.larghezzaAltre);
            dato.bold = p.testaInGrassetto;
            continue;
        }
        if (scenari && r == 1 && !UnitaCSR(c).empty())
            dato.value = UnitaCSR(c);
        // The residual-concentration exports left-align their units row only.
        if (!scenari || r == 1)
            dato.horizontal = HorizontalAlignment::Left;
    }
}

// The zones whose rows the window's general view lists, in the model's order: those with
// points on the contamination window, those with an exceeding point on the level-1 window.
std::vector<int> ZoneElencate(const ModelloProgetto& m, FoglioContaminanti quale) {
    std::vector<int> zone;
    for (int z = 1; z <= m.NumeroZone; ++z) {
        bool elencata = false;
        for (int p = 1; p <= m.NumeroPuntiZona[z] && !elencata; ++p)
            elencata = quale == FoglioContaminanti::Contaminazione || PuntoEccede(m.ElencoPunti[z][p]);
        if (elencata)
            zone.push_back(z);
    }
    return zone;
}

Cell& scriviNumero(SheetModel& foglio, int riga, int colonna, double numero, char separatore) {
    Cell& c = scriviTesto(foglio, riga, colonna, platform::numbers::general(numero, separatore));
    c.number = numero;
    return c;
}

void vistaPunto(SheetModel& foglio, FoglioContaminanti quale, const GrigliaFoglio& griglia, int colonne,
                platform::system::Progress* avanzamento) {
    const bool contaminazione = quale == FoglioContaminanti::Contaminazione;
    for (int r = 0; r < griglia.rows(); ++r) {
        righeFatte(avanzamento, r, griglia);
        for (int c = 0; c < colonne; ++c) {
            Cell& dato = cella(foglio, kPrimaRigaGriglia + r, c + 1);
            dato.textFormat = contaminazione;
            dato.value = griglia.testo(r, c);
            if (r == 0) {
                dato.bold = contaminazione;
                foglio.setColumnWidth(c + 1, 30);
            } else {
                dato.horizontal = HorizontalAlignment::Left;
            }
        }
    }
}

void vistaGenerale(SheetModel& foglio, FoglioContaminanti quale, const GrigliaFoglio& griglia, int colonne,
                   const ModelloProgetto& m, char separatore, platform::system::Progress* avanzamento) {
    const std::vector<int> zone = ZoneElencate(m, quale);
    std::size_t zoneViste = 0;
    int zona = 0;                // the current zone's index, 0 when the model lists no more
    int R = 1;
    bool testaPunti = false;    // a zone's point head is still to be written
    bool dopoPunto = false;     // the last row written was a point's
    // A row's values from column E onward, bold in the head row only.
    const auto valori = [&](int r, bool testa) {
        for (int i = 0, C = 5; i < colonne; ++i, ++C) {
            Cell& dato = scriviTesto(foglio, R, C, griglia.testo(r, i));
            dato.bold = testa;
            foglio.setColumnWidth(C, 30);
        }
    };
    for (int r = 0; r < griglia.rows(); ++r) {
        righeFatte(avanzamento, r, griglia);
        const std::string& primo = griglia.testo(r, 0);
        if (primo == "CAS") {
            R = kPrimaRigaGriglia;
            valori(r, true);
        } else if (primo == "ZONA" || primo == "ZONE") {
            R += 2;
            Cell& titolo = scriviTesto(foglio, R, 1, "ZONA : " + griglia.testo(r, 1));
            titolo.fontColor = platform::sheet::kRed;
            foglio.setColumnWidth(1, 30);
            zona = zoneViste < zone.size() ? zone[zoneViste] : 0;
            ++zoneViste;
            testaPunti = true;
        } else if (primo == "PUNTO" || primo == "POINT") {
            if (testaPunti) {
                ++R;
                int C = 1;
                for (const char* testa : {"PUNTO", "X", "Y", "Z"})
                    scriviTesto(foglio, R, C++, testa).fontColor = platform::sheet::kRed;
                testaPunti = false;
            }
            const std::string& codicePunto = griglia.testo(r, 1);
            const int p = zona > 0 ? TrovaIndicePunto(m, m.ElencoZone[zona].CodiceCatastale, codicePunto) : 0;
            const DatiPunto vuoto{};
            const DatiPunto& punto = p > 0 ? m.ElencoPunti[zona][p] : vuoto;
            ++R;
            scriviTesto(foglio, R, 1, codicePunto);
            scriviNumero(foglio, R, 2, punto.CoordX, separatore);
            scriviNumero(foglio, R, 3, punto.CoordY, separatore);
            scriviNumero(foglio, R, 4, punto.CoordZ, separatore);
            dopoPunto = true;
        } else {
            if (!dopoPunto)
                ++R;
            dopoPunto = false;
            valori(r, false);
        }
    }
}

// A grid of a parameter or hydrocarbon sheet from sheet row `primaRiga`: the head row with
// its widths (and bold), every other row left.
template <typename Testa>
void copiaSotto(SheetModel& foglio, const GrigliaFoglio& griglia, int primaRiga, bool formatoTesto, Testa testa) {
    for (int r = 0; r < griglia.rows(); ++r)
        for (int c = 0; c < griglia.cols(); ++c) {
            Cell& dato = cella(foglio, primaRiga + r, c + 1);
            dato.textFormat = formatoTesto;
            dato.value = griglia.testo(r, c);
            if (r == 0)
                testa(dato, c);
            else
                dato.horizontal = HorizontalAlignment::Left;
        }
}

}  // namespace

void ScriviIntestazioneFoglio(SheetModel& foglio, const IntestazioneFoglio& intestazione, const std::string& titolo,
                              bool inFormatoTesto) {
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
    if (p.passo == PassoAggiunto::ScenariERigaUnita)
        for (const TestaScenario& testa : TesteScenario(lingua))
            scriviRosso(foglio, 5, testa.colonna, testa.testo);

    int rigaFoglio = kPrimaRigaGriglia;
    for (int r = 0; r < griglia.rows(); ++r, ++rigaFoglio) {
        righeFatte(avanzamento, r, griglia);
        copiaRiga(foglio, p, griglia, r, rigaFoglio);
        if (p.passo == PassoAggiunto::RigheRecettori && griglia.marca(r) > 0) {
            ++rigaFoglio;
            if (const std::string recettori = RigaRecettori(griglia.marca(r)); !recettori.empty())
                cella(foglio, rigaFoglio, 1).value = recettori;
        }
    }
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
    const auto testa = [&](Cell& dato, int c) {
        dato.bold = true;
        foglio.setColumnWidth(c + 1, c == 0 ? 70 : 20);
    };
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
    for (int c = 1; c <= 10; ++c) {
        Cell& testa = cella(foglio, 7, c);
        testa.value = c == 1 ? std::string("Contaminante") : simboli[c - 2];
        testa.fontColor = platform::sheet::kRed;
        testa.vertical = platform::sheet::VerticalAlignment::Top;
        testa.wrap = true;
    }
    foglio.setRowHeight(7, 40);
    for (int r = 0; r < sorgenti.rows(); ++r)
        for (int c = 0; c < sorgenti.cols(); ++c) {
            scriviTesto(foglio, 9 + r, c + 1, sorgenti.testo(r, c));
            if (r == 0) {
                foglio.setColumnWidth(c + 1, 20);
            } else if (r == 1) {
                // Sizes in B to H are centimetres; the unit goes under their symbols.
                if (c >= 1 && c <= 7) {
                    scriviTesto(foglio, 8, c + 1, "cm").horizontal = HorizontalAlignment::Left;
                } else {
                    cella(foglio, 10, c + 1).horizontal = HorizontalAlignment::Left;
                }
            }
        }
    foglio.select("A1");
    return foglio;
}

SheetModel FoglioRiepilogoParametri(const GrigliaFoglio& griglia, const std::string& zonaRiepilogo,
                                    const std::string& titoloGriglia) {
    SheetModel foglio("RiepilogoParametri");
    foglio.cell("A1").value = zonaRiepilogo + " - " + titoloGriglia;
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
    scriviRosso(foglio, 7, 1, "C<12");
    copiaSotto(foglio, leggere, 9, false, testa);
    const int n = leggere.rows();
    scriviRosso(foglio, n + 10, 1, "C>12");
    copiaSotto(foglio, pesanti, n + 12, false, testa);
    foglio.select("A1");
    return foglio;
}
