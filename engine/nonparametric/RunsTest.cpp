// The runs test. Weights act as frequencies: the sample sizes are the integer parts of the
// samples' weight sums, and a tie block holding both samples counts the integer parts of
// their weights in it; a block of one sample is one run whatever its weight. Formulas:
// mean 2 n1 n2 / N + 1 and variance 2 n1 n2 (2 n1 n2 - n1 - n2) / (N^2 (N - 1)); below 50
// observations Z has a continuity correction of 0.5; the probability is one-tailed.
#include "engine/nonparametric/RunsTest.h"

#include <cmath>

#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/data/DataGroups.h"
#include "engine/frame/data/DataProgress.h"
#include "engine/frame/data/DataQuery.h"
#include "engine/frame/data/DataValues.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/prob/ProbArithmetic.h"
#include "engine/frame/ProcedureScope.h"
#include "engine/nonparametric/CompareValues.h"
#include "engine/nonparametric/OutputRows.h"
#include "engine/nonparametric/RecordGroups.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"

namespace engine::nonparametric {

namespace {

using platform::db::Value;

constexpr std::int32_t kPlainZFrom = 50;

struct WaldTest {
    double z;
    double probability;
};

WaldTest CalcWald(const CZValue& zValue, double R, double mean, double sigma, double N) {
    // Near |Z| = 5.5 the normal area turns on the last bits of Z, so the quotient is taken in
    // the decimal too, not in double.
    const double correction = N >= kPlainZFrom ? 0 : (R >= mean ? -0.5 : 0.5);
    const double z = prob::decimalSumOver({R, -mean, correction}, sigma);
    return {z, prob::decimalDifference(0.5, zValue.Zelmar_CalcProb("Z", std::fabs(z), 0, 0) / 2)};
}

}  // namespace

void CNonParamWald::Runs::add(double x, int sample, double w) {
    if (valid > 0 && x != blockValue) {
        closeBlock(false);
        A1 = A2 = 0;
    }
    blockValue = x;
    ++valid;
    if (sample == 1) {
        in1 = true;
        T1 += w;
        A1 += w;
    } else {
        in2 = true;
        T2 += w;
        A2 += w;
    }
}

void CNonParamWald::Runs::closeBlock(bool last) {
    if (in1 && in2) {
        const auto c1 = static_cast<std::int32_t>(std::floor(A1));
        const auto c2 = static_cast<std::int32_t>(std::floor(A2));
        // Most runs: alternate the two samples as long as the smaller lasts.
        if (c1 == c2) {
            maximum += c1 + c2;
        } else if (c1 < c2) {
            maximum += 2 * c1 + (maximumEnd != 2 ? 1 : 0);
            maximumEnd = 2;
        } else {
            maximum += 2 * c2 + (maximumEnd != 1 ? 1 : 0);
            maximumEnd = 1;
        }
        // Fewest runs: continue the sample the arrangement ends with, then switch once.
        minimum += 1;
        if (minimumEnd == 0 && last)
            minimum += 1;
        else if (minimumEnd != 0)
            minimumEnd = minimumEnd == 1 ? 2 : 1;
        ++tiedBlocks;
        tiedObservations += c1 + c2;
    } else if (in1 || in2) {
        const int sample = in1 ? 1 : 2;
        minimum += minimumEnd != sample ? 1 : 0;
        maximum += maximumEnd != sample ? 1 : 0;
        minimumEnd = maximumEnd = sample;
    }
    in1 = in2 = false;
}

std::string CNonParamWald::Zelmar_NonParametricRuns(const std::string& OutTableName, const std::string& strUserTable,
                                                    const FieldList& strFields, std::int16_t intGroupFields,
                                                    std::int16_t intNumFields, bool intWeightField_b, bool intWald_b,
                                                    Kestrova& Plenora) {
    plenora_ = &Plenora;
    groupCount_ = intGroupFields;
    numFields_ = intNumFields;
    weighted_ = intWeightField_b;
    wald_ = intWald_b;
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_NonParametricRuns", std::string(), [&]() -> std::string {
        Zelmar_Msg(Plenora, 0, true, "Retrieving comparison values");
        const std::int32_t n = Zelmar_QueryGroups(Plenora, strUserTable, strFields, intGroupFields, fields_, varGroups_);
        if (n == 0)
            return "Problem with input query";
        if (n == 1)
            return "Compare Field has 1 value.\r\nTwo values are required.";
        if (n > 2)
            return "Compare Field has " + std::to_string(n) + " values.\r\nOnly two values are permitted.";
        Zelmar_Msg(Plenora, 0, true, "Creating output table");
        if (std::string error = CreateOutput(OutTableName); !error.empty())
            return error;
        // A field whose data cannot be read is skipped; the run then fails with the first
        // such text, never ending as a success.
        std::string firstError;
        platform::db::Transaction transaction(OutputDatabaseOf(Plenora));
        for (std::size_t d = 0; d < static_cast<std::size_t>(numFields_); ++d) {
            const std::string& xName = fields_.names.at(static_cast<std::size_t>(groupCount_) + d);
            Zelmar_Msg(Plenora, 0, true, "Retrieving and sorting [" + xName + "] data");
            if (std::string error = GetDataSet(strUserTable, d); !error.empty()) {
                if (firstError.empty())
                    firstError = error;
                continue;
            }
            runs_ = Runs{};
            ReadRecordGroups(
                Plenora, static_cast<std::int16_t>(groupCount_ - 1), "Field [" + xName + "], analyzing record: ",
                [&] { CalcData(); },
                [&](const std::vector<Value>& key, std::int32_t records) {
                    runs_.closeBlock(true);
                    WriteData(key, records, d);
                    runs_ = Runs{};
                });
            Plenora.run().DataRecordset.reset();
        }
        transaction.commit();
        Plenora.run().OutputRecordset.reset();
        return firstError;
    });
}

