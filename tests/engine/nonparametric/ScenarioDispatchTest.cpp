// Scenarios of every non-parametric analysis, run through the dispatcher and the adapters:
// each reaches its analysis with its options and writes its tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "NonParametricFixture.h"
#include "engine/frame/CPlenoraScenario.h"
#include "engine/dispatch/Dispatch.h"

namespace {

using nonparametrictest::FieldType;
using nonparametrictest::Value;

// Twelve rows split into zones A (i < 6) and B. S alternates t and s, X = i mod 5, X2 = 7i mod 11,
// Y = 3i mod 4, and W is 1 or 2, so every analysis has two groups to work on.
struct ScenarioDispatchTest : nonparametrictest::NonParametricFixture {
    void SetUp() override {
        NonParametricFixture::SetUp();
        std::vector<std::vector<Value>> rows;
        for (int i = 0; i < 12; ++i)
            rows.push_back({i < 6 ? "A" : "B", i % 2 ? "s" : "t", double(i % 5), double((i * 7) % 11),
                            double((i * 3) % 4), 1.0 + i % 2});
        makeTable("Data",
                  {{"Zone", FieldType::Text}, {"S", FieldType::Text}, {"X", FieldType::Double},
                   {"X2", FieldType::Double}, {"Y", FieldType::Double}, {"W", FieldType::Double}},
                  rows);
    }
};

struct Case {
    const char* analysis;
    // Each role string is handed to AddField as written. The test relies on the dispatcher reading
    // G, C, X, Y and W.
    std::vector<std::pair<const char*, const char*>> fields;  // name, role
    std::function<void(engine::CPlenoraScenario&)> options;
    const char* column;          // a column only this analysis writes
    std::size_t rows;            // in the first output table
    std::size_t detailRows;      // in the second, when there is one
};

TEST_F(ScenarioDispatchTest, EveryAnalysisRunsFromItsScenario) {
    // Most analyses write one row per zone, so 2. Sign Test writes 2 zones × 2 test types = 4, and
    // K-S Fit writes 2 zones × 2 fields × 2 fits = 8. N Sample detail has 2 zones × 2 compare
    // values, and N Fields detail has 2 zones × 3 fields.
    const std::vector<Case> cases = {
        {"Chi-Square", {{"Zone", "G"}, {"S", "C"}, {"W", "W"}}, [](auto& s) { s.ChiDetail = true; }, "Chi-Square", 2, 4},
        {"Paired Fields", {{"Zone", "G"}, {"X", "X"}, {"Y", "Y"}},
         [](auto& s) { s.NPPair_Sign = s.NPPair_Wilcoxon = s.NPPair_Spearman = true; }, "Spearman_(ties)", 2, 0},
        {"N Fields", {{"Zone", "G"}, {"X", "X"}, {"X2", "X"}, {"Y", "X"}}, [](auto&) {}, "Friedman_Prob", 2, 6},
        {"2 Sample", {{"Zone", "G"}, {"S", "C"}, {"X", "X"}}, [](auto& s) { s.NPTwoType = "mann"; }, "MW_U", 2, 0},
        {"2 Sample", {{"Zone", "G"}, {"S", "C"}, {"X", "X"}, {"W", "W"}}, [](auto& s) { s.NPTwoType = "Wald"; },
         "Wald_Min_Runs", 2, 0},
        {"N Sample", {{"Zone", "G"}, {"S", "C"}, {"X", "X"}}, [](auto&) {}, "H_(ties)", 2, 4},
        {"Sign Test", {{"Zone", "G"}, {"X", "X"}}, [](auto& s) { s.SignMedian = s.SignCustom = true; }, "Prob<=Test",
         4, 0},
        {"K-S Fit", {{"Zone", "G"}, {"X", "X"}, {"X2", "X"}},
         [](auto& s) { s.FitUniform = s.FitNormal = true; }, "K-S_Z", 8, 0},
    };
    // Each case builds a fresh scenario, so options set for one analysis cannot reach the next.
    for (const Case& c : cases) {
        engine::CPlenoraScenario scenario;
        scenario.setScenario_Type("N");
        scenario.CalcType = c.analysis;
        scenario.Table = "Data";
        scenario.OutputTable1 = "Out";
        // An empty second table name is paired with the check below that Detail is never created.
        scenario.OutputTable2 = c.detailRows ? "Detail" : "";
        scenario.MissingType = "0";
        for (const auto& [name, role] : c.fields)
            scenario.AddField(name, role);
        c.options(scenario);
        // Both outputs are dropped so that tables left by the previous case cannot satisfy this
        // case's checks.
        db->execute("DROP TABLE IF EXISTS Out");
        db->execute("DROP TABLE IF EXISTS Detail");
        // ASSERT stops the whole test at the first failing analysis. The streamed name shows which
        // one failed.
        ASSERT_EQ(engine::DispatchScenario(plenora(), scenario), "") << c.analysis;
        const std::vector<std::string> columns = columnsOf("Out");
        // The presence of a column only this analysis writes shows that dispatch reached the right
        // analysis.
        EXPECT_NE(std::find(columns.begin(), columns.end(), c.column), columns.end()) << c.analysis;
        EXPECT_EQ(read("Out").size(), c.rows) << c.analysis;
        EXPECT_EQ(db->hasTable("Detail"), c.detailRows > 0) << c.analysis;
        if (c.detailRows) {
            EXPECT_EQ(read("Detail").size(), c.detailRows) << c.analysis;
        }
    }
}

TEST_F(ScenarioDispatchTest, AnUnknownTwoSampleTypeIsAnErrorAndWritesNothing) {
    engine::CPlenoraScenario scenario;
    scenario.setScenario_Type("N");
    scenario.CalcType = "2 Sample";
    scenario.Table = "Data";
    scenario.OutputTable1 = "Out";
    scenario.MissingType = "0";
    // The cases above use the two-sample types "mann" and "Wald". "Runs" is neither, so the
    // dispatcher must reject it before creating any table.
    scenario.NPTwoType = "Runs";
    scenario.AddField("S", "C");
    scenario.AddField("X", "X");
    EXPECT_EQ(engine::DispatchScenario(plenora(), scenario), "Unknown two-sample test type: Runs");
    EXPECT_FALSE(db->hasTable("Out"));
}

}  // namespace
