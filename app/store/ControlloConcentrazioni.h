#pragma once
#include <string>

#include "app/common/ProgramState.h"
#include "app/store/OperazioniContaminantiPunto.h"

// The five concentrations as stored.
struct ValoriConcentrazioni {
    double ConcSuoloSS = 0;
    double ConcSuoloTQ = 0;
    double ConcFalda = 0;
    double ConcEluato = 0;
    double ConcEluato2mm = 0;
};

// The coded refusal of the first concentration that is not a number or is negative,
// or the empty text with `valori` filled.
std::string ControllaConcentrazioni(const ProgramState& stato, const ConcentrazioniPunto& c,
                                    ValoriConcentrazioni& valori);

// The coded refusal of one concentration, named by its field (&ConcentrazioniPunto::ConcFalda…).
std::string RifiutoConcentrazione(const ProgramState& stato, std::string ConcentrazioniPunto::*campo);
