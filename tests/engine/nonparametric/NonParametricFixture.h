#pragma once
// An engine object mid-run over one small database (source and output at once), with a
// table of data made from typed columns and helpers that read an output table back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/frame/DataEngineFixture.h"
#include "platform/db/TableDef.h"

namespace nonparametrictest {

using platform::db::FieldType;
using platform::db::Value;

// One output row, by column name; a Null cell is absent from `values`.
struct Row {
    std::map<std::string, Value> values;

    bool isNull(const std::string& column) const { return values.find(column) == values.end(); }
    double number(const std::string& column) const {
        auto it = values.find(column);
        if (it == values.end())
            ADD_FAILURE() << column << " is Null";
        return it == values.end() ? -999999 : it->second.toDouble();
    }
    std::string text(const std::string& column) const {
        auto it = values.find(column);
        return it == values.end() ? "NULL" : it->second.toText();
    }
};

struct NonParametricFixture : frametest::DataEngineFixture {
    // No analysis may fail unseen: a failure handled inside the run fails the scenario.
    void TearDown() override {
        EXPECT_EQ(errorNumber(), expectedErrorNumber);
        EXPECT_TRUE(ui.messages.empty());
        DataEngineFixture::TearDown();
    }
    std::int32_t expectedErrorNumber = 0;

    // A table of the given columns holding the rows (one Value per column).
    void makeTable(const std::string& name, const std::vector<std::pair<std::string, FieldType>>& columns,
                   const std::vector<std::vector<Value>>& rows) {
        platform::db::TableDef def(name);
        std::string insert = "INSERT INTO " + platform::db::quote(name) + " VALUES (";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            platform::db::Field field;
            field.name = columns[i].first;
            field.type = columns[i].second;
            def.append(field);
            insert += i ? ", ?" : "?";
        }
        db->createTable(def);
        platform::db::Transaction transaction(*db);
        for (const std::vector<Value>& row : rows)
            db->execute(insert + ")", row);
        transaction.commit();
    }

    // Every row of a table in the order written.
    std::vector<Row> read(const std::string& table) {
        std::vector<Row> result;
        platform::db::Recordset r = db->query("SELECT * FROM " + platform::db::quote(table) + " ORDER BY rowid");
        if (r.recordCount() == 0)
            return result;
        for (r.moveFirst(); !r.eof(); r.moveNext()) {
            Row& row = result.emplace_back();
            for (int i = 0; i < r.fieldCount(); ++i)
                if (!r[i].isNull())
                    row.values[r.fieldNames()[i]] = r[i];
        }
        return result;
    }

    std::vector<std::string> columnsOf(const std::string& table) {
        std::vector<std::string> names;
        const platform::db::TableDef def = db->tableDef(table);
        for (const platform::db::Field& f : def.fields())
            names.push_back(f.name);
        return names;
    }

    FieldType typeOf(const std::string& table, const std::string& column) {
        return db->tableDef(table).field(column).type;
    }

    std::int32_t errorNumber() { return kestrova->errorHandler().ErrorNumber(); }
};

}  // namespace nonparametrictest
