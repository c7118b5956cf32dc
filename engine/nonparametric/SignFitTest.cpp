// The one-sample sign test and the Kolmogorov-Smirnov goodness-of-fit tests. A group's
// valid values arrive in ascending order (the data are sorted by the group fields and the
// analysis field) and stay in memory until the group ends, when the test values (mean,
// median) and the fitted distributions are known. The sign test's counts add the weights
// exactly and are rounded once, when written; its probabilities are binomial tails, exact
// up to 25 untied values. The fit compares the empirical distribution (weights c / n) with
// the fitted one just below and at every distinct value; the statistic is sqrt(n) D.
#include "engine/nonparametric/SignFitTest.h"

#include <cmath>
#include <optional>

#include "engine/frame/data/DataDatabases.h"
#include "engine/frame/data/DataProgress.h"
#include "engine/frame/data/DataQuery.h"
#include "engine/frame/data/DataValues.h"
#include "engine/frame/Kestrova.h"
#include "engine/frame/prob/ProbArithmetic.h"
#include "engine/frame/ProcedureScope.h"
#include "engine/nonparametric/OutputRows.h"
#include "engine/nonparametric/Probabilities.h"
#include "engine/nonparametric/RecordGroups.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"
#include "platform/numbers/Decimal.h"
#include "platform/numbers/Rounding.h"

