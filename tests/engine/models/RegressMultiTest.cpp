// The multiple regression: the worked fits with and without intercept, the cases that
// leave only the key columns, the residual table, and random weighted data checked
// against an independent least-squares fit and boost's distributions.
#include <gtest/gtest.h>

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <random>

#include "LeastSquares.h"
#include "ModelsFixture.h"
#include "engine/dispatch/AnalysisEntries.h"

namespace {

using modelstest::expectClose;
using platform::db::Value;

// Each test fills Data, runs the multiple regression into Out and reads each group's row in rowid
// order.
struct RegressMulti : modelstest::ModelsFixture {
    void SetUp() override {
        ModelsFixture::SetUp();
        db->executeScript("CREATE TABLE Data (Zone TEXT, X REAL, X2 REAL, Y REAL, W REAL)");
    }
    // y follows x so that most calls pass only these two; the weight defaults to 1, X2 to Null and
    // the zone to z.
    void add(const Value& x, const Value& y, const Value& w = 1.0, const Value& x2 = Value(),
             const Value& zone = "z") {
        db->execute("INSERT INTO Data VALUES (?, ?, ?, ?, ?)", {zone, x, x2, y, w});
    }
    std::string regress(bool intercept = true, bool weighted = false, int xFields = 1, bool grouped = false,
                        const std::string& residual = "") {
        // Fields go keys first, then the X fields, then Y, then the weight; the key count and
        // X-field count passed below match this layout.
        engine::FieldList fields;
        if (grouped)
            fields.push_back("Zone");
        fields.push_back("X");
        if (xFields > 1)
            fields.push_back("X2");
        fields.push_back("Y");
        if (weighted)
            fields.push_back("W");
        return engine::Zelmar_RegressMulti("Out", residual, "Data", fields, grouped ? 1 : 0,
                                                   static_cast<std::int16_t>(xFields), weighted, true, intercept, 0,
                                                   plenora());
    }
    std::optional<double> number(const std::string& column, int row = 0) { return cell("Out", column, row); }
    // A row that could not be fitted keeps its key and count columns, while its coefficient,
    // standard error, R² and residual degrees of freedom are Null.
    void expectOnlyKeys(int row = 0) {
        for (const char* column : {"Coef_of_X1: X", "SE_of_X1: X", "R-Square", "Residual_DF"})
            EXPECT_FALSE(number(column, row)) << column;
    }
};

// Twice the upper tail of Student's t beyond |t|, so the sign of t does not matter.
double twoTailed(double t, double df) {
    return 2 * boost::math::cdf(boost::math::complement(boost::math::students_t(df), std::fabs(t)));
}

TEST_F(RegressMulti, WorkedExampleWithIntercept) {
    for (auto [x, y] : {std::pair{1.0, 2.0}, {2.0, 4.0}, {3.0, 7.0}})
        add(x, y);
    // The means 2 and 13/3 give Sxy = 5 and Sxx = 2, so the slope is 2.5 and the intercept 13/3 −
    // 5 = −2/3; SST = 114/9, SSR = 2.5·5 = 12.5, SSres = 1/6 on 1 degree of freedom, and F =
    // 12.5/(1/6) = 75.
    ASSERT_EQ(regress(), "");
    EXPECT_EQ(columnsOf("Out"),
              (std::vector<std::string>{"Count_of_Y", "Missing", "Y-Intercept", "Coef_of_X1: X", "SE_of_Y-Intercept",
                                        "SE_of_X1: X", "Beta_of_X1: X", "t-Value_of_Y-Intercept", "t-Value_of_X1: X",
                                        "Prob_of_Y-Intercept", "Prob_of_X1: X", "Multiple_R", "R-Square",
                                        "Adj_R-Square", "StdError_of_Estimate", "Regression_DF", "Residual_DF",
                                        "Total_DF", "Regression_SS", "Residual_SS", "Total_SS", "Regression_MS",
                                        "Residual_MS", "F-Value", "Prob"}));
    const struct { const char* column; double value; } expected[] = {
        {"Count_of_Y", 3},          {"Missing", 0},
        {"Y-Intercept", -0.666667}, {"Coef_of_X1: X", 2.5},
        {"SE_of_X1: X", 0.288675},  {"t-Value_of_X1: X", 8.660254},
        {"SE_of_Y-Intercept", 0.623610}, {"t-Value_of_Y-Intercept", -1.069045},
        {"Beta_of_X1: X", 0.993399}, {"Multiple_R", 0.993399},
        {"R-Square", 0.986842},     {"Adj_R-Square", 0.973684},
        {"StdError_of_Estimate", 0.408248}, {"Regression_DF", 1},
        {"Residual_DF", 1},         {"Total_DF", 2},
        {"Regression_SS", 12.5},    {"Residual_SS", 0.166667},
        {"Total_SS", 12.666667},    {"Regression_MS", 12.5},
        {"Residual_MS", 0.166667},  {"F-Value", 75}};
    for (const auto& e : expected)
        expectClose(number(e.column), e.value, e.column);
    // The probabilities are given to four significant places, so they are compared to a relative
    // 1e-3; the intercept's P is then checked to 1e-6 against boost at t = −1.069045 with 1 degree
    // of freedom.
    expectClose(number("Prob"), 0.0732, "Prob", 1e-3);
    expectClose(number("Prob_of_X1: X"), 0.0732, "coefficient P", 1e-3);
    expectClose(number("Prob_of_Y-Intercept"), 0.4788, "intercept P", 1e-3);
    expectClose(number("Prob_of_Y-Intercept"), twoTailed(-1.0690450, 1), "intercept P against boost", 1e-6);
}

TEST_F(RegressMulti, WorkedExampleThroughTheOrigin) {
    for (auto [x, y] : {std::pair{1.0, 2.0}, {2.0, 4.0}, {3.0, 7.0}})
        add(x, y);
    // Without an intercept the slope is Σxy/Σx² = 31/14 and the totals are uncentred: Total_SS =
    // Σy² = 69 on 3 degrees of freedom, and dropping the four intercept columns leaves 21 of the
    // 25.
    ASSERT_EQ(regress(false), "");
    const auto columns = columnsOf("Out");
    EXPECT_EQ(std::count(columns.begin(), columns.end(), "Y-Intercept"), 0);
    EXPECT_EQ(columns.size(), 21u);
    const struct { const char* column; double value; } expected[] = {
        {"Coef_of_X1: X", 31.0 / 14}, {"SE_of_X1: X", 0.112938}, {"t-Value_of_X1: X", 19.606121},
        {"Beta_of_X1: X", 0.997409},  {"Residual_SS", 0.357143}, {"Residual_DF", 2},
        {"Total_DF", 3},              {"Total_SS", 69},          {"R-Square", 0.994824},
        {"Adj_R-Square", 0.989648},   {"F-Value", 384.4}};
    for (const auto& e : expected)
        expectClose(number(e.column), e.value, e.column);
}

TEST_F(RegressMulti, AnExactFitHasZeroErrorsAndNoFTest) {
    for (double x = 1; x <= 5; ++x)
        add(x, 2 * x + 1);
    // For y = 2x + 1 on x = 1..5, Regression_SS = 2²·Sxx = 40 on 1 degree of freedom and the
    // residual is 0, so the standard errors and t-values come out 0 with P 1 while F and its
    // probability are Null.
    ASSERT_EQ(regress(), "");
    expectClose(number("Residual_SS"), 0, "SSres");
    expectClose(number("R-Square"), 1, "R2");
    expectClose(number("SE_of_X1: X"), 0, "SE");
    expectClose(number("t-Value_of_X1: X"), 0, "t");
    expectClose(number("Prob_of_X1: X"), 1, "P");
    expectClose(number("Prob_of_Y-Intercept"), 1, "P0");
    expectClose(number("Regression_MS"), 40, "MS");
    EXPECT_FALSE(number("F-Value"));
    EXPECT_FALSE(number("Prob"));
}

// Two records: dfres 0 and only the key columns; weighted 2 and 3, W = 5 and the line
// through the two points is fitted.
TEST_F(RegressMulti, TheWeightTotalCountsTheObservations) {
    add(1.0, 3.0, 2.0);
    add(4.0, 9.0, 3.0);
    ASSERT_EQ(regress(), "");
    expectClose(number("Count_of_Y"), 2, "count");
    expectOnlyKeys();
    // Weighted, Observations keeps the record count 2 while dfres = 5 − 2 = 3; the line through
    // (1, 3) and (4, 9) has slope 6/3 = 2 and intercept 3 − 2 = 1.
    ASSERT_EQ(regress(true, true), "");
    expectClose(number("Count_of_Y"), 5, "count");
    expectClose(number("Observations"), 2, "observations");
    expectClose(number("Coef_of_X1: X"), 2, "slope");
    expectClose(number("Y-Intercept"), 1, "intercept");
    expectClose(number("Residual_DF"), 3, "dfres");
}

TEST_F(RegressMulti, DegenerateGroupsKeepOnlyTheirKeysAndLoseTheirResiduals) {
    // Group a: Y constant. Group b: X2 = 2·X1, singular. Group c: fitted.
    for (double x : {1.0, 2.0, 3.0, 4.0})
        add(x, 5.0, 1.0, x * x, "a");
    for (double x : {1.0, 2.0, 3.0, 4.0})
        add(x, x * x, 1.0, 2 * x, "b");
    for (double x : {1.0, 2.0, 3.0, 4.0, 5.0})
        add(x, x * x + (x == 3 ? 1 : 0), 1.0, std::sqrt(x), "c");
    // This record's X is Null, so group c counts it as missing and fits the other five.
    add(nullptr, 1.0, 1.0, 1.0, "c");
    // Out gets one row per zone, in the order a, b, c read below.
    ASSERT_EQ(regress(true, false, 2, true, "Res"), "");
    ASSERT_EQ(rowCount("Out"), 3);
    expectOnlyKeys(0);
    expectOnlyKeys(1);
    ASSERT_TRUE(number("Coef_of_X1: X", 2));
    expectClose(number("Missing", 2), 1, "missing");
    // Residual rows are written only for the fitted group, one per usable record.
    EXPECT_EQ(rows("SELECT DISTINCT Zone FROM Res"), (std::vector<std::vector<std::string>>{{"c"}}));
    EXPECT_EQ(rowCount("Res"), 5);
}

TEST_F(RegressMulti, ResidualTableWithWeightsAndGroups) {
    add(1.0, 2.0, 2.7);
    add(2.0, 4.0, 1.0);
    add(3.0, 7.0, 1.0);
    add(nullptr, 7.0, 1.0);
    // The Null-X record is left out of the fit and of Res, leaving three residual rows.
    ASSERT_EQ(regress(true, true, 1, true, "Res"), "");
    EXPECT_EQ(columnsOf("Res"),
              (std::vector<std::string>{"Zone", "Observations", "X1:X", "Y:Y", "Estimated_Y", "Residual"}));
    const auto r = rows("SELECT Zone, Observations, \"X1:X\", \"Y:Y\" FROM Res ORDER BY rowid");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], (std::vector<std::string>{"z", "2", "1", "2"}));
    // The estimates are rebuilt from the coefficients written to Out, so the residual table must
    // agree with its own fit row.
    const double b = *number("Coef_of_X1: X");
    const double b0 = *number("Y-Intercept");
    for (int i = 0; i < 3; ++i) {
        const double x = i + 1.0;
        expectClose(cell("Res", "Estimated_Y", i), b0 + b * x, "estimate", 1e-12);
        // Each residual is checked as Y minus the estimate; the looser 1e-9 allows for
        // cancellation where Y and the estimate are close.
        expectClose(cell("Res", "Residual", i), *cell("Res", "Y:Y", i) - (b0 + b * x), "residual", 1e-9);
    }
}

