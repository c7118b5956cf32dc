/*
 * Judges values against the run's missing-value mode (Equal, Low, High or Both, matched without
 * case) in three ways: a single value in memory, a SQL condition for a column, and the weight of
 * DataRecordset's current row. All three read the mode and its bounds from Plenora's RunState at
 * each call, so they follow any change to it. An unknown or empty mode means no value is missing.
 */
#include "engine/frame/data/DataValues.h"

#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "platform/db/Database.h"
#include "platform/db/Names.h"
#include "platform/db/Recordset.h"

namespace engine {

namespace {

// Like every keyword of the engine, a mode is compared without regard to case.
bool isMode(const RunState& run, const char* mode) { return platform::db::sameName(run.MissingMode, mode); }

}  // namespace

bool Zelmar_DataOk_b(Kestrova& Plenora, double value, bool equalOnly) {
    const RunState& run = Plenora.run();
    // Equal is tested before equalOnly, so equalOnly matters only for the bound modes. Under Low
    // with a bound of 0, a value of -1 is invalid, yet valid with equalOnly.
    if (isMode(run, "Equal"))
        return value != run.MissingEqualValue;
    if (equalOnly)
        return true;
    if (isMode(run, "Low"))
        return value >= run.MissingLowValue;
    if (isMode(run, "High"))
        return value <= run.MissingHighValue;
    if (isMode(run, "Both"))
        return value >= run.MissingLowValue && value <= run.MissingHighValue;
    return true;
}

SqlCondition Zelmar_DataWhere(Kestrova& Plenora, const std::string& fieldName) {
    const RunState& run = Plenora.run();
    const std::string field = platform::db::quote(fieldName);
    if (isMode(run, "Equal"))
        return {"(" + field + " <> ?)", {run.MissingEqualValue}};
    if (isMode(run, "Low"))
        return {"(" + field + " >= ?)", {run.MissingLowValue}};
    if (isMode(run, "High"))
        return {"(" + field + " <= ?)", {run.MissingHighValue}};
    if (isMode(run, "Both"))
        return {"(" + field + " BETWEEN ? AND ?)", {run.MissingLowValue, run.MissingHighValue}};
    // Without a mode, both the text and the values are empty, so the caller must add no condition.
    return {};
}

double Zelmar_WeightCalc(Kestrova& Plenora, bool weighted, const FieldList& strFields, std::int16_t position) {
    if (!weighted)
        return 1.0;
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_WeightCalc", 0.0, [&] {
        const RunState& run = Plenora.run();
        // position counts from 1. A position of 0, or one past the list, makes at throw, which
        // lands in guardedRoutine with its 0.0.
        const platform::db::Value& v = DataRecordsetOf(Plenora)[strFields.at(static_cast<std::size_t>(position - 1))];
        if (v.isNull())
            return 0.0;
        const double weight = v.toDouble();
        // Only the Equal code zeroes a weight here; the Low and High bounds are not checked, and a
        // negative weight also becomes 0.
        if (isMode(run, "Equal") && weight == run.MissingEqualValue)
            return 0.0;
        return weight > 0 ? weight : 0.0;
    });
}

}  // namespace engine
