/*
 * A fixture that gives each test a fresh database file, created new in its own temporary folder,
 * and an engine object whose source and output are both that database. Members are built in
 * declaration order and torn down in reverse, so the engine is released before the database, and
 * the database before the folder is removed. Tests call plenora() to pass the engine to analysis
 * entries. They then read its results back through rows() and columnsOf() on the same database
 * handle.
 */
#pragma once
// An engine object in the middle of a run over one small database, which is both the
// source and the output: what a descriptive analysis works on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/frame/Kestrova.h"
#include "platform/component/ComPtr.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/QuietUi.h"
#include "support/TempFolder.h"

namespace describetest {

using testsupport::QuietUi;
using testsupport::TempFolder;

struct EngineFixture : ::testing::Test {
    platform::component::ServerLock lock;
    TempFolder folder;
    // Reads folder, so folder must stay declared above db; swapping them would call file() on an
    // unconstructed member.
    std::shared_ptr<platform::db::Database> db = std::make_shared<platform::db::Database>(
        platform::db::Database::open(folder.file("data.mdb"), platform::db::Database::OpenMode::CreateNew));
    platform::component::ComPtr<engine::Kestrova> kestrova;

    void SetUp() override {
        kestrova = platform::component::ComPtr<engine::Kestrova>::adopt(
            new engine::Kestrova(lock, std::make_unique<QuietUi>()));
        kestrova->addRef();
        kestrova->put_SourceDatabase(platform::component::Variant(db));
        // Source and output are the same handle, so an analysis writes its table beside the data
        // and rows() sees it at once.
        kestrova->put_OutputDatabase(platform::component::Variant(db));
    }

    engine::Kestrova& plenora() { return *kestrova; }
    // Lets a test detect a failure that was recorded by the engine's error handler rather than
    // returned as a message.
    std::int32_t errorNumber() { return kestrova->errorHandler().ErrorNumber(); }

    // Rows of a query, each as texts ("NULL" for Null).
    std::vector<std::vector<std::string>> rows(const std::string& sql,
                                               const std::vector<platform::db::Value>& values = {}) {
        std::vector<std::vector<std::string>> result;
        platform::db::Recordset r = db->query(sql, values);
        for (r.moveFirst(); !r.eof(); r.moveNext()) {
            // emplace_back returns the new element, so each record fills its own row in place; a
            // query with no records leaves result empty.
            std::vector<std::string>& row = result.emplace_back();
            for (int i = 0; i < r.fieldCount(); ++i)
                row.push_back(r[i].isNull() ? "NULL" : r[i].toText());
        }
        return result;
    }

    std::vector<std::string> columnsOf(const std::string& table) {
        std::vector<std::string> names;
        for (const auto& row : rows("SELECT name FROM pragma_table_info(?)", {table}))
            names.push_back(row[0]);
        return names;
    }
};

}  // namespace describetest
