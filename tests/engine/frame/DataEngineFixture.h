#pragma once
// An engine object working on one small database, as an analysis sees it mid-run:
// the database is the source and the output, and the error handler records quietly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingUi.h"
#include "engine/frame/Kestrova.h"
#include "platform/component/ComPtr.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/TempFolder.h"

namespace frametest {

struct DataEngineFixture : ::testing::Test {
    UiLog ui;
    platform::component::ServerLock lock;
    testsupport::TempFolder folder;
    std::shared_ptr<platform::db::Database> db = std::make_shared<platform::db::Database>(
        platform::db::Database::open(folder.file("data.mdb"), platform::db::Database::OpenMode::CreateNew));
    platform::component::ComPtr<engine::Kestrova> kestrova;

    void SetUp() override {
        kestrova = platform::component::ComPtr<engine::Kestrova>::adopt(
            new engine::Kestrova(lock, std::make_unique<RecordingUi>(ui)));
        kestrova->addRef();
        kestrova->put_SourceDatabase(platform::component::Variant(db));
        kestrova->put_OutputDatabase(platform::component::Variant(db));
    }
    void TearDown() override { kestrova->run().discardWorkDatabase(); }

    engine::Kestrova& plenora() { return *kestrova; }
    engine::RunState& run() { return kestrova->run(); }

    // A column of a query, top to bottom, as text ("NULL" for Null).
    std::vector<std::string> column(const std::string& sql, int index = 0) {
        std::vector<std::string> values;
        platform::db::Recordset rows = db->query(sql);
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            values.push_back(rows[index].isNull() ? "NULL" : rows[index].toText());
        return values;
    }
};

}  // namespace frametest
