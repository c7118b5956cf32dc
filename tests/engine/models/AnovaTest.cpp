// The analysis of variance: the worked cases, the rows of two and three factors, blank
// compare values, the detail table, and unbalanced two-way data checked against an
// independent least-squares fit.
#include <gtest/gtest.h>

#include <boost/math/distributions/fisher_f.hpp>
#include <cmath>
#include <map>
#include <random>

#include "LeastSquares.h"
#include "ModelsFixture.h"
#include "engine/dispatch/AnalysisEntries.h"

namespace {

using modelstest::expectClose;
using platform::db::Value;

// Each test starts with an empty Data table of one group field Zone, the compare fields F, G and
// H, the data fields X and X2, and the weight W; the helpers below fill it and run the analysis
// into the table Out.
struct Anova : modelstest::ModelsFixture {
    void SetUp() override {
        ModelsFixture::SetUp();
        db->executeScript(
            "CREATE TABLE Data (Zone TEXT, F TEXT, G TEXT, H TEXT, X REAL, X2 REAL, W REAL)");
    }
    // Arguments follow the column order of Data; X2 defaults to Null and the weight to 1.0, so
    // unweighted tests only fill Zone, the compare fields and X.
    void add(const Value& zone, const Value& f, const Value& g, const Value& h, const Value& x,
             const Value& x2 = Value(), const Value& w = 1.0) {
        db->execute("INSERT INTO Data VALUES (?, ?, ?, ?, ?, ?, ?)", {zone, f, g, h, x, x2, w});
    }
    // Compare fields from F on, data fields X (and X2), optionally weighted, no group field
    // unless `grouped`.
    std::string anova(int compareFields, int dataFields = 1, bool weighted = false, bool includeBlanks = false,
                      const std::string& detail = "", bool grouped = false, const std::string& type = "A") {
        // The engine receives one flat list in the order group, compare, data, weight; the counts
        // passed with it tell it where each part ends.
        engine::FieldList fields;
        if (grouped)
            fields.push_back("Zone");
        // 'F' + c names the compare fields F, G and H for c = 0, 1, 2, so at most three compare
        // fields have columns, and compareFields = 0 passes none.
        for (int c = 0; c < compareFields; ++c)
            fields.push_back(std::string(1, static_cast<char>('F' + c)));
        fields.push_back("X");
        if (dataFields > 1)
            fields.push_back("X2");
        if (weighted)
            fields.push_back("W");
        // grouped ? 1 : 0 is the number of group fields at the head of the list; the empty detail
        // name asks for no detail table.
        return engine::Zelmar_ANOVA(type, includeBlanks, "Out", detail, "Data", fields, grouped ? 1 : 0,
                                            static_cast<std::int16_t>(compareFields),
                                            static_cast<std::int16_t>(dataFields), weighted, plenora());
    }
    // Source_of_Variation, DF and the numbers of every row of the table.
    std::vector<std::vector<std::string>> table() {
        // Only the text columns and DF are compared as strings; the sums, mean squares and
        // probabilities are read one at a time through number() and checked with a tolerance.
        return rows("SELECT DataField, \"Index\", Source_of_Variation, DF FROM Out ORDER BY rowid");
    }
    // The tests treat an empty result as a blank cell, so EXPECT_FALSE(number(...)) asserts a
    // Null.
    std::optional<double> number(const std::string& column, int row) { return cell("Out", column, row); }
};

// Upper-tail probability P(F > f) of the F distribution with df1 and df2 degrees of freedom; the
// complement keeps accuracy when the probability is small. It serves as the reference for the Prob
// column.
double upperF(double f, double df1, double df2) {
    return boost::math::cdf(boost::math::complement(boost::math::fisher_f(df1, df2), f));
}

// Group means 1.5, 3.5, 5.5 around a grand mean 3.5 give a between sum 2·(4 + 0 + 4) = 16 on DF 2,
// each group adds 0.25 + 0.25 within for 1.5 on DF 3, so F = 8 / 0.5 = 16.
TEST_F(Anova, OneWayWorkedExample) {
    for (auto [f, x] : {std::pair{"A", 1.0}, {"A", 2.0}, {"B", 3.0}, {"B", 4.0}, {"C", 5.0}, {"C", 6.0}})
        add("z", f, nullptr, nullptr, x);
    ASSERT_EQ(anova(1), "");
    EXPECT_EQ(columnsOf("Out"), (std::vector<std::string>{"DataField", "Index", "Source_of_Variation",
                                                          "Sum_of_Squares", "DF", "Mean_Square", "F-Value", "Prob"}));
    const std::vector<std::vector<std::string>> expected = {
        {"X", "1", "Main: [F]", "2"}, {"X", "2", "Residual", "3"}, {"X", "3", "Total", "5"}};
    EXPECT_EQ(table(), expected);
    expectClose(number("Sum_of_Squares", 0), 16, "SS");
    expectClose(number("Mean_Square", 0), 8, "MS");
    expectClose(number("F-Value", 0), 16, "F");
    // The loose tolerance checks the printed table value; the next line checks the same cell
    // tightly against boost.
    expectClose(number("Prob", 0), 0.0251, "Prob", 5e-3);
    expectClose(number("Prob", 0), upperF(16, 2, 3), "Prob against boost", 1e-9);
    expectClose(number("Sum_of_Squares", 1), 1.5, "SSE");
    expectClose(number("Mean_Square", 1), 0.5, "MSE");
    // Only the main row has an F test: the Residual row has no F-Value and the Total row no Prob.
    EXPECT_FALSE(number("F-Value", 1));
    expectClose(number("Sum_of_Squares", 2), 17.5, "SST");
    expectClose(number("Mean_Square", 2), 3.5, "MST");
    EXPECT_FALSE(number("Prob", 2));
}

// One record per level leaves a residual DF of 3 − 1 − 2 = 0, so there is no residual mean square
// and no F anywhere.
TEST_F(Anova, WithoutResidualDegreesOfFreedomThereIsNoFTest) {
    for (auto [f, x] : {std::pair{"A", 1.0}, {"B", 3.0}, {"C", 8.0}})
        add("z", f, nullptr, nullptr, x);
    ASSERT_EQ(anova(1), "");
    ASSERT_EQ(rowCount("Out"), 3);
    EXPECT_EQ(table()[1], (std::vector<std::string>{"X", "2", "Residual", "0"}));
    for (int r = 0; r < 3; ++r)
        EXPECT_FALSE(number("F-Value", r)) << r;
    EXPECT_FALSE(number("Mean_Square", 1));
    // The main mean square is still given: around the mean 4 the sum is 9 + 1 + 16 = 26, divided
    // by DF 2 gives 13.
    expectClose(number("Mean_Square", 0), 13, "main MS");
}

// One level only gives the main row DF 0, so its sum of squares is 0 and its mean square, which
// would divide by 0, stays blank.
TEST_F(Anova, ACompareFieldWithOneValueHasNoMeanSquare) {
    for (double x : {1.0, 2.0, 4.0})
        add("z", "A", nullptr, nullptr, x);
    ASSERT_EQ(anova(1), "");
    EXPECT_EQ(table()[0], (std::vector<std::string>{"X", "1", "Main: [F]", "0"}));
    EXPECT_FALSE(number("Mean_Square", 0));
    expectClose(number("Sum_of_Squares", 0), 0, "SS");
}

// Weight total 1.5 below the three values with data: that field is passed over, X2 is not.
TEST_F(Anova, AFieldWithMoreValuesThanWeightGetsNoRows) {
    // X has values in the first three records with weights 0.5 each, a total of 1.5 for three
    // values; X2 has values in records 1, 2 and 4 with weights 0.5 + 0.5 + 3.0 = 4.0.
    add("z", "A", nullptr, nullptr, 1.0, 1.0, 0.5);
    add("z", "B", nullptr, nullptr, 2.0, 2.0, 0.5);
    add("z", "C", nullptr, nullptr, 3.0, nullptr, 0.5);
    add("z", "A", nullptr, nullptr, nullptr, 5.0, 3.0);
    ASSERT_EQ(anova(1, 2, true), "");
    for (const auto& row : table())
        EXPECT_EQ(row[0], "X2");
    // Three rows, main, residual and total, all for X2.
    EXPECT_EQ(rowCount("Out"), 3);
}

// A 2 × 3 table with two values per cell: the balanced two-way analysis, computed here
// from cell and margin means.
TEST_F(Anova, BalancedTwoWayTableMatchesTheTextbookSums) {
    // Indexed by F level, G level and replicate, so every cell holds exactly two values and the
    // margins are balanced.
    const double values[2][3][2] = {{{3, 5}, {6, 6}, {9, 12}}, {{4, 4}, {10, 7}, {8, 15}}};
    double grand = 0, ssA = 0, ssB = 0, ssAB = 0, ssE = 0;
    double meanA[2] = {}, meanB[3] = {}, cellMean[2][3] = {};
    for (int i = 0; i < 2; ++i)
        for (int l = 0; l < 3; ++l)
            for (double x : values[i][l]) {
                add("z", i ? "a2" : "a1", std::string("b") + char('1' + l), nullptr, x);
                // Adding x divided by the number of values in each group builds the means
                // directly: 12 in all, 6 per F level, 4 per G level and 2 per cell.
                grand += x / 12;
                meanA[i] += x / 6;
                meanB[l] += x / 4;
                cellMean[i][l] += x / 2;
            }
    for (int i = 0; i < 2; ++i) {
        // Each F level mean stands for its 6 records; in the same way the G means below stand for
        // 4 records and each interaction effect for the 2 records of its cell.
        ssA += 6 * (meanA[i] - grand) * (meanA[i] - grand);
        for (int l = 0; l < 3; ++l) {
            const double interaction = cellMean[i][l] - meanA[i] - meanB[l] + grand;
            ssAB += 2 * interaction * interaction;
            for (double x : values[i][l])
                ssE += (x - cellMean[i][l]) * (x - cellMean[i][l]);
        }
    }
    for (int l = 0; l < 3; ++l)
        ssB += 4 * (meanB[l] - grand) * (meanB[l] - grand);
    // The DFs follow from the design: main effects 1 + 2 = 3, pair (2 − 1)(3 − 1) = 2, explained
    // 5, residual 12 − 6 cells = 6, total 11.
    ASSERT_EQ(anova(2), "");
    const std::vector<std::vector<std::string>> expected = {
        {"X", "1", "Main Effects", "3"}, {"X", "2", "Main: [F]", "1"}, {"X", "3", "Main: [G]", "2"},
        {"X", "4", "[F] & [G]", "2"},    {"X", "5", "Explained", "5"}, {"X", "6", "Residual", "6"},
        {"X", "7", "Total", "11"}};
    ASSERT_EQ(table(), expected);
    // With balanced data the main effects are orthogonal, so their combined row is the plain sum
    // of the two single rows.
    expectClose(number("Sum_of_Squares", 0), ssA + ssB, "main effects", 1e-12);
    expectClose(number("Sum_of_Squares", 1), ssA, "A", 1e-12);
    expectClose(number("Sum_of_Squares", 2), ssB, "B", 1e-12);
    expectClose(number("Sum_of_Squares", 3), ssAB, "AB", 1e-12);
    expectClose(number("Sum_of_Squares", 5), ssE, "within", 1e-12);
    // The pair's F is its mean square over the residual mean square, each sum divided by its DF.
    expectClose(number("F-Value", 3), ssAB / 2 / (ssE / 6), "F of AB", 1e-12);
    expectClose(number("Prob", 1), upperF(ssA / (ssE / 6), 1, 6), "P of A", 1e-9);
}

// One record per cell: Q equals S2, so there is no pair row and the residual keeps the
// interaction, with DF N − 1 − (a − 1) − (b − 1).
TEST_F(Anova, OneRecordPerCellLeavesTheInteractionInTheResidual) {
    const double values[2][2] = {{1, 4}, {3, 9}};
    for (int i = 0; i < 2; ++i)
        for (int l = 0; l < 2; ++l)
            add("z", i ? "a2" : "a1", l ? "b2" : "b1", nullptr, values[i][l]);
    // Grand mean 17/4 = 4.25; F levels 2.5 and 6 give 2·(1.75² + 1.75²) = 12.25, G levels 2 and
    // 6.5 give 2·(2.25² + 2.25²) = 20.25, and the total 107 − 72.25 = 34.75 leaves 2.25.
    ASSERT_EQ(anova(2), "");
    const std::vector<std::vector<std::string>> expected = {
        {"X", "1", "Main Effects", "2"}, {"X", "2", "Main: [F]", "1"}, {"X", "3", "Main: [G]", "1"},
        {"X", "4", "Explained", "2"},    {"X", "5", "Residual", "1"},  {"X", "6", "Total", "3"}};
    ASSERT_EQ(table(), expected);
    // Interaction contrast (9 − 3 − 4 + 1)² / 4 = 2.25 stays in the residual.
    expectClose(number("Sum_of_Squares", 4), 2.25, "residual");
    expectClose(number("Sum_of_Squares", 1), 12.25, "A");
    expectClose(number("Sum_of_Squares", 2), 20.25, "B");
}

// 2 × 2 with two records per cell and one cell empty: the pair's DF is 3 − 2 − 2 + 1 = 0.
TEST_F(Anova, AnEmptyCellCanLeaveNoPairRow) {
    for (auto [f, g, x] : {std::tuple{"a1", "b1", 1.0}, {"a1", "b1", 2.0}, {"a1", "b2", 4.0}, {"a1", "b2", 7.0},
                           {"a2", "b1", 3.0}, {"a2", "b1", 6.0}})
        add("z", f, g, nullptr, x);
    // Three occupied cells out of four: a1b1, a1b2 and a2b1.
    ASSERT_EQ(anova(2), "");
    // No label may carry the '&' that marks a pair row.
    for (const auto& row : table())
        EXPECT_EQ(row[2].find('&'), std::string::npos) << row[2];
}

// A 3 × 3 table with only its diagonal occupied: the pair's DF is 3 − 3 − 3 + 1 = −2, so
// it has no row, yet the −2 enters the residual DF, which becomes N − cells.
TEST_F(Anova, ANegativeInteractionDFStillCountsInTheResidual) {
    for (int i = 0; i < 3; ++i)
        for (double x : {1.0 + i, 3.0 + 2 * i})
            add("z", std::string("a") + char('0' + i), std::string("b") + char('0' + i), nullptr, x);
    // Main Effects keeps DF 2 + 2 = 4 while Explained drops to 4 − 2 = 2, since only three cell
    // means are fitted.
    ASSERT_EQ(anova(2), "");
    const std::vector<std::vector<std::string>> expected = {
        {"X", "1", "Main Effects", "4"}, {"X", "2", "Main: [F]", "2"}, {"X", "3", "Main: [G]", "2"},
        {"X", "4", "Explained", "2"},    {"X", "5", "Residual", "3"},  {"X", "6", "Total", "5"}};
    EXPECT_EQ(table(), expected);
    // Within the cells: (3 − 1)²/2 + (5 − 2)²/2 + (7 − 3)²/2.
    expectClose(number("Sum_of_Squares", 4), 2 + 4.5 + 8, "within");
}

// Two records per cell of a 2 × 2 × 2 design; the term r·(i + 1) makes the two records in a cell
// differ so there is a within-cell residual.
TEST_F(Anova, ThreeFactorsListEveryMainEffectAndPair) {
    for (int i = 0; i < 2; ++i)
        for (int l = 0; l < 2; ++l)
            for (int m = 0; m < 2; ++m)
                for (int r = 0; r < 2; ++r)
                    add("z", i ? "a2" : "a1", l ? "b2" : "b1", m ? "c2" : "c1", i + 2 * l + 3 * m * l + r * (i + 1));
    ASSERT_EQ(anova(3), "");
    std::vector<std::string> labels;
    for (const auto& row : table())
        labels.push_back(row[1] + " " + row[2]);
    // Pairs follow the order of the compare fields, a separate Interactions heading precedes them,
    // no three-way row appears, and Index runs on without gaps.
    EXPECT_EQ(labels, (std::vector<std::string>{"1 Main Effects", "2 Main: [F]", "3 Main: [G]", "4 Main: [H]",
                                                "5 Interactions", "6 [F] & [G]", "7 [F] & [H]", "8 [G] & [H]",
                                                "9 Explained", "10 Residual", "11 Total"}));
}

TEST_F(Anova, BlankCompareValuesAreAValueOfTheirOwnOrLeftOut) {
    // Two records blank in F, two A and one B, all with G = 'g'; the extra B record below is blank
    // in G.
    for (auto [f, x] : {std::pair<Value, double>{nullptr, 1.0}, {nullptr, 2.0}, {"A", 5.0}, {"A", 6.0}, {"B", 9.0}})
        add("z", f, "g", nullptr, x);
    add("z", "B", nullptr, nullptr, 10.0);
    // With blanks included the Null F forms a third level, so the main DF is 3 − 1 = 2.
    ASSERT_EQ(anova(1, 1, false, true, "Detail"), "");
    EXPECT_EQ(rows("SELECT F, Count FROM Detail ORDER BY rowid"),
              (std::vector<std::vector<std::string>>{{"NULL", "2"}, {"A", "2"}, {"B", "2"}}));
    EXPECT_EQ(table()[0][3], "2");
    // With blanks left out a record is dropped when any compare field is blank, so only A 5, A 6
    // and B 9 remain and G's single value counts 3. This run writes the Detail table again in the
    // several-fields layout.
    ASSERT_EQ(anova(2, 1, false, false, "Detail"), "");
    EXPECT_EQ(rows("SELECT Compare_Field, Compare_Value, Count FROM Detail ORDER BY rowid"),
              (std::vector<std::vector<std::string>>{{"F", "A", "2"}, {"F", "B", "1"}, {"G", "g", "3"}}));
}

TEST_F(Anova, RefusedRunsWriteNothing) {
    add("z", nullptr, nullptr, nullptr, 1.0);
    // Refusals come back as message text: first with no compare field at all, then because the
    // only record is blank in F.
    EXPECT_EQ(anova(0), "At least one Compare field must be assigned");
    EXPECT_EQ(anova(1), "No records with non-blank Compare Fields found in Data.");
    // Neither refused run creates Out, and the error handler stays at 0, so a refusal is not
    // reported as an error.
    EXPECT_FALSE(db->hasTable("Out"));
    EXPECT_EQ(errorNumber(), 0) << kestrova->errorHandler().ErrorProcedure() << " "
                                << kestrova->errorHandler().ErrorDescription();
}

TEST_F(Anova, DetailTableOfOneCompareFieldWithWeights) {
    add("north", "A", nullptr, nullptr, 2.0, nullptr, 2.0);
    add("north", "A", nullptr, nullptr, 4.0, nullptr, 1.0);
    add("north", "B", nullptr, nullptr, 5.0, nullptr, 3.0);
    add("north", "B", nullptr, nullptr, 7.0, nullptr, 1.0);
    // Weighted, grouped by Zone, with a detail table.
    ASSERT_EQ(anova(1, 1, true, false, "Detail", true), "");
    EXPECT_EQ(columnsOf("Detail"),
              (std::vector<std::string>{"Zone", "F", "DataField", "Count", "Observations", "Mean", "Minimum", "Maximum",
                                        "Range", "Sum", "Variance", "CoeffOfVariance", "StdDeviation", "StdError"}));
    // Count adds the weights (A 2 + 1 = 3, B 3 + 1 = 4) while Observations counts records; Sum is
    // weighted, A 2·2 + 4·1 = 8 and B 5·3 + 7·1 = 22.
    EXPECT_EQ(rows("SELECT Zone, F, DataField, Count, Observations, Minimum, Maximum, Range, Sum FROM Detail"),
              (std::vector<std::vector<std::string>>{{"north", "A", "X", "3", "2", "2", "4", "2", "8"},
                                                     {"north", "B", "X", "4", "2", "5", "7", "2", "22"}}));
    // A: mean 8/3; variance (3·24 − 64) / (3·2) = 4/3.
    expectClose(cell("Detail", "Mean"), 8.0 / 3, "mean");
    // The weighted sum of squares for A is 2·4 + 1·16 = 24, which feeds the variance formula
    // above.
    expectClose(cell("Detail", "Variance"), 4.0 / 3, "variance");
    expectClose(cell("Detail", "StdDeviation"), std::sqrt(4.0 / 3), "sd");
    // The standard error divides by the square root of the weight total 3, not of the two records.
    expectClose(cell("Detail", "StdError"), std::sqrt(4.0 / 3) / std::sqrt(3.0), "se");
    // The coefficient of variation is the standard deviation over the mean 8/3.
    expectClose(cell("Detail", "CoeffOfVariance"), std::sqrt(4.0 / 3) * 3 / 8, "cv");
    // A grouped run also puts the group field first in Out.
    EXPECT_EQ(columnsOf("Out")[0], "Zone");
}

TEST_F(Anova, DetailTableOfSeveralCompareFieldsHoldsTheirValuesInOneColumn) {
    // N is an INTEGER column used as a second compare field.
    db->execute("CREATE TABLE Mixed (F TEXT(10), N INTEGER, X REAL)");
    for (auto [f, n, x] : {std::tuple{"A", 1, 1.0}, {"A", 2, 2.0}, {"B", 1, 4.0}, {"B", 2, 3.0}})
        db->execute("INSERT INTO Mixed VALUES (?, ?, ?)", {f, n, x});
    // Positional arguments: no blanks, Out and Detail, table Mixed, no group field, two compare
    // fields, one data field, unweighted.
    ASSERT_EQ(engine::Zelmar_ANOVA("A", false, "Out", "Detail", "Mixed", {"F", "N", "X"}, 0, 2, 1, false,
                                           plenora()),
              "");
    // Without weights there is no Observations column; the values of both compare fields share
    // Compare_Value.
    EXPECT_EQ(columnsOf("Detail"),
              (std::vector<std::string>{"DataField", "Compare_Field", "Compare_Value", "Count", "Mean", "Minimum",
                                        "Maximum", "Range", "Sum", "Variance", "CoeffOfVariance", "StdDeviation",
                                        "StdError"}));
    // The integer values of N are stored as text there, like the values of F.
    EXPECT_EQ(rows("SELECT Compare_Field, Compare_Value, typeof(Compare_Value) FROM Detail ORDER BY rowid"),
              (std::vector<std::vector<std::string>>{
                  {"F", "A", "text"}, {"F", "B", "text"}, {"N", "1", "text"}, {"N", "2", "text"}}));
}

TEST_F(Anova, TextsLongerThanTheirColumnsAreCut) {
    const std::string f(40, 'f');
    const std::string g(40, 'g');
    const std::string x(70, 'x');
    // The quoted identifiers are 40, 40 and 70 characters long.
    db->execute("CREATE TABLE Long (\"" + f + "\" TEXT, \"" + g + "\" TEXT, \"" + x + "\" REAL)");
    for (auto [a, b, v] : {std::tuple{"1", "1", 1.0}, {"1", "1", 2.0}, {"1", "2", 5.0}, {"1", "2", 4.0},
                           {"2", "1", 3.0}, {"2", "1", 3.5}, {"2", "2", 9.0}, {"2", "2", 7.0}})
        db->execute("INSERT INTO Long VALUES (?, ?, ?)", {a, b, v});
    // Two records per cell of a 2 × 2 design, so row 4 is the pair row, as in the balanced two-way
    // test.
    ASSERT_EQ(engine::Zelmar_ANOVA("A", false, "Out", "", "Long", {f, g, x}, 0, 2, 1, false, plenora()), "");
    // Cutting the texts raises no error.
    EXPECT_EQ(errorNumber(), 0);
    const auto r = rows("SELECT DataField, Source_of_Variation FROM Out WHERE \"Index\" = 4");
    ASSERT_EQ(r.size(), 1u);
    // DataField holds at most 64 characters and Source_of_Variation at most 70; the pair label of
    // 40 + 40 + 7 = 87 characters is cut.
    EXPECT_EQ(r[0][0], x.substr(0, 64));
    EXPECT_EQ(r[0][1], ("[" + f + "] & [" + g + "]").substr(0, 70));
}

// Independent check: unbalanced, weighted two-way data. The additive model (constant, row
// and column effects) is fitted here by weighted least squares through its own normal
// equations; the pair row is then Q − R, each main effect R less the other field's
// one-way fit, and the residual the within-cell sum.
TEST_F(Anova, UnbalancedWeightedTwoWayDataMatchAnIndependentLeastSquaresFit) {
    // A fixed seed makes the random data, and so the checked sums, the same on every run.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(0.0, 50.0);
    std::uniform_real_distribution<double> weight(0.5, 3.0);
    struct Record { int i, l; double x, w; };
    std::vector<Record> records;
    const int a = 3, b = 4;
    for (int i = 0; i < a; ++i)
        for (int l = 0; l < b; ++l) {
            if (i == 2 && l == 1)
                continue;  // one empty cell
            // (7i + 3l) mod 4 gives 1 to 4 records per cell, so the design is unbalanced; for i =
            // 1, l = 2 it gives 13 mod 4 = 1, hence 2 records.
            const int n = 1 + (i * 7 + l * 3) % 4;
            for (int r = 0; r < n; ++r)
                records.push_back({i, l, value(random) + 5 * i - 3 * l, weight(random)});
        }
    for (const Record& r : records)
        add("z", std::string("a") + char('0' + r.i), std::string("b") + char('0' + r.l), nullptr, r.x, nullptr, r.w);
    ASSERT_EQ(anova(2, 1, true), "");

    // Design: constant, a − 1 row dummies, b − 1 column dummies.
    const std::size_t p = 1 + (a - 1) + (b - 1);
    std::vector<std::vector<double>> design;
    std::vector<double> ys, ws;
    // Sums in long double: S2 is the weighted sum of squares, S1 the weighted sum and N the weight
    // total; cellSums maps each occupied cell to its weight and weighted sum.
    long double S2 = 0, S1 = 0, N = 0;
    std::map<std::pair<int, int>, std::pair<long double, long double>> cellSums;
    std::vector<long double> rowN(a), rowT(a), colN(b), colT(b);
    for (const Record& r : records) {
        // Dummy coding with level 0 of each field as the baseline: row level i > 0 sets column i,
        // column level l > 0 sets column a − 1 + l, so the six columns are 0 to 5.
        std::vector<double>& d = design.emplace_back(p);
        d[0] = 1;
        if (r.i > 0)
            d[static_cast<std::size_t>(r.i)] = 1;
        if (r.l > 0)
            d[static_cast<std::size_t>(a - 1 + r.l)] = 1;
        ys.push_back(r.x);
        ws.push_back(r.w);
        S2 += r.w * r.x * r.x;
        S1 += r.w * r.x;
        N += r.w;
        auto& cs = cellSums[{r.i, r.l}];
        cs.first += r.w;
        cs.second += r.w * r.x;
        rowN[static_cast<std::size_t>(r.i)] += r.w;
        rowT[static_cast<std::size_t>(r.i)] += r.w * r.x;
        colN[static_cast<std::size_t>(r.l)] += r.w;
        colT[static_cast<std::size_t>(r.l)] += r.w * r.x;
    }
    // R is compared with Q and the one-way fits, each a sum of total² / weight, so differences
    // between them give the adjusted sums of squares.
    const long double R = modelstest::weightedLeastSquares(design, ys, ws).fitted;
    long double Q = 0, rowFit = 0, colFit = 0;
    for (const auto& [index, sums] : cellSums)
        Q += sums.second * sums.second / sums.first;
    for (std::size_t i = 0; i < rowT.size(); ++i)
        rowFit += rowT[i] * rowT[i] / rowN[i];
    for (std::size_t l = 0; l < colT.size(); ++l)
        colFit += colT[l] * colT[l] / colN[l];
    const double within = static_cast<double>(S2 - Q);
    // The residual DF is the weight total less the 11 occupied cells, not a count of records.
    const double dfE = static_cast<double>(N) - static_cast<double>(cellSums.size());

    const auto t = table();
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[3][2], "[F] & [G]");
    // The pair DF is 11 − 3 − 4 + 1 = 5, the empty cell taking one away from (3 − 1)(4 − 1) = 6.
    EXPECT_EQ(t[3][3], std::to_string(cellSums.size() - a - b + 1));
    expectClose(number("Sum_of_Squares", 1), static_cast<double>(R - colFit), "F adjusted for G", 1e-9);
    expectClose(number("Sum_of_Squares", 2), static_cast<double>(R - rowFit), "G adjusted for F", 1e-9);
    expectClose(number("Sum_of_Squares", 3), static_cast<double>(Q - R), "interaction", 1e-9);
    expectClose(number("Sum_of_Squares", 5), within, "within cells", 1e-9);
    // The total is corrected for the weighted mean: S2 − S1² / N.
    expectClose(number("Sum_of_Squares", 6), static_cast<double>(S2 - S1 * S1 / N), "total", 1e-9);
    const double interactionDF = static_cast<double>(cellSums.size() - a - b + 1);
    expectClose(number("F-Value", 3), static_cast<double>(Q - R) / interactionDF / (within / dfE), "F", 1e-9);
    expectClose(number("Prob", 3),
                upperF(static_cast<double>(Q - R) / interactionDF / (within / dfE), interactionDF, dfE), "P", 1e-7);
}

}  // namespace