namespace engine::nonparametric {

namespace {

using platform::db::Value;
using platform::numbers::roundHalfEven;
using WeightedValue = CNonParamSign::WeightedValue;

// Indexes kFitNames, fitTests_, applies and extremes, so the order uniform, normal, Poisson must
// match the order of the intFitTests array the caller passes.
enum FitTest { kUniform, kNormal, kPoisson };
constexpr const char* kFitNames[] = {"Uniform", "Normal", "Poisson"};
// From this mean on the Poisson distribution is taken as normal.
constexpr double kNormalPoissonMean = 100000;

// Weight sums of the values below, equal to and above a test value t; add puts each weight into
// exactly one of the three, so together they sum to n_.
struct Counts {
    double below = 0, equal = 0, above = 0;
    void add(double x, double t, double w) { (x < t ? below : x == t ? equal : above) += w; }
};

// The median: with weights the first value whose running weight reaches half the total,
// without them the middle value or the mean of the middle two.
double median(const std::vector<WeightedValue>& values, double n, bool weighted) {
    // Weighted case, as a worked example: weights 1, 2, 1 on values 3, 5, 7 give n = 4, and the
    // running weight goes 1, then 3 >= 2, so the median is 5. If the running sum never reaches n /
    // 2, the last value is returned.
    if (weighted) {
        double running = 0;
        for (const WeightedValue& v : values) {
            running += v.w;
            if (running >= n / 2)
                return v.x;
        }
        return values.back().x;
    }
    // Unweighted case: for 1, 2, 3 the median is values[1] = 2, and for 1, 2, 3, 4 it is (2 + 3) /
    // 2 = 2.5. The values must not be empty; WriteData only calls this when n_ > 1.
    const std::size_t c = values.size();
    if (c % 2 == 1)
        return values[c / 2].x;
    return (values[c / 2 - 1].x + values[c / 2].x) / 2;
}

// The largest positive and the most negative difference between the empirical and the
// fitted distribution, both starting at 0.
struct Extremes {
    // Both fields start at 0, so positive is never below 0 and negative never above 0.
    double positive = 0;
    double negative = 0;
    // A difference of exactly 0 takes the else branch, which leaves negative unchanged because
    // negative is already at most 0.
    void record(double d) {
        if (d > 0)
            positive = std::max(positive, d);
        else
            negative = std::min(negative, d);
    }
};

}  // namespace

// The options are stored in members first, because CalcData, WriteData and WriteDataFit read them
// from the callbacks. The result is "" or the text of the first failure.
std::string CNonParamSign::Zelmar_SignFitTest(const std::string& OutTableName, const std::string& strUserTable,
                                              const FieldList& strFields, std::int16_t intGroupFields,
                                              std::int16_t intNumFields, bool fWeightField, bool fFit,
                                              const std::array<bool, 3>& intFitTests, bool fMean, bool fMedian,
                                              bool fCustom, double dblCustom, Kestrova& Plenora) {
    plenora_ = &Plenora;
    groupCount_ = intGroupFields;
    weighted_ = fWeightField;
    fit_ = fFit;
    fitTests_ = intFitTests;
    mean_ = fMean;
    median_ = fMedian;
    custom_ = fCustom;
    customValue_ = dblCustom;
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_SignFitTest", std::string(), [&]() -> std::string {
        const auto G = static_cast<std::size_t>(intGroupFields);
        // strFields holds the G group fields, then intNumFields analysis fields, then the weight
        // field. working_.names keeps only the group fields, one analysis field at index G and the
        // weight field.
        working_.names.assign(strFields.begin(), strFields.begin() + static_cast<std::ptrdiff_t>(G));
        working_.names.push_back(strFields.at(G));
        if (fWeightField)
            working_.names.push_back(strFields.at(G + static_cast<std::size_t>(intNumFields)));
        // open reads whatever field currently sits at index G and refills working_.types and
        // working_.sizes.
        const auto open = [&] {
            Zelmar_Msg(Plenora, 0, true, "Retrieving and sorting [" + working_.names[G] + "] data");
            return Zelmar_InitDataTable(Plenora, strUserTable, working_.names, intGroupFields, working_.types,
                                        working_.sizes);
        };
        std::string text = open();
        if (!text.empty())
            return text;
        Zelmar_Msg(Plenora, 0, true, "Creating output table");
        // The output table is built once, from the types of the first analysis field. If building
        // it fails, the open data recordset is closed before the error returns.
        text = fFit ? CreateOutputFit(OutTableName) : CreateOutput(OutTableName);
        if (!text.empty()) {
            Plenora.run().DataRecordset.reset();
            return text;
        }
        // This must run before SignTest or any other z_ probability is computed.
        z_.Zelmar_FactorialInit();
        // One transaction covers every field. If a later field fails to open, the loop breaks, the
        // rows already written are still committed, and the open error is returned.
        platform::db::Transaction transaction(OutputDatabaseOf(Plenora));
        for (std::size_t d = 0; d < static_cast<std::size_t>(intNumFields); ++d) {
            if (d > 0) {
                working_.names[G] = strFields.at(G + d);
                text = open();
                if (!text.empty())
                    break;
            }
            // Clears the previous field's last group. The group callback resets again after every
            // group it writes.
            reset();
            // CalcData runs once per record. The second callback runs at each group end with the
            // group key and its record count.
            ReadRecordGroups(
                Plenora, intGroupFields, "Field [" + working_.names[G] + "], analyzing record: ", [&] { CalcData(); },
                [&](const std::vector<Value>& key, std::int32_t records) {
                    if (fit_)
                        WriteDataFit(key);
                    else
                        WriteData(key, records);
                    reset();
                });
            Plenora.run().DataRecordset.reset();
        }
        transaction.commit();
        Plenora.run().OutputRecordset.reset();
        return text;
    });
}

std::string CNonParamSign::CreateOutput(const std::string& OutTableName) {
    platform::db::TableDef table(OutTableName);
    std::int16_t position = AddOutputColumns(table, groupCount_, working_, true, 0, 0, weighted_, "Count", "Missing");
    AppendField(table, "TestType", kDaoText, position, 6);
    AppendDoubles(table, position,
                  {"TestValue", "Count<Test", "Count=Test", "Count>Test", "Prob<=Test", "Prob>=Test"});
    return RecreateTable(*plenora_, table, true);
}

std::string CNonParamSign::CreateOutputFit(const std::string& OutTableName) {
    platform::db::TableDef table(OutTableName);
    std::int16_t position = AddOutputColumns(table, groupCount_, working_, true, 0, 0, weighted_, "Count", "");
    AppendDoubles(table, position, {"Mean", "StdDeviation", "Minimum", "Maximum", "Range"});
    AppendField(table, "TestType", kDaoText, position, 7);
    AppendDoubles(table, position, {"Max_Absolute", "Max_Positive", "Max_Negative", "K-S_Z", "Prob"});
    return RecreateTable(*plenora_, table, true);
}

