// The paired-field tests. Every record gives a pair (x, y) for each X field whose value,
// the Y value and the weight are valid; the pairs of a group stay in memory for the rank
// tests. Formulas: means and Pearson's r from weighted sums; the paired sign test by the
// normal approximation with continuity correction for every N; the rank tests in
// PairedRanks.cpp.
#include "engine/nonparametric/PairedFields.h"

#include <cmath>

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

using platform::db::Recordset;
using platform::db::Value;
using platform::numbers::roundHalfEven;

// The count column is "Count_of_" plus the Y name, cut to this many characters.
constexpr std::size_t kCountNameLength = 64;

// w (x - y)^2 / y, in the decimal.
double chiTerm(double x, double y, double w) {
    using platform::numbers::Decimal;
    // The arithmetic is done in Decimal, and the caller only passes y != 0.
    const Decimal d = Decimal(x) - Decimal(y);
    return (Decimal(w) * d * d / Decimal(y)).toDouble();
}

// The paired sign test: Z of the larger count with continuity correction.
double signZ(double below, double above) {
    // Example: below = 3, above = 7 gives N = 10 and M = 7, so (7 - 5 - 0.5) / (sqrt(10) / 2) ≈
    // 0.949. The caller passes only N > 0.
    const double N = below + above;
    const double M = std::max(below, above);
    return prob::decimalSum({M, -N / 2, -0.5}) / (std::sqrt(N) / 2);
}

}  // namespace

std::string CNonParametric::Zelmar_NonParametric(const std::string& OutTableName, const std::string& strUserTable,
                                                 const FieldList& strFields, std::int16_t intGroupFields,
                                                 std::int16_t intNumFields, std::int16_t intYField, bool fWeightField,
                                                 bool intSignTest_b, const std::vector<double>& dblSignTest,
                                                 bool intTwoSign_b, bool intWilcoxon_b, bool intSpearman_b,
                                                 bool intTau_b, bool intChi_b, Kestrova& Plenora) {
    plenora_ = &Plenora;
    groupCount_ = intGroupFields;
    numFields_ = intNumFields;
    yField_ = intYField;
    weighted_ = fWeightField;
    signTest_ = intSignTest_b;
    signTestValues_ = dblSignTest;
    // The reference list is padded with 0 or cut to one value per X field, and a negative
    // intNumFields gives an empty list.
    signTestValues_.resize(static_cast<std::size_t>(std::max<std::int16_t>(intNumFields, 0)), 0.0);
    twoSign_ = intTwoSign_b;
    wilcoxon_ = intWilcoxon_b;
    spearman_ = intSpearman_b;
    tau_ = intTau_b;
    chi_ = intChi_b;
    // The pairs are kept in memory only when a rank test needs them.
    ranks_ = wilcoxon_ || spearman_ || tau_;
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_NonParametric", std::string(), [&]() -> std::string {
        // z_ is prepared once per call, before any group row uses its probabilities.
        z_.Zelmar_FactorialInit();
        if (std::string error = OpenData(Plenora, strUserTable, strFields, intGroupFields, fields_); !error.empty())
            return error;
        Zelmar_Msg(Plenora, 0, true, "Creating output table");
        if (std::string error = CreateOutput(OutTableName); !error.empty()) {
            // On a failed create, the source recordset is released before the error returns.
            Plenora.run().DataRecordset.reset();
            return error;
        }
        Zelmar_Msg(Plenora, 0, true, "Analyzing records");
        platform::db::Transaction transaction(OutputDatabaseOf(Plenora));
        // There is one FieldSums per X field, in field order; WriteData replaces them after each
        // group.
        sums_.assign(static_cast<std::size_t>(numFields_), FieldSums{});
        ReadRecordGroups(
            Plenora, groupCount_, "", [&] { CalcData(); },
            [&](const std::vector<Value>& key, std::int32_t records) { WriteData(key, records); });
        transaction.commit();
        Plenora.run().OutputRecordset.reset();
        Plenora.run().DataRecordset.reset();
        return {};
    });
}

