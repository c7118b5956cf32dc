// Crosstab scenarios from the dispatcher on: field roles, options and the adapter's checks.
#include <gtest/gtest.h>

#include "../describe/EngineFixture.h"
#include "engine/frame/CPlenoraScenario.h"
#include "engine/dispatch/Dispatch.h"

namespace {

// Each test starts from four records in `Data`. The scenario is already set to a crosstab with
// `Out` and `Chi` as output tables and `S` as its statistic, so a test only adds fields and
// switches options.
struct CrosstabScenario : describetest::EngineFixture {
    engine::CPlenoraScenario scenario;

    void SetUp() override {
        EngineFixture::SetUp();
        // Zone A holds Kind x once (Conc 1) and y twice (2 + 3 = 5). Zone B holds only a Null Kind
        // (Conc 4). The sums are therefore 6 for A, 4 for B and 10 in all.
        db->executeScript("CREATE TABLE Data (Zone TEXT COLLATE NOCASE, Kind TEXT COLLATE NOCASE, Conc REAL);"
                          "INSERT INTO Data VALUES ('A', 'x', 1), ('A', 'y', 2), ('A', 'y', 3), ('B', NULL, 4);");
        scenario.setScenario_Type("P");
        scenario.CalcType = "Crosstab";
        scenario.Table = "Data";
        scenario.OutputTable1 = "Out";
        scenario.OutputTable2 = "Chi";
        scenario.MissingType = "0";
        scenario.XType = "S";
    }
    // An empty string means the scenario ran; any other text is the message that refused it.
    std::string dispatch() { return engine::DispatchScenario(plenora(), scenario); }
};

// Fields stored data first: the column field is still the compare field, never the first
// field after the row fields in storage order.
TEST_F(CrosstabScenario, TheCompareFieldGivesTheColumns) {
    // The fields are added in the order data, compare, group. The output must still take its
    // columns from Kind.
    scenario.AddField("Conc", "X");
    scenario.AddField("Kind", "C");
    scenario.AddField("Zone", "G");
    scenario.XRowPCnt = true;
    scenario.XChi = true;
    ASSERT_EQ(dispatch(), "");
    EXPECT_EQ(columnsOf("Out"),
              (std::vector<std::string>{"DataField", "Zone", "DataType", "RowSummary", "<NULL>", "x", "y"}));
    const std::vector<std::vector<std::string>> expected = {
        {"Conc", "A", "Data: Sum", "6", "NULL", "1", "5"}, {"Conc", "A", "Count", "3", "NULL", "1", "2"},
        {"Conc", "B", "Data: Sum", "4", "4", "NULL", "NULL"}, {"Conc", "B", "Count", "1", "1", "NULL", "NULL"},
        {"Conc", "NULL", "GROUP Total", "10", "4", "1", "5"}, {"Conc", "NULL", "GROUP Count", "4", "1", "1", "2"}};
    // The `LIKE` with an escaped `%` drops every DataType containing a percent sign, so the rows
    // added by `XRowPCnt` are left out of the comparison.
    const auto out = rows("SELECT DataField, Zone, DataType, RowSummary, \"<NULL>\", x, y FROM Out "
                          "WHERE DataType NOT LIKE '%\\%%' ESCAPE '\\' ORDER BY rowid");
    EXPECT_EQ(out, expected);
    // There are 2 rows (A, B) and 3 columns (`<NULL>`, x, y), so DF = (2 - 1) · (3 - 1) = 2.
    EXPECT_EQ(rows("SELECT Rows, Columns, DF FROM Chi"), (std::vector<std::vector<std::string>>{{"2", "3", "2"}}));
}

TEST_F(CrosstabScenario, ExactlyOneCompareFieldIsRequired) {
    scenario.AddField("Zone", "G");
    scenario.AddField("Conc", "X");
    // Only the group and data fields exist at this point.
    EXPECT_EQ(dispatch(), "At least one Compare field must be assigned");
    scenario.AddField("Kind", "C");
    // Zone, already a group field, becomes a second compare field here.
    scenario.AddField("Zone", "C");
    EXPECT_EQ(dispatch(), "Only one Compare field may be assigned");
    // Neither refusal created the output table.
    EXPECT_FALSE(db->hasTable("Out"));
}

TEST_F(CrosstabScenario, WithoutDataFieldsTheScenarioCountsRecords) {
    scenario.AddField("Zone", "G");
    scenario.AddField("Kind", "C");
    // With no data field, `c` counts records, and DataField shows `-`.
    scenario.XType = "c";
    ASSERT_EQ(dispatch(), "");
    EXPECT_EQ(rows("SELECT DataField, Zone, RowSummary, x, y FROM Out WHERE DataType = 'Data: Count'"),
              (std::vector<std::vector<std::string>>{{"-", "A", "3", "1", "2"}, {"-", "B", "1", "NULL", "NULL"}}));
}

TEST_F(CrosstabScenario, AnEmptyStatisticIsRefused) {
    scenario.AddField("Zone", "G");
    scenario.AddField("Kind", "C");
    scenario.AddField("Conc", "X");
    // The refusal message ends with the empty code itself.
    scenario.XType = "";
    EXPECT_EQ(dispatch(), "Unknown crosstab statistic: ");
    EXPECT_FALSE(db->hasTable("Out"));
}

}  // namespace
