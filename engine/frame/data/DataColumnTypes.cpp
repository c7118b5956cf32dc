/*
 * Describes a query's result columns from SQLite's metadata after preparing it, without stepping
 * it. For each column it gives the name, the declared type mapped to a platform field, whether its
 * text compares by character codes, and which built-in collation orders it. DescribeQueryColumns
 * walks the columns, and describeColumn joins the declared type with the collation that
 * originCollation looks up on the source table.
 */
#include "engine/frame/data/DataColumnTypes.h"

#include <sqlite3.h>

#include "platform/db/Database.h"
#include "platform/db/Names.h"
#include "platform/db/Statement.h"

namespace engine {

namespace {

std::string textOrEmpty(const char* text) { return text ? text : ""; }

// The collation of the table column behind result column i; "" for an expression.
std::string originCollation(sqlite3* handle, sqlite3_stmt* statement, int i) {
    const char* database = sqlite3_column_database_name(statement, i);
    const char* table = sqlite3_column_table_name(statement, i);
    const char* column = sqlite3_column_origin_name(statement, i);
    // An expression or computed column has no origin database, table or column, so it gets no
    // collation and hence no known ordering.
    if (!database || !table || !column)
        return {};
    const char* collation = nullptr;
    if (sqlite3_table_column_metadata(handle, database, table, column, nullptr, &collation, nullptr, nullptr,
                                      nullptr) != SQLITE_OK)
        return {};
    // SQLite reports BINARY for a table column declared without a collation, so such a column
    // counts as binary text.
    return textOrEmpty(collation);
}

std::optional<platform::db::Collation> builtInCollation(const std::string& name) {
    using platform::db::Collation;
    using platform::db::sameName;
    if (sameName(name, "BINARY"))
        return Collation::Binary;
    if (sameName(name, "NOCASE"))
        return Collation::NoCase;
    if (sameName(name, "RTRIM"))
        return Collation::RTrim;
    return std::nullopt;
}

QueryColumn describeColumn(sqlite3* handle, sqlite3_stmt* statement, int i) {
    QueryColumn column;
    column.name = textOrEmpty(sqlite3_column_name(statement, i));
    if (const char* declared = sqlite3_column_decltype(statement, i))
        column.declared = platform::db::fieldFromDeclared(column.name, declared, i);
    const std::string collation = originCollation(handle, statement, i);
    // Any collation other than NOCASE, including RTRIM or a custom one, counts as binary text; a
    // column not declared as text is never binary.
    column.binaryText = column.declared && column.declared->isText() && !collation.empty() &&
                        !platform::db::sameName(collation, "NOCASE");
    // A custom collation leaves the ordering unknown, which makes the data query sort in SQL
    // rather than in memory.
    column.ordering = builtInCollation(collation);
    return column;
}

}  // namespace

std::vector<QueryColumn> DescribeQueryColumns(platform::db::Database& db, const std::string& sql) {
    platform::db::Statement statement(db.handle(), sql);
    std::vector<QueryColumn> columns;
    for (int i = 0; i < statement.columnCount(); ++i)
        columns.push_back(describeColumn(db.handle(), statement.raw(), i));
    return columns;
}

}  // namespace engine
