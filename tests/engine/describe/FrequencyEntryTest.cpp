#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/dispatch/AnalysisEntries.h"

namespace {

using describetest::EngineFixture;

struct FrequencyEntryTest : EngineFixture {
    void SetUp() override {
        EngineFixture::SetUp();
        db->executeScript("CREATE TABLE Data (Zone TEXT COLLATE NOCASE, X REAL, Y REAL)");
    }
    void add(const char* zone, const platform::db::Value& x, const platform::db::Value& y = {}) {
        db->exec("INSERT INTO Data VALUES (?, ?, ?)", zone, x, y);
    }
    struct Defaults {
        std::string error;
        double start = -99.0;
        double width = -99.0;
    };
    Defaults defaults(bool rounding, std::int16_t intervals, bool lower) {
        Defaults d;
        d.error = engine::DescFreqInit_Vexo(plenora(), rounding, intervals, lower, "Data", {"Zone", "X", "Y"}, 1, 2,
                                            d.start, d.width);
        return d;
    }
    std::string frequency(const std::string& letters, std::int16_t intervals, double first, double width) {
        return engine::Zelmar_Frequency("Out", "Data", {"Zone", "X"}, 1, 1, false, letters, intervals, first, width,
                                        plenora());
    }
};

// User start 0, width 10, 3 intervals, lower-inclusive, with the Sum columns: the rows
// below and beyond carry one bound each; 10 lies in [10, 20); 35 beyond the last.
TEST_F(FrequencyEntryTest, UserStartRowsAndColumns) {
    for (double x : {-1.0, 0.0, 10.0, 35.0})
        add("A", x);
    ASSERT_EQ(frequency("SYY", 3, 0.0, 10.0), "");
    const std::vector<std::string> columns = {
        "Zone",  "DataField",   "Interval", "Low<=Range",    "Range<High", "Count", "Cumulative", "Count%",
        "Cumulative%", "Sum", "CumulativeSum", "Sum%", "CumulativeSum%"};
    EXPECT_EQ(columnsOf("Out"), columns);
    const auto r = rows("SELECT Interval, \"Low<=Range\", \"Range<High\", Count, Cumulative, \"Cumulative%\", Sum "
                        "FROM Out ORDER BY rowid");
    const std::vector<std::vector<std::string>> expected = {
        {"1", "NULL", "0", "1", "1", "0.25", "-1"}, {"2", "0", "10", "1", "2", "0.5", "0"},
        {"3", "10", "20", "1", "3", "0.75", "10"},  {"4", "20", "30", "0", "3", "0.75", "0"},
        {"5", "30", "NULL", "1", "4", "1", "35"}};
    EXPECT_EQ(r, expected);
}

// A width of 0 or no interval could place no value: refused, no table made.
TEST_F(FrequencyEntryTest, LayoutsThatPlaceNothingAreRefused) {
    add("A", 1.0);
    EXPECT_EQ(frequency("-NY", 3, 0.0, 0.0), "The frequency interval width must not be 0");
    EXPECT_EQ(frequency("-NY", 0, 0.0, 1.0), "The number of frequency intervals must be at least 1");
    EXPECT_FALSE(db->hasTable("Out"));
}

// Part's worked case over two data fields: values 0 to 10, 10 intervals give the margin 1,
// the width 1.1 and the start -1 (upper-inclusive) or 0 (lower-inclusive).
TEST_F(FrequencyEntryTest, DefaultsSpanEveryDataField) {
    add("A", 0.0, 4.0);
    add("B", nullptr, 10.0);
    const Defaults upper = defaults(true, 10, false);
    EXPECT_EQ(upper.error, "");
    EXPECT_DOUBLE_EQ(upper.width, 1.1);
    EXPECT_DOUBLE_EQ(upper.start, -1.0);
    EXPECT_DOUBLE_EQ(defaults(true, 10, true).start, 0.0);
}

// All values equal: the width is 1, never 0; no valid value at all: "No data found", and
// start and width are left as they were.
TEST_F(FrequencyEntryTest, DefaultsOfEqualValuesAndOfNoData) {
    add("A", nullptr, nullptr);
    const Defaults none = defaults(true, 5, false);
    EXPECT_EQ(none.error, "No data found");
    EXPECT_EQ(none.width, -99.0);
    add("B", 3.0, 3.0);
    const Defaults equal = defaults(true, 5, false);
    EXPECT_EQ(equal.error, "");
    EXPECT_EQ(equal.width, 1.0);
    EXPECT_EQ(equal.start, 3.0);
}

}  // namespace
