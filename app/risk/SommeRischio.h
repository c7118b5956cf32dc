#pragma once
#include <optional>

#include "app/risk/Percorsi.h"

// Sums over the pathways of one medium (free product excluded): the hazard indices of
// children, adults and workers and the risks of residents and workers. A pathway without
// a value counts 0; one whose value cannot be computed leaves the sum not computable
// (empty), never a partial sum.
struct SommeMezzo {
    std::optional<double> HIBam, HIAdu, HILav, RischioRes, RischioLav;
};

// SS surface soil, SP deep soil, Falda groundwater; the media other than the row's sum to 0.
struct SommeRiga {
    SommeMezzo SS, SP, Falda;
    const SommeMezzo& di(Mezzo m) const;
};

SommeRiga CalcolaSomme(const EsitiRiga& esiti);
