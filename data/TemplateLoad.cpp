/*
 * Loads reference data into a database whose schema has already been scripted. Each loader turns
 * CSV rows into column/text pairs. The shared insert helper types every text by its column's
 * definition from tableDef and runs one parameterised INSERT per row. loadCatalogue and loadRows
 * rethrow a row's failure with the table and data line prepended. loadDefaults first groups its
 * one-value-per-line file by table. loadScenarios runs its script and then checks the three
 * scenario tables for NULLs.
 */
#include "TemplateLoad.h"

#include <map>
#include <stdexcept>

#include "platform/db/FieldValue.h"

namespace templatedata {
namespace {

using platform::db::Database;
using platform::db::quote;
using platform::db::TableDef;
using platform::db::Value;

// These are the only tables loadDefaults accepts; a table named in the file but not listed here
// raises.
const char* const kDefaultTables[] = {"DefaultParametriEsposizioneUmana", "DefaultParametriSito",
                                      "DefaultParametriContaminanti"};

// Where an empty numeric cell means "no value exists" (stored NULL) rather than a value left out.
enum class EmptyNumber { Refused, Null };

// Typed as its column: numbers parsed, and a number that does not parse stops the build.
Value typed(const TableDef& def, const std::string& column, const std::string& text, EmptyNumber empty) {
    const platform::db::Field& field = def.field(column);
    // Only numeric columns treat an empty cell as missing; empty text for any other column goes on
    // to toFieldValue.
    if (field.isNumeric() && text.empty()) {
        if (empty == EmptyNumber::Null)
            return Value();
        throw std::runtime_error(def.name() + "." + column + ": no value");
    }
    return platform::db::toFieldValue(field, text);
}

void insert(Database& db, const TableDef& def, const std::vector<std::pair<std::string, std::string>>& cells,
            EmptyNumber empty = EmptyNumber::Refused) {
    std::string columns;
    std::string markers;
    std::vector<Value> values;
    for (const auto& [column, text] : cells) {
        // Column names go through quote and values are bound to '?' markers; the first cell gets
        // no leading comma.
        columns += (values.empty() ? "" : ", ") + quote(column);
        markers += values.empty() ? "?" : ", ?";
        values.push_back(typed(def, column, text, empty));
    }
    db.execute("INSERT INTO " + quote(def.name()) + " (" + columns + ") VALUES (" + markers + ")", values);
}

std::string where(const std::string& table, std::size_t line) {
    return table + ", data line " + std::to_string(line + 1) + ": ";
}

}  // namespace

void loadCatalogue(Database& db, const CsvTable& csv, const std::string& table, const std::string& nameColumn) {
    const TableDef def = db.tableDef(table);
    for (std::size_t r = 0; r < csv.rows.size(); ++r) {
        std::vector<std::pair<std::string, std::string>> cells;
        for (std::size_t c = 0; c < csv.header.size(); ++c) {
            const std::string& column = csv.header[c];
            // Both name columns are dropped except the one matching nameColumn, which is stored
            // under Descrizione, so both language tables load from the same file.
            if (column == "Descrizione" || column == "DescrizioneUK") {
                if (column == nameColumn)
                    cells.emplace_back("Descrizione", csv.rows[r][c]);
                continue;
            }
            cells.emplace_back(column, csv.rows[r][c]);
        }
        try {
            insert(db, def, cells, EmptyNumber::Null);
        } catch (const std::exception& e) {
            throw std::runtime_error(where(table, r) + e.what());
        }
    }
}

void loadRows(Database& db, const CsvTable& csv, const std::string& table) {
    const TableDef def = db.tableDef(table);
    for (std::size_t r = 0; r < csv.rows.size(); ++r) {
        std::vector<std::pair<std::string, std::string>> cells;
        for (std::size_t c = 0; c < csv.header.size(); ++c)
            cells.emplace_back(csv.header[c], csv.rows[r][c]);
        try {
            insert(db, def, cells);
        } catch (const std::exception& e) {
            throw std::runtime_error(where(table, r) + e.what());
        }
    }
}

void loadDefaults(Database& db, const CsvTable& csv) {
    const int tableCol = csv.column("Tabella");
    const int fieldCol = csv.column("Campo");
    const int valueCol = csv.column("Valore");
    std::map<std::string, std::map<std::string, std::string>> byTable;
    for (const auto& row : csv.rows) {
        // operator[] creates a table's map the first time it is seen; emplace returns false for a
        // repeated table and field pair.
        if (!byTable[row[tableCol]].emplace(row[fieldCol], row[valueCol]).second)
            throw std::runtime_error("defaults: " + row[tableCol] + "." + row[fieldCol] + " given twice");
    }
    for (const char* table : kDefaultTables) {
        const TableDef def = db.tableDef(table);
        // extract removes the table's entries, so whatever is left after the loop names a table
        // outside kDefaultTables. The handle is empty when the file has no line for the table.
        const auto given = byTable.extract(table);
        if (given.empty() || given.mapped().size() != def.fields().size())
            throw std::runtime_error(std::string("defaults: ") + table + " needs all its " +
                                     std::to_string(def.fields().size()) + " values");
        // The map yields its entries in field-name order, which only fixes the column order of the
        // INSERT.
        insert(db, def, {given.mapped().begin(), given.mapped().end()});
    }
    if (!byTable.empty())
        throw std::runtime_error("defaults: unknown table " + byTable.begin()->first);
}

void loadScenarios(Database& db, const std::string& script) {
    db.executeScript(script);
    // Each column gets its own count query; the first column with any NULL row raises.
    for (const char* table : {"USysZelmarScenarios", "USysZelmarOptions", "USysZelmarFields"}) {
        const TableDef def = db.tableDef(table);
        for (const platform::db::Field& field : def.fields()) {
            const std::string sql =
                "SELECT count(*) FROM " + quote(table) + " WHERE " + quote(field.name) + " IS NULL";
            if (db.scalar(sql).toInt() != 0)
                throw std::runtime_error(std::string(table) + "." + field.name + ": a scenario leaves it empty");
        }
    }
}

}  // namespace templatedata
