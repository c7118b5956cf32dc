/*
 * Hands out the run's databases and data record set as references, throwing run-time error 91 when
 * one is missing.
 */
#include "engine/frame/data/DataDatabases.h"

#include "engine/frame/EngineError.h"
#include "engine/frame/Kestrova.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace engine {

namespace {

constexpr std::int32_t kErrObjectNotSet = 91;

[[noreturn]] void objectNotSet() {
    throw EngineError(kErrObjectNotSet, "Object variable or With block variable not set");
}

platform::db::Database& required(const std::shared_ptr<platform::db::Database>& db) {
    // A database that is set but not open fails the same way as one that is not set.
    if (!db || !db->isOpen())
        objectNotSet();
    return *db;
}

}  // namespace

platform::db::Database& SourceDatabaseOf(Kestrova& Plenora) { return required(Plenora.get_SourceDatabase()); }

platform::db::Database& OutputDatabaseOf(Kestrova& Plenora) { return required(Plenora.get_OutputDatabase()); }

platform::db::Database& WorkDatabaseOf(Kestrova& Plenora) { return required(Plenora.run().WorkDatabase); }

platform::db::Recordset& DataRecordsetOf(Kestrova& Plenora) {
    // Only the record set's presence is checked here, not its position or contents.
    if (!Plenora.run().DataRecordset)
        objectNotSet();
    return *Plenora.run().DataRecordset;
}

}  // namespace engine
