#pragma once
// The rows of the hydrocarbon risk view: one zone's hazard quotients of the hydrocarbon
// fractions for one pathway and one receptor, the heavy fractions (Idrocarburi 1, "C > 12")
// in one grid and the light ones (Idrocarburi 2, "C < 12") in the other. In each grid an
// aliphatic and an aromatic section put MADEP fraction j (columns 0-1) beside TPHCWG fraction
// j (columns 2-3), both in group order; column 4 repeats the larger value, whose cell is
// shaded and, from 1 up, red; a TOT row adds the values as shown. The lists have no cap.
// One zone is drawn, the one the window's header names: the last zone of the zone list that
// is selected and whose land use fits the receptor. Reads only.
#include <array>
#include <string>
#include <vector>

#include "app/common/ProgramState.h"
#include "app/common/SceltaIdrocarburi.h"
#include "app/results/CelleRisultati.h"
#include "app/store/ModelloProgetto.h"
#include "platform/db/Database.h"

inline constexpr int kColonneRischiIdrocarburi = 5;

// The pathway options SelIng ... SelVapApeFalda, in the window's order: the table read and
// the column prefix.
struct TabellaPercorsoIdrocarburi {
    const char* opzione;
    const char* tabella;
    const char* prefisso;
};
inline constexpr TabellaPercorsoIdrocarburi kPercorsiIdrocarburi[] = {
    {"SelIng", "RischiIdrocarburiSS", "IngSuo"},
    {"SelCon", "RischiIdrocarburiSS", "ConDer"},
    {"SelPolInd", "RischiIdrocarburiSS", "PolInd"},
    {"SelPolApe", "RischiIdrocarburiSS", "PolApe"},
    {"SelVapIndSS", "RischiIdrocarburiSS", "VapIndSS"},
    {"SelVapApeSS", "RischiIdrocarburiSS", "VapApeSS"},
    {"SelVapIndSP", "RischiIdrocarburiSP", "VapIndSP"},
    {"SelVapApeSP", "RischiIdrocarburiSP", "VapApeSP"},
    {"SelVapIndFalda", "RischiIdrocarburiFalda", "VapIndFalda"},
    {"SelVapApeFalda", "RischiIdrocarburiFalda", "VapApeFalda"},
};

struct VistaRischiIdrocarburi {
    std::vector<RigaRisultato> griglia;    // Griglia, C > 12: the rows below the head row
    std::vector<RigaRisultato> griglia2;   // Griglia2, C < 12
    std::string zona;                      // the zone drawn; empty when none was
};

// The zones selected in stato.ZoneSelezionate; `percorso` indexes kPercorsiIdrocarburi.
VistaRischiIdrocarburi RigheRischiIdrocarburi(platform::db::Database& db, const ModelloProgetto& m,
                                              const ProgramState& stato, int percorso,
                                              RecettoreIdrocarburi recettore, bool italiano, char separatore);

RigaRisultato TestaRischiIdrocarburi(bool italiano);