std::string CNonParamWald::CreateOutput(const std::string& OutTableName) {
    platform::db::TableDef table(OutTableName);
    std::int16_t position = AddOutputColumns(table, static_cast<std::int16_t>(groupCount_ - 1), fields_, true, 0,
                                             groupCount_, false, "Count", "Missing");
    AppendDoubles(table, position, {"Cases-1", "Cases-2"});
    if (wald_)
        AppendDoubles(table, position,
                      {"Wald_Mean", "Wald_StdDev", "Ties", "TiedGroups", "Wald_Min_Runs", "Wald_Min_Z",
                       "Wald_Min_Prob", "Wald_Max_Runs", "Wald_Max_Z", "Wald_Max_Prob"});
    return RecreateTable(*plenora_, table, true);
}

// The group fields, the compare field, the X field and the weight, ordered by the group
// fields, X and the compare field.
std::string CNonParamWald::GetDataSet(const std::string& strUserTable, std::size_t d) {
    using platform::db::quote;
    const auto G = static_cast<std::size_t>(groupCount_);
    std::string groups;
    for (std::size_t i = 0; i + 1 < G; ++i)
        groups += quote(fields_.names[i]) + ", ";
    const std::string compare = quote(fields_.names[G - 1]);
    const std::string x = quote(fields_.names[G + d]);
    std::string sql = "SELECT " + groups + compare + ", " + x;
    if (weighted_)
        sql += ", " + quote(fields_.names.at(G + static_cast<std::size_t>(numFields_)));
    sql += " FROM " + quote(strUserTable) + " ORDER BY " + groups + x + ", " + compare;
    return OpenSource(*plenora_, sql);
}

void CNonParamWald::CalcData() {
    Kestrova& P = *plenora_;
    const double w =
        Zelmar_WeightCalc(P, weighted_, fields_.names, static_cast<std::int16_t>(groupCount_ + numFields_ + 1));
    if (!(w > 0))
        return;
    const std::optional<double> x = ValidValue(P, groupCount_);
    if (!x)
        return;
    const Value& compare = DataRecordsetOf(P)[groupCount_ - 1];
    runs_.add(*x, Zelmar_SameValue(P, compare, varGroups_[0], true) ? 1 : 2, w);
}

void CNonParamWald::WriteData(const std::vector<Value>& key, std::int32_t records, std::size_t d) {
    const double n1 = std::floor(runs_.T1);
    const double n2 = std::floor(runs_.T2);
    const double N = n1 + n2;
    platform::db::Recordset& row = *plenora_->run().OutputRecordset;
    row.addNew();
    WriteOutputColumns(row, static_cast<std::int16_t>(groupCount_ - 1), fields_.names, key,
                       static_cast<std::int16_t>(groupCount_ + 1 + d), "Count", "Missing", false, N, records,
                       runs_.valid, groupCount_, varGroups_[0], varGroups_[1]);
    if (N > 1 && wald_) {
        const double mean = 2 * n1 * n2 / N + 1;
        const double sigma = std::sqrt(2 * n1 * n2 * (2 * n1 * n2 - n1 - n2) / (N * N * (N - 1)));
        row.set("Cases-1", n1);
        row.set("Cases-2", n2);
        row.set("Wald_Mean", mean);
        row.set("Wald_StdDev", sigma);
        row.set("Ties", runs_.tiedObservations);
        row.set("TiedGroups", runs_.tiedBlocks);
        row.set("Wald_Min_Runs", runs_.minimum);
        row.set("Wald_Max_Runs", runs_.maximum);
        // Without spread (one sample, or one record of each) there is no test.
        if (sigma > 0) {
            const WaldTest fewest = CalcWald(z_, runs_.minimum, mean, sigma, N);
            const WaldTest most = CalcWald(z_, runs_.maximum, mean, sigma, N);
            row.set("Wald_Min_Z", fewest.z);
            row.set("Wald_Min_Prob", fewest.probability);
            row.set("Wald_Max_Z", most.z);
            row.set("Wald_Max_Prob", most.probability);
        }
    }
    row.update();
}

}  // namespace engine::nonparametric
