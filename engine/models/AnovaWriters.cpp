// The writing side of the scenario type "G": the analysis-of-variance, t-test and detail
// tables, and their rows for one finished group.
#include <cmath>

#include "engine/frame/CommonFieldType.h"
#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/ProcedureScope.h"
#include "engine/frame/StdDevFromSums.h"
#include "engine/models/AnovaTable.h"
#include "engine/models/CAnova.h"
#include "engine/models/ModelArithmetic.h"
#include "platform/db/TableDef.h"
#include "platform/numbers/Rounding.h"

namespace engine::models {

using platform::db::Value;

namespace {

constexpr std::int32_t kDaoInteger = 3;

// The detail statistics columns, appended in this order after the count columns.
const char* const kDetailStatistics[] = {"Mean",     "Minimum",         "Maximum",      "Range",   "Sum",
                                         "Variance", "CoeffOfVariance", "StdDeviation", "StdError"};

const char* const kTTestColumns[] = {
    "Count-1",        "Count-2",        "Mean-1",     "Mean-2",         "Mean_Diff",
    "StdDeviation-1", "StdDeviation-2", "StdError-1", "StdError-2",     "DF_Pooled",
    "t-Value_Pooled", "Prob_(2-tail)_Pooled",         "DF_Separate",    "t-Value_Separate",
    "Prob_(2-tail)_Separate"};

// A whole number of degrees of freedom for the Long column; Null when it does not fit.
Value wholeDF(double df) {
    const std::optional<std::int32_t> whole = platform::numbers::toInt32(df);
    return whole ? Value(static_cast<long long>(*whole)) : Value();
}

// The statistics of one value of a compare field in one group.
struct ValueStatistics {
    double n = 0.0;
    double mean = 0.0;
    double variance = 0.0;
    double deviation = 0.0;
};

// Callers only pass sums with positive weight, because the mean divides by it. The variance is
// filled through StdDevFromSums' output argument using the "N-1" divisor.
ValueStatistics statisticsOf(const GroupSums& sums) {
    ValueStatistics s;
    s.n = sums.weight;
    s.mean = sums.sum / sums.weight;
    s.deviation = StdDevFromSums("N-1", sums.weight, sums.sumOfSquares, sums.sum, s.variance);
    return s;
}

}  // namespace

std::string CAnova::CreateAnova() {
    return guardedRoutine(plenora_.errorHandler(), "CreateAnova", std::string(), [&] {
        platform::db::TableDef table(a_.OutTableName);
        // position is advanced by each AppendField, so these columns follow the group and data
        // columns in the order written here.
        std::int16_t position = AddOutputColumns(table, a_.intGroupFields, fields_, true, 0, 0, false, "", "");
        AppendField(table, "Index", kDaoInteger, position, 0);
        AppendField(table, "Source_of_Variation", kDaoText, position, 70);
        AppendField(table, "Sum_of_Squares", kDaoDouble, position, 0);
        AppendField(table, "DF", kDaoLong, position, 0);
        for (const char* name : {"Mean_Square", "F-Value", "Prob"})
            AppendField(table, name, kDaoDouble, position, 0);
        return RecreateOutputTable(plenora_, table, output_);
    });
}

// The t-test columns follow in the order of kTTestColumns.
std::string CAnova::CreateTTest() {
    return guardedRoutine(plenora_.errorHandler(), "CreateTTest", std::string(), [&] {
        platform::db::TableDef table(a_.OutTableName);
        std::int16_t position = AddOutputColumns(table, a_.intGroupFields, fields_, true, 0,
                                                 static_cast<std::int16_t>(a_.intGroupFields + 1), false, "", "");
        for (const char* name : kTTestColumns)
            AppendField(table, name, kDaoDouble, position, 0);
        return RecreateOutputTable(plenora_, table, output_);
    });
}

// With one compare field its values form a key column after the group fields; with
// several, the rows name the compare field and hold its value in a column of their
// common type.
std::string CAnova::CreateDetail() {
    return guardedRoutine(plenora_.errorHandler(), "CreateDetail", std::string(), [&] {
        platform::db::TableDef table(a_.DetailTblName);
        std::int16_t position = 0;
        if (a_.intCompareFields == 1) {
            position = AddOutputColumns(table, static_cast<std::int16_t>(a_.intGroupFields + 1), fields_, true, 0, 0,
                                        a_.fWeightField, "Count", "");
        } else {
            // CommonFieldType also sets commonType_, which WriteDetail reads later to decide
            // whether a compare value must become text. This step therefore precedes any detail
            // row with several compare fields.
            std::int32_t commonSize = 0;
            CommonFieldType(a_.intGroupFields, a_.intCompareFields, fields_.types, fields_.sizes, commonType_,
                            commonSize);
            position = AddOutputColumns(table, a_.intGroupFields, fields_, true, 0, 0, a_.fWeightField, "", "");
            AppendField(table, "Compare_Field", kDaoText, position, 64);
            AppendField(table, "Compare_Value", commonType_, position, commonSize);
            AppendField(table, "Count", kDaoDouble, position, 0);
        }
        for (const char* name : kDetailStatistics)
            AppendField(table, name, kDaoDouble, position, 0);
        return RecreateOutputTable(plenora_, table, detail_);
    });
}

void CAnova::WriteAnova(const std::vector<Value>& key) {
    guardedRoutine(plenora_.errorHandler(), "WriteAnova", 0, [&] {
        for (int j = 1; j <= a_.intNumFields; ++j)
            writeAnovaRows(key, j);
        return 0;
    });
}

void CAnova::writeAnovaRows(const std::vector<Value>& key, int j) {
    // totals_ and cells_ are indexed by data field from j − 1. at() throws when j exceeds the data
    // fields summed.
    const GroupSums& total = totals_.at(static_cast<std::size_t>(j - 1));
    AnovaField field{total.weight, total.sum, total.sumOfSquares, {}, {}, {}, {}};
    for (int c = 1; c <= a_.intCompareFields; ++c) {
        int withData = 0;
        double cellSum = 0.0;
        // Value indices start at 1, so index 0 (records matching no listed value) is left out of a
        // and cellSum. It is still included in the totals.
        for (std::size_t g = 1; g <= varGroups_[static_cast<std::size_t>(c - 1)].size(); ++g) {
            const GroupSums& sums = cell(j, c, static_cast<int>(g));
            if (sums.weight > 0) {
                ++withData;
                // Each value with data adds T²/n. For example, a sum of 12 over weight 4 adds 36.
                cellSum += sums.sum * sums.sum / sums.weight;
            }
        }
        field.compareNames.push_back(compareName(c));
        field.a.push_back(withData);
        field.cellSum.push_back(cellSum);
    }
    // Returning here also skips this field's detail rows, so detail is written only for fields
    // that get an ANOVA table.
    if (!AnovaHasRows(field))
        return;
    std::vector<int> listed;
    for (const std::vector<Value>& list : varGroups_)
        listed.push_back(static_cast<int>(list.size()));
    // The callback captures field, listed and j by reference, so it is valid only while this call
    // runs. AnovaRows uses it before returning.
    field.pair = [&](int k, int m) { return twoWay_->CalcTwoWayAnova(k, m, j, field.a, listed, plenora_); };
    if (detail_)
        WriteDetail(key, j);
    const AnovaTableRows table = AnovaRows(field);
    // index restarts at 1 for every data field, numbering its rows in the order AnovaRows produced
    // them.
    std::int16_t index = 0;
    for (const AnovaRow& r : table.rows) {
        OutputRow row = output_->newRow();
        row.setGroupValues(a_.strFields, a_.intGroupFields, key);
        row.set("DataField", dataName(j));
        row.set("Index", ++index);
        row.set("Source_of_Variation", r.source);
        row.set("DF", wholeDF(r.df));
        row.setNumber("Sum_of_Squares", r.ss);
        // A row with no degrees of freedom gets no mean square, F or probability.
        if (r.df > 0) {
            row.setNumber("Mean_Square", r.ss / r.df);
            // F is (ss / df) / mse. For example, ss = 20, df = 2 and mse = 2.5 give F = 4. Its
            // probability uses the row's df and the residual dfE.
            if (r.testedByF && table.mse != 0 && r.ss > 0) {
                const double F = r.ss / r.df / table.mse;
                row.setNumber("F-Value", F);
                row.setNumber("Prob", probability_.Zelmar_CalcProb("F", F, r.df, table.dfE));
            }
        }
        output_->add(row);
    }
}

// Writes one row per listed value that carries weight in this data field. It is called from both
// WriteAnova and WriteTTest.
void CAnova::WriteDetail(const std::vector<Value>& key, int j) {
    guardedRoutine(plenora_.errorHandler(), "WriteDetail", 0, [&] {
        for (int c = 1; c <= a_.intCompareFields; ++c) {
            const std::vector<Value>& list = varGroups_[static_cast<std::size_t>(c - 1)];
            const std::int32_t fieldType = fields_.types.at(static_cast<std::size_t>(a_.intGroupFields + c - 1));
            for (std::size_t g = 1; g <= list.size(); ++g) {
                const GroupSums& sums = cell(j, c, static_cast<int>(g));
                if (!(sums.weight > 0))
                    continue;
                const ValueStatistics s = statisticsOf(sums);
                const Value& value = list[g - 1];
                OutputRow row = detail_->newRow();
                row.setGroupValues(a_.strFields, a_.intGroupFields, key);
                row.set("DataField", dataName(j));
                row.setNumber("Count", s.n);
                if (a_.fWeightField)
                    row.setNumber("Observations", sums.count);
                if (a_.intCompareFields == 1) {
                    row.set(compareName(c), value);
                } else {
                    row.set("Compare_Field", compareName(c));
                    // A value of another type than the common column type is written as text.
                    // Nulls pass through unchanged.
                    const bool asItIs = fieldType == commonType_ || value.isNull();
                    row.set("Compare_Value", asItIs ? value : Value(value.toText()));
                }
                row.setNumber("Mean", s.mean);
                row.setNumber("Minimum", sums.minimum);
                row.setNumber("Maximum", sums.maximum);
                row.setNumber("Range", sums.maximum - sums.minimum);
                row.setNumber("Sum", sums.sum);
                row.setNumber("Variance", s.variance);
                // deviation · n / sum equals deviation / mean. For example, deviation 2, n 4 and
                // sum 20 give 0.4. It is left empty when the sum is 0.
                if (sums.sum != 0)
                    row.setNumber("CoeffOfVariance", s.deviation * s.n / sums.sum);
                row.setNumber("StdDeviation", s.deviation);
                row.setNumber("StdError", quotient(s.deviation, std::sqrt(s.n)));
                detail_->add(row);
            }
        }
        return 0;
    });
}

// Only the first compare field is tested. Each of its listed values is paired with every later
// one.
void CAnova::WriteTTest(const std::vector<Value>& key) {
    guardedRoutine(plenora_.errorHandler(), "WriteTTest", 0, [&] {
        const int values = static_cast<int>(varGroups_.front().size());
        for (int j = 1; j <= a_.intNumFields; ++j) {
            if (detail_)
                WriteDetail(key, j);
            for (int g1 = 1; g1 <= values; ++g1) {
                // Both values need weight above 1, so n − 1 stays positive in the variance and
                // both degrees-of-freedom formulas. Weights 3, 1 and 5 yield only the pair (1, 3).
                if (!(cell(j, 1, g1).weight > 1))
                    continue;
                for (int g2 = g1 + 1; g2 <= values; ++g2)
                    if (cell(j, 1, g2).weight > 1)
                        writeTTestPair(key, j, g1, g2);
            }
        }
        return 0;
    });
}

// Student's t of the difference of two weighted means, once with the pooled variance and
// once with separate variances (Welch, with the Satterthwaite degrees of freedom).
void CAnova::writeTTestPair(const std::vector<Value>& key, int j, int g1, int g2) {
    const ValueStatistics one = statisticsOf(cell(j, 1, g1));
    const ValueStatistics two = statisticsOf(cell(j, 1, g2));
    const double difference = decimalDifference(one.mean, two.mean);
    OutputRow row = output_->newRow();
    row.setGroupValues(a_.strFields, a_.intGroupFields, key);
    row.set("DataField", dataName(j));
    // The two compared values go under the compare field's name, cut to 62 characters, with "-1"
    // and "-2" added.
    const std::string stem = FirstCharacters(compareName(1), 62);
    row.set(stem + "-1", varGroups_.front()[static_cast<std::size_t>(g1 - 1)]);
    row.set(stem + "-2", varGroups_.front()[static_cast<std::size_t>(g2 - 1)]);
    row.setNumber("Count-1", one.n);
    row.setNumber("Count-2", two.n);
    row.setNumber("Mean-1", one.mean);
    row.setNumber("Mean-2", two.mean);
    row.setNumber("Mean_Diff", difference);
    row.setNumber("StdDeviation-1", one.deviation);
    row.setNumber("StdDeviation-2", two.deviation);
    row.setNumber("StdError-1", one.deviation / std::sqrt(one.n));
    row.setNumber("StdError-2", two.deviation / std::sqrt(two.n));
    // Pooled variance weighted by n − 1. For example, n = 4 with variance 2 and n = 6 with
    // variance 3 give (6 + 15) / 8 = 2.625.
    const double pooled = ((one.n - 1) * one.variance + (two.n - 1) * two.variance) / ((one.n - 1) + (two.n - 1));
    // A zero pooled variance leaves the pooled columns empty instead of dividing by 0.
    if (pooled > 0) {
        const double t = difference / std::sqrt(pooled / one.n + pooled / two.n);
        const double df = two.n + one.n - 2;
        row.setNumber("DF_Pooled", df);
        row.setNumber("t-Value_Pooled", t);
        row.setNumber("Prob_(2-tail)_Pooled", probability_.Zelmar_CalcProb("T", t, df, 0));
    }
    // v1 and v2 are the squared standard errors of the two means.
    const double v1 = one.variance / one.n;
    const double v2 = two.variance / two.n;
    const double v = v1 + v2;
    if (v > 0) {
        const double t = difference / std::sqrt(v);
        // Satterthwaite's formula. With v1 = v2 = 0.5 and n = 4 and 6, df = 1 / (0.25/3 + 0.25/5)
        // = 7.5.
        const double df = v * v / (v1 * v1 / (one.n - 1) + v2 * v2 / (two.n - 1));
        row.setNumber("DF_Separate", df);
        row.setNumber("t-Value_Separate", t);
        row.setNumber("Prob_(2-tail)_Separate", probability_.Zelmar_CalcProb("T", t, df, 0));
    }
    output_->add(row);
}

}  // namespace engine::models
