#pragma once
#include <memory>
#include <string>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace engine {

// What one run of an engine object holds for its analysis: the record sets it reads
// and writes, its work database, its missing-value rule and its switches.
struct RunState {
    std::unique_ptr<platform::db::Recordset> DataRecordset;
    std::unique_ptr<platform::db::Recordset> OutputRecordset;
    std::unique_ptr<platform::db::Recordset> OutputRecordset2;
    std::shared_ptr<platform::db::Database> WorkDatabase;
    std::string WorkDatabaseFile;
    bool BinaryCompare = false;
    bool ProgressOn = false;
    std::string MissingMode;
    double MissingEqualValue = 0;
    double MissingLowValue = 0;
    double MissingHighValue = 0;

    // End of run: the work database closed and its file deleted, ignoring failures.
    void discardWorkDatabase();
    void closeRecordsets();
};

}  // namespace engine
