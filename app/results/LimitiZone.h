#pragma once
// The acceptable carcinogenic risk of each zone (Zone.LimiteAccCanc), as the limits panel of
// the carcinogenic-risk window lists and writes it: one of 1E-4, 1E-5, 1E-6 per zone.
// The choice follows the shown two-decimal text, so a stored 1.004E-05 offers 1E-05.
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Database.h"

struct RigaLimite {
    long id = 0;           // Zone.ID, the row data of the panel's row
    std::string zona;      // code, " - ", description
    std::string limite;    // scientific, the program's separator; an empty limit shows 0
};

// Every zone of the project in the table's order, whatever the window shows.
std::vector<RigaLimite> LeggiLimiti(platform::db::Database& db, char separatore);

// The option a shown limit marks: 1 for 1E-4, 2 for 1E-5, 3 for 1E-6; nothing for another value.
std::optional<int> SceltaDelLimite(const std::string& limiteMostrato, char separatore);
double ValoreDellaScelta(int scelta);

// Writes the limit of the zone with that ID; false when no zone has it (deleted meanwhile).
bool ScriviLimite(platform::db::Database& db, long id, double valore);
