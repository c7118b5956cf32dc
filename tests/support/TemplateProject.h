#pragma once
#include <string>

#include "platform/db/Database.h"
#include "support/TempFolder.h"

namespace testsupport {

// A project file of one test's own, copied from the built template as "Nuovo progetto" makes one.
class TemplateProject {
public:
    TemplateProject() : path_(folder_.copyOfTemplate("progetto.mdb")) {}

    const std::string& path() const { return path_; }
    // A connection to the copy, checked to be a project; writes are not flushed to disk,
    // as a test file need not survive a power cut.
    platform::db::Database open() const {
        auto db = platform::db::Database::open(path_, platform::db::Database::OpenMode::ExistingProject);
        db.execute("PRAGMA synchronous = OFF");
        return db;
    }

private:
    TempFolder folder_;
    std::string path_;
};

}  // namespace testsupport
