// The simple and the polynomial regression: one fit per X field, the worked fits, the
// residual tables, the refused orders, and random data checked against an independent
// least-squares fit.
#include <gtest/gtest.h>

#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <random>

#include "LeastSquares.h"
#include "ModelsFixture.h"
#include "engine/dispatch/AnalysisEntries.h"

namespace {

using modelstest::expectClose;
using platform::db::Value;

// A column name and its expected value, for expectAll.
struct Expected {
    const char* column;
    double value;
};

// Each test fills Data, runs the simple or the polynomial regression into Out, and reads one row
// per X field in field order.
struct PerField : modelstest::ModelsFixture {
    void SetUp() override {
        ModelsFixture::SetUp();
        db->executeScript("CREATE TABLE Data (Zone TEXT, X1 REAL, X2 REAL, Y REAL, W REAL)");
    }
    // X2 comes second so that the examples can leave it Null on some records; the weight defaults
    // to 1 and the zone to z.
    void add(const Value& x1, const Value& x2, const Value& y, const Value& w = 1.0, const Value& zone = "z") {
        db->execute("INSERT INTO Data VALUES (?, ?, ?, ?, ?)", {zone, x1, x2, y, w});
    }
    // The X fields come first, then Y, then the weight, matching the X-field count passed with
    // them.
    engine::FieldList fields(int xFields, bool weighted) {
        engine::FieldList f = {"X1"};
        if (xFields > 1)
            f.push_back("X2");
        f.push_back("Y");
        if (weighted)
            f.push_back("W");
        return f;
    }
    std::string simple(bool intercept = true, int xFields = 2, const std::string& residual = "",
                       bool weighted = false) {
        return engine::Zelmar_RegressSimple("Out", residual, "Data", fields(xFields, weighted), 0,
                                                    static_cast<std::int16_t>(xFields), weighted, true, intercept, 0,
                                                    plenora());
    }
    // order is the highest power of X fitted; the defaults fit X1 alone with an intercept and no
    // residual table.
    std::string poly(int order, bool intercept = true, int xFields = 1, const std::string& residual = "",
                     bool weighted = false) {
        return engine::Zelmar_RegressPoly("Out", residual, "Data", fields(xFields, weighted), 0,
                                                  static_cast<std::int16_t>(xFields), weighted, true, intercept, 0,
                                                  static_cast<std::int16_t>(order), plenora());
    }
    std::optional<double> number(const std::string& column, int row = 0) { return cell("Out", column, row); }
    void expectAll(std::initializer_list<Expected> expected, int row = 0) {
        for (const Expected& e : expected)
            expectClose(number(e.column, row), e.value, e.column);
    }
    // X2 is Null on the second record, so X1 is fitted on four records and X2 on three.
    void addSimpleExample() {
        add(1.0, 2.0, 2.0);
        add(2.0, nullptr, 4.0);
        add(3.0, 1.0, 7.0);
        add(4.0, 5.0, 9.0);
    }
    // x = 1..5 with y = 2, 3, 7, 12, 21; X2 is Null throughout.
    void addQuadraticExample() {
        for (auto [x, y] : {std::pair{1.0, 2.0}, {2.0, 3.0}, {3.0, 7.0}, {4.0, 12.0}, {5.0, 21.0}})
            add(x, nullptr, y);
    }
};

double twoTailed(double t, double df) {
    return 2 * boost::math::cdf(boost::math::complement(boost::math::students_t(df), std::fabs(t)));
}

TEST_F(PerField, SimpleRegressionWorkedExample) {
    addSimpleExample();
    // Row 0 is X1: the means 2.5 and 5.5 give Sxy = 12 and Sxx = 5, so the slope is 2.4 and the
    // intercept 5.5 − 2.4·2.5 = −0.5, with SSR = 2.4·12 = 28.8 of SST = 29.
    ASSERT_EQ(simple(), "");
    EXPECT_EQ(columnsOf("Out"),
              (std::vector<std::string>{"DataField", "Count_of_Y", "Missing", "Y-Intercept", "Coef_of_X",
                                        "SE_of_Y-Intercept", "SE_of_X", "Beta_of_X", "t-Value_of_Y-Intercept",
                                        "t-Value_of_X", "Prob_of_Y-Intercept", "Prob_of_X", "Multiple_R", "R-Square",
                                        "Adj_R-Square", "StdError_of_Estimate", "Regression_DF", "Residual_DF",
                                        "Total_DF", "Regression_SS", "Residual_SS", "Total_SS", "Regression_MS",
                                        "Residual_MS", "F-Value", "Prob"}));
    EXPECT_EQ(rows("SELECT DataField FROM Out ORDER BY rowid"),
              (std::vector<std::vector<std::string>>{{"X1"}, {"X2"}}));
    expectAll({{"Count_of_Y", 4}, {"Missing", 0}, {"Y-Intercept", -0.5}, {"Coef_of_X", 2.4},
               {"SE_of_Y-Intercept", 0.387298}, {"SE_of_X", 0.141421}, {"Beta_of_X", 0.996546},
               {"t-Value_of_Y-Intercept", -1.290994}, {"t-Value_of_X", 16.970563}, {"Multiple_R", 0.996546},
               {"R-Square", 0.993103}, {"Adj_R-Square", 0.989655}, {"StdError_of_Estimate", 0.316228},
               {"Regression_DF", 1}, {"Residual_DF", 2}, {"Total_DF", 3}, {"Regression_SS", 28.8},
               {"Residual_SS", 0.2}, {"Total_SS", 29}, {"Regression_MS", 28.8}, {"Residual_MS", 0.1},
               {"F-Value", 288}});
    expectClose(number("Prob_of_Y-Intercept"), 0.3258, "P0", 1e-3);
    expectClose(number("Prob_of_X"), 0.003454, "P", 1e-3);
    expectClose(number("Prob"), 0.003454, "P of F", 1e-3);
    // Row 1 is X2 on its three records: Sxy = 8 and Sxx = 26/3 give the slope 12/13 = 0.923077 and
    // the intercept 6 − (12/13)(8/3) = 46/13, and with 1 residual degree of freedom the adjusted
    // R² falls below 0.
    expectAll({{"Count_of_Y", 3}, {"Missing", 1}, {"Coef_of_X", 0.923077}, {"Y-Intercept", 3.538462},
               {"R-Square", 0.284024}, {"Adj_R-Square", -0.431953}, {"Residual_DF", 1}},
              1);
}

TEST_F(PerField, SimpleRegressionResiduals) {
    addSimpleExample();
    ASSERT_EQ(simple(true, 2, "Res"), "");
    EXPECT_EQ(columnsOf("Res"),
              (std::vector<std::string>{"DataField", "X_Value", "Y:Y", "Estimated_Y", "Residual"}));
    // Residual rows follow the records, one per field present on each, so the second record gives
    // only its X1 row.
    EXPECT_EQ(rows("SELECT DataField, X_Value FROM Res ORDER BY rowid"),
              (std::vector<std::vector<std::string>>{
                  {"X1", "1"}, {"X2", "2"}, {"X1", "2"}, {"X1", "3"}, {"X2", "1"}, {"X1", "4"}, {"X2", "5"}}));
    // For example, X2 = 2 on the first record gives 46/13 + (12/13)·2 = 5.384615 and the residual
    // 2 − 5.384615 = −3.384615.
    const double estimates[] = {1.9, 5.384615, 4.3, 6.7, 4.461538, 9.1, 8.153846};
    const double residuals[] = {0.1, -3.384615, -0.3, 0.3, 2.538462, -0.1, 0.846154};
    for (int i = 0; i < 7; ++i) {
        expectClose(cell("Res", "Estimated_Y", i), estimates[i], "estimate");
        expectClose(cell("Res", "Residual", i), residuals[i], "residual");
    }
}

TEST_F(PerField, SimpleRegressionThroughTheOrigin) {
    addSimpleExample();
    // X1 alone through the origin: the slope is Σxy/Σx² = 67/30, Total_SS is the uncentred Σy² =
    // 150, and the four intercept columns drop out of the 26, leaving 22.
    ASSERT_EQ(simple(false, 1), "");
    EXPECT_EQ(columnsOf("Out").size(), 22u);
    expectAll({{"Coef_of_X", 67.0 / 30}, {"SE_of_X", 0.063828}, {"t-Value_of_X", 34.989609}, {"Beta_of_X", 0.998777},
               {"R-Square", 0.997556}, {"Multiple_R", 0.998777}, {"Adj_R-Square", 0.996333},
               {"StdError_of_Estimate", 0.349603}, {"Residual_DF", 3}, {"Total_DF", 4}, {"Residual_SS", 0.366667},
               {"Total_SS", 150}, {"Regression_SS", 149.633333}});
}

TEST_F(PerField, AFlatLineHasAMultipleROfZero) {
    for (auto [x, y] : {std::pair{1.0, 1.0}, {2.0, 3.0}, {3.0, 1.0}})
        add(x, nullptr, y);
    // About the means 2 and 5/3, Sxy = (−1)(−2/3) + 0 + (1)(−2/3) = 0, so R² and R are exactly 0.
    ASSERT_EQ(simple(true, 1), "");
    expectClose(number("R-Square"), 0, "R2");
    expectClose(number("Multiple_R"), 0, "R");
}

// Weights 0.5, 1 and 2.5: the count column 4, "Observations" 3, and each residual row the
// record's own weight.
TEST_F(PerField, WeightsCountInTheFitAndStayOnTheResidualRows) {
    add(1.0, nullptr, 1.0, 0.5);
    add(2.0, nullptr, 5.0, 1.0);
    add(3.0, nullptr, 4.0, 2.5);
    add(4.0, nullptr, 9.0, 0.0);
    // The fourth record's weight of 0 makes it missing, so it adds nothing to the count and leaves
    // no residual row.
    ASSERT_EQ(simple(true, 1, "Res", true), "");
    expectAll({{"Count_of_Y", 4}, {"Observations", 3}, {"Missing", 1}});
    EXPECT_EQ(rows("SELECT Observations FROM Res ORDER BY rowid"),
              (std::vector<std::vector<std::string>>{{"0.5"}, {"1"}, {"2.5"}}));
}

TEST_F(PerField, AConstantFieldIsNotFittedAndLosesItsResiduals) {
    for (auto [x, y] : {std::pair{1.0, 2.0}, {2.0, 4.0}, {3.0, 7.0}})
        add(x, 6.0, y);
    // X2 is 6 on every record, so its Sxx is 0: the X2 row keeps its count of 3 but no
    // coefficient, and only X1 gets residual rows.
    ASSERT_EQ(simple(true, 2, "Res"), "");
    EXPECT_TRUE(number("Coef_of_X", 0));
    EXPECT_FALSE(number("Coef_of_X", 1));
    expectClose(number("Count_of_Y", 1), 3, "count");
    EXPECT_EQ(rows("SELECT DISTINCT DataField FROM Res"), (std::vector<std::vector<std::string>>{{"X1"}}));
}

TEST_F(PerField, QuadraticWorkedExample) {
    addQuadraticExample();
    // With an intercept, order 2 fits three coefficients on five records, so dfres is 2 and
    // Total_SS = Σ(y − 9)² = 242; the columns go through each power in turn for every statistic.
    ASSERT_EQ(poly(2), "");
    EXPECT_EQ(columnsOf("Out"),
              (std::vector<std::string>{"DataField", "Count_of_Y", "Missing", "Y-Intercept", "Coef_of_X^1",
                                        "Coef_of_X^2", "SE_of_Y-Intercept", "SE_of_X^1", "SE_of_X^2", "Beta_of_X^1",
                                        "Beta_of_X^2", "t-Value_of_Y-Intercept", "t-Value_of_X^1", "t-Value_of_X^2",
                                        "Prob_of_Y-Intercept", "Prob_of_X^1", "Prob_of_X^2", "Multiple_R",
                                        "R-Square", "Adj_R-Square", "StdError_of_Estimate", "Regression_DF",
                                        "Residual_DF", "Total_DF", "Regression_SS", "Residual_SS", "Total_SS",
                                        "Regression_MS", "Residual_MS", "F-Value", "Prob"}));
    expectAll({{"Y-Intercept", 3.4}, {"Coef_of_X^1", -181.0 / 70}, {"Coef_of_X^2", 17.0 / 14},
               {"SE_of_X^1", 0.781417}, {"SE_of_X^2", 0.127775}, {"SE_of_Y-Intercept", 1.025392},
               {"t-Value_of_X^1", -3.309008}, {"t-Value_of_X^2", 9.503289}, {"t-Value_of_Y-Intercept", 3.315805},
               {"Beta_of_X^1", -0.525621}, {"Beta_of_X^2", 1.509555}, {"R-Square", 0.998111},
               {"Multiple_R", 0.999055}, {"Adj_R-Square", 0.996222}, {"StdError_of_Estimate", 0.478091},
               {"Regression_DF", 2}, {"Residual_DF", 2}, {"Total_DF", 4}, {"Regression_SS", 241.542857},
               {"Residual_SS", 0.457143}, {"Total_SS", 242}, {"Regression_MS", 120.771429},
               {"Residual_MS", 0.228571}, {"F-Value", 528.375}});
    // These probabilities are given to three or four significant places, hence the looser relative
    // tolerances.
    expectClose(number("Prob_of_X^1"), 0.0805, "P1", 2e-3);
    expectClose(number("Prob_of_X^2"), 0.0109, "P2", 5e-3);
    expectClose(number("Prob_of_Y-Intercept"), 0.0802, "P0", 2e-3);
    expectClose(number("Prob"), 0.00189, "P of F", 5e-3);
}

TEST_F(PerField, QuadraticThroughTheOrigin) {
    addQuadraticExample();
    // Without an intercept, Total_SS is Σy² = 647 and dfres is 5 − 2 = 3.
    ASSERT_EQ(poly(2, false), "");
    expectAll({{"Coef_of_X^1", -118.0 / 805}, {"Coef_of_X^2", 136.0 / 161}, {"Residual_DF", 3}, {"Total_DF", 5},
               {"Total_SS", 647}, {"Residual_SS", 2.970186}, {"R-Square", 0.995409}, {"Adj_R-Square", 0.990819},
               {"F-Value", 325.247177}});
}

TEST_F(PerField, OrderOneIsTheStraightLine) {
    for (auto [x, y] : {std::pair{1.0, 2.0}, {2.0, 4.0}, {3.0, 7.0}})
        add(x, nullptr, y);
    // Order 1 reproduces the straight line of x 1, 2, 3 and y 2, 4, 7 (slope 2.5, intercept −2/3,
    // F 75), and only X1 is passed, so Out has one row.
    ASSERT_EQ(poly(1), "");
    expectAll({{"Coef_of_X^1", 2.5}, {"Y-Intercept", -0.666667}, {"R-Square", 0.986842}, {"F-Value", 75},
               {"SE_of_X^1", 0.288675}});
    EXPECT_EQ(rows("SELECT DataField FROM Out"), (std::vector<std::vector<std::string>>{{"X1"}}));
}

TEST_F(PerField, OrdersBelowOneAreRefused) {
    add(1.0, nullptr, 1.0);
    // Both 0 and a negative order return the refusal text without creating Out or setting the
    // error number.
    for (int order : {0, -2})
        EXPECT_EQ(poly(order), "The polynomial order must be 1 or more") << order;
    EXPECT_FALSE(db->hasTable("Out"));
    EXPECT_EQ(errorNumber(), 0);
}

// X on the values 1 and 2 only: X² is a linear function of X, so the order-2 system is
// singular and the row keeps its key columns only.
TEST_F(PerField, ASingularPolynomialSystemLeavesTheStatisticsNull) {
    // Here x² = 3x − 2 on both values, for example 4 = 3·2 − 2.
    for (auto [x, y] : {std::pair{1.0, 2.0}, {1.0, 3.0}, {2.0, 7.0}, {2.0, 5.0}})
        add(x, nullptr, y);
    ASSERT_EQ(poly(2, true, 1, "Res"), "");
    // The row still counts its four records, and the unsolved system writes no residual rows.
    expectClose(number("Count_of_Y"), 4, "count");
    EXPECT_FALSE(number("Coef_of_X^1"));
    EXPECT_FALSE(number("R-Square"));
    EXPECT_EQ(rowCount("Res"), 0);
}

TEST_F(PerField, PolynomialResidualsUseEveryPower) {
    addQuadraticExample();
    ASSERT_EQ(poly(2, true, 1, "Res"), "");
    const double b0 = 3.4, b1 = -181.0 / 70, b2 = 17.0 / 14;
    for (int i = 0; i < 5; ++i) {
        const double x = i + 1.0;
        // Each estimate adds every power up to the order: at x = 1 it is 3.4 − 181/70 + 17/14 =
        // 2.028571.
        expectClose(cell("Res", "Estimated_Y", i), b0 + b1 * x + b2 * x * x, "estimate", 1e-12);
    }
}

// Independent check: a cubic in one field and a line in another, weighted, with a field
// missing on some records; every coefficient, standard error and probability against a
// direct least-squares fit of each field's own records.
TEST_F(PerField, RandomDataMatchAnIndependentFit) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> u(-3.0, 3.0);
    std::uniform_real_distribution<double> weight(0.3, 2.0);
    std::normal_distribution<double> noise(0.0, 0.7);
    std::vector<std::vector<double>> design1, design2, cubic;
    std::vector<double> y1, w1, y2, w2;
    // Every fifth record has X2 Null, so X2's fit uses 48 of the 60 records while X1 and the cubic
    // use all 60.
    for (int i = 0; i < 60; ++i) {
        const double x1 = u(random), w = weight(random);
        const bool hasX2 = i % 5 != 0;
        const double x2 = 10 + u(random);
        // y is a cubic in X1 plus noise, and X2 = 10 + u is drawn apart from y, so X2's line is
        // fitted to unrelated values.
        const double y = 1 - 2 * x1 + 0.5 * x1 * x1 * x1 + noise(random);
        Value x2Cell;
        if (hasX2)
            x2Cell = x2;
        add(x1, x2Cell, y, w);
        // Each design row ends with 1 for the intercept, which weightedLeastSquares returns as the
        // last coefficient.
        design1.push_back({x1, 1.0});
        cubic.push_back({x1, x1 * x1, x1 * x1 * x1, 1.0});
        y1.push_back(y);
        w1.push_back(w);
        if (hasX2) {
            design2.push_back({x2, 1.0});
            y2.push_back(y);
            w2.push_back(w);
        }
    }
    // coefficients lists the column suffix of each slope, one per design column before the
    // intercept, so its size is the number of slopes.
    auto check = [&](const std::vector<std::vector<double>>& X, const std::vector<double>& y,
                     const std::vector<double>& w, int row, const std::vector<std::string>& coefficients) {
        const modelstest::LeastSquaresFit fit = modelstest::weightedLeastSquares(X, y, w);
        double W = 0;
        for (double v : w)
            W += v;
        // The weight total stands for the record count: dfres is W minus the slopes minus the
        // intercept.
        const double dfres = W - static_cast<double>(coefficients.size()) - 1;
        const double s2 = static_cast<double>(fit.residual) / dfres;
        for (std::size_t j = 0; j < coefficients.size(); ++j) {
            const double b = static_cast<double>(fit.b[j]);
            const double se = std::sqrt(static_cast<double>(fit.inverse[j][j]) * s2);
            expectClose(number("Coef_of_X" + coefficients[j], row), b, "b", 1e-8);
            expectClose(number("SE_of_X" + coefficients[j], row), se, "se", 1e-7);
            expectClose(number("Prob_of_X" + coefficients[j], row), twoTailed(b / se, dfres), "P", 1e-5);
        }
        expectClose(number("Y-Intercept", row), static_cast<double>(fit.b.back()), "b0", 1e-8);
        expectClose(number("Residual_SS", row), static_cast<double>(fit.residual), "SSres", 1e-7);
        // Count_of_Y must equal the weight total, not the record count.
        expectClose(number("Count_of_Y", row), W, "W", 1e-12);
    };
    // Both fields are weighted: row 0 is X1's line and row 1 is X2's line over its 48 records.
    ASSERT_EQ(simple(true, 2, "", true), "");
    check(design1, y1, w1, 0, {""});
    check(design2, y2, w2, 1, {""});
    // The cubic rewrites Out with a single row for X1, checked against the four-column design with
    // the suffixes ^1 to ^3.
    ASSERT_EQ(poly(3, true, 1, "", true), "");
    check(cubic, y1, w1, 0, {"^1", "^2", "^3"});
}

}  // namespace
