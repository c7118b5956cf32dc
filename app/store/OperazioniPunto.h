#pragma once
#include <string>

#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"

// What the point panel of the area editor sends: numbers as typed (either decimal
// separator), sample kinds as 1 ticked / 0 not.
struct CampiPunto {
    std::string Codice;   // for ModificaPunto, the new code
    std::string Sondaggio;
    std::string CoordX;
    std::string CoordY;
    std::string CoordZ;          // sample depth below ground, m
    std::string PianoCampagna;   // ground level, m above sea level
    std::string Umidita;         // %
    int CampioneSuolo = 0;
    int CampioneFalda = 0;
    int CampioneEluato = 0;
    int Eluatosopra2mm = 0;
    int LNAPL = 0;
    std::string FileImmagine;
};

// Results: "OK"; "" when the zone code is empty (or, for ModificaPunto, no point has
// the old code); ER001 code already used in the zone, ER002 code, ER003 X, ER004 Y,
// ER005 depth, ER006 sample kind, ER007 ground level, ER009 (add) / ER008 (modify)
// zone not loaded, ER010 capacity, ER011 moisture, ER099 database failure. A code holding a
// control character (ControlloCodice.h) is refused: a point code, new or old, with ER002, the
// zone code with ER009 (add) or ER008 (modify, delete).
// X and Y and the ground level may be left empty only when adding in a mode other than
// the complex case ("E"); an empty number is 0. Depth and moisture must not be negative, and
// the ground level less the depth (deltasuolo) must stay within the range of a number (ER007).

std::string AggiungiPunto(ProgramState& stato, ModelloProgetto& m, const std::string& codiceZona,
                          const CampiPunto& punto);

// Keeps the point's sample number; carries a new code and depth class into the point's
// contaminant rows and a new code into its group sums.
std::string ModificaPunto(ProgramState& stato, ModelloProgetto& m, const std::string& codiceVecchio,
                          const std::string& codiceZona, const CampiPunto& punto);

// Deletes the point with its contaminant rows and group sums; "OK" also when there is none,
// a refusal only for a code holding a control character, and then nothing is deleted.
std::string EliminaPunto(ProgramState& stato, ModelloProgetto& m, const std::string& codiceZona,
                         const std::string& codicePunto);
