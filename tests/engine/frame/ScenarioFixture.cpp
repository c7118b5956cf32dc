/*
 * Builds a small scenario database in a new file for the tests. The constructor creates the
 * scenarios, options and fields tables under the given names, plus a Data table whose name is
 * fixed; the add methods then fill these tables one row at a time. scenarioRow and optionsRow each
 * start from a full row of defaults and take only those changes whose columns their table has, so
 * addScenario can pass one change map to both tables. insert turns any column map into a
 * parameterized INSERT. The options columns come from the engine's loaded option catalogue, so
 * that table follows whatever options the engine defines.
 */
#include "ScenarioFixture.h"

#include <variant>

#include "engine/frame/OptionCatalogue.h"

namespace frametest {

namespace {

using platform::db::quote;
using platform::db::Value;

// The scenarios table gets these columns in this order after Scenario_ID, and scenarioRow gives
// each one a default, so every scenario row it builds names all of them.
const char* const kScenarioColumns[] = {"Scenario_Description",        "Scenario_Analysis_Type",
                                        "Scenario_Analysis_SubType",   "Scenario_Input_Table_Name",
                                        "Scenario_Output_Table1_Name", "Scenario_Output_Table2_Name",
                                        "MissingType",                 "MissingEqual",
                                        "MissingHigh",                 "MissingLow",
                                        "Scenario_Version"};

// The default an option column gets: False, 1, 0 or empty by its kind; Null for values.
Value optionDefault(const engine::OptionMember& member) {
    return std::visit(
        [](auto m) -> Value {
            using T = std::remove_reference_t<decltype(std::declval<engine::CPlenoraScenario&>().*m)>;
            if constexpr (std::is_same_v<T, std::string>)
                return Value("");
            else if constexpr (std::is_same_v<T, bool>)
                return Value(0);
            else if constexpr (std::is_same_v<T, std::int16_t>)
                return Value(1);
            else if constexpr (std::is_same_v<T, double>)
                return Value(0.0);
            else
                return Value();
        },
        member);
}

}  // namespace

// path_, names_ and db_ are initialized in their declaration order, so names_ already holds the
// moved names when the body reads it; the database is opened in CreateNew mode before any table is
// made.
ScenarioFixture::ScenarioFixture(const std::string& path, Names names)
    : path_(path), names_(std::move(names)), db_(platform::db::Database::open(path, platform::db::Database::OpenMode::CreateNew)) {
    // Every name goes through quote, so table names with blanks work; only Scenario_ID is given a
    // declared type.
    std::string scenarios = "CREATE TABLE " + quote(names_.scenarios) + " (Scenario_ID INTEGER";
    for (const char* column : kScenarioColumns)
        scenarios += ", " + quote(column);
    db_.exec(scenarios + ")");
    std::string options = "CREATE TABLE " + quote(names_.options) + " (Scenario_ID INTEGER";
    for (const engine::OptionColumn& option : engine::loadedOptions())
        options += ", " + quote(std::string(option.column));
    db_.exec(options + ")");
    db_.exec("CREATE TABLE " + quote(names_.fields) +
             " (Scenario_ID INTEGER, FieldDef_Name TEXT, FieldDef_Choice TEXT, Fielddef_ordinal_position INTEGER)");
    db_.exec("CREATE TABLE Data (Zone TEXT, Conc REAL)");
}

ScenarioFixture::Columns ScenarioFixture::scenarioRow(std::int32_t id, const Columns& changes) const {
    Columns row{{"Scenario_ID", id},
                {"Scenario_Description", "Test scenario"},
                {"Scenario_Analysis_Type", "P"},
                {"Scenario_Analysis_SubType", "Describe"},
                {"Scenario_Input_Table_Name", "Data"},
                {"Scenario_Output_Table1_Name", "Out"},
                {"Scenario_Output_Table2_Name", Value()},
                {"MissingType", "0"},
                {"MissingEqual", Value()},
                {"MissingHigh", Value()},
                {"MissingLow", Value()},
                {"Scenario_Version", "1"}};
    // Changes for columns this row lacks are skipped: {"CI", 1} is dropped here and applied in
    // optionsRow instead. A change named Scenario_ID would replace id, since that is a key of the
    // row.
    for (const auto& [column, value] : changes)
        if (row.count(column))
            row[column] = value;
    return row;
}

ScenarioFixture::Columns ScenarioFixture::optionsRow(std::int32_t id, const Columns& changes) const {
    Columns row{{"Scenario_ID", id}};
    for (const engine::OptionColumn& option : engine::loadedOptions())
        row[std::string(option.column)] = optionDefault(option.member);
    for (const auto& [column, value] : changes)
        if (row.count(column))
            row[column] = value;
    return row;
}

// Columns is a std::map, so columns go in name order; names, markers and values grow in one pass
// and stay aligned, so {A:1, B:2} gives columns A, B with VALUES (?, ?) bound to 1 and 2.
void ScenarioFixture::insert(const std::string& table, const Columns& columns) {
    std::string names;
    std::string markers;
    std::vector<Value> values;
    for (const auto& [column, value] : columns) {
        names += (names.empty() ? "" : ", ") + quote(column);
        markers += markers.empty() ? "?" : ", ?";
        values.push_back(value);
    }
    db_.execute("INSERT INTO " + quote(table) + " (" + names + ") VALUES (" + markers + ")", values);
}

void ScenarioFixture::addScenario(std::int32_t id, const Columns& changes) {
    insert(names_.scenarios, scenarioRow(id, changes));
    insert(names_.options, optionsRow(id, changes));
}

// Writes only the scenarios row, so the scenario is absent from the options table.
void ScenarioFixture::addScenarioRowOnly(std::int32_t id) { insert(names_.scenarios, scenarioRow(id, {})); }

void ScenarioFixture::addOptionsRowOnly(std::int32_t id) { insert(names_.options, optionsRow(id, {})); }

void ScenarioFixture::addField(std::int32_t id, const std::string& name, const std::string& choice, int ordinal) {
    insert(names_.fields, {{"Scenario_ID", id},
                           {"FieldDef_Name", name},
                           {"FieldDef_Choice", choice},
                           {"Fielddef_ordinal_position", ordinal}});
}

}  // namespace frametest
