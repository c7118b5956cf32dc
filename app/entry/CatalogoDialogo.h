#pragma once
#include <string>
#include <vector>

#include "app/common/ProgramState.h"

// The catalogue list of the concentration dialog: the contaminants that are not
// hydrocarbon fractions, from the table of the run's language.
struct VoceCatalogo {
    int id = 0;
    std::string CAS;
    std::string Descrizione;
};

enum class FiltroCatalogo { Tutti, Organici, Inorganici };
enum class OrdineCatalogo { Nome, DM471, CAS };

std::vector<VoceCatalogo> ElencoCatalogo(ProgramState& stato, FiltroCatalogo filtro, OrdineCatalogo ordine);
