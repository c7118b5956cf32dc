#pragma once
#include <string>

#include "app/store/ModelloProgetto.h"

// The comparisons of the level-1 check, on values alone: no database, no model lookups.

// The land use of a zone picks one column of soil limits for the whole zone:
// "A" (residential, green) or "B" (industrial "I", commercial "C").
std::string TipoLimiteDi(const std::string& destinazione);

// Sets the comparison results of one point contaminant against its catalogue entry:
// every flag and value but SuperamentoGruppo, which the group sums decide.
// A concentration equal to its limit does not exceed; a groundwater limit of 0 means none.
void ConfrontaConLimiti(DatiContaminantePunto& riga, const DatiContaminante& voce, const std::string& tipoLimite);

// One group's sums at one point (a RagSup row) with the group's limits.
struct SommaGruppo {
    double ConcSuolo = 0;
    double ConcFalda = 0;
    double LimiteSuoloA = 0;
    double LimiteSuoloB = 0;
    double LimiteFalda = 0;
};

// Which of a group's sums exceed; the groundwater sum exceeds even a limit of 0.
struct SuperamentoSomma {
    bool suolo = false;
    bool falda = false;
};
SuperamentoSomma ConfrontaSomma(const SommaGruppo& s, const std::string& tipoLimite);

// Whether the row takes part in the statistics of each medium (1/0).
struct MarcheStatistiche {
    int Suoli = 0;
    int Falda = 0;
    int Eluato = 0;
    int Eluato2mm = 0;
};
// Whether a point's soil and groundwater were sampled ("1"), read once for all its rows.
struct CampioniPunto {
    bool suolo = false;
    bool falda = false;
};
CampioniPunto CampioniDi(const DatiPunto& punto);
MarcheStatistiche MarcheDi(const DatiContaminantePunto& riga, const CampioniPunto& campioni);
