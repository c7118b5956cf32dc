// The correlation matrix: the worked cell, pairwise deletion, the diagonal, constant
// fields, the probability row's name, pairs too light for a sample divisor, and random
// data checked against direct formulas.
#include <gtest/gtest.h>

#include <array>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <random>

#include "ModelsFixture.h"
#include "engine/dispatch/AnalysisEntries.h"

namespace {

using modelstest::expectClose;
using platform::db::Value;

// Each test starts with a Data table in which Zone is the group field and X1, X2 and X3 are the
// data fields; X3 defaults to 5, so it is constant unless a test sets it.
struct CorrMatrix : modelstest::ModelsFixture {
    void SetUp() override {
        ModelsFixture::SetUp();
        db->executeScript("CREATE TABLE Data (Zone TEXT, X1 REAL, X2 REAL, X3 REAL, W REAL)");
    }
    void add(const Value& x1, const Value& x2, const Value& x3 = 5.0, const Value& w = 1.0) {
        db->execute("INSERT INTO Data VALUES ('z', ?, ?, ?, ?)", {x1, x2, x3, w});
    }
    // Nine option letters, one per statistic row; tail chooses the probability and its row name.
    std::string matrix(const std::string& tail = "2", const std::string& options = "YYYYYYYYY",
                       bool weighted = false) {
        engine::FieldList fields = {"Zone", "X1", "X2", "X3"};
        if (weighted)
            fields.push_back("W");
        // One group field and three data fields.
        return engine::Zelmar_Matrix("Out", "Data", fields, 1, 3, weighted, tail, options, plenora());
    }
    // The cell of statistic `calcType`, row field `row`, column field `column`.
    std::optional<double> value(const std::string& calcType, const std::string& row, const std::string& column) {
        // The column named after the column field holds the statistic for that pair; exactly one
        // row must match.
        platform::db::Recordset r =
            db->query("SELECT \"" + column + "\" FROM Out WHERE CalcType = ? AND DataField = ?", {calcType, row});
        if (r.recordCount() != 1) {
            ADD_FAILURE() << calcType << " " << row << ": " << r.recordCount() << " rows";
            return std::nullopt;
        }
        return r[0].isNull() ? std::nullopt : std::optional<double>(r[0].toDouble());
    }
};

// X1 = 1, 2, 3 and X2 = 2, 4, 5 differ by −1, −2, −2: mean −5/3 and variance (4/9 + 1/9 + 1/9) / 2
// = 1/3, so t = (−5/3) / (1/3) = −5 on 2 DF.
TEST_F(CorrMatrix, WorkedCellAndItsMirror) {
    add(1.0, 2.0);
    add(2.0, 4.0);
    add(3.0, 5.0);
    ASSERT_EQ(matrix(), "");
    EXPECT_EQ(columnsOf("Out"), (std::vector<std::string>{"Zone", "DataField", "CalcType", "X1", "X2", "X3"}));
    // Three row fields times nine statistics give 27 rows.
    EXPECT_EQ(rowCount("Out"), 27);
    expectClose(value("MeanDiff", "X1", "X2"), -5.0 / 3, "mean diff");
    expectClose(value("StdDevDiff", "X1", "X2"), std::sqrt(1.0 / 3), "sd");
    // The covariance is (5/3 + 0 + 4/3) / 2 = 1.5.
    expectClose(value("Covariance", "X1", "X2"), 1.5, "cov");
    expectClose(value("Correlation", "X1", "X2"), 0.9819805, "r");
    expectClose(value("R-Square", "X1", "X2"), 0.9642857, "r2");
    expectClose(value("t-Value", "X1", "X2"), -5, "t");
    expectClose(value("Prob (2-tail)", "X1", "X2"), 0.0377, "P", 5e-3);
    // Swapping row and column flips the sign of the difference statistics and leaves the
    // correlation unchanged.
    expectClose(value("MeanDiff", "X2", "X1"), 5.0 / 3, "mirrored mean diff");
    expectClose(value("t-Value", "X2", "X1"), 5, "mirrored t");
    expectClose(value("Correlation", "X2", "X1"), 0.9819805, "mirrored r");
    // The diagonal: no difference, the covariance is the variance.
    expectClose(value("MeanDiff", "X2", "X2"), 0, "diagonal mean diff");
    // The variance of X2 is (25/9 + 1/9 + 16/9) / 2 = 7/3.
    expectClose(value("Covariance", "X2", "X2"), 7.0 / 3, "variance");
    expectClose(value("Correlation", "X2", "X2"), 1, "diagonal r");
    EXPECT_FALSE(value("StdDevDiff", "X2", "X2"));
    EXPECT_FALSE(value("t-Value", "X2", "X2"));
    // X3 is 5 throughout: covariance 0, no correlation.
    expectClose(value("Covariance", "X1", "X3"), 0, "cov with a constant");
    EXPECT_FALSE(value("Correlation", "X1", "X3"));
    EXPECT_FALSE(value("R-Square", "X3", "X1"));
}

TEST_F(CorrMatrix, EachPairUsesTheRecordsValidInBoth) {
    add(1.0, 2.0);
    add(2.0, 4.0);
    add(3.0, 5.0);
    // X1 is blank here, so only the X1–X2 pair loses this record.
    add(nullptr, 8.0);
    ASSERT_EQ(matrix("2", "YY"), "");
    // Two statistics, Count and Missing, times three row fields.
    EXPECT_EQ(rowCount("Out"), 6);
    expectClose(value("Count", "X1", "X2"), 3, "count");
    expectClose(value("Missing", "X1", "X2"), 1, "missing");
    expectClose(value("Count", "X2", "X2"), 4, "count on the diagonal");
    expectClose(value("Missing", "X2", "X2"), 0, "missing on the diagonal");
}

TEST_F(CorrMatrix, TheProbabilityRowIsNamedAfterTheTail) {
    add(1.0, 2.0);
    add(2.0, 4.0);
    add(3.0, 5.0);
    struct Case { const char* tail; const char* name; double factor; };
    for (const Case& c :
         {Case{"1", "Prob (1-tail)", 0.5}, Case{"2", "Prob (2-tail)", 1.0}, Case{"", "Prob (-tail)", 1.0}}) {
        ASSERT_EQ(matrix(c.tail, "NNNNNNNNY"), "");
        // t = −5 on 2 DF, as in the worked cell.
        const double twoTailed =
            2 * boost::math::cdf(boost::math::complement(boost::math::students_t(2.0), 5.0));
        expectClose(value(c.name, "X1", "X2"), twoTailed * c.factor, c.name, 1e-7);
    }
}

TEST_F(CorrMatrix, APairWithOneRecordHasOnlyCountAndMissing) {
    add(1.0, 2.0);
    add(nullptr, 4.0);
    ASSERT_EQ(matrix(), "");
    // One shared record: the count is given but no mean or spread.
    expectClose(value("Count", "X1", "X2"), 1, "count");
    for (const char* statistic : {"MeanDiff", "Covariance", "Correlation"})
        EXPECT_FALSE(value(statistic, "X1", "X2")) << statistic;
}

// Two records weighted 0.4: W = 0.8, so W·(W − 1) is negative and the statistics that
// divide by it stay Null; the correlation does not need it.
TEST_F(CorrMatrix, APairTooLightForASampleDivisorLeavesThoseCellsNull) {
    add(1.0, 2.0, 5.0, 0.4);
    add(2.0, 5.0, 5.0, 0.4);
    ASSERT_EQ(matrix("2", "YYYYYYYYY", true), "");
    EXPECT_EQ(errorNumber(), 0);
    expectClose(value("Count", "X1", "X2"), 0.8, "count");
    // The mean difference is ((1 − 2) + (2 − 5)) / 2 = −2.
    expectClose(value("MeanDiff", "X1", "X2"), -2, "mean diff");
    expectClose(value("Correlation", "X1", "X2"), 1, "r");
    for (const char* statistic : {"StdDevDiff", "Covariance", "t-Value", "Prob (2-tail)"})
        EXPECT_FALSE(value(statistic, "X1", "X2")) << statistic;
}

// Independent check: covariances and correlations from two-pass formulas over random
// data with missing values.
TEST_F(CorrMatrix, RandomDataMatchDirectFormulas) {
    // Fixed seed; X1 is missing when i mod 9 = 4 and X3 when i mod 7 = 3, so the pairs differ in
    // their counts.
    std::mt19937 random(23);
    std::normal_distribution<double> v(50.0, 10.0);
    std::vector<std::array<std::optional<double>, 3>> data;
    for (int i = 0; i < 40; ++i) {
        const double a = v(random);
        std::array<std::optional<double>, 3> row = {a, a * 0.3 + v(random), v(random) - a};
        if (i % 7 == 3)
            row[2].reset();
        if (i % 9 == 4)
            row[0].reset();
        data.push_back(row);
        auto cellOf = [](const std::optional<double>& x) { return x ? Value(*x) : Value(); };
        add(cellOf(row[0]), cellOf(row[1]), cellOf(row[2]));
    }
    ASSERT_EQ(matrix(), "");
    const char* names[] = {"X1", "X2", "X3"};
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c) {
            // The reference keeps only the records where both fields of the pair are present, and
            // all weights are 1.
            double n = 0, mr = 0, mc = 0;
            for (const auto& row : data)
                if (row[r] && row[c]) {
                    ++n;
                    mr += *row[r];
                    mc += *row[c];
                }
            mr /= n;
            mc /= n;
            double srr = 0, scc = 0, src = 0;
            for (const auto& row : data)
                if (row[r] && row[c]) {
                    srr += (*row[r] - mr) * (*row[r] - mr);
                    scc += (*row[c] - mc) * (*row[c] - mc);
                    src += (*row[r] - mr) * (*row[c] - mc);
                }
            expectClose(value("Count", names[r], names[c]), n, "count", 1e-12);
            // The covariance divides by the pair's own count less one.
            expectClose(value("Covariance", names[r], names[c]), src / (n - 1), "cov", 1e-9);
            expectClose(value("Correlation", names[r], names[c]), src / std::sqrt(srr * scc), "r", 1e-9);
        }
}

}  // namespace
