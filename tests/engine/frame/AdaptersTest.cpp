// The adapters' own checks: each ends the run with its message before reading any data.
#include <gtest/gtest.h>

#include "DataEngineFixture.h"
#include "engine/dispatch/Adapters.h"
#include "engine/frame/CPlenoraScenario.h"
#include "engine/dispatch/DispatchRoles.h"

namespace {

// One X field, Conc, with no Y, group or compare field, so each check below meets its missing
// role.
struct Adapters : frametest::DataEngineFixture {
    engine::CPlenoraScenario s;
    engine::FieldRoles roles;

    void SetUp() override {
        DataEngineFixture::SetUp();
        s.Table = "Data";
        s.OutputTable1 = "Out";
        roles.fields = {"Conc"};
        roles.xCount = 1;
    }
    // A check ends the run by returning its message: no table is created and the handler records
    // no error.
    void expectNothingWritten() {
        EXPECT_TRUE(db->tableNames().empty());
        EXPECT_EQ(kestrova->errorHandler().ErrorNumber(), 0);
    }
};

TEST_F(Adapters, AMissingYFieldEndsThePairedAnalyses) {
    EXPECT_EQ(engine::RunCompare_s_Vexo(plenora(), s, roles), "Y Field not assigned");
    EXPECT_EQ(engine::RunNPPaired_s_Vexo(plenora(), s, roles), "Y Field not assigned");
    expectNothingWritten();
}

TEST_F(Adapters, ACrosstabNeedsARowField) {
    EXPECT_EQ(engine::RunCrosstab_s_Vexo(plenora(), s, roles), "At least one row field must be assigned");
    expectNothingWritten();
}

// Zero and two compare fields are both rejected, by the two-sample and the N-sample adapter alike.
TEST_F(Adapters, SampleTestsNeedExactlyOneCompareField) {
    s.NPTwoType = "Mann";
    struct Case { std::int16_t compareFields; const char* message; };
    for (const Case& c : {Case{0, "At least one Compare field must be assigned"},
                          Case{2, "Only one Compare field may be assigned"}}) {
        roles.compareCount = c.compareFields;
        EXPECT_EQ(engine::RunNPTwoSample_s_Vexo(plenora(), s, roles), c.message);
        EXPECT_EQ(engine::RunNPNSample_s_Vexo(plenora(), "Data", "Out", "", roles), c.message);
    }
    expectNothingWritten();
}

// An empty or unmatched type yields a message naming it, rather than an empty result that would
// read as success.
TEST_F(Adapters, ATestKindThatMatchesNothingIsAnErrorNotASilentSuccess) {
    s.RegressType = "";
    EXPECT_EQ(engine::RunRegression_s_Vexo(plenora(), s, roles), "Unknown regression type: ");
    s.RegressType = "Q";
    EXPECT_EQ(engine::RunRegression_s_Vexo(plenora(), s, roles), "Unknown regression type: Q");
    roles.compareCount = 1;
    s.NPTwoType = "Runs";
    EXPECT_EQ(engine::RunNPTwoSample_s_Vexo(plenora(), s, roles), "Unknown two-sample test type: Runs");
    expectNothingWritten();
}

// Only the absence of the unknown-type message is checked; regression letters and test names match
// in any case.
TEST_F(Adapters, KnownKindsAreKnownWhateverTheCase) {
    for (const char* type : {"s", "M", "p"}) {
        s.RegressType = type;
        EXPECT_EQ(engine::RunRegression_s_Vexo(plenora(), s, roles).find("Unknown"), std::string::npos) << type;
    }
    roles.compareCount = 1;
    for (const char* type : {"mann", "WALD"}) {
        s.NPTwoType = type;
        EXPECT_EQ(engine::RunNPTwoSample_s_Vexo(plenora(), s, roles).find("Unknown"), std::string::npos) << type;
    }
}

// Unlike the checks above, a thrown failure returns an empty string. The handler records invalid
// use of Null and its stack is back at depth zero.
TEST_F(Adapters, AnUnexpectedFailureGoesToTheHandlerAndTheAdapterReturnsEmpty) {
    s.FreqN = true;
    s.FreqGroupRadio = "Custom";  // with a Null start
    EXPECT_EQ(engine::RunDescribe_s_Vexo(plenora(), s, roles), "");
    EXPECT_EQ(kestrova->errorHandler().ErrorNumber(), engine::kErrInvalidUseOfNull);
    EXPECT_EQ(kestrova->errorHandler().depth(), 0);
}

}  // namespace
