#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "platform/db/Database.h"

namespace frametest {

// The names of the three scenario tables.
struct ScenarioTableNames {
    std::string scenarios = "USysZelmarScenarios";
    std::string options = "USysZelmarOptions";
    std::string fields = "USysZelmarFields";
};

// A small scenario database: the three scenario tables (optionally under other names)
// and a data table "Data", with scenarios added one row at a time.
class ScenarioFixture {
public:
    using Names = ScenarioTableNames;
    using Columns = std::map<std::string, platform::db::Value>;

    explicit ScenarioFixture(const std::string& path, Names names = Names());

    // A scenario of type "P", analysis "Describe", input "Data", output "Out", all flags
    // False, with the given columns replacing those defaults (in either table).
    void addScenario(std::int32_t id, const Columns& changes = {});
    void addScenarioRowOnly(std::int32_t id);
    void addOptionsRowOnly(std::int32_t id);
    void addField(std::int32_t id, const std::string& name, const std::string& choice, int ordinal);

    platform::db::Database& db() { return db_; }
    const std::string& path() const { return path_; }

private:
    void insert(const std::string& table, const Columns& columns);
    Columns scenarioRow(std::int32_t id, const Columns& changes) const;
    Columns optionsRow(std::int32_t id, const Columns& changes) const;

    std::string path_;
    Names names_;
    platform::db::Database db_;
};

}  // namespace frametest
