#pragma once
#include "Csv.h"
#include "platform/db/Database.h"

namespace templatedata {

// The catalogue in one language: every column of the file but the other language's name,
// whose text goes into Descrizione (`nameColumn` is "Descrizione" or "DescrizioneUK"). An
// empty numeric cell is a value no source gives, stored as NULL (a tolerable daily intake
// the computation must leave out, not divide by).
void loadCatalogue(platform::db::Database& db, const CsvTable& csv, const std::string& table,
                   const std::string& nameColumn);

// One table row per file line, columns by the header's names.
void loadRows(platform::db::Database& db, const CsvTable& csv, const std::string& table);

// The default rows, one value per line (Tabella;Campo;Valore): each default table gets
// its single row, and every one of its columns must be given.
void loadDefaults(platform::db::Database& db, const CsvTable& csv);

// The scenario rows and their input views. Every column of the three scenario tables must
// be filled: the engine's loader refuses a Null in most of them, and a scenario it cannot
// load would leave its statistics table empty in every project.
void loadScenarios(platform::db::Database& db, const std::string& script);

}  // namespace templatedata