// Independent check: three regressors, weights, two groups; coefficients, their standard
// errors (from the inverse of X'WX), R², F and the probabilities.
TEST_F(RegressMulti, RandomWeightedDataMatchAnIndependentFit) {
    db->executeScript("CREATE TABLE Wide (Zone TEXT, A REAL, B REAL, C REAL, Y REAL, W REAL)");
    std::mt19937 random(3);
    std::uniform_real_distribution<double> u(-5.0, 5.0);
    std::uniform_real_distribution<double> weight(0.2, 2.0);
    std::normal_distribution<double> noise(0.0, 1.5);
    // design, ys and ws hold each group's own records, each design row ending in 1 for the
    // intercept.
    std::vector<std::vector<double>> design[2];
    std::vector<double> ys[2], ws[2];
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < 40 + 13 * g; ++i) {
            // C lies between 95 and 105 while A and B are centred on 0, so C is nearly collinear
            // with the intercept column and X'WX is poorly conditioned.
            const double a = u(random), b = u(random) * 10, c = u(random) + 100, w = weight(random);
            const double y = 3 + 1.5 * a - 0.2 * b + (g ? 4.0 : -2.0) * c + noise(random);
            db->execute("INSERT INTO Wide VALUES (?, ?, ?, ?, ?, ?)", {g ? "q" : "p", a, b, c, y, w});
            design[g].push_back({a, b, c, 1.0});
            ys[g].push_back(y);
            ws[g].push_back(w);
        }
    // One key field, three X fields, weighted, with an intercept; Out gets row 0 for group p and
    // row 1 for group q.
    ASSERT_EQ(engine::Zelmar_RegressMulti("Out", "", "Wide", {"Zone", "A", "B", "C", "Y", "W"}, 1, 3, true,
                                                  true, true, 0, plenora()),
              "");
    const char* names[] = {"A", "B", "C"};
    for (int g = 0; g < 2; ++g) {
        const modelstest::LeastSquaresFit fit = modelstest::weightedLeastSquares(design[g], ys[g], ws[g]);
        double W = 0, mean = 0;
        for (std::size_t i = 0; i < ws[g].size(); ++i) {
            W += ws[g][i];
            mean += ws[g][i] * ys[g][i];
        }
        mean /= W;
        long double total = 0;
        for (std::size_t i = 0; i < ws[g].size(); ++i)
            total += ws[g][i] * (ys[g][i] - mean) * (ys[g][i] - mean);
        // The weight total counts the observations, so the residual degrees of freedom are W minus
        // the three slopes and the intercept.
        const double dfres = W - 4;
        const double s2 = static_cast<double>(fit.residual) / dfres;
        for (std::size_t j = 0; j < 3; ++j) {
            const std::string suffix = std::to_string(j + 1) + ": " + names[j];
            const double b = static_cast<double>(fit.b[j]);
            // Each standard error is the square root of the diagonal element of (X'WX)^-1 times
            // the residual mean square s².
            const double se = std::sqrt(static_cast<double>(fit.inverse[j][j]) * s2);
            expectClose(number("Coef_of_X" + suffix, g), b, "b", 1e-8);
            expectClose(number("SE_of_X" + suffix, g), se, "se", 1e-7);
            expectClose(number("Prob_of_X" + suffix, g), twoTailed(b / se, dfres), "P", 1e-5);
        }
        // The intercept is the last design column, so its coefficient is fit.b[3].
        expectClose(number("Y-Intercept", g), static_cast<double>(fit.b[3]), "b0", 1e-8);
        // R² uses the total about the weighted mean, and F puts the regression SS on 3 degrees of
        // freedom over s².
        const double R2 = 1 - static_cast<double>(fit.residual / total);
        expectClose(number("R-Square", g), R2, "R2", 1e-9);
        expectClose(number("Residual_SS", g), static_cast<double>(fit.residual), "SSres", 1e-7);
        const double F = (static_cast<double>(total - fit.residual) / 3) / s2;
        expectClose(number("F-Value", g), F, "F", 1e-7);
        expectClose(number("Prob", g),
                    boost::math::cdf(boost::math::complement(boost::math::fisher_f(3, dfres), F)), "P of F", 1e-5);
    }
}

}  // namespace
