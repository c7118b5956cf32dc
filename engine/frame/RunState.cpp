/*
 * Ends a run's hold on its work database and record sets. discardWorkDatabase acts only when a
 * file name is set and that file exists: it closes the database, drops it and deletes the file,
 * ignoring failures. closeRecordsets releases all three record sets.
 */
#include "engine/frame/RunState.h"

#include <filesystem>

#include "engine/frame/FrameFiles.h"

namespace engine {

void RunState::discardWorkDatabase() {
    if (WorkDatabaseFile.empty() || !FileExists(WorkDatabaseFile))
        return;
    try {
        if (WorkDatabase)
            WorkDatabase->close();
    } catch (...) {
    }
    WorkDatabase.reset();
    std::error_code ignored;
    std::filesystem::remove(WorkDatabaseFile, ignored);
}

void RunState::closeRecordsets() {
    DataRecordset.reset();
    OutputRecordset.reset();
    OutputRecordset2.reset();
}

}  // namespace engine
