#pragma once
#include "platform/db/Database.h"

// Gives every contaminant that exceeds level 1 somewhere in a zone (any flag of its
// ContaminantiSelezionati rows) its ParametriContaminanti row of source sizes, copied from
// the first row of DefaultParametriContaminanti (0 when there is none). Existing rows, which
// the user may have edited, are never changed; one row per zone and contaminant.
void CreaParametriContaminanti(platform::db::Database& d);
