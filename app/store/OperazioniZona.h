#pragma once
#include <string>

#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"

// What the zone panel of the area editor sends.
struct CampiZona {
    std::string CodiceCatastale;
    std::string CodiceInterno;
    std::string Descrizione;
    std::string Destinazione;   // land use "R", "V", "I", "C"; written to SelDest as well
    std::string FileImmagine;
};

// Each returns "OK" or a coded text (ER001 code already used, ER002 code, ER003 internal
// code, ER004 description, ER005 land use, ER010 capacity, ER099 database failure). A zone
// code holding a control character is refused (ControlloCodice.h) with ER002, in ModificaZona
// the old code with ER008.
// Each writes its cascade all or nothing, then reloads zones, points and point contaminants.

// Adds the zone with every answer and pathway active and its default parameter rows.
std::string AggiungiZona(ProgramState& stato, ModelloProgetto& m, const CampiZona& zona);

// Rewrites the zone named by codiceVecchio and carries a new code into its dependent
// rows; ER008 when no zone has codiceVecchio.
std::string ModificaZona(ProgramState& stato, ModelloProgetto& m, const std::string& codiceVecchio,
                         const CampiZona& nuova);

// Deletes the zone and its rows; its ParametriContaminanti rows stay for a zone re-added
// under the same code. "OK" also when no zone has the code; ER002 for a code the database
// cannot match on its own (a control character) and nothing is deleted.
std::string EliminaZona(ProgramState& stato, ModelloProgetto& m, const std::string& codiceZona);
