#pragma once
// A new project as the program makes one: a copy of the built template.
#include <string>

#include "EngineFixture.h"
#include "support/Env.h"

namespace describetest {

class ProjectCopy {
public:
    ProjectCopy() {
        platform::db::Database::open(testsupport::binDir() + "/Corvanel31.mdb").backupTo(path());
    }
    std::string path() const { return folder_.file("Progetto.mdb"); }

private:
    TempFolder folder_;
};

}  // namespace describetest
