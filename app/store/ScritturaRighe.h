#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Database.h"

// Column-by-column writes, every value bound and every name quoted.
using Colonne = std::vector<std::pair<std::string, platform::db::Value>>;

void InserisciRiga(platform::db::Database& db, const std::string& tabella, const Colonne& colonne);

// Sets the columns on the rows that `condizione` (SQL with '?' for `valoriCondizione`) selects.
int AggiornaRighe(platform::db::Database& db, const std::string& tabella, const Colonne& colonne,
                  const std::string& condizione, const std::vector<platform::db::Value>& valoriCondizione);
