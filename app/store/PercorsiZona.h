/*
 * Pairs each Zone column name with the DatiZona member that holds the same pathway flag. One loop
 * over the array can then move every flag between a database row and a DatiZona through p.first
 * and the pointer p.second.
 */
#pragma once
#include <array>
#include <string>
#include <utility>

#include "app/store/ModelloProgetto.h"

// The 15 exposure-pathway flags of a zone: column of Zone and field of DatiZona.
using CampoZona = std::pair<const char*, std::string DatiZona::*>;

// The size is fixed at 15: an array given fewer entries would leave its last pairs with a null
// name and a null member pointer.
inline constexpr std::array<CampoZona, 15> kPercorsiZona{{
    {"IngSuolo", &DatiZona::IngSuolo},             {"ConDer", &DatiZona::ConDer},
    {"InaIndPol", &DatiZona::InaIndPol},           {"InaApePol", &DatiZona::InaApePol},
    {"VapIndSuoloSup", &DatiZona::VapIndSuoloSup}, {"VapApeSuoloSup", &DatiZona::VapApeSuoloSup},
    {"VapIndSuoloPro", &DatiZona::VapIndSuoloPro}, {"VapApeSuoloPro", &DatiZona::VapApeSuoloPro},
    {"DilFalda", &DatiZona::DilFalda},             {"VapIndFalda", &DatiZona::VapIndFalda},
    {"VapApeFalda", &DatiZona::VapApeFalda},       {"MigFaseFalda", &DatiZona::MigFaseFalda},
    {"VapIndProdLib", &DatiZona::VapIndProdLib},   {"VapApeProdLib", &DatiZona::VapApeProdLib},
    {"MigFaseProdLib", &DatiZona::MigFaseProdLib},
}};
