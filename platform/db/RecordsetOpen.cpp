/*
 * Opens record sets by preparing a statement, binding its values and loading its rows into a
 * Recordset. table() selects rowid ahead of every column and also gives the set its connection,
 * table name and field list.
 */
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

namespace platform::db {

Recordset Database::query(const std::string& sql, const std::vector<Value>& values) {
    refuseIfTransactionLost();
    Statement st(handle_, sql);
    st.bind(values);
    Recordset rs;
    rs.load(st, 0);
    return rs;
}

Recordset Database::table(const std::string& name) { return table(name, "ORDER BY rowid"); }

Recordset Database::table(const std::string& name, const std::string& clause, const std::vector<Value>& values) {
    TableDef def = tableDef(name);
    Statement st(handle_, "SELECT rowid, * FROM " + quote(name) + " " + clause);
    st.bind(values);
    Recordset rs;
    rs.handle_ = handle_;
    rs.table_ = name;
    rs.fields_ = def.fields();
    // Loading from column 1 keeps the leading rowid out of the loaded fields, while query() loads
    // every column from 0.
    rs.load(st, 1);
    return rs;
}

}  // namespace platform::db
