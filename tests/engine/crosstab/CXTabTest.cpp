// The crosstab over small tables: its columns, rows, totals, percentages and chi-square.
// Expected values are counted and summed by hand from the rows each test inserts.
#include <gtest/gtest.h>

#include <numeric>

#include "../describe/EngineFixture.h"
#include "engine/crosstab/CXTab.h"

namespace {

using platform::db::Value;
using Rows = std::vector<std::vector<std::string>>;

// Text columns use NOCASE, so grouping and matching of Zone, Part and Kind values ignore ASCII
// letter case.
struct CXTabTest : describetest::EngineFixture {
    void SetUp() override {
        EngineFixture::SetUp();
        db->executeScript(
            "CREATE TABLE Data (Zone TEXT COLLATE NOCASE, Part TEXT COLLATE NOCASE, Kind TEXT COLLATE NOCASE, "
            "Conc REAL, W REAL)");
    }
    // The weight defaults to 1, so unweighted tests need not pass one.
    void add(const Value& zone, const Value& part, const Value& kind, const Value& conc, const Value& w = 1.0) {
        db->exec("INSERT INTO Data VALUES (?, ?, ?, ?, ?)", zone, part, kind, conc, w);
    }
    // Zone is the row field, Kind the column field and Conc the data field, unless the
    // test names its own fields.
    std::string xtab(const std::string& code, const std::string& options = "NNNNNN",
                     engine::FieldList fields = {"Zone", "Kind", "Conc"}, std::int16_t rowFields = 1,
                     bool weighted = false) {
        // The weight field is appended after the data field, last in the list.
        if (weighted)
            fields.push_back("W");
        // Zelmar_Xtab returns an empty string on success and an error text otherwise.
        return engine::crosstab::CXTab().Zelmar_Xtab("Out", "Chi", "Data", fields, rowFields, 1, weighted, code,
                                                     options, plenora());
    }
    engine::RunState& run() { return kestrova->run(); }
    // Ordering by rowid reads the output in the order it was written.
    Rows output(const std::string& columns = "*") { return rows("SELECT " + columns + " FROM Out ORDER BY rowid"); }
};

// NULL cells count as 0, so a row's percentages can be summed even where a column has no records.
double sumOfCells(const std::vector<std::string>& row, std::size_t from) {
    double sum = 0;
    for (std::size_t i = from; i < row.size(); ++i)
        sum += row[i] == "NULL" ? 0 : std::stod(row[i]);
    return sum;
}

TEST_F(CXTabTest, CountsWithTheNullColumnFirstAndTheGroupTotal) {
    add("A", nullptr, nullptr, 1.0);
    add("A", nullptr, "x", 2.0);
    add("A", nullptr, "x", 3.0);
    add("A", nullptr, "y", 4.0);
    add("B", nullptr, "y", 5.0);
    // Zone B therefore counts 3 records (y, y, x), and the group total is 4 + 3 = 7.
    add("B", nullptr, "y", nullptr);  // without a missing-value mode a count takes every record
    add("B", nullptr, "x", 6.0);
    // The first option adds a % Row line after each count line.
    ASSERT_EQ(xtab("c", "yNNNNN"), "");
    EXPECT_EQ(columnsOf("Out"),
              (std::vector<std::string>{"DataField", "Zone", "DataType", "RowSummary", "<NULL>", "x", "y"}));
    const Rows out = output("DataField, Zone, DataType, RowSummary, \"<NULL>\", x, y");
    const Rows counts = {out[0], out[2], out[4]};
    const Rows expected = {{"Conc", "A", "Data: Count", "4", "1", "2", "1"},
                           {"Conc", "B", "Data: Count", "3", "NULL", "1", "2"},
                           {"Conc", "NULL", "GROUP Total", "7", "1", "3", "3"}};
    ASSERT_EQ(out.size(), 6u) << "no count rows: the statistic is the count";
    EXPECT_EQ(counts, expected);
    // Each % Row line sums to 1, e.g. zone A gives 1/4 + 2/4 + 1/4.
    for (std::size_t i : {1u, 3u, 5u}) {
        EXPECT_EQ(out[i][2], i == 5 ? "GROUP % Row" : "% Row");
        EXPECT_EQ(out[i][3], "1");
        EXPECT_DOUBLE_EQ(sumOfCells(out[i], 4), 1.0) << out[i][1];
    }
    EXPECT_EQ(out[3][4], "NULL") << "a column without records stays empty";
}

TEST_F(CXTabTest, TheOtherRowFieldsSplitTheTableIntoOuterGroups) {
    add("A", "p1", "x", 1.0);
    add("A", "p1", "y", 2.0);
    add("A", "p2", "x", 3.0);
    add("B", "p1", "y", 4.0);
    // With two row fields the first, Zone, becomes an outer group placed before DataField, and
    // each zone gets its own group totals.
    ASSERT_EQ(xtab("S", "NNNNNN", {"Zone", "Part", "Kind", "Conc"}, 2), "");
    EXPECT_EQ(columnsOf("Out"),
              (std::vector<std::string>{"Zone", "DataField", "Part", "DataType", "RowSummary", "x", "y"}));
    const Rows expected = {
        {"A", "Conc", "p1", "Data: Sum", "3", "1", "2"},        {"A", "Conc", "p1", "Count", "2", "1", "1"},
        {"A", "Conc", "p2", "Data: Sum", "3", "3", "NULL"},     {"A", "Conc", "p2", "Count", "1", "1", "NULL"},
        {"A", "Conc", "NULL", "GROUP Total", "6", "4", "2"},    {"A", "Conc", "NULL", "GROUP Count", "3", "2", "1"},
        {"B", "Conc", "p1", "Data: Sum", "4", "NULL", "4"},     {"B", "Conc", "p1", "Count", "1", "NULL", "1"},
        {"B", "Conc", "NULL", "GROUP Total", "4", "NULL", "4"}, {"B", "Conc", "NULL", "GROUP Count", "1", "NULL", "1"}};
    EXPECT_EQ(output(), expected);
}

// Values that differ only by surrounding spaces or letter case are one column, named after
// the first in ascending order, and every one of their records is counted there.
TEST_F(CXTabTest, ColumnValuesMatchTheirColumnTrimmedAndWithoutCase) {
    for (const char* kind : {"x", " x", "X ", "y", "x"})
        add("A", nullptr, kind, 1.0);
    ASSERT_EQ(xtab("C"), "");
    EXPECT_EQ(columnsOf("Out"), (std::vector<std::string>{"DataField", "Zone", "DataType", "RowSummary", "x", "y"}));
    // The kinds "x", " x", "X " and "x" fall in column x (4 records), "y" in column y (1).
    EXPECT_EQ(output("Zone, RowSummary, x, y"), (Rows{{"A", "5", "4", "1"}, {"NULL", "5", "4", "1"}}));
}

// Two outer groups: [[10, 20], [30, 40]] gives chi-square 0.793651 with 1 degree of
// freedom (probability 0.372998, hand derivation); a group with one row value gives DF 0
// and no measures.
TEST_F(CXTabTest, SumsGiveExpectedRowsAndAChiSquareRowPerGroup) {
    add("G1", "r1", "x", 10.0);
    add("G1", "r1", "y", 20.0);
    add("G1", "r2", "x", 30.0);
    add("G1", "r2", "y", 40.0);
    add("G2", "r1", "x", 5.0);
    add("G2", "r1", "y", 5.0);
    // The sixth option asks for the chi-square table.
    ASSERT_EQ(xtab("S", "NNNNyy", {"Zone", "Part", "Kind", "Conc"}, 2), "");
    EXPECT_EQ(columnsOf("Chi"),
              (std::vector<std::string>{"Zone", "DataField", "Count", "MinExpected", "MaxExpected", "Columns", "Rows",
                                        "DF", "Chi-Square", "Prob", "Phi-Coefficient", "Coeff_of_Contingency",
                                        "Cramer's_V"}));
    const Rows chi = rows("SELECT * FROM Chi ORDER BY rowid");
    ASSERT_EQ(chi.size(), 2u);
    // G1 has row sums 30 and 70 and column sums 40 and 60 out of 100, so the expected cells are
    // 12, 18, 28 and 42; chi-square is 4/12 + 4/18 + 4/28 + 4/42 ≈ 0.793651.
    EXPECT_EQ(std::vector<std::string>(chi[0].begin(), chi[0].begin() + 8),
              (std::vector<std::string>{"G1", "Conc", "100", "12", "42", "2", "2", "1"}));
    EXPECT_NEAR(std::stod(chi[0][8]), 0.7936507936507936, 1e-12);
    EXPECT_NEAR(std::stod(chi[0][9]), 0.37299848361348714, 1e-6);
    // G2 has a single row value, so DF is (2 - 1) × (1 - 1) = 0 and every measure is NULL.
    EXPECT_EQ(chi[1], (std::vector<std::string>{"G2", "Conc", "10", "NULL", "NULL", "2", "1", "0", "NULL", "NULL",
                                                "NULL", "NULL", "NULL"}));
    const Rows expected = rows("SELECT Part, RowSummary, x, y FROM Out WHERE DataType = 'Expected' ORDER BY rowid");
    EXPECT_EQ(expected, (Rows{{"r1", "30", "12", "18"}, {"r2", "70", "28", "42"}, {"r1", "10", "5", "5"}}));
}

TEST_F(CXTabTest, FirstAndLastCarryTheValuesInReadingOrder) {
    add("A", nullptr, "x", 7.0);
    add("A", nullptr, "x", 3.0);
    add("A", nullptr, "y", 9.0);
    add("B", nullptr, "x", 1.0);
    add("B", nullptr, "y", nullptr);  // a Null is no value, first or last
    add("B", nullptr, "y", 2.0);
    ASSERT_EQ(xtab("1"), "");
    // Zone B's first y value is 2 because the Null before it is skipped; the group total takes the
    // first across zones, 7 in x and 9 in y.
    const Rows first = {{"A", "Data: First", "7", "7", "9"},     {"A", "Count", "3", "2", "1"},
                        {"B", "Data: First", "1", "1", "2"},     {"B", "Count", "2", "1", "1"},
                        {"NULL", "GROUP Total", "7", "7", "9"}, {"NULL", "GROUP Count", "5", "3", "2"}};
    EXPECT_EQ(output("Zone, DataType, RowSummary, x, y"), first);
    ASSERT_EQ(xtab("L"), "");
    const Rows last = rows("SELECT Zone, RowSummary, x, y FROM Out WHERE DataType IN ('Data: Last', 'GROUP Total')");
    // In reading order A's last values are 3 in x and 9 overall; B's are 1, 2 and 2, which are
    // also the last overall.
    EXPECT_EQ(last, (Rows{{"A", "9", "3", "9"}, {"B", "2", "1", "2"}, {"NULL", "2", "1", "2"}}));
}

TEST_F(CXTabTest, UnknownStatisticsAreRefusedBeforeAnyTableIsTouched) {
    add("A", nullptr, "x", 1.0);
    // An existing Out table shows whether a refused call touched it.
    db->exec("CREATE TABLE Out (Earlier REAL)");
    EXPECT_EQ(xtab("Q"), "Unknown crosstab statistic: Q");
    // Statistic codes are single characters; a whole word is refused.
    EXPECT_EQ(xtab("Sum"), "Unknown crosstab statistic: Sum");
    EXPECT_EQ(xtab("S", "NNNNNN", {"Zone", "Kind", "*"}), "Without data fields the crosstab can only count records");
    EXPECT_EQ(columnsOf("Out"), (std::vector<std::string>{"Earlier"}));
    // Refusals come back as text without setting an engine error number.
    EXPECT_EQ(errorNumber(), 0);
}

// SQLite would make a table without a name.
TEST_F(CXTabTest, AChiSquareNeedsATableName) {
    add("A", nullptr, "x", 1.0);
    EXPECT_EQ(engine::crosstab::CXTab().Zelmar_Xtab("Out", "", "Data", {"Zone", "Kind", "Conc"}, 1, 1, false, "C",
                                                    "NNNNNY", plenora()),
              "Output table name not assigned");
    // The refusal comes before any table is created, even one with an empty name.
    EXPECT_FALSE(db->hasTable(""));
}

TEST_F(CXTabTest, AnEmptyTableHasNoColumnsAndLeavesTheOutputAsItWas) {
    db->exec("CREATE TABLE Out (Earlier REAL)");
    // No column values means no output columns, so the call is refused and Out keeps its old
    // column.
    EXPECT_EQ(xtab("C"), "Column field must have at least one value");
    EXPECT_EQ(columnsOf("Out"), (std::vector<std::string>{"Earlier"}));
}

// Code A under mode "Equal" -99 with weights: x holds 2 (weight 1) and 4 (weight 3), so
// 14 / 4; y only 5 (weight 2). The code -99, a Null value, and weights of 0, below 0 or
// Null count nothing.
TEST_F(CXTabTest, TheGroupingQueryAppliesTheMissingValueRuleAndTheWeights) {
    add("A", nullptr, "x", 2.0, 1.0);
    add("A", nullptr, "x", 4.0, 3.0);
    add("A", nullptr, "x", -99.0, 5.0);
    add("A", nullptr, "x", nullptr, 2.0);
    add("A", nullptr, "y", 6.0, 0.0);
    add("A", nullptr, "y", 8.0, -1.0);
    add("A", nullptr, "y", 10.0, nullptr);
    add("A", nullptr, "y", 5.0, 2.0);
    run().MissingMode = "Equal";
    run().MissingEqualValue = -99;
    ASSERT_EQ(xtab("A", "NNNNNN", {"Zone", "Kind", "Conc"}, 1, true), "");
    // The row summary is (2·1 + 4·3 + 5·2) / (1 + 3 + 2) = 24 / 6 = 4, and the count 6 is that
    // weight sum.
    const Rows expected = {{"A", "Data: Average", "4", "3.5", "5"}, {"A", "Count", "6", "4", "2"}};
    EXPECT_EQ(rows("SELECT Zone, DataType, RowSummary, x, y FROM Out WHERE Zone = 'A'"), expected);
    // Unweighted count with the mode still set: x keeps 2 and 4, y keeps all four of its values,
    // since weights no longer matter.
    ASSERT_EQ(xtab("c"), "");
    EXPECT_EQ(rows("SELECT RowSummary, x, y FROM Out WHERE Zone = 'A'"), (Rows{{"6", "2", "4"}}))
        << "with a mode a count leaves out the Null and the refused value";
}

// Min, Max and Range read every record: mode "Both" 0 to 100 refuses -3, weight 0 drops 50.
TEST_F(CXTabTest, RecordByRecordStatisticsFollowTheEngineRules) {
    add("A", nullptr, "x", 5.0, 1.0);
    add("A", nullptr, "x", -3.0, 1.0);
    add("A", nullptr, "x", 50.0, 0.0);
    add("A", nullptr, "x", 20.0, 2.0);
    run().MissingMode = "Both";
    run().MissingLowValue = 0;
    run().MissingHighValue = 100;
    struct Case { const char* code; const char* dataType; const char* value; };
    for (const Case& c : {Case{"M", "Data: Min", "5"}, Case{"x", "Data: Max", "20"}, Case{"R", "Data: Range", "15"},
                          Case{"U", "Data: UniqueCount", "2"}}) {
        ASSERT_EQ(xtab(c.code, "NNNNNN", {"Zone", "Kind", "Conc"}, 1, true), "") << c.code;
        EXPECT_EQ(output("DataType, x")[0], (std::vector<std::string>{c.dataType, c.value}));
        EXPECT_EQ(output("DataType, x")[1], (std::vector<std::string>{"Count", "3"})) << "the weights 1 and 2";
    }
}

// Zone A holds 1, 1, 1, 2 in x and 2 in y; zone B 5 in x and 6 in y, two values once
// each, so its row has no mode and is not written; in column y 2 and 6 tie.
TEST_F(CXTabTest, TheModeIsTheMostFrequentValue) {
    for (double conc : {1.0, 1.0, 1.0, 2.0})
        add("A", nullptr, "x", conc);
    add("A", nullptr, "y", 2.0);
    add("B", nullptr, "x", 5.0);
    add("B", nullptr, "y", 6.0);
    ASSERT_EQ(xtab("o"), "");
    // Zone A's row summary is 1, seen three times among 1, 1, 1, 2, 2; the column total of x is 1
    // again, from 1, 1, 1, 2, 5.
    const Rows expected = {{"A", "Data: Mode", "1", "1", "2"},        {"A", "Count", "5", "4", "1"},
                           {"NULL", "GROUP Total", "1", "1", "NULL"}, {"NULL", "GROUP Count", "7", "5", "NULL"}};
    EXPECT_EQ(output("Zone, DataType, RowSummary, x, y"), expected);
}

// A row value with one value has no variance and writes no row; the column total of all
// three values, 1, 3 and 5, has variance 4.
TEST_F(CXTabTest, VarianceNeedsTwoValues) {
    add("A", nullptr, "x", 1.0);
    add("A", nullptr, "x", 3.0);
    add("B", nullptr, "x", 5.0);
    // Every option is on, yet the variance gets no chi-square table, as checked at the end.
    ASSERT_EQ(xtab("V", "yyyyyy"), "");
    // Zone A's values 1 and 3 have mean 2 and variance (1 + 1) / 1 = 2; the percentages divide
    // that statistic, so % Col is 2 / 4 = 0.5.
    const Rows expected = {{"A", "Data: Var", "2", "2"},       {"A", "Count", "2", "2"},
                           {"A", "% Row", "1", "1"},           {"A", "% Col", "0.5", "0.5"},
                           {"A", "% Total", "0.5", "0.5"},     {"NULL", "GROUP Total", "4", "4"},
                           {"NULL", "GROUP Count", "3", "3"},  {"NULL", "GROUP % Row", "1", "1"},
                           {"NULL", "GROUP % Col", "1", "1"},  {"NULL", "GROUP % Total", "1", "1"}};
    EXPECT_EQ(output("Zone, DataType, RowSummary, x"), expected);
    EXPECT_FALSE(db->hasTable("Chi")) << "no chi-square for a variance";
}

TEST_F(CXTabTest, WithoutDataFieldsRecordsAreCounted) {
    add("A", nullptr, "x", nullptr, 2.0);
    add("A", nullptr, "x", 1.0, 3.0);
    add("A", nullptr, "y", 1.0, 0.0);
    // "*" as the data field counts records, including the one whose Conc is Null: x 2, y 1.
    ASSERT_EQ(xtab("C", "NNNNNN", {"Zone", "Kind", "*"}), "");
    EXPECT_EQ(output("DataField, DataType, RowSummary, x, y")[0],
              (std::vector<std::string>{"-", "Data: Count", "3", "2", "1"}));
    // Weighted, x counts 2 + 3 = 5, and y, whose only record has weight 0, is left empty.
    ASSERT_EQ(xtab("C", "NNNNNN", {"Zone", "Kind", "*"}, 1, true), "");
    EXPECT_EQ(output("DataField, RowSummary, x, y")[0], (std::vector<std::string>{"-", "5", "5", "NULL"}))
        << "weighted, each record counts its weight";
}

}  // namespace
