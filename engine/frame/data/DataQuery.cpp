/*
 * Builds and opens the grouped data query over the source table, then records one field type and
 * size per analysis field and sets the run's BinaryCompare. Zelmar_InitDataTable describes the
 * query's columns first. openOrderedSource then either loads the rows unsorted and sorts them in
 * memory, when every ordered column's collation is known, or lets SQLite sort with ORDER BY.
 * Zelmar_InitFieldTypes takes each type from the declared column or, for an expression, from its
 * first non-Null value.
 */
#include "engine/frame/data/DataQuery.h"

#include <algorithm>
#include <optional>

#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Names.h"
#include "platform/db/Recordset.h"

namespace engine {

namespace {

using platform::db::Field;
using platform::db::FieldType;
using platform::db::quote;

std::string joinedNames(const FieldList& names, std::size_t count, const char* separator) {
    std::string joined;
    for (std::size_t i = 0; i < count; ++i)
        joined += (i ? separator : "") + quote(names[i]);
    return joined;
}

const QueryColumn& columnNamed(const std::vector<QueryColumn>& columns, const std::string& name) {
    // Names match without regard to case, and when two columns share a name the first one wins.
    for (const QueryColumn& column : columns)
        if (platform::db::sameName(column.name, name))
            return column;
    // A field of the list that the query does not return ends the calling routine with this error.
    throw platform::db::Error(platform::db::kErrItemNotFound, "Item not found in this collection: " + name);
}

Field typeOfValue(const platform::db::Value& v) {
    if (v.isText())
        return Field{"", FieldType::Text, 255, 0};
    if (v.isInteger())
        return Field{"", FieldType::Long, 4, 0};
    return Field{"", FieldType::Double, 8, 0};
}

// An expression has no declared type: its first value tells text from number. The
// record set is left on its first row, where a freshly opened one stands.
Field typeFromValues(platform::db::Recordset& records, int index) {
    // A column whose every value is Null stays Double.
    Field field{"", FieldType::Double, 8, 0};
    for (records.moveFirst(); !records.eof(); records.moveNext()) {
        if (!records[index].isNull()) {
            field = typeOfValue(records[index]);
            break;
        }
    }
    // The rewind matters because the row loop later reads the record set from its first row.
    records.moveFirst();
    return field;
}

// Sorting on the field after the group key keeps each group's rows in data order.
std::size_t orderedCount(const FieldList& fields, std::int16_t sortCount) {
    const std::size_t n = fields.size();
    const std::size_t k = std::max<std::int16_t>(sortCount, 0);
    // Worked example: with three fields and sortCount 1, two are ordered (the key and the next
    // field). sortCount 3 orders all three and sortCount 0 orders one. A negative count counts as
    // 0, and a count beyond the list is cut to its size.
    return std::min(k == n ? n : k + 1, n);
}

std::string unorderedText(const std::string& table, const FieldList& fields) {
    return "SELECT " + joinedNames(fields, fields.size(), ", ") + " FROM " + quote(table);
}

// The collations of the ordered fields, when every one is known; none otherwise.
std::optional<std::vector<platform::db::Collation>> orderingCollations(const std::vector<QueryColumn>& columns,
                                                                       std::size_t ordered) {
    // Fewer described columns than ordered ones, as when the description failed and left the list
    // empty, means the order is not known.
    if (columns.size() < ordered)
        return std::nullopt;
    std::vector<platform::db::Collation> collations;
    for (std::size_t i = 0; i < ordered; ++i) {
        if (!columns[i].ordering)
            return std::nullopt;
        collations.push_back(*columns[i].ordering);
    }
    return collations;
}

// The rows in the order of DataQueryText. Sorting the loaded rows costs a fraction of SQLite's
// sorter (which compares every pair through its record format and collation calls); the query
// sorts instead when a field's collation is not known for sure, or a blob cannot be ordered here.
std::string openOrderedSource(Kestrova& Plenora, const std::string& table, const FieldList& fields,
                              std::int16_t sortCount, const std::vector<QueryColumn>& columns) {
    const std::size_t ordered = orderedCount(fields, sortCount);
    // With nothing to order, an empty list of collations would pass this test, so ordered > 0
    // sends that case to the plain query.
    if (const auto collations = orderingCollations(columns, ordered); collations && ordered > 0) {
        if (std::string error = OpenSource(Plenora, unorderedText(table, fields)); !error.empty())
            return error;
        // When sortBy returns false, the unordered record set is replaced by reopening the query
        // with its ORDER BY text below.
        if (Plenora.run().DataRecordset->sortBy(*collations))
            return {};
    }
    return OpenSource(Plenora, DataQueryText(table, fields, sortCount));
}

}  // namespace

std::string DataQueryText(const std::string& table, const FieldList& fields, std::int16_t sortCount) {
    const std::size_t ordered = orderedCount(fields, sortCount);
    std::string sql = unorderedText(table, fields);
    if (ordered > 0)
        sql += " ORDER BY " + joinedNames(fields, ordered, ",");
    return sql;
}

std::int16_t Zelmar_UTIL_TableOrQuery(platform::db::Database& db, const std::string& name) {
    try {
        // The name matches without regard to case, and only tables and views count; an index or
        // trigger of that name gives kIsNeither.
        const platform::db::Value type = db.scalar(
            "SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE AND type IN ('table', 'view')", {name});
        if (type.isNull())
            return kIsNeither;
        return type.toText() == "view" ? kIsQuery : kIsTable;
    } catch (...) {
        // A failed lookup reports kIsTable rather than kIsNeither.
        return kIsTable;
    }
}

std::string OpenSource(Kestrova& Plenora, const std::string& sql, const std::vector<platform::db::Value>& values) {
    try {
        auto rows = std::make_unique<platform::db::Recordset>(SourceDatabaseOf(Plenora).query(sql, values));
        Plenora.run().DataRecordset = std::move(rows);
        return {};
    } catch (const platform::db::Error& e) {
        // A query expecting parameters the engine cannot supply gets its own message; any other
        // database error passes its own text through.
        if (e.number() == platform::db::kErrTooFewParameters)
            return "The selected query expects parameters and cannot be used by Plenora.";
        return e.what();
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::string Zelmar_InitDataTable(Kestrova& Plenora, const std::string& strUserTable, const FieldList& strFields,
                                 std::int16_t sortCount, std::vector<std::int32_t>& fieldTypes,
                                 std::vector<std::int32_t>& fieldSizes) {
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_InitDataTable", std::string(), [&]() -> std::string {
        const std::string sql = DataQueryText(strUserTable, strFields, sortCount);
        // A query that cannot be prepared fails below with the text OpenSource gives it.
        std::vector<QueryColumn> columns;
        try {
            columns = DescribeQueryColumns(SourceDatabaseOf(Plenora), sql);
        } catch (const platform::db::Error&) {
        }
        if (std::string error = openOrderedSource(Plenora, strUserTable, strFields, sortCount, columns);
            !error.empty())
            return error;
        platform::db::Recordset& rows = *Plenora.run().DataRecordset;
        if (rows.recordCount() == 0)
            return "No records found in " + strUserTable;
        if (columns.empty())
            columns = DescribeQueryColumns(SourceDatabaseOf(Plenora), sql);
        Zelmar_InitFieldTypes(Plenora, columns, rows, static_cast<std::int16_t>(strFields.size()), strFields,
                              fieldTypes, fieldSizes);
        return {};
    });
}

void Zelmar_InitFieldTypes(Kestrova& Plenora, const std::vector<QueryColumn>& columns,
                           platform::db::Recordset& records, std::int16_t n, const FieldList& strFields,
                           std::vector<std::int32_t>& fieldTypes, std::vector<std::int32_t>& fieldSizes) {
    guardedRoutine(Plenora.errorHandler(), "Zelmar_InitFieldTypes", 0, [&] {
        // A negative n gives no fields, and an n larger than the list makes strFields.at throw.
        const std::size_t count = static_cast<std::size_t>(std::max<std::int16_t>(n, 0));
        // Both lists are reset to zeros first, so a lookup that throws partway leaves zeros for
        // the fields after it.
        fieldTypes.assign(count, 0);
        fieldSizes.assign(count, 0);
        for (std::size_t i = 0; i < count; ++i) {
            const QueryColumn& column = columnNamed(columns, strFields.at(i));
            const Field field = column.declared ? *column.declared
                                                : typeFromValues(records, records.fieldIndex(column.name));
            fieldTypes[i] = static_cast<std::int32_t>(field.type);
            fieldSizes[i] = field.size;
        }
        // Only the first field, the outermost sort key, decides binary comparison for all key
        // fields.
        Plenora.run().BinaryCompare = count >= 1 && columnNamed(columns, strFields[0]).binaryText;
        return 0;
    });
}

}  // namespace engine