void CNonParamSign::reset() {
    values_.clear();
    n_ = sum_ = sumOfSquares_ = 0;
    poissonEligible_ = true;
}

void CNonParamSign::CalcData() {
    Kestrova& P = *plenora_;
    const double w =
        Zelmar_WeightCalc(P, weighted_, working_.names, static_cast<std::int16_t>(groupCount_ + 2));
    // Records whose weight is zero, negative or NaN add nothing to the group.
    if (!(w > 0))
        return;
    const std::optional<double> x = ValidValue(P, groupCount_);
    if (!x)
        return;
    values_.push_back({*x, w});
    n_ += w;
    sum_ += w * *x;
    sumOfSquares_ += w * *x * *x;
    // This stays true only while every value is a whole number of at least 0. reset sets it back
    // to true.
    poissonEligible_ = poissonEligible_ && *x >= 0 && *x == std::floor(*x);
}

void CNonParamSign::WriteData(const std::vector<Value>& key, std::int32_t records) {
    // A group whose total weight is 1 or less writes no rows.
    if (!(n_ > 1))
        return;
    struct Test {
        const char* type;
        double value;
    };
    std::vector<Test> tests;
    if (mean_)
        tests.push_back({"Mean", sum_ / n_});
    if (median_)
        tests.push_back({"Median", median(values_, n_, weighted_)});
    if (custom_)
        tests.push_back({"Custom", customValue_});
    platform::db::Recordset& row = *plenora_->run().OutputRecordset;
    for (const Test& t : tests) {
        Counts counts;
        for (const WeightedValue& v : values_)
            counts.add(v.x, t.value, v.w);
        // The weight sums are rounded only here, half to even: below = 3.5 becomes 4 and above =
        // 2.5 becomes 2. Ties are left out of m, so both probabilities use only the untied count.
        const double below = roundHalfEven(counts.below);
        const double above = roundHalfEven(counts.above);
        const auto m = static_cast<std::int32_t>(below + above);
        // Writes one row per requested test type, in the order Mean, Median, Custom.
        row.addNew();
        WriteOutputColumns(row, groupCount_, working_.names, key, static_cast<std::int16_t>(groupCount_ + 1), "Count",
                           "Missing", weighted_, n_, records, static_cast<std::int32_t>(values_.size()), 0, {}, {});
        row.set("TestType", t.type);
        row.set("TestValue", t.value);
        row.set("Count<Test", below);
        row.set("Count=Test", roundHalfEven(counts.equal));
        row.set("Count>Test", above);
        row.set("Prob<=Test", SignTest(z_, m, static_cast<std::int32_t>(below)));
        row.set("Prob>=Test", SignTest(z_, m, static_cast<std::int32_t>(above)));
        row.update();
    }
}

