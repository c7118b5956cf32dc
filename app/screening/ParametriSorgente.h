#pragma once
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Value.h"

// Gives every contaminant that exceeds level 1 somewhere in a zone (any flag of its
// ContaminantiSelezionati rows) its ParametriContaminanti row of source sizes, copied from
// the first row of DefaultParametriContaminanti (0 when there is none). Existing rows, which
// the user may have edited, are never changed; one row per zone and contaminant.
// `superate`: the zone and contaminant of every ContaminantiSelezionati row with a flag of 1, as
// stored, in the order added (a row of the same values twice may be left out).
struct RigaSuperata {
    platform::db::Value zona;
    platform::db::Value id;
};
void CreaParametriContaminanti(platform::db::Database& d, const std::vector<RigaSuperata>& superate);
