#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/db/RowStore.h"
#include "platform/db/TableDef.h"

namespace platform::db {
class Database;
}

namespace engine {

// What a query's result column says of itself before any row is read: the type and
// size of the table column it comes from (none for an expression), and whether that
// column orders its text by character codes rather than without regard to case.
struct QueryColumn {
    std::string name;
    std::optional<platform::db::Field> declared;
    bool binaryText = false;
    // The collation an ORDER BY on the column uses: known for a table column with a
    // built-in collation, unknown for an expression.
    std::optional<platform::db::Collation> ordering;
};

// The result columns of `sql` on `db`, in order; the query is prepared, never run.
std::vector<QueryColumn> DescribeQueryColumns(platform::db::Database& db, const std::string& sql);

}  // namespace engine
