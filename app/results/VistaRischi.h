#pragma once
// The rows of the twin views of carcinogenic risks (RischiCanc) and hazard indices
// (RischiNonCanc): the main grid's columns by the media shown, one row per contaminant and
// medium of each zone shown with its pathway values and the medium's sub-total, and the totals
// grid's rows per zone and for the area. Reads Zone and the Rischi tables; writes nothing.
//
// Sums run at full precision; a null value is an empty cell and counts 0. A cell is red when
// the number its shown text reads is above the limit: the zone's LimiteAccCanc for risks, 1
// for hazard indices. The area row of the risks takes the strictest limit of the zones shown.
// A zone whose SelDest is none of R, V, I, C has no land-use name, no receptor and (for the
// risks) no field suffix: it shows empty values, never another zone's.
#include <string>
#include <vector>

#include "platform/db/Database.h"

struct ProgramState;
struct ModelloProgetto;

struct OpzioniVistaRischi {
    bool cancerogeni = true;      // RischiCanc; false: RischiNonCanc
    bool italiano = true;
    char separatore = '.';
    bool suoloSuperficiale = true, suoloProfondo = true, falda = true;   // SelSS, SelSP, SelF
    bool residenti = true, lavoratori = true;                           // SelResidenti, SelLavoratori (risks)
    std::string recettore = "A";  // hazard indices: "B" children, "A" adults, "L" workers
};

// The main grid's columns: their heads and the indexes of the sub-totals and free product.
struct ColonneRischi {
    std::vector<std::string> teste;   // column 0 empty
    int ColonnaRischioSS = 0, ColonnaRischioSP = 0, ColonnaRischioFalda = 0, ColonnaRischioProdotto = 0;
    int ColonnaVapIndPro = 0, ColonnaVapApePro = 0;
    int colonne() const { return static_cast<int>(teste.size()); }
};
ColonneRischi LayoutRischi(const OpzioniVistaRischi& opzioni);
// The five heads of the totals grid; its columns do not follow the media shown.
std::vector<std::string> TesteTotaliRischi(const OpzioniVistaRischi& opzioni);

struct RigaRischi {
    enum class Tipo { Vuota, Zona, Mezzo, Contaminante, TotaleZona, TotaleArea };
    Tipo tipo = Tipo::Vuota;
    std::vector<std::string> celle;   // as many as the grid's columns
    std::vector<bool> rosse;          // per cell; column 0 never
    long marca = 0;                   // zone heading of the risks: 1 workers, 2 residents
};

struct VistaRischi {
    ColonneRischi colonne;
    std::vector<std::string> testeTotali;   // 5 heads
    std::vector<RigaRischi> righe;          // the main grid below its head row
    std::vector<RigaRischi> totali;         // the totals grid below its head row (the empty row first)
};

VistaRischi CalcolaVistaRischi(platform::db::Database& db, const ProgramState& stato, const ModelloProgetto& m,
                               const OpzioniVistaRischi& opzioni);
