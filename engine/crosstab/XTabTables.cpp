/*
 * Creates the crosstab and chi-square output tables and appends their rows. CreateOutput_b and
 * CreateChi_b each drop the named table and rebuild it through the engine's table helpers,
 * appending fields in the order the header lists. XTabWriter builds one parameterised INSERT per
 * table once, naming the columns explicitly. writeRow and writeChi then bind values positionally,
 * so the values they push must follow exactly the order of the names built in the constructor.
 */
#include "engine/crosstab/XTabTables.h"

#include "engine/crosstab/GroupingQuery.h"
#include "engine/crosstab/XTabColumns.h"
#include "engine/frame/data/DataTables.h"
#include "platform/db/Database.h"
#include "platform/db/TableDef.h"

namespace engine::crosstab {

namespace {

using platform::db::Value;

// This is the integer field type given to the Columns, Rows and DF counts of the chi-square table.
constexpr std::int32_t kDaoInteger = static_cast<std::int32_t>(platform::db::FieldType::Integer);
// The longest "DataType": "Data: UniqueCount".
constexpr std::int32_t kDataTypeSize = 17;

constexpr const char* kChiCounts[] = {"Columns", "Rows", "DF"};
constexpr const char* kChiMeasures[] = {"Chi-Square", "Prob", "Phi-Coefficient", "Coeff_of_Contingency",
                                        "Cramer's_V"};

// Two columns give their quoted names joined by ", " and the markers "?, ?", one marker per
// column.
std::string insertText(const std::string& table, const std::vector<std::string>& columns) {
    std::string names;
    std::string markers;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        names += (i ? ", " : "") + platform::db::quote(columns[i]);
        markers += i ? ", ?" : "?";
    }
    return "INSERT INTO " + platform::db::quote(table) + " (" + names + ") VALUES (" + markers + ")";
}

std::vector<std::string> leadingNames(const FieldList& names, std::int16_t count) {
    // count must not exceed names.size(). Callers pass rowFields − 1, so the list must hold at
    // least that many names.
    return {names.begin(), names.begin() + count};
}

Value nullable(std::optional<double> value) { return value ? Value(*value) : Value(); }

// kAllRecords marks a crosstab without data fields, whose DataField reads "-".
std::string shownDataField(const std::string& dataField) { return dataField == kAllRecords ? "-" : dataField; }

// SQLite would take an empty name as a table of its own.
constexpr const char* kNoTableName = "Output table name not assigned";

}  // namespace

std::string CreateOutput_b(Kestrova& Plenora, const std::string& name, const FieldDescriptions& fields,
                           std::int16_t rowFields, const XTabColumns& columns) {
    // The empty name is rejected before anything is dropped, so nothing is deleted on this error.
    if (name.empty())
        return kNoTableName;
    Zelmar_DeleteTable(Plenora, false, name);
    platform::db::TableDef table(name);
    std::int16_t position = AddOutputColumns(table, static_cast<std::int16_t>(rowFields - 1), fields, true, rowFields,
                                             0, false, "", "");
    // The AppendField calls here set the column order; the names in XTabWriter's constructor must
    // match them.
    AppendField(table, "DataType", kDaoText, position, kDataTypeSize);
    AppendField(table, "RowSummary", kDaoDouble, position, 0);
    for (const std::string& column : columns.fieldNames())
        AppendField(table, column, kDaoDouble, position, 0);
    return Zelmar_CreateTable(Plenora, table, false);
}

std::string CreateChi_b(Kestrova& Plenora, const std::string& name, const FieldDescriptions& fields,
                        std::int16_t rowFields) {
    if (name.empty())
        return kNoTableName;
    Zelmar_DeleteTable(Plenora, false, name);
    platform::db::TableDef table(name);
    std::int16_t position = AddOutputColumns(table, static_cast<std::int16_t>(rowFields - 1), fields, true, 0, 0,
                                             false, "Count", "");
    AppendField(table, "MinExpected", kDaoDouble, position, 0);
    AppendField(table, "MaxExpected", kDaoDouble, position, 0);
    for (const char* count : kChiCounts)
        AppendField(table, count, kDaoInteger, position, 0);
    for (const char* measure : kChiMeasures)
        AppendField(table, measure, kDaoDouble, position, 0);
    return Zelmar_CreateTable(Plenora, table, false);
}

XTabWriter::XTabWriter(platform::db::Database& output, const std::string& outTable, const std::string& chiTable,
                       const FieldList& names, std::int16_t rowFields, const XTabColumns& columns)
    : output_(output), rowFields_(rowFields) {
    std::vector<std::string> row = leadingNames(names, static_cast<std::int16_t>(rowFields - 1));
    // names.at throws when the list holds fewer than rowFields names. DataField precedes the last
    // row field, as in the created table.
    row.insert(row.end(), {"DataField", names.at(static_cast<std::size_t>(rowFields - 1)), "DataType", "RowSummary"});
    row.insert(row.end(), columns.fieldNames().begin(), columns.fieldNames().end());
    rowInsert_ = insertText(outTable, row);
    std::vector<std::string> chi = leadingNames(names, static_cast<std::int16_t>(rowFields - 1));
    chi.insert(chi.end(), {"DataField", "Count", "MinExpected", "MaxExpected"});
    chi.insert(chi.end(), std::begin(kChiCounts), std::end(kChiCounts));
    chi.insert(chi.end(), std::begin(kChiMeasures), std::end(kChiMeasures));
    chiInsert_ = insertText(chiTable, chi);
}

void XTabWriter::writeRow(const std::vector<Value>& keys, const std::string& dataField, const XTabRow& row) {
    // keys must hold at least rowFields − 1 values.
    std::vector<Value> values(keys.begin(), keys.begin() + (rowFields_ - 1));
    values.emplace_back(shownDataField(dataField));
    // A group row leaves out the last key, so its last row field is written as Null.
    values.push_back(keys.size() >= static_cast<std::size_t>(rowFields_) ? keys[rowFields_ - 1] : Value());
    values.emplace_back(row.dataType);
    values.push_back(nullable(row.summary));
    for (const std::optional<double>& cell : row.cells)
        values.push_back(nullable(cell));
    // row.cells must hold one value per output column, since each becomes one bound parameter in
    // order.
    output_.execute(rowInsert_, values);
}

void XTabWriter::writeChi(const std::vector<Value>& keys, const std::string& dataField, std::optional<double> count,
                          const ChiSquare::Result& chi) {
    std::vector<Value> values(keys.begin(), keys.begin() + (rowFields_ - 1));
    values.emplace_back(shownDataField(dataField));
    values.push_back(nullable(count));
    values.push_back(nullable(chi.minExpected));
    values.push_back(nullable(chi.maxExpected));
    // The three counts are bound as 16-bit integers to match the integer fields of the chi-square
    // table.
    values.insert(values.end(), {Value(chi.columns), Value(chi.rows), Value(chi.df)});
    for (const std::optional<double>& measure :
         {chi.chiSquare, chi.prob, chi.phi, chi.contingency, chi.cramersV})
        values.push_back(nullable(measure));
    output_.execute(chiInsert_, values);
}

}  // namespace engine::crosstab
