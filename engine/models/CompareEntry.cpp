// The paired comparison: within each group, the Y field against each X field record by
// record, over the records where both are valid. For each X field a row with the weight
// of the pairs and, as the options ask, the counts of X below, equal to and above Y, the
// means and their difference, covariance and correlation, and the paired t-test.
//
// The below, equal and above counts add each pair's weight in doubles and are rounded to
// a whole number (halves to even) once, when written, so fractional weights are counted
// as they add up rather than lost to a rounding at every record.
#include <cmath>
#include <optional>

#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/data/DataValues.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/prob/ProbZValue.h"
#include "engine/frame/ProcedureScope.h"
#include "engine/models/GroupedRecords.h"
#include "engine/models/ModelArithmetic.h"
#include "engine/dispatch/AnalysisEntries.h"
#include "engine/models/ModelOutput.h"
#include "engine/models/OptionLetters.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"
#include "platform/numbers/Rounding.h"

namespace engine::models {

namespace {

using platform::db::Value;

// Each column group is appended only when its option letter is on, and written only under the same
// flag.
const char* const kCountColumns[] = {"Count<Y", "Count=Y", "Count>Y"};
const char* const kMeanColumns[] = {"MeanX", "MeanY", "MeanDiff", "StdDevDiff"};
const char* const kCorrelationColumns[] = {"Covariance", "Correlation", "R-Square"};
const char* const kTestColumns[] = {"T-DF", "Paired_t-Value", "Prob_(1-tail)", "Prob_(2-tail)"};

// n counts the pairs without weight; W and the sums are weighted. below, equal and above add the
// pair weight by how X compares with Y.
struct PairSums {
    std::int32_t n = 0;
    double W = 0, Sx = 0, Sxx = 0, Sy = 0, Syy = 0, Sxy = 0;
    double below = 0, equal = 0, above = 0;
};

class CCompare final : public GroupedAnalysis {
public:
    // Options 1 to 4 switch on counts, means, correlation and the t-test. The count column is
    // named after the field at index g + k, the same position CalcData reads Y from.
    CCompare(Kestrova& Plenora, const std::string& OutTableName, const FieldList& strFields, std::int16_t g,
             std::int16_t k, bool weighted, const std::string& options)
        : plenora_(Plenora), table_(OutTableName), fields_(strFields), g_(g), k_(k), weighted_(weighted),
          counts_(OptionOn(options, 1)), means_(OptionOn(options, 2)), correlation_(OptionOn(options, 3)),
          test_(OptionOn(options, 4)),
          countName_(ColumnName("Count_of_" + strFields.at(static_cast<std::size_t>(g + k)))) {}

    // The descriptions handed to OpenCreateAndRead; CreateOutput builds the group columns from
    // them.
    FieldDescriptions& fields() { return description_; }

    std::string CreateOutput() {
        return guardedRoutine(plenora_.errorHandler(), "CreateOutput", std::string(), [&] {
            platform::db::TableDef table(table_);
            std::int16_t position = AddOutputColumns(table, g_, description_, true, 0, 0, weighted_, countName_,
                                                     "Missing");
            auto append = [&](bool on, const auto& names) {
                if (on)
                    for (const char* name : names)
                        AppendField(table, name, kDaoDouble, position, 0);
            };
            append(counts_, kCountColumns);
            append(means_, kMeanColumns);
            append(correlation_, kCorrelationColumns);
            append(test_, kTestColumns);
            return RecreateOutputTable(plenora_, table, output_);
        });
    }

    void InitData() override { sums_.assign(static_cast<std::size_t>(k_), PairSums()); }

    // A record with a weight that is not positive, or NaN, is skipped. So is one whose Y is
    // invalid. An invalid X skips only that X, so each X's sums cover only its own valid pairs.
    void CalcData(const platform::db::Recordset& record) override {
        const double w = Zelmar_WeightCalc(plenora_, weighted_, fields_, static_cast<std::int16_t>(g_ + k_ + 2));
        if (!(w > 0))
            return;
        const std::optional<double> y = ValidValue(plenora_, record[g_ + k_]);
        if (!y)
            return;
        for (int i = 1; i <= k_; ++i) {
            const std::optional<double> x = ValidValue(plenora_, record[g_ + i - 1]);
            if (!x)
                continue;
            // Besides the sums, the pair weight goes to below, equal or above. For example, x = 3,
            // y = 5 and w = 2 add 2 to below.
            PairSums& s = sums_[static_cast<std::size_t>(i - 1)];
            ++s.n;
            s.W += w;
            s.Sx += *x * w;
            s.Sxx += *x * *x * w;
            s.Sy += *y * w;
            s.Syy += *y * *y * w;
            s.Sxy += *y * *x * w;
            (*x < *y ? s.below : *x == *y ? s.equal : s.above) += w;
        }
    }

