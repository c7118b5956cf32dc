// The analyses reached from a scenario through the dispatcher and their adapters: the
// options of each scenario arrive as the analysis's arguments.
#include <gtest/gtest.h>

#include "ModelsFixture.h"
#include "engine/frame/CPlenoraScenario.h"
#include "engine/dispatch/Dispatch.h"

namespace {

using modelstest::expectClose;

// Each test fills one scenario and sends it through the dispatcher, which writes to Out and
// returns an empty text on success or the refusal message.
struct ModelScenarios : modelstest::ModelsFixture {
    engine::CPlenoraScenario s;

    void SetUp() override {
        ModelsFixture::SetUp();
        db->executeScript("CREATE TABLE Data (Zone TEXT, F TEXT, X REAL, Y REAL)");
        // Six records in two F groups; the last has -99 in X and Y, the value declared missing
        // below, so group A keeps two usable records and group B three.
        for (auto [f, x, y] : {std::tuple{"A", 1.0, 2.0}, {"A", 2.0, 3.0}, {"B", 3.0, 7.0}, {"B", 4.0, 12.0},
                               {"B", 5.0, 21.0}, {"A", -99.0, -99.0}})
            db->execute("INSERT INTO Data VALUES ('z', ?, ?, ?)", {f, x, y});
        s.Table = "Data";
        s.OutputTable1 = "Out";
        s.MissingType = "1";
        s.MissingEqual = -99.0;
    }
    std::string run(const char* type, const char* analysis,
                    std::initializer_list<std::pair<const char*, const char*>> fields) {
        s.setScenario_Type(type);
        s.CalcType = analysis;
        for (const auto& [name, role] : fields)
            s.AddField(name, role);
        return engine::DispatchScenario(plenora(), s);
    }
    std::optional<double> number(const std::string& column, int row = 0) { return cell("Out", column, row); }
};

TEST_F(ModelScenarios, TheGroupTypeRunsTheTTestByItsAnalysisName) {
    ASSERT_EQ(run("G", "Two Sample T-Test", {{"F", "C"}, {"X", "X"}}), "");
    expectClose(number("Count-1"), 2, "n1");
    expectClose(number("Count-2"), 3, "n2");
    EXPECT_TRUE(number("t-Value_Pooled"));
}

TEST_F(ModelScenarios, TheGroupTypeRunsTheAnalysisOfVarianceWithItsDetailTable) {
    s.OutputTable2 = "Detail";
    ASSERT_EQ(run("G", "ANOVA", {{"F", "C"}, {"X", "X"}}), "");
    // Two groups give 1 degree of freedom between them, and the five usable records leave 5 − 2 =
    // 3 for the residual and 4 in total.
    EXPECT_EQ(rows("SELECT Source_of_Variation, DF FROM Out ORDER BY rowid"),
              (std::vector<std::vector<std::string>>{{"Main: [F]", "1"}, {"Residual", "3"}, {"Total", "4"}}));
    EXPECT_EQ(rowCount("Detail"), 2);
}

TEST_F(ModelScenarios, CompareTakesItsFourOptions) {
    s.CountXY = true;
    s.TTest = true;
    ASSERT_EQ(run("P", "Compare", {{"X", "X"}, {"Y", "Y"}}), "");
    EXPECT_EQ(columnsOf("Out"),
              (std::vector<std::string>{"DataField", "Count_of_Y", "Missing", "Count<Y", "Count=Y", "Count>Y", "T-DF",
                                        "Paired_t-Value", "Prob_(1-tail)", "Prob_(2-tail)"}));
    // Each usable record has X below Y (1 < 2 up to 5 < 21), and the -99 record is counted as
    // missing.
    expectClose(number("Count<Y"), 5, "below");
    expectClose(number("Missing"), 1, "the missing-coded record");
}

TEST_F(ModelScenarios, MatrixTakesItsStatisticsAndTail) {
    s.MCor = true;
    s.MProb = true;
    s.MProbTail = "1-tailed";
    ASSERT_EQ(run("P", "Matrix", {{"X", "X"}, {"Y", "X"}}), "");
    // Each requested statistic appears as a CalcType value, with the correlation rows before the
    // probability rows.
    EXPECT_EQ(rows("SELECT DISTINCT CalcType FROM Out ORDER BY rowid"),
              (std::vector<std::vector<std::string>>{{"Correlation"}, {"Prob (1-tail)"}}));
}

TEST_F(ModelScenarios, RegressionTypesAndThePolynomialOrder) {
    s.RAnova = true;
    s.RYInt = true;
    s.RegressType = "p";
    s.RPoly = 2;
    s.OutputTable2 = "Res";
    ASSERT_EQ(run("P", "Regression", {{"X", "X"}, {"Y", "Y"}}), "");
    // The usable records are the quadratic example of the per-field tests, hence F 528.375 and
    // five residual rows.
    expectClose(number("F-Value"), 528.375, "F of the quadratic");
    EXPECT_EQ(rowCount("Res"), 5);
    s.RegressType = "S";
    // The later runs dispatch the same scenario directly, so the fields added by run are not added
    // a second time and only the regression type changes.
    ASSERT_EQ(engine::DispatchScenario(plenora(), s), "");
    // About the means 3 and 9, Sxy = 47 and Sxx = 10, so the slope is 4.7 for both the simple and
    // the multiple type.
    expectClose(number("Coef_of_X"), 4.7, "slope");
    s.RegressType = "m";
    ASSERT_EQ(engine::DispatchScenario(plenora(), s), "");
    expectClose(number("Coef_of_X1: X"), 4.7, "slope");
    s.RPoly = 0;
    s.RegressType = "P";
    // An order of 0 with "P" is refused, so the upper-case letter reaches the same order check as
    // "p".
    EXPECT_EQ(engine::DispatchScenario(plenora(), s), "The polynomial order must be 1 or more");
}

}  // namespace
