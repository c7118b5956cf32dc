// The run's missing-value mode from the scenario's missing type.
#include <gtest/gtest.h>

#include "engine/frame/CPlenoraScenario.h"
#include "engine/dispatch/DispatchMissing.h"
#include "engine/frame/EngineError.h"
#include "engine/frame/RunState.h"

namespace {

using platform::db::Value;

// SetMissingMode turns the scenario's missing type and its equal, low and high values into the
// run's missing mode and numeric bounds. These tests build one scenario per case and read back the
// run state. Each run starts as "Kept", so a case that expects "Kept" shows a type that leaves the
// mode alone.
TEST(DispatchMissing, TheTypeAndTheBoundsChooseTheMode) {
    struct Case { const char* type; Value equal, low, high; const char* mode; };
    // Type "2" picks Both, Low or High by which bounds are non-null, and clears the mode when
    // neither is. Type "9" matches no type, so the preset "Kept" survives.
    for (const Case& c : {Case{"0", -99.0, 0.0, 10.0, ""}, Case{"1", -99.0, Value(), Value(), "Equal"},
                          Case{"2", Value(), 0.0, 10.0, "Both"}, Case{"2", Value(), 0.0, Value(), "Low"},
                          Case{"2", Value(), Value(), 10.0, "High"}, Case{"2", Value(), Value(), Value(), ""},
                          Case{"9", -99.0, 0.0, 10.0, "Kept"}}) {
        engine::RunState run;
        run.MissingMode = "Kept";
        engine::CPlenoraScenario scenario;
        scenario.MissingType = c.type;
        scenario.MissingEqual = c.equal;
        scenario.MissingLow = c.low;
        scenario.MissingHigh = c.high;
        engine::SetMissingMode(run, scenario);
        EXPECT_EQ(run.MissingMode, c.mode) << c.type;
    }
}

TEST(DispatchMissing, TheCodeAndBoundsAreTakenAsNumbers) {
    engine::RunState run;
    engine::CPlenoraScenario scenario;
    scenario.MissingType = "2";
    scenario.MissingLow = "0.5";
    scenario.MissingHigh = 12;
    engine::SetMissingMode(run, scenario);
    EXPECT_EQ(run.MissingLowValue, 0.5);
    EXPECT_EQ(run.MissingHighValue, 12.0);
    scenario.MissingType = "1";
    scenario.MissingEqual = -99;
    engine::SetMissingMode(run, scenario);
    EXPECT_EQ(run.MissingEqualValue, -99.0);
}

TEST(DispatchMissing, ANullCodeIsAFailureNotZero) {
    engine::RunState run;
    engine::CPlenoraScenario scenario;
    scenario.MissingType = "1";
    EXPECT_THROW(engine::SetMissingMode(run, scenario), engine::EngineError);
    // The throw comes before the mode is written, so the run keeps its default empty mode.
    EXPECT_EQ(run.MissingMode, "");
}

}  // namespace
