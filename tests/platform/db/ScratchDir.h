#pragma once
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/db/Database.h"

namespace dbtest {

// A folder of its own for each test, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvanel-db-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : throw std::runtime_error("mkdtemp failed");
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }

    platform::db::Database create(const std::string& name, const std::string& schema = {}) const {
        auto db = platform::db::Database::open(file(name), platform::db::Database::OpenMode::CreateNew);
        if (!schema.empty())
            db.executeScript(schema);
        return db;
    }

private:
    std::filesystem::path path_;
};

}  // namespace dbtest
