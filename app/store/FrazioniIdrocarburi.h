#pragma once
#include <string>

#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"

// The five concentrations of one hydrocarbon fraction at one point, read as numbers.
struct ValoriFrazione {
    double ConcSuoloSS = 0;
    double ConcSuoloTQ = 0;
    double ConcFalda = 0;
    double ConcEluato = 0;
    double ConcEluato2mm = 0;
};

// Writes a fraction's entry, or deletes it when all five values are 0, keeping the point's
// group sums in step (stored sum less the old value plus the new; a group without its row
// gets one, also with zero sums), all or nothing; then reloads the point's contaminants, so
// the model never holds the fraction twice. "OK", or ER099 with the database's failure.
std::string SalvaFrazioneIdrocarburi(ProgramState& stato, ModelloProgetto& m, const std::string& codiceZona,
                                     const std::string& codicePunto, int idFrazione, const ValoriFrazione& v);

// The point's stored values of a fraction; all 0 when it has no entry.
ValoriFrazione LeggiFrazioneIdrocarburi(ProgramState& stato, const std::string& codiceZona,
                                        const std::string& codicePunto, int idFrazione);

// The totals above each fraction tree: dry-weight soil and groundwater, MADEP and TPH.
struct TotaliFrazioni {
    double SuoloMA = 0;
    double SuoloTP = 0;
    double FaldaMA = 0;
    double FaldaTP = 0;
};
struct TotaliIdrocarburi {
    TotaliFrazioni CMag12;   // catalogue Idrocarburi 1
    TotaliFrazioni CMin12;   // catalogue Idrocarburi 2
};

// From the point's rows written as fractions (their own Idrocarburi 1), each classed by its
// entry in the catalogue of the run's language ("MA" MADEP, anything else TPH); a row
// without a catalogue entry is not counted.
TotaliIdrocarburi CalcolaTotaliIdrocarburi(ProgramState& stato, const std::string& codiceZona,
                                           const std::string& codicePunto);
