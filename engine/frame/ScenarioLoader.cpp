/*
 * Loads one scenario by number. Two parameterized queries read the scenario row joined with its
 * options, and the field rows in ordinal order. A fresh CPlenoraScenario is then filled from fixed
 * columns, from the option catalogue and from the fields. Query failures and empty results become
 * the error text; failures while reading go to the handler, with the text left empty. The caller's
 * current scenario is replaced only after both queries return rows.
 */
#include "engine/frame/ScenarioLoader.h"

#include <optional>
#include <variant>

#include "engine/frame/CErr_Vexo.h"
#include "engine/frame/ColumnReaders.h"
#include "engine/frame/OptionCatalogue.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"

namespace engine {

namespace {

using platform::db::Database;
using platform::db::quote;
using platform::db::Recordset;
using platform::db::Value;

std::string scenarioQuery(const ScenarioTables& t) {
    // The table names are quoted, and the scenario number is bound to "?" rather than spliced into
    // the text.
    const std::string scenarios = quote(t.ScenarioTbl);
    const std::string options = quote(t.OptionsTbl);
    return "SELECT * FROM " + scenarios + " INNER JOIN " + options + " ON " + scenarios +
           ".Scenario_ID = " + options + ".Scenario_ID WHERE " + scenarios + ".Scenario_ID = ?";
}

std::string fieldQuery(const ScenarioTables& t) {
    return "SELECT * FROM " + quote(t.FieldTbl) +
           " WHERE Scenario_ID = ? ORDER BY Fielddef_ordinal_position, rowid";
}

// Query failures are the run's error text, never the handler's.
std::optional<Recordset> openQuery(Database& db, const std::string& sql, std::int32_t number, std::string& errorText) {
    try {
        return db.query(sql, {Value(number)});
    } catch (const platform::db::Error& e) {
        // Gives "<number>: <message>". Exceptions of other types are not caught here and pass to
        // the caller.
        errorText = std::to_string(e.number()) + ": " + e.what();
        return std::nullopt;
    }
}

void readOption(CPlenoraScenario& s, const OptionColumn& option, const Value& v) {
    // The reader is chosen by the pointed member's type; Value members take the column
    // unconverted.
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(s.*member)>;
            if constexpr (std::is_same_v<T, std::string>)
                s.*member = readText(v);
            else if constexpr (std::is_same_v<T, bool>)
                s.*member = readFlag(v);
            else if constexpr (std::is_same_v<T, std::int16_t>)
                s.*member = readSmallInteger(v);
            else if constexpr (std::is_same_v<T, double>)
                s.*member = readNumber(v);
            else
                s.*member = v;
        },
        option.member);
}

// A replacement name set on the engine wins, and then the column is not read at all.
std::string tableName(const std::string& replacement, const Recordset& row, const char* column, bool required) {
    if (!replacement.empty())
        return replacement;
    const Value& v = columnByName(row, column);
    // The input table and first output table go through readRequiredText, and the second output
    // table through readText.
    return required ? readRequiredText(v) : readText(v);
}

void readScenarioRow(CPlenoraScenario& s, const ScenarioTables& t, const Recordset& row) {
    s.Scenario_Description = readText(columnByName(row, "Scenario_Description"));
    s.setScenario_Type(readRequiredText(columnByName(row, "Scenario_Analysis_Type")));
    s.CalcType = readRequiredText(columnByName(row, "Scenario_Analysis_SubType"));
    s.Table = tableName(t.SourceTableName, row, "Scenario_Input_Table_Name", true);
    s.OutputTable1 = tableName(t.OutputTableName, row, "Scenario_Output_Table1_Name", true);
    s.OutputTable2 = tableName(t.OutputTableName2, row, "Scenario_Output_Table2_Name", false);
    s.MissingType = readText(columnByName(row, "MissingType"));
    s.MissingEqual = columnByName(row, "MissingEqual");
    s.MissingHigh = columnByName(row, "MissingHigh");
    s.MissingLow = columnByName(row, "MissingLow");
    s.Scenario_Version = readText(columnByName(row, "Scenario_Version"));
    // All the catalogue's options are read from the same joined row, after the fixed columns.
    for (const OptionColumn& option : loadedOptions())
        readOption(s, option, columnByName(row, option.column));
}

void readFields(CPlenoraScenario& s, Recordset& fields) {
    // Fields are added in query order, by ordinal position and then rowid.
    for (fields.moveFirst(); !fields.eof(); fields.moveNext())
        s.AddField(readRequiredText(columnByName(fields, "FieldDef_Name")),
                   readRequiredText(columnByName(fields, "FieldDef_Choice")));
}

}  // namespace

std::unique_ptr<CPlenoraScenario> NewScenario(const std::string& description, const std::string& type,
                                              const std::string& calcType, const std::string& table,
                                              const std::string& outputTable1, const std::string& outputTable2,
                                              const std::string& missingType, const Value& missingEqual,
                                              const Value& missingHigh, const Value& missingLow,
                                              const std::string& version) {
    auto s = std::make_unique<CPlenoraScenario>();
    s->Scenario_Description = description;
    // The type goes through setScenario_Type rather than direct assignment.
    s->setScenario_Type(type);
    s->CalcType = calcType;
    s->Table = table;
    s->OutputTable1 = outputTable1;
    s->OutputTable2 = outputTable2;
    s->MissingType = missingType;
    s->MissingEqual = missingEqual;
    s->MissingHigh = missingHigh;
    s->MissingLow = missingLow;
    s->Scenario_Version = version;
    return s;
}

bool LoadScenario(const ScenarioTables& tables, std::int32_t ScenarioNo, std::string& errorText, CErr_Vexo& handler,
                  std::unique_ptr<CPlenoraScenario>& current) {
    // The incoming errorText must be empty. Otherwise the call returns false at once and current
    // is untouched.
    if (!errorText.empty())
        return false;
    auto scenarioRows = openQuery(tables.database, scenarioQuery(tables), ScenarioNo, errorText);
    if (!scenarioRows)
        return false;
    // An empty result gives the "not found" texts below, with nothing left on the handler.
    if (scenarioRows->recordCount() == 0) {
        errorText = "Scenario not found";
        return false;
    }
    auto fieldRows = openQuery(tables.database, fieldQuery(tables), ScenarioNo, errorText);
    if (!fieldRows)
        return false;
    if (fieldRows->recordCount() == 0) {
        errorText = "No fields found for this scenario";
        return false;
    }
    // The placeholders are overwritten by readScenarioRow. If reading fails partway, current keeps
    // the partly filled scenario and false is returned.
    current = NewScenario("Scenario", "P", "", "", "", "", "", Value(), Value(), Value(), "");
    try {
        // Only the first row is read, should the join return several.
        scenarioRows->moveFirst();
        readScenarioRow(*current, tables, *scenarioRows);
        readFields(*current, *fieldRows);
    } catch (...) {
        handler.HandleError(currentErrorRecord());
        return false;
    }
    return true;
}

}  // namespace engine
