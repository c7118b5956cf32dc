#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/dispatch/AnalysisEntries.h"

namespace {

using describetest::EngineFixture;
using engine::describe::DescribeOptions;

// What the program's statistics scenarios ask for.
DescribeOptions programOptions() {
    DescribeOptions o;
    o.intRange_b = true;
    o.Var_a = "N-1";
    o.strPcntiles = "D";
    o.strConInt = "t";
    o.int95_b = true;
    return o;
}

struct DescribeEntryTest : EngineFixture {
    void SetUp() override {
        EngineFixture::SetUp();
        db->executeScript("CREATE TABLE Data (Zone TEXT COLLATE NOCASE, W REAL, X REAL, Y REAL)");
    }
    void add(const platform::db::Value& zone, const platform::db::Value& w, const platform::db::Value& x,
             const platform::db::Value& y = platform::db::Value()) {
        db->exec("INSERT INTO Data VALUES (?, ?, ?, ?)", zone, w, x, y);
    }
    std::string describe(const DescribeOptions& o, const engine::FieldList& fields, std::int16_t groups,
                         std::int16_t data) {
        return engine::Zelmar_Describe("Out", "Data", fields, groups, data, o, plenora());
    }
};

// Part's worked case: weights 2 and 3 on 10 and 20 give Count 5, Observations 2, Mean 16
// and s^2 = (5 * 1400 - 80^2) / (5 * 4) = 30. A record of weight 0 and a Null value count
// as missing only.
TEST_F(DescribeEntryTest, WeightedGroupCountsObservationsAndMissing) {
    add("A", 2.0, 10.0);
    add("A", 3.0, 20.0);
    add("A", 0.0, 99.0);
    add("A", 1.0, nullptr);
    DescribeOptions o = programOptions();
    o.fWeightField = true;
    ASSERT_EQ(describe(o, {"Zone", "X", "W"}, 1, 1), "");
    EXPECT_EQ(errorNumber(), 0);
    const auto r = rows("SELECT Zone, DataField, Count, Observations, Missing, Mean, Variance, Minimum, Maximum "
                        "FROM Out");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], (std::vector<std::string>{"A", "X", "5", "2", "2", "16", "30", "10", "20"}));
}

// One row per group and data field, groups in sorted order; a Null group value is a group
// of its own and stays Null; a field without a usable value gets Count 0 and no statistic.
TEST_F(DescribeEntryTest, RowPerGroupAndDataField) {
    add("b", 1.0, 1.0, nullptr);
    add("B", 1.0, 3.0, nullptr);
    add(nullptr, 1.0, 7.0, 5.0);
    add("a", 1.0, 2.0, 4.0);
    ASSERT_EQ(describe(programOptions(), {"Zone", "X", "Y"}, 1, 2), "");
    const auto r = rows("SELECT Zone, DataField, Count, Missing, Mean FROM Out ORDER BY rowid");
    const std::vector<std::vector<std::string>> expected = {
        {"NULL", "X", "1", "0", "7"}, {"NULL", "Y", "1", "0", "5"}, {"a", "X", "1", "0", "2"},
        {"a", "Y", "1", "0", "4"},    {"b", "X", "2", "0", "2"},    {"b", "Y", "0", "2", "NULL"}};
    EXPECT_EQ(r, expected);
}

// The key columns, then the statistics in their order of creation, as the statistics step
// reads them by name.
TEST_F(DescribeEntryTest, OutputColumnsOfTheProgramScenarios) {
    add("A", 1.0, 1.0);
    ASSERT_EQ(describe(programOptions(), {"Zone", "X"}, 1, 1), "");
    std::vector<std::string> expected = {"Zone",         "DataField",       "Count",       "Missing",
                                         "Mean",         "Minimum",         "Maximum",     "Range",
                                         "Variance",     "CoeffOfVariance", "StdDeviation", "StdError",
                                         "95%_t_Band",   "95%_Lower",       "95%_Upper"};
    for (int p = 10; p <= 90; p += 10)
        expected.push_back(std::to_string(p) + "_Percentile");
    EXPECT_EQ(columnsOf("Out"), expected);
}

// Nothing is created when the source has no row; the text names the source.
TEST_F(DescribeEntryTest, EmptySourceEndsTheRun) {
    EXPECT_EQ(describe(programOptions(), {"Zone", "X"}, 1, 1), "No records found in Data");
    EXPECT_FALSE(db->hasTable("Out"));
}

// Frequency columns that could place no value (a width of 0) are refused before the
// output table is touched.
TEST_F(DescribeEntryTest, ZeroFrequencyWidthIsRefused) {
    add("A", 1.0, 1.0);
    db->executeScript("CREATE TABLE Out (Kept INTEGER)");
    DescribeOptions o = programOptions();
    o.strFreqOptions = "NCNYY";
    o.intFreqIntervals = 3;
    EXPECT_EQ(describe(o, {"Zone", "X"}, 1, 1), "The frequency interval width must not be 0");
    EXPECT_EQ(columnsOf("Out"), std::vector<std::string>{"Kept"});
}

// Many groups: the rows go out in batches; every group arrives once and in order. The mean
// of group g is g + 0.5 (values g and g + 1).
TEST_F(DescribeEntryTest, ManyGroupsAllWritten) {
    platform::db::Transaction filling(*db);
    for (int g = 0; g < 700; ++g) {
        add(std::to_string(100000 + g), 1.0, static_cast<double>(g));
        add(std::to_string(100000 + g), 1.0, static_cast<double>(g + 1));
    }
    filling.commit();
    ASSERT_EQ(describe(programOptions(), {"Zone", "X"}, 1, 1), "");
    const auto r = rows("SELECT Zone, Mean FROM Out ORDER BY rowid");
    ASSERT_EQ(r.size(), 700u);
    for (int g = 0; g < 700; ++g)
        EXPECT_EQ(r[g], (std::vector<std::string>{std::to_string(100000 + g), std::to_string(g) + ".5"})) << g;
}

}  // namespace
