// Which analysis a scenario reaches, and what ends a run before any analysis runs.
#include <gtest/gtest.h>

#include "DataEngineFixture.h"
#include "ScenarioFixture.h"
#include "engine/frame/CPlenoraScenario.h"
#include "engine/dispatch/Dispatch.h"
#include "support/TempFolder.h"

namespace {

// ChooseAnalysis maps a scenario type and an analysis name to a dispatch row that names the
// routine to call. DispatchScenario runs the whole chain on a one-row table: the missing mode is
// set before the input table is checked, and role messages come before the analysis. Expected
// failures come back as text. An unexpected one goes to the error handler and the call returns an
// empty string.
TEST(DispatchChoice, TypeGGoesToTheGroupAnalysesOtherTypesByAnalysisName) {
    struct Case { const char* type; const char* analysis; const char* called; };
    for (const Case& c : {Case{"G", "Describe", "RunGroup_s_Vexo"}, Case{"g", "Anything", "RunGroup_s_Vexo"},
                          Case{"P", "describe", "RunDescribe_s_Vexo"}, Case{"N", "Describe", "RunDescribe_s_Vexo"},
                          Case{"P", "PERCENTILES", "RunPercentile_s_Vexo"},
                          Case{"P", "Frequency", "RunFrequency_s_Vexo"}, Case{"P", "Matrix", "RunMatrix_s_Vexo"},
                          Case{"N", "Sign Test", "RunSignFit_s_Vexo"}, Case{"N", "k-s fit", "RunSignFit_s_Vexo"},
                          Case{"N", "N Fields", "Zelmar_NonParamFriedman"},
                          Case{"N", "2 Sample", "RunNPTwoSample_s_Vexo"},
                          Case{"N", "N Sample", "RunNPNSample_s_Vexo"}}) {
        // Type G, in either case, overrides the analysis name. Other names match in any case but
        // exactly, so a trailing space or an empty name finds no row.
        const engine::DispatchRow* row = engine::ChooseAnalysis(c.type, c.analysis);
        ASSERT_NE(row, nullptr) << c.analysis;
        EXPECT_STREQ(row->called, c.called) << c.type << " " << c.analysis;
    }
    EXPECT_EQ(engine::ChooseAnalysis("P", "Describe "), nullptr);
    EXPECT_EQ(engine::ChooseAnalysis("P", ""), nullptr);
}

struct Dispatch : frametest::DataEngineFixture {
    engine::CPlenoraScenario scenario;

    void SetUp() override {
        DataEngineFixture::SetUp();
        db->exec("CREATE TABLE Data (Zone TEXT COLLATE NOCASE, Conc REAL)");
        db->exec("INSERT INTO Data VALUES ('a', 1)");
        scenario.setScenario_Type("P");
        scenario.CalcType = "Describe";
        scenario.Table = "Data";
        scenario.OutputTable1 = "Out";
        scenario.MissingType = "0";
        scenario.AddField("Conc", "X");
    }
    // Each call hands the fixture's engine object and the current scenario to the dispatcher, so
    // tests can change the scenario between calls.
    std::string dispatch() { return engine::DispatchScenario(plenora(), scenario); }
};

TEST_F(Dispatch, AnInputThatIsNeitherTableNorQueryEndsTheRun) {
    // A name with a quote matches no table or query. The missing type "1" is set here so the test
    // can see that the mode was already applied.
    scenario.Table = "Sant'Anna";
    scenario.MissingType = "1";
    scenario.MissingEqual = -99;
    EXPECT_EQ(dispatch(), "Data Table [Sant'Anna] not found.");
    EXPECT_EQ(run().MissingMode, "Equal") << "the mode is set before the check";
}

TEST_F(Dispatch, AnAnalysisNameThatMatchesNothingFailsAndWritesNothing) {
    scenario.CalcType = "Descrive";
    EXPECT_EQ(dispatch(), "Unknown analysis type: Descrive");
    // Only the source table remains, so no output table was created.
    EXPECT_EQ(db->tableNames(), (std::vector<std::string>{"Data"}));
}

TEST_F(Dispatch, RoleMessagesComeBeforeTheAnalysis) {
    scenario.CalcType = "Compare";
    EXPECT_EQ(dispatch(), "Y Field must be assigned");
    // An unknown role replaces the Y message, so that check runs before the Y requirement.
    scenario.AddField("Note", "Z");
    EXPECT_EQ(dispatch(), "Field [Note] has an unknown role [Z]");
}

TEST_F(Dispatch, TheComparisonModeIsClearedBeforeTheAnalysis) {
    scenario.CalcType = "2 Sample";
    run().BinaryCompare = true;
    // The run still fails, yet the preset flag is false afterwards, so it was reset before this
    // failure.
    EXPECT_EQ(dispatch(), "At least one Compare field must be assigned");
    EXPECT_FALSE(run().BinaryCompare);
}

TEST_F(Dispatch, AnUnexpectedFailureGoesToTheHandlerAndReturnsEmpty) {
    scenario.MissingType = "1";  // with a Null code
    // The null equal value throws inside SetMissingMode. The dispatcher passes it to the handler
    // instead of returning text.
    EXPECT_EQ(dispatch(), "");
    EXPECT_EQ(kestrova->errorHandler().ErrorNumber(), engine::kErrInvalidUseOfNull);
}

}  // namespace

namespace {

// The whole run, as the program makes it: the scenario's own failure is the run's error text.
TEST(DispatchRun, TheDispatchersMessageIsTheRunsErrorInfo) {
    // Scenario 1 names an unknown analysis, scenario 2 a missing input table, and scenario 3 a
    // field role spelled "Group". Each is run on a fresh object.
    frametest::UiLog ui;
    platform::component::ServerLock lock;
    testsupport::TempFolder folder;
    frametest::ScenarioFixture fixture(folder.file("project.mdb"));
    fixture.addScenario(1, {{"Scenario_Analysis_SubType", "Descrive"}});
    fixture.addField(1, "Conc", "X", 1);
    fixture.addScenario(2, {{"Scenario_Input_Table_Name", "Dati"}});
    fixture.addField(2, "Conc", "X", 1);
    fixture.addScenario(3);
    fixture.addField(3, "Conc", "X", 1);
    fixture.addField(3, "Zone", "Group", 2);
    struct Case { std::int32_t scenario; const char* error; };
    for (const Case& c : {Case{1, "Unknown analysis type: Descrive"}, Case{2, "Data Table [Dati] not found."},
                          Case{3, "Field [Zone] has an unknown role [Group]"}}) {
        auto kestrova = platform::component::ComPtr<engine::Kestrova>::adopt(
            new engine::Kestrova(lock, std::make_unique<frametest::RecordingUi>(ui)));
        kestrova->addRef();
        engine::RunScenarioArgs args;
        args.ScenarioNo = c.scenario;
        args.ScenarioDb = platform::component::Variant(fixture.path());
        EXPECT_FALSE(kestrova->RunScenario(args));
        EXPECT_EQ(kestrova->get_ErrorInfo(), c.error);
    }
    EXPECT_EQ(fixture.db().tableNames().size(), 4u) << "no output table was made";
}

}  // namespace
