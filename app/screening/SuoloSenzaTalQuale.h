#pragma once
#include <string>
#include <vector>

#include "platform/db/Database.h"

// Point rows with a soil concentration on dry substance above 0 and none "as received": the
// statistics and the risks use the soil as received, so these count as 0. Rows entered through
// the concentration dialog cannot be so; an import or an older file can. One entry per row,
// "zone, point, contaminant" (the contaminant by its catalogue description in the language in
// use, else its number), in the order of the rows.
std::vector<std::string> SuoloSenzaTalQuale(platform::db::Database& d, bool italiano);
