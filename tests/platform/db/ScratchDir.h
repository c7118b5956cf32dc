#pragma once
#include <string>

#include "platform/db/Database.h"
#include "support/TempFolder.h"

namespace dbtest {

// A test's own folder in which it makes new databases.
class ScratchDir : public testsupport::TempFolder {
public:
    platform::db::Database create(const std::string& name, const std::string& schema = {}) const {
        auto db = platform::db::Database::open(file(name), platform::db::Database::OpenMode::CreateNew);
        if (!schema.empty())
            db.executeScript(schema);
        return db;
    }
};

}  // namespace dbtest
