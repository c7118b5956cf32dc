#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/describe/OutputTable.h"
#include "engine/frame/AnalysisFields.h"
#include "platform/db/Database.h"

namespace engine::describe {

// The replacement of an output table as one transaction on the output database, held from
// before OpenSourceAndOutput until the last row is written: the table is replaced all or
// nothing, and its removal, creation and rows reach the disk in one commit rather than one
// each. Until then its pages stay in memory, where a spill to the file halfway would cost
// journal syncs of its own; the connection's own setting comes back at the end. (SQLite
// applies that setting only outside a transaction: it is changed before and after.)
class OutputTransaction {
public:
    explicit OutputTransaction(platform::db::Database& output);
    ~OutputTransaction();
    OutputTransaction(const OutputTransaction&) = delete;
    OutputTransaction& operator=(const OutputTransaction&) = delete;
    void commit() { transaction_->commit(); }

private:
    void restoreSpill() noexcept;

    platform::db::Database& output_;
    bool spilling_;   // the connection's cache_spill before
    std::optional<platform::db::Transaction> transaction_;
};

// The first two phases every descriptive analysis shares: the source opened as the run's
// DataRecordset (ordered by the group fields, with the types and sizes of its fields put
// into `fields`), then the output table made. "" or the text that ends the analysis.
std::string OpenSourceAndOutput(Kestrova& Plenora, const std::string& OutTableName, const std::string& strUserTable,
                                const FieldList& strFields, const OutputKeys& keys,
                                const std::vector<OutputColumn>& further, FieldDescriptions& fields);

}  // namespace engine::describe
