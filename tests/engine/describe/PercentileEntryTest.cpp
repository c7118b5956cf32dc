#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/dispatch/AnalysisEntries.h"

namespace {

using describetest::EngineFixture;

struct PercentileEntryTest : EngineFixture {
    void SetUp() override {
        EngineFixture::SetUp();
        db->executeScript("CREATE TABLE Data (Zone TEXT COLLATE NOCASE, X REAL, W REAL)");
    }
    void add(const char* zone, const platform::db::Value& x, double w = 1.0) {
        db->exec("INSERT INTO Data VALUES (?, ?, ?)", zone, x, w);
    }
    std::string percentiles(const std::string& type, bool weighted = false) {
        engine::FieldList fields = {"Zone", "X"};
        if (weighted)
            fields.push_back("W");
        return engine::Zelmar_Percentile("Out", "Data", fields, 1, 1, weighted, type, plenora());
    }
    std::vector<std::vector<std::string>> output() {
        return rows("SELECT Zone, DataField, Percentile, Value FROM Out ORDER BY rowid");
    }
};

// Part's worked cases: "Q" of 3, 1, 4, 2 interpolates (1, 1.75, 2.5, 3.25, 4); 10 and 20 with
// weights 0.5 take the first value reaching each share (10, 10, 10, 20, 20).
TEST_F(PercentileEntryTest, QuartilesUnweightedAndWeighted) {
    for (double x : {3.0, 1.0, 4.0, 2.0})
        add("A", x, 1.0);
    add("B", 10.0, 0.5);
    add("B", 20.0, 0.5);
    ASSERT_EQ(percentiles("q"), "");
    const std::vector<std::vector<std::string>> unweighted = {
        {"A", "X", "0", "1"},   {"A", "X", "25", "1.75"}, {"A", "X", "50", "2.5"}, {"A", "X", "75", "3.25"},
        {"A", "X", "100", "4"}, {"B", "X", "0", "10"},    {"B", "X", "25", "12.5"}, {"B", "X", "50", "15"},
        {"B", "X", "75", "17.5"}, {"B", "X", "100", "20"}};
    EXPECT_EQ(output(), unweighted);
    ASSERT_EQ(percentiles("Q", true), "");
    const auto r = output();
    ASSERT_EQ(r.size(), 10u);
    EXPECT_EQ(r[1], (std::vector<std::string>{"A", "X", "25", "1"}));
    for (std::size_t i = 5; i < 10; ++i)
        EXPECT_EQ(r[i][3], i < 8 ? "10" : "20") << r[i][2];
}

// Type "P" over 101 values: the row of percentile j carries the (j + 1)-th smallest value.
TEST_F(PercentileEntryTest, EveryPercentileOfTypeP) {
    for (int i = 100; i >= 0; --i)
        add("A", i * 0.5);
    ASSERT_EQ(percentiles("P"), "");
    const auto r = output();
    ASSERT_EQ(r.size(), 101u);
    for (int j = 0; j <= 100; ++j)
        EXPECT_EQ(std::stod(r[j][3]), j * 0.5) << j;
}

// A group whose values are all Null gives no rows; one value fills every row.
TEST_F(PercentileEntryTest, FieldsWithoutValuesGiveNoRows) {
    add("A", nullptr);
    add("B", 7.0);
    ASSERT_EQ(percentiles("M"), "");
    const std::vector<std::vector<std::string>> expected = {
        {"B", "X", "0", "7"}, {"B", "X", "50", "7"}, {"B", "X", "100", "7"}};
    EXPECT_EQ(output(), expected);
}

// An unknown or empty type ends the run before any table is touched.
TEST_F(PercentileEntryTest, UnknownTypeIsRefused) {
    add("A", 1.0);
    EXPECT_EQ(percentiles("X"), "Unknown percentile type: X");
    EXPECT_EQ(percentiles(""), "Unknown percentile type: ");
    EXPECT_FALSE(db->hasTable("Out"));
}

// Ten groups of type "P" make 1,010 rows: several full batches of rows per statement, the
// same prepared statement run again for each, then the rest; none lost, none out of order.
TEST_F(PercentileEntryTest, ManyRowsWrittenInBatchesKeepTheirOrder) {
    {
        platform::db::Transaction inBlocco(*db);
        for (int g = 0; g < 10; ++g)
            for (int i = 0; i <= 100; ++i)
                add(("G" + std::to_string(g)).c_str(), g * 1000.0 + i);
        inBlocco.commit();
    }
    ASSERT_EQ(percentiles("P"), "");
    const auto r = output();
    ASSERT_EQ(r.size(), 1010u);
    for (std::size_t n = 0; n < r.size(); ++n) {
        EXPECT_EQ(r[n][0], "G" + std::to_string(n / 101)) << n;
        EXPECT_EQ(std::stod(r[n][3]), static_cast<double>(n / 101 * 1000 + n % 101)) << n;
    }
}

// The output table is replaced all or nothing: a run that cannot make its new table (here a
// group field named like an output column) leaves the previous one with its rows. Either way
// the connection's own cache_spill setting, on or off, is back afterwards.
TEST_F(PercentileEntryTest, AFailedRunLeavesThePreviousOutputTable) {
    db->executeScript("CREATE TABLE Out (Kept INTEGER); INSERT INTO Out VALUES (7);"
                      "CREATE TABLE Clash (Value TEXT, X REAL); INSERT INTO Clash VALUES ('A', 1.5)");
    add("A", 1.0);
    for (const char* spill : {"OFF", "ON"}) {
        db->execute(std::string("PRAGMA cache_spill = ") + spill);
        const auto before = db->scalar("PRAGMA cache_spill").toInt();
        const std::string error =
            engine::Zelmar_Percentile("Out", "Clash", {"Value", "X"}, 1, 1, false, "M", plenora());
        EXPECT_TRUE(!error.empty() || errorNumber() != 0) << spill;
        EXPECT_EQ(rows("SELECT Kept FROM Out"), (std::vector<std::vector<std::string>>{{"7"}})) << spill;
        EXPECT_EQ(db->scalar("PRAGMA cache_spill").toInt(), before) << spill;
    }
    ASSERT_EQ(percentiles("M"), "");
    EXPECT_EQ(output().size(), 3u);
    EXPECT_NE(db->scalar("PRAGMA cache_spill").toInt(), 0);
}

}  // namespace
