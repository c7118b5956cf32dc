/*
 * Builds the output tables of the analyses and writes their rows. An OutputTable reads its column
 * list from the created table once and shares it with each OutputRow it makes. Values are set by
 * column name, and add then inserts the whole row with one prepared INSERT. RecreateOutputTable
 * must succeed before any row can be made.
 */
#include "engine/models/ModelOutput.h"

#include <cmath>

#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/data/DataTables.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/FieldValue.h"
#include "platform/db/Names.h"

namespace engine::models {

using platform::db::Field;
using platform::db::Value;

namespace {

constexpr int kColumnNameSize = 64;

// Yields a parameterised INSERT with quoted names and one ? per column, in the table's column
// order, which add relies on.
std::string insertText(const std::string& table, const std::vector<Field>& columns) {
    std::string names;
    std::string markers;
    for (const Field& column : columns) {
        names += (names.empty() ? "" : ", ") + platform::db::quote(column.name);
        markers += markers.empty() ? "?" : ", ?";
    }
    return "INSERT INTO " + platform::db::quote(table) + " (" + names + ") VALUES (" + markers + ")";
}

// Only real values are tested, so NaN and infinities are caught while text and Null pass through.
bool notFinite(const Value& v) { return v.isReal() && !std::isfinite(v.toDouble()); }

}  // namespace

OutputRow::OutputRow(std::shared_ptr<const std::vector<Field>> columns)
    : columns_(std::move(columns)), values_(columns_->size()) {}

// The name is matched against the table's columns; an unknown name raises ItemNotFound rather than
// being dropped.
void OutputRow::set(const std::string& column, Value value) {
    for (std::size_t i = 0; i < columns_->size(); ++i) {
        if (platform::db::sameName((*columns_)[i].name, column)) {
            values_[i] = std::move(value);
            return;
        }
    }
    throw platform::db::Error(platform::db::kErrItemNotFound, "Item not found in this collection: " + column);
}

void OutputRow::setNumber(const std::string& column, std::optional<double> value) {
    set(column, value ? Value(*value) : Value());
}

// A Null key value is skipped, so its column keeps the row's initial value.
void OutputRow::setGroupValues(const FieldList& names, std::int16_t count, const std::vector<Value>& key) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
        if (!key.at(i).isNull())
            set(names.at(i), key[i]);
}

// The column list is read here, so the table must already exist with its final columns.
OutputTable::OutputTable(platform::db::Database& db, const std::string& name)
    : db_(db), columns_(std::make_shared<const std::vector<Field>>(db.tableDef(name).fields())),
      insertSql_(insertText(name, *columns_)) {}

void OutputTable::add(const OutputRow& row) {
    std::vector<Value> values;
    values.reserve(columns_->size());
    for (std::size_t i = 0; i < columns_->size(); ++i) {
        const Value& v = row.values()[i];
        const Field& column = (*columns_)[i];
        // A NaN or infinite result is stored as Null; any other value is cut to the column's size
        // and converted to its type.
        values.push_back(notFinite(v) ? Value()
                                      : platform::db::toFieldValue(column, platform::db::cutToField(column, v)));
    }
    db_.execute(insertSql_, values);
}

// An old table of the same name is deleted first. table is set only when creation succeeds and
// otherwise keeps what it held.
std::string RecreateOutputTable(Kestrova& Plenora, const platform::db::TableDef& definition,
                                std::optional<OutputTable>& table) {
    Zelmar_DeleteTable(Plenora, false, definition.name());
    std::string text = Zelmar_CreateTable(Plenora, definition, false);
    if (text.empty())
        table.emplace(OutputDatabaseOf(Plenora), definition.name());
    return text;
}

std::string FirstCharacters(const std::string& text, int count) {
    Field column;
    column.size = count;
    return platform::db::cutToField(column, Value(text)).toText();
}

std::string ColumnName(const std::string& name) { return FirstCharacters(name, kColumnNameSize); }

}  // namespace engine::models