    // Every X field gets a row, even one with no valid pairs.
    void WriteData(const std::vector<Value>& key, std::int32_t records) override {
        for (int i = 1; i <= k_; ++i)
            writeField(key, records, i, sums_[static_cast<std::size_t>(i - 1)]);
    }

private:
    void writeField(const std::vector<Value>& key, std::int32_t records, int i, const PairSums& s) {
        const double W = s.W;
        // These are W times the corrected sums. For example, W = 4, Sx = 8 and Sxx = 20 give 80 −
        // 64 = 16, i.e. 4 × 4. Dividing by W(W − 1) later yields sample variances and covariance.
        const double SSx = correctedDifference(W * s.Sxx, s.Sx * s.Sx);
        const double SSy = correctedDifference(W * s.Syy, s.Sy * s.Sy);
        const double SPxy = correctedDifference(W * s.Sxy, s.Sx * s.Sy);
        OutputRow row = output_->newRow();
        row.setGroupValues(fields_, g_, key);
        row.set("DataField", fields_.at(static_cast<std::size_t>(g_ + i - 1)));
        row.setNumber(countName_, W);
        if (weighted_)
            row.setNumber("Observations", s.n);
        // Missing is the group's record count less the pairs where both X and Y were valid.
        row.set("Missing", static_cast<long long>(records) - s.n);
        // Without weight the row carries only the counts and Missing.
        if (!(W > 0)) {
            output_->add(row);
            return;
        }
        // The mean difference is X minus Y.
        const double meanDiff = decimalDifference(s.Sx, s.Sy) / W;
        if (counts_) {
            row.setNumber("Count<Y", platform::numbers::roundHalfEven(s.below));
            row.setNumber("Count=Y", platform::numbers::roundHalfEven(s.equal));
            row.setNumber("Count>Y", platform::numbers::roundHalfEven(s.above));
        }
        if (means_) {
            row.setNumber("MeanX", s.Sx / W);
            row.setNumber("MeanY", s.Sy / W);
            row.setNumber("MeanDiff", meanDiff);
        }
        // W must exceed 1 for the divisor W(W − 1) to be positive.
        if (W > 1) {
            // D is W times the corrected sum of squares of the differences x − y. A negative
            // result is clamped to 0.
            double D = decimalDifference(SSx + SSy, 2 * SPxy);
            if (D < 0)
                D = 0;
            const double divisor = W * (W - 1);
            // A zero D leaves varDiff at 0, so neither StdDevDiff nor the t-value is written.
            const double varDiff = D == 0 ? 0.0 : D / divisor;
            if (means_ && varDiff > 0)
                row.setNumber("StdDevDiff", std::sqrt(varDiff));
            if (correlation_) {
                row.setNumber("Covariance", SPxy / divisor);
                // Correlation needs spread in both X and Y. The factor W cancels in SPxy /
                // √(SSx·SSy).
                if (SSx * SSy > 0) {
                    const double r = SPxy == 0 ? 0.0 : SPxy / std::sqrt(SSx * SSy);
                    row.setNumber("Correlation", r);
                    row.setNumber("R-Square", r * r);
                }
            }
            if (test_) {
                // T-DF is written even when no t can be formed.
                row.setNumber("T-DF", W - 1);
                if (varDiff > 0) {
                    // The probability is written as the two-tailed value, and its half as the
                    // one-tailed value.
                    const double t = meanDiff / std::sqrt(varDiff / W);
                    const double p = probability_.Zelmar_CalcProb("T", t, W - 1, 0);
                    row.setNumber("Paired_t-Value", t);
                    row.setNumber("Prob_(1-tail)", p / 2);
                    row.setNumber("Prob_(2-tail)", p);
                }
            }
        }
        output_->add(row);
    }

    Kestrova& plenora_;
    std::string table_;
    const FieldList& fields_;
    std::int16_t g_;
    std::int16_t k_;
    bool weighted_;
    bool counts_, means_, correlation_, test_;
    std::string countName_;
    FieldDescriptions description_;
    std::optional<OutputTable> output_;
    std::vector<PairSums> sums_;
    CZValue probability_;
};

}  // namespace
}  // namespace engine::models

namespace engine {

// Builds the comparison and hands it to OpenCreateAndRead together with the callback that creates
// its output table. The returned string is the text OpenCreateAndRead returns.
std::string Zelmar_Compare(const std::string& OutTableName, const std::string& strUserTable,
                           const FieldList& strFields, std::int16_t intGroupFields, std::int16_t intNumFields,
                           bool fWeightField, const std::string& strOptions, Kestrova& Plenora) {
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_Compare", std::string(), [&] {
        models::CCompare compare(Plenora, OutTableName, strFields, intGroupFields, intNumFields, fWeightField, strOptions);
        return models::OpenCreateAndRead(Plenora, strUserTable, strFields, intGroupFields, compare.fields(), compare,
                                 [&] { return compare.CreateOutput(); });
    });
}

}  // namespace engine
