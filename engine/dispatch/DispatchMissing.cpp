/*
 * Turns a scenario's missing-value settings into the run state. SetMissingMode chooses by
 * MissingType, and the bounds case goes through setBounds, which reads each bound present.
 */
#include "engine/dispatch/DispatchMissing.h"

#include "engine/frame/CPlenoraScenario.h"
#include "engine/frame/ColumnReaders.h"
#include "engine/frame/RunState.h"

namespace engine {

namespace {

void setBounds(RunState& run, const CPlenoraScenario& scenario) {
    const bool low = !scenario.MissingLow.isNull();
    const bool high = !scenario.MissingHigh.isNull();
    if (low)
        run.MissingLowValue = readNumber(scenario.MissingLow);
    if (high)
        run.MissingHighValue = readNumber(scenario.MissingHigh);
    // For example, MissingHigh set and MissingLow Null gives "High". With both Null the mode
    // becomes "", while any earlier bound values stay in the run state.
    run.MissingMode = low && high ? "Both" : low ? "Low" : high ? "High" : "";
}

}  // namespace

void SetMissingMode(RunState& run, const CPlenoraScenario& scenario) {
    // The types are compared exactly, so " 1" or "01" leaves the mode as it was.
    if (scenario.MissingType == "0") {
        run.MissingMode.clear();
    } else if (scenario.MissingType == "1") {
        // A Null MissingEqual makes readNumber raise its Null error before the mode changes.
        run.MissingEqualValue = readNumber(scenario.MissingEqual);
        run.MissingMode = "Equal";
    } else if (scenario.MissingType == "2") {
        setBounds(run, scenario);
    }
}

}  // namespace engine
