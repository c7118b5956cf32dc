#pragma once
#include <string>

#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"

// The five concentrations of one contaminant at one point, as typed or read from a file:
// either decimal separator, an empty text reading 0. Soil in mg/kg, the others in mg/l.
struct ConcentrazioniPunto {
    std::string ConcSuoloSS;     // soil, dry matter
    std::string ConcSuoloTQ;     // soil, as sampled
    std::string ConcFalda;       // groundwater
    std::string ConcEluato;      // leaching test
    std::string ConcEluato2mm;   // leaching test of the fraction above 2 mm
};

// Results: "OK"; "" when an index names no loaded zone or point; ER001 the point already
// holds the contaminant, ER002 not in the catalogue; ER003 to ER007 a concentration that is
// not a number or is negative (in the order above), ER003 and ER005 also a soil or groundwater
// concentration that would carry a group sum beyond the range of a number; ER010 capacity;
// ER099 database failure. A zone or point code holding a control character (ControlloCodice.h)
// is refused, by all three, with ER008 (zone) or ER009 (point) and nothing is written.
// Each keeps the point's group sums in RagSup in step, all or nothing.

// Adds the row (Idrocarburi 0, the point's TipoSuolo) and appends it to the point in memory.
std::string AggiungiContaminantePunto(ProgramState& stato, ModelloProgetto& m, int indiceZona, int indicePunto,
                                      int idContaminante, const ConcentrazioniPunto& c);

// Rewrites the concentrations and the point's current TipoSuolo; "" when the point holds
// no row of the contaminant. Reloads the point's contaminants in memory.
std::string ModificaContaminantePunto(ProgramState& stato, ModelloProgetto& m, int indiceZona, int indicePunto,
                                      int idContaminante, const ConcentrazioniPunto& c);

// Deletes the row and reloads the point's contaminants in memory; "OK" also when there is none.
std::string EliminaContaminantePunto(ProgramState& stato, ModelloProgetto& m, const std::string& codiceZona,
                                     const std::string& codicePunto, int idContaminante);
