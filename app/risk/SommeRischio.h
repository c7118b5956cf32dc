#pragma once
#include <optional>

#include "app/risk/Percorsi.h"

// Sums over the pathways of one medium (free product excluded): the hazard indices of
// children, adults and workers and the risks of residents and workers. A pathway without
// a value, or without a tolerable daily intake, counts 0; one whose value cannot be computed
// leaves the sum not computable (empty), never a partial sum. When every pathway of the
// medium that is on lacks a tolerable daily intake there is no hazard index at all: the three
// indices are empty and `senzaTossicita` tells why.
struct SommeMezzo {
    std::optional<double> HIBam, HIAdu, HILav, RischioRes, RischioLav;
    bool senzaTossicita = false;
};

// SS surface soil, SP deep soil, Falda groundwater; the media other than the row's sum to 0.
struct SommeRiga {
    SommeMezzo SS, SP, Falda;
    const SommeMezzo& di(Mezzo m) const;
};

SommeRiga CalcolaSomme(const EsitiRiga& esiti);