std::string CNonParametric::CreateOutput(const std::string& OutTableName) {
    // yField_ counts from 1, so at() throws when it is 0 or past the end of the names.
    const std::string& yName = fields_.names.at(static_cast<std::size_t>(yField_ - 1));
    countName_ = FirstCharacters("Count_of_" + yName, kCountNameLength);
    platform::db::TableDef table(OutTableName);
    std::int16_t position =
        AddOutputColumns(table, groupCount_, fields_, true, 0, 0, weighted_, countName_, "Missing");
    AppendDoubles(table, position, {"Mean", "MeanY", "MeanDiff", "Count<Y", "Count=Y", "Count>Y", "Pearson's_R"});
    if (signTest_)
        AppendDoubles(table, position,
                      {"SignTestMedian", "SignTestCount_<_Median", "SignTestCount_=_Median",
                       "SignTestCount_>_Median", "SignProb_<=_Median", "SignProb_>=_Median"});
    if (twoSign_)
        AppendDoubles(table, position, {"SignZ", "SignProb"});
    if (wilcoxon_)
        AppendDoubles(table, position,
                      {"Wilcoxon_Neg_SumRank", "Wilcoxon_Pos_SumRank", "Wilcoxon_Neg_MeanRank",
                       "Wilcoxon_Pos_MeanRank", "Wilcoxon_Z", "Wilcoxon_Prob"});
    if (spearman_ || tau_)
        AppendDoubles(table, position, {"TiedGroups_X", "TiedGroups_Y"});
    if (spearman_)
        AppendDoubles(table, position,
                      {"Spearman", "Spearman_t", "Spearman_Prob", "Spearman_(ties)", "Spearman_t_(ties)",
                       "Spearman_Prob_(ties)"});
    if (tau_)
        AppendDoubles(table, position,
                      {"Tau_Score", "Tau", "Tau_Z", "Tau_Prob", "Tau_(ties)", "Tau_Z_(ties)", "Tau_Prob_(ties)"});
    if (chi_)
        AppendDoubles(table, position, {"Chi-DF", "Chi-Square", "Chi-Prob", "Phi-Coefficient", "Coef_of_Contingency"});
    return RecreateTable(*plenora_, table, true);
}

void CNonParametric::CalcData() {
    Kestrova& P = *plenora_;
    const double w = Zelmar_WeightCalc(P, weighted_, fields_.names, static_cast<std::int16_t>(yField_ + 1));
    if (!(w > 0))
        return;
    // An invalid Y or weight drops the record for every X field, but an invalid X below skips only
    // that field.
    const std::optional<double> yValue = ValidValue(P, yField_ - 1);
    if (!yValue)
        return;
    const double y = *yValue;
    for (std::size_t i = 0; i < sums_.size(); ++i) {
        const std::optional<double> xValue = ValidValue(P, groupCount_ + static_cast<int>(i));
        if (!xValue)
            continue;
        const double x = *xValue;
        FieldSums& f = sums_[i];
        ++f.valid;
        f.n += w;
        f.sx += w * x;
        f.sxx += w * x * x;
        f.sy += w * y;
        f.syy += w * y * y;
        f.sxy += w * y * x;
        (x < y ? f.below : x == y ? f.equal : f.above) += w;
        const double reference = signTestValues_[i];
        (x < reference ? f.medianBelow : x == reference ? f.medianEqual : f.medianAbove) += w;
        if (ranks_)
            f.pairs.push_back({x, y, w, prob::decimalDifference(x, y)});
        if (chi_) {
            // A nonzero y adds a term, and x = y = 0 adds a cell with no term. A zero y with a
            // nonzero x has no defined term, so the chi statistics stay Null for this field and
            // group. cells sums weight, so Chi-DF is the weight total minus 1.
            if (y != 0) {
                f.cells += w;
                f.chiSum += chiTerm(x, y, w);
            } else if (x == 0) {
                f.cells += w;
            } else {
                f.chiOk = false;
            }
        }
    }
}

void CNonParametric::WriteData(const std::vector<Value>& key, std::int32_t records) {
    // The finished sums are swapped out for default ones, so the next group starts empty. Each
    // field is written through its own guardedRoutine call.
    std::vector<FieldSums> finished(sums_.size());
    finished.swap(sums_);
    for (std::size_t i = 0; i < finished.size(); ++i)
        guardedRoutine(plenora_->errorHandler(), "WriteData", 0, [&] {
            writeField(i, finished[i], key, records);
            return 0;
        });
}

