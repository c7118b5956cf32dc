#pragma once
#include <optional>
#include <string>

#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"

// The searches for the sample that stands for a statistic of one contaminant in one medium,
// among the points of one zone of the model. A point is a candidate for the sample type
// ("S", "P", "F", "E", "2") when its sample flags qualify it and it holds a row of the
// contaminant (its first one); soil compares ConcSuoloTQ, the as-sampled concentration.
//
// Each returns the depth (CoordZ, m) of the chosen sample and leaves its point code in
// stato.PuntoCampioneScelto. When no sample is chosen the result is empty and
// PuntoCampioneScelto is cleared, so no caller can take an earlier search's point for this one.
// Among equal candidates the first point in index order is kept.

// The sample whose concentration lies nearest `valore`; candidates 1,000,000 or more away are not taken.
std::optional<double> CercaCampioneVicino(ProgramState& stato, const ModelloProgetto& m, const std::string& codiceZona,
                                          int idContaminante, double valore, const std::string& tipoCampione);

// The sample of the largest concentration.
std::optional<double> CercaCampioneMassimo(ProgramState& stato, const ModelloProgetto& m,
                                           const std::string& codiceZona, int idContaminante,
                                           const std::string& tipoCampione);
