#include "platform/db/Database.h"
#include "platform/db/Statement.h"

namespace platform::db {

void Database::createTable(const TableDef& def) {
    if (def.fields().empty())
        throw Error(kErrItemNotFound, "table " + def.name() + " has no fields");
    execute(def.createSql());
}

// Found by SQLite's own name resolution, so a table of an attached database counts too.
TableDef Database::tableDef(const std::string& name) {
    refuseIfTransactionLost();
    TableDef def(name);
    Statement st(handle_, "SELECT cid, name, type FROM pragma_table_info(?)");
    st.bind({name});
    while (st.step())
        def.append(fieldFromDeclared(st.column(1).toText(), st.column(2).toText(), static_cast<int>(st.column(0).toInt())));
    if (def.fields().empty())
        throw Error(kErrItemNotFound, "Item not found in this collection: " + name);
    return def;
}

void Database::dropTable(const std::string& name) {
    // This call is made only for its check: a missing table raises kErrItemNotFound here, before
    // any DROP is run.
    tableDef(name);
    execute("DROP TABLE " + quote(name));
}

}  // namespace platform::db
