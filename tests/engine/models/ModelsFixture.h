#pragma once
// An engine object mid-run over one small database that is both source and output, with
// the readers the model tests share: output rows as texts or numbers, and column lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/frame/DataEngineFixture.h"

namespace modelstest {

struct ModelsFixture : frametest::DataEngineFixture {
    void SetUp() override {
        DataEngineFixture::SetUp();
        // The fixtures insert their rows one by one; a scratch file needs no sync per row.
        db->executeScript("PRAGMA synchronous = OFF");
    }

    std::int32_t errorNumber() { return kestrova->errorHandler().ErrorNumber(); }

    // Rows of a query, each as texts ("NULL" for Null).
    std::vector<std::vector<std::string>> rows(const std::string& sql) {
        std::vector<std::vector<std::string>> result;
        platform::db::Recordset r = db->query(sql);
        for (r.moveFirst(); !r.eof(); r.moveNext()) {
            std::vector<std::string>& row = result.emplace_back();
            for (int i = 0; i < r.fieldCount(); ++i)
                row.push_back(r[i].isNull() ? "NULL" : r[i].toText());
        }
        return result;
    }

    // One row of a table (by rowid order) as column name -> number, none for Null.
    std::vector<std::pair<std::string, std::optional<double>>> numbers(const std::string& table, int index = 0) {
        platform::db::Recordset r = db->query("SELECT * FROM \"" + table + "\" ORDER BY rowid");
        r.moveFirst();
        r.move(index);
        std::vector<std::pair<std::string, std::optional<double>>> cells;
        for (int i = 0; i < r.fieldCount(); ++i) {
            std::optional<double> v;
            if (!r[i].isNull() && !r[i].isText())
                v = r[i].toDouble();
            cells.emplace_back(r.fieldNames()[static_cast<std::size_t>(i)], v);
        }
        return cells;
    }

    // The cell of a column in row `index` (rowid order); none for Null.
    std::optional<double> cell(const std::string& table, const std::string& column, int index = 0) {
        for (const auto& [name, value] : numbers(table, index))
            if (name == column)
                return value;
        ADD_FAILURE() << "no column " << column << " in " << table;
        return std::nullopt;
    }

    std::vector<std::string> columnsOf(const std::string& table) {
        std::vector<std::string> names;
        platform::db::Recordset r = db->query("SELECT name FROM pragma_table_info(?)", {table});
        for (r.moveFirst(); !r.eof(); r.moveNext())
            names.push_back(r[0].toText());
        return names;
    }

    std::int64_t rowCount(const std::string& table) {
        return db->scalar("SELECT count(*) FROM \"" + table + "\"").toInt();
    }
};

// Expected numbers to the printed digits of a worked example: a relative tolerance of
// half a unit in the sixth significant place.
inline void expectClose(std::optional<double> actual, double expected, const std::string& what,
                        double relative = 5e-6) {
    ASSERT_TRUE(actual.has_value()) << what << " is Null";
    EXPECT_NEAR(*actual, expected, std::max(std::fabs(expected) * relative, 5e-7)) << what;
}

}  // namespace modelstest