void CNonParametric::writeField(std::size_t i, const FieldSums& f, const std::vector<Value>& key,
                                std::int32_t records) {
    Kestrova& P = *plenora_;
    const std::string& xName = fields_.names.at(static_cast<std::size_t>(groupCount_) + i);
    std::optional<WilcoxonSums> wilcoxon;
    std::optional<RankCorrelations> correlations;
    if (wilcoxon_) {
        Zelmar_Msg(P, 0, true, "Calculating Wilcoxon for [" + xName + "]");
        // Wilcoxon is computed even with no pairs, but it is written only when n > 0.
        wilcoxon = WilcoxonRanks(f.pairs);
    }
    // Spearman and Tau need a weight sum above 1; their t probabilities use n - 2 degrees of
    // freedom.
    if (f.n > 1 && (spearman_ || tau_)) {
        Zelmar_Msg(P, 0, true, "Calculating Spearman for [" + xName + "]");
        correlations = CalcSpearmanTau(f.pairs, tau_);
    }

    Recordset& row = *P.run().OutputRecordset;
    row.addNew();
    WriteOutputColumns(row, groupCount_, fields_.names, key, static_cast<std::int16_t>(groupCount_ + 1 + i),
                       countName_, "Missing", weighted_, f.n, records, f.valid, 0, {}, {});
    // With a zero weight sum, only the key and count columns are filled, and every statistic below
    // stays Null.
    if (f.n > 0) {
        row.set("Mean", f.sx / f.n);
        row.set("MeanY", f.sy / f.n);
        row.set("MeanDiff", prob::decimalDifference(f.sx, f.sy) / f.n);
        // Rounding happens once, half to even: 2.5 becomes 2 and 3.5 becomes 4.
        const double below = roundHalfEven(f.below);
        const double above = roundHalfEven(f.above);
        row.set("Count<Y", below);
        row.set("Count=Y", roundHalfEven(f.equal));
        row.set("Count>Y", above);
        // These are n times the sums of squares and products, and the factor cancels in r.
        // Example: x = (1, 2, 3), y = (2, 4, 6) at weight 1 give ssx = 42 - 36 = 6, ssy = 168 -
        // 144 = 24 and spxy = 84 - 72 = 12, so r = 12 / 12 = 1.
        const double ssx = prob::decimalDifference(f.n * f.sxx, f.sx * f.sx);
        const double ssy = prob::decimalDifference(f.n * f.syy, f.sy * f.sy);
        const double spxy = prob::decimalDifference(f.n * f.sxy, f.sx * f.sy);
        // A zero spread in either field leaves Pearson's_R Null.
        if (ssx * ssy > 0)
            row.set("Pearson's_R", spxy / std::sqrt(ssy * ssx));
        if (signTest_) {
            const double mBelow = roundHalfEven(f.medianBelow);
            const double mAbove = roundHalfEven(f.medianAbove);
            // Values equal to the reference are left out of m, so the sign test counts only values
            // strictly below or above it.
            const auto m = static_cast<std::int32_t>(mBelow + mAbove);
            row.set("SignTestMedian", signTestValues_[i]);
            row.set("SignTestCount_<_Median", mBelow);
            row.set("SignTestCount_=_Median", roundHalfEven(f.medianEqual));
            row.set("SignTestCount_>_Median", mAbove);
            row.set("SignProb_<=_Median", SignTest(z_, m, static_cast<std::int32_t>(mBelow)));
            row.set("SignProb_>=_Median", SignTest(z_, m, static_cast<std::int32_t>(mAbove)));
        }
        // At least one pair that is not a tie is needed, since signZ divides by sqrt(N).
        if (twoSign_ && below + above > 0) {
            const double z = signZ(below, above);
            row.set("SignZ", z);
            row.set("SignProb", TwoTailedNormal(z_, z));
        }
        if (wilcoxon) {
            row.set("Wilcoxon_Neg_SumRank", wilcoxon->negativeRanks);
            row.set("Wilcoxon_Pos_SumRank", wilcoxon->positiveRanks);
            if (wilcoxon->negativeCount > 0)
                row.set("Wilcoxon_Neg_MeanRank", wilcoxon->negativeRanks / wilcoxon->negativeCount);
            if (wilcoxon->positiveCount > 0)
                row.set("Wilcoxon_Pos_MeanRank", wilcoxon->positiveRanks / wilcoxon->positiveCount);
            if (const std::optional<double> z = WilcoxonZ(*wilcoxon)) {
                row.set("Wilcoxon_Z", *z);
                row.set("Wilcoxon_Prob", TwoTailedNormal(z_, *z));
            }
        }
        if (chi_ && f.chiOk) {
            const double df = f.cells - 1;
            row.set("Chi-DF", df);
            row.set("Chi-Square", f.chiSum);
            // A zero chi-square writes its DF and value, but its probability, phi and contingency
            // coefficient stay Null.
            if (f.chiSum > 0) {
                row.set("Chi-Prob", z_.Zelmar_CalcProb("C", f.chiSum, df, 0));
                row.set("Phi-Coefficient", std::sqrt(f.chiSum / f.cells));
                row.set("Coef_of_Contingency", std::sqrt(f.chiSum / (f.chiSum + f.cells)));
            }
        }
    }
    // This sits outside the n > 0 block, but correlations is only set when n > 1.
    if (correlations) {
        const RankCorrelations& r = *correlations;
        row.set("TiedGroups_X", r.tiedGroupsX);
        row.set("TiedGroups_Y", r.tiedGroupsY);
        if (spearman_) {
            row.set("Spearman", r.spearman);
            row.set("Spearman_t", r.spearmanT);
            row.set("Spearman_Prob", z_.Zelmar_CalcProb("T", r.spearmanT, f.n - 2, 0));
            row.set("Spearman_(ties)", r.spearmanTies);
            row.set("Spearman_t_(ties)", r.spearmanTTies);
            row.set("Spearman_Prob_(ties)", z_.Zelmar_CalcProb("T", r.spearmanTTies, f.n - 2, 0));
        }
        if (tau_) {
            row.set("Tau_Score", r.kendallScore);
            // SetStatistic leaves a Tau cell Null when its optional is empty, and each probability
            // is written only when its Z exists.
            SetStatistic(row, "Tau", r.tau);
            SetStatistic(row, "Tau_Z", r.tauZ);
            if (r.tauZ)
                row.set("Tau_Prob", TwoTailedNormal(z_, *r.tauZ));
            SetStatistic(row, "Tau_(ties)", r.tauTies);
            SetStatistic(row, "Tau_Z_(ties)", r.tauZTies);
            if (r.tauZTies)
                row.set("Tau_Prob_(ties)", TwoTailedNormal(z_, *r.tauZTies));
        }
    }
    row.update();
}

}  // namespace engine::nonparametric