void CNonParamSign::WriteDataFit(const std::vector<Value>& key) {
    if (!(n_ > 1))
        return;
    using platform::numbers::Decimal;
    const double n = n_;
    const double mean = sum_ / n;
    double s = 0;
    // The variance is computed only when n * sumOfSquares exceeds sum squared; otherwise s stays
    // 0, as when all values are equal. Decimal arithmetic limits cancellation. For example,
    // unweighted 2 and 4 give (20 - 36 / 2) / 1 = 2, so s = sqrt(2).
    if (n * sumOfSquares_ > sum_ * sum_) {
        const double variance =
            (Decimal(sumOfSquares_) - Decimal(sum_ * sum_) / Decimal(n)).toDouble() / (n - 1);
        s = variance > 0 ? std::sqrt(variance) : 0;
    }
    // values_ arrive in ascending order, so the front is the minimum and the back is the maximum.
    const double minimum = values_.front().x;
    const double maximum = values_.back().x;
    const double range = prob::decimalDifference(maximum, minimum);
    // The Poisson test needs whole values of at least 0, a mean above 0, and spread.
    const std::array<bool, 3> applies{true, s > 0, poissonEligible_ && mean > 0 && s > 0};
    // A test is run only if it was both requested and applies.
    const auto wanted = [&](int t) { return fitTests_[t] && applies[t]; };

    std::array<Extremes, 3> extremes;
    double cumulative = 0;
    double previousEmpirical = 0;
    double previous = minimum;
    double poissonSum = 0;  // B, the Poisson distribution up to the last value added
    std::int32_t nextTerm = 0;
    // ln(mean) is only needed, and only defined, when the Poisson test is wanted, which requires
    // mean > 0.
    const double lnMean = wanted(kPoisson) ? prob::ln(mean) : 0;
    // endStep runs when a run of equal values ends. previous is that value, E is the empirical
    // distribution at it, and previousEmpirical is the value just below it. Comparing both with
    // F(previous) covers both ends of the jump. Trace for 1, 1, 2 unweighted: at 2, endStep sees
    // previous 1, previousEmpirical 0 and E 2/3; the final call sees previous 2 and E 1.
    const auto endStep = [&] {
        const double E = cumulative / n;
        const auto both = [&](Extremes& e, double F) {
            e.record(prob::decimalDifference(previousEmpirical, F));
            e.record(prob::decimalDifference(E, F));
        };
        if (wanted(kUniform) && range > 0)
            both(extremes[kUniform], prob::decimalDifference(previous, minimum) / range);
        if (wanted(kNormal))
            both(extremes[kNormal], NormalDistribution(z_, prob::decimalDifference(previous, mean) / s));
        // For a large mean, the Poisson distribution is taken as normal with the sample's mean and
        // s.
        if (wanted(kPoisson) && mean >= kNormalPoissonMean)
            both(extremes[kPoisson], NormalDistribution(z_, prob::decimalDifference(previous, mean) / s));
        if (wanted(kPoisson) && mean < kNormalPoissonMean) {
            // Terms past the mean stop once what is left of the distribution can no longer
            // reach the largest difference found so far.
            const double reached = std::min(std::fabs(extremes[kPoisson].negative), extremes[kPoisson].positive);
            const auto last = static_cast<std::int32_t>(std::floor(previous));
            // Adds the terms from nextTerm up to the current whole value. nextTerm moves past last
            // even after a break, so skipped terms are never added later. Only the difference at
            // the value itself is recorded.
            for (std::int32_t y = nextTerm; y <= last; ++y) {
                const bool pastTheMean = y > mean;
                if (pastTheMean && ((E > poissonSum && 1 - poissonSum < reached) ||
                                    (E < poissonSum && 1 - E < reached)))
                    break;
                poissonSum += z_.Zelmar_Poisson(mean, lnMean, y);
            }
            nextTerm = last + 1;
            extremes[kPoisson].record(prob::decimalDifference(E, poissonSum));
        }
        previousEmpirical = E;
    };
    for (const WeightedValue& v : values_) {
        // The first value equals the starting previous (the minimum), so endStep never runs on an
        // empty step.
        if (v.x != previous) {
            endStep();
            previous = v.x;
        }
        cumulative += v.w;
    }
    endStep();

    platform::db::Recordset& row = *plenora_->run().OutputRecordset;
    // One row is written for every requested test. When the test does not apply, the statistic
    // columns are left unset.
    for (int t = kUniform; t <= kPoisson; ++t) {
        if (!fitTests_[t])
            continue;
        row.addNew();
        WriteOutputColumns(row, groupCount_, working_.names, key, static_cast<std::int16_t>(groupCount_ + 1), "Count",
                           "", weighted_, n, 0, static_cast<std::int32_t>(values_.size()), 0, {}, {});
        row.set("TestType", kFitNames[t]);
        row.set("Mean", mean);
        row.set("StdDeviation", s);
        row.set("Minimum", minimum);
        row.set("Maximum", maximum);
        row.set("Range", range);
        if (applies[t]) {
            const Extremes& e = extremes[t];
            // D is the larger of the two magnitudes. For example, n = 25 and D = 0.2 give K-S_Z =
            // 5 * 0.2 = 1.0.
            const double D = std::fabs(e.negative) >= e.positive ? std::fabs(e.negative) : e.positive;
            const double z = std::sqrt(n) * D;
            row.set("Max_Absolute", D);
            row.set("Max_Positive", e.positive);
            row.set("Max_Negative", e.negative);
            row.set("K-S_Z", z);
            row.set("Prob", FitProbability(z_, z));
        }
        row.update();
    }
}

}  // namespace engine::nonparametric
