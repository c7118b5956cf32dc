/*
 * Checks how an output table's columns are built and how one row is written into them.
 * AddOutputColumns appends group, data-field, further, pair, count, observations and missing
 * columns to a TableDef and returns the next ordinal position. AddRegressionColumns appends the
 * regression blocks. WriteOutputColumns fills the current new row of a table that the test first
 * creates in a database in a temporary folder.
 */
#include <gtest/gtest.h>

#include "engine/frame/OutputColumns.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"
#include "support/TempFolder.h"

namespace {

using engine::FieldDescriptions;
using platform::db::FieldType;
using platform::db::TableDef;
using platform::db::Value;

// Position, name, type and size of each column; types without a size of their own
// report their fixed size in bytes (Long 4, Double 8).
std::vector<std::string> describe(const TableDef& table) {
    std::vector<std::string> columns;
    for (const auto& f : table.fields())
        columns.push_back(std::to_string(f.ordinalPosition) + " " + f.name + " " +
                          std::to_string(static_cast<int>(f.type)) + " " + std::to_string(f.size));
    return columns;
}

TEST(AddOutputColumns, DataFieldCountAndMissingWithoutGroups) {
    TableDef table("Out");
    // With no group fields the table gets DataField (type 10, size 64), Count (Double) and Missing
    // (Long), so the next position is 3.
    const std::int16_t next = engine::AddOutputColumns(table, 0, {}, true, 0, 0, false, "Count", "Missing");
    EXPECT_EQ(next, 3);
    EXPECT_EQ(describe(table), (std::vector<std::string>{"0 DataField 10 64", "1 Count 7 8", "2 Missing 4 4"}));
}

TEST(AddOutputColumns, GroupFurtherAndPairColumnsKeepTheirFieldsTypes) {
    const std::string longName(70, 'p');
    const FieldDescriptions fields{{"Zone", "Kind", longName}, {10, 4, 7}, {20, 0, 0}};
    TableDef table("Out");
    // Field 2 (Kind) becomes a further column, and field 3 (the 70-character name) becomes a pair
    // cut to 62 characters plus -1 and -2. With no data field and empty count and missing names,
    // Observations closes the list at 5.
    const std::int16_t next = engine::AddOutputColumns(table, 1, fields, false, 2, 3, true, "", "");
    EXPECT_EQ(next, 5);
    EXPECT_EQ(describe(table), (std::vector<std::string>{"0 Zone 10 20", "1 Kind 4 4",
                                                         "2 " + std::string(62, 'p') + "-1 7 8",
                                                         "3 " + std::string(62, 'p') + "-2 7 8", "4 Observations 7 8"}));
}

TEST(AddOutputColumns, AFieldPositionOutsideTheListGivesZero) {
    TableDef table("Out");
    const FieldDescriptions fields{{"Zone"}, {10}, {20}};
    // Field position 4 lies past the single described field, so the call gives 0, with the group
    // column Zone already added.
    EXPECT_EQ(engine::AddOutputColumns(table, 1, fields, false, 4, 0, false, "Count", ""), 0);
    EXPECT_EQ(table.fields().size(), 1u);
}

TEST(AddRegressionColumns, SummaryThenAnalysisOfVariance) {
    TableDef table("Out");
    std::int16_t position = 2;
    // The first call adds columns from position 2 up to 6, ending with StdError_of_Estimate; the
    // second call, with true, ends at 20 with Prob at ordinal 19.
    EXPECT_EQ(engine::AddRegressionColumns(table, false, position), 6);
    EXPECT_EQ(table.fields().back().name, "StdError_of_Estimate");
    EXPECT_EQ(engine::AddRegressionColumns(table, true, position), 20);
    EXPECT_EQ(table.fields().back().name, "Prob");
    EXPECT_EQ(table.fields().back().ordinalPosition, 19);
}

TEST(WriteOutputColumns, NullGroupStaysNullAndMissingIsTotalMinusUsed) {
    testsupport::TempFolder folder;
    auto db = platform::db::Database::open(folder.file("out.mdb"), platform::db::Database::OpenMode::CreateNew);
    const FieldDescriptions fields{{"Zone", "Point", "Conc"}, {10, 10, 7}, {20, 20, 0}};
    TableDef table("Out");
    engine::AddOutputColumns(table, 2, fields, true, 0, 0, true, "Count", "Missing");
    db.createTable(table);
    auto out = db.table("Out");
    out.addNew();
    // Group values Z1 and null, data field 3 (Conc), count 9.5, total 10 and 8 used: Missing is 10
    // - 8 = 2, and the null Point stays null.
    engine::WriteOutputColumns(out, 2, fields.names, {Value("Z1"), Value()}, 3, "Count", "Missing", true, 9.5, 10, 8,
                               0, Value(), Value());
    out.update();
    auto row = db.query("SELECT Zone, Point, DataField, Count, Observations, Missing FROM Out");
    EXPECT_EQ(row["Zone"], Value("Z1"));
    EXPECT_TRUE(row["Point"].isNull());
    EXPECT_EQ(row["DataField"], Value("Conc"));
    EXPECT_EQ(row["Count"].toDouble(), 9.5);
    EXPECT_EQ(row["Observations"].toDouble(), 8);
    EXPECT_EQ(row["Missing"].toInt(), 2);
}

}  // namespace
