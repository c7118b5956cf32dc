#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/frame/CPlenoraScenario.h"

namespace platform::db {
class Database;
}

namespace engine {

class CErr_Vexo;

// Where a scenario is read from, and the names that replace its tables when not empty.
struct ScenarioTables {
    platform::db::Database& database;
    std::string ScenarioTbl;
    std::string OptionsTbl;
    std::string FieldTbl;
    std::string SourceTableName;
    std::string OutputTableName;
    std::string OutputTableName2;
};

std::unique_ptr<CPlenoraScenario> NewScenario(const std::string& description, const std::string& type,
                                              const std::string& calcType, const std::string& table,
                                              const std::string& outputTable1, const std::string& outputTable2,
                                              const std::string& missingType, const platform::db::Value& missingEqual,
                                              const platform::db::Value& missingHigh,
                                              const platform::db::Value& missingLow, const std::string& version);

// Reads scenario ScenarioNo, its options and its fields into a new current scenario.
// False with errorText set when the scenario or its fields are not there or a query
// fails; False with errorText left empty when a column cannot be read, that failure
// having gone to the handler. Does nothing but return False when errorText is not empty.
bool LoadScenario(const ScenarioTables& tables, std::int32_t ScenarioNo, std::string& errorText, CErr_Vexo& handler,
                  std::unique_ptr<CPlenoraScenario>& current);

}  // namespace engine
