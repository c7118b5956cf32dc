// The rank tests between samples. Ranks count the integer part of each weight as that many
// observations (TieRanks.h); the sample sizes of the Mann-Whitney formulas and of the
// Kolmogorov-Smirnov fractions are the samples' weight sums, and the fractions' running
// sums add the same weights. Formulas: U = n1 n2 + n1 (n1 + 1) / 2 - R1, taken as the
// smaller of U and n1 n2 - U; Z = (U - n1 n2 / 2) / sqrt(n1 n2 / (N (N - 1)) * T) with
// T = (N^3 - N) / 12, less the tie sum for the corrected Z; D the largest distance between
// the two empirical distributions, Z = D sqrt(n1 n2 / N); H = 12 / (N (N + 1)) * sum of
// R_j^2 / n_j - 3 (N + 1), corrected by 1 - sum (t^3 - t) / (N^3 - N).
#include "engine/nonparametric/SampleRankTests.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
#include "engine/nonparametric/Probabilities.h"
#include "engine/nonparametric/RecordGroups.h"
#include "engine/nonparametric/TieRanks.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"

namespace engine::nonparametric {

namespace {

using platform::db::Value;
using SampleValue = CNonParamMannKruskalKS::SampleValue;

// The results for one pair of samples. R1 and R2 are the frequency-weighted rank sums of the first
// and the second sample. largest and smallest start at 0, so largest is never below 0 and smallest
// never above it.
struct PairStatistics {
    double R1 = 0, R2 = 0;
    double ties = 0, tiedGroups = 0, sumTies = 0;
    double largest = 0, smallest = 0;  // of the differences between the two distributions
};

// Ranks the entries in the order given, with rank[i] belonging to sorted[i].
RankedEntries rank(const std::vector<SampleValue>& sorted) {
    std::vector<double> values, weights;
    for (const SampleValue& v : sorted) {
        values.push_back(v.value);
        weights.push_back(v.w);
    }
    return RankTies(values, weights, false);
}

// `sorted` holds the values of the two samples only, in ascending order.
PairStatistics comparePair(const std::vector<SampleValue>& sorted, std::size_t first, double n1, double n2) {
    PairStatistics p;
    const RankedEntries ranked = rank(sorted);
    for (std::size_t i = 0; i < sorted.size(); ++i)
        (sorted[i].sample == first ? p.R1 : p.R2) += Frequency(sorted[i].w) * ranked.rank[i];
    p.ties = ranked.tiedEntries;
    p.tiedGroups = ranked.sums.tiedGroups;
    // Divided by 12 to match T = (N^3 - N) / 12 in the Mann-Whitney variance.
    p.sumTies = ranked.sums.sumT3MinusT / 12;
    double S1 = 0, S2 = 0;
    for (std::size_t i = 0; i < sorted.size();) {
        const double value = sorted[i].value;
        // The whole block of equal values is added before the difference is taken, so a value held
        // by both samples moves both fractions in one step.
        for (; i < sorted.size() && sorted[i].value == value; ++i)
            (sorted[i].sample == first ? S1 : S2) += sorted[i].w;
        const double d = prob::decimalDifference(S1 / n1, S2 / n2);
        p.largest = std::max(p.largest, d);
        p.smallest = std::min(p.smallest, d);
    }
    return p;
}

// One compare value's share of a Kruskal-Wallis ranking.
struct SampleRanks {
    double rows = 0;   // entries ranked
    double n = 0;      // observations ranked
    double R = 0;      // rank sum
};

}  // namespace

CNonParamMannKruskalKS::CNonParamMannKruskalKS() = default;
CNonParamMannKruskalKS::~CNonParamMannKruskalKS() = default;

// The settings are stored in members, where CalcData and the writers read them during the walk.
std::string CNonParamMannKruskalKS::Zelmar_MannKSKruskal(const std::string& OutTableName,
                                                         const std::string& OutTableName2,
                                                         const std::string& strUserTable, const FieldList& strFields,
                                                         std::int16_t intGroupFields, std::int16_t intNumFields,
                                                         bool fWeightField, bool Mann_b, bool KS_b, bool Kruskal_b,
                                                         Kestrova& Plenora) {
    plenora_ = &Plenora;
    groupCount_ = intGroupFields;
    numFields_ = intNumFields;
    weighted_ = fWeightField;
    mann_ = Mann_b;
    ks_ = KS_b;
    kruskal_ = Kruskal_b;
    return guardedRoutine(Plenora.errorHandler(), "Zelmar_MannKSKruskal", std::string(), [&]() -> std::string {
        Zelmar_Msg(Plenora, 0, true, "Retrieving comparison values");
        FieldDescriptions keys;
        // The compare values go to varGroups_, one sample for each. The key descriptions in keys
        // are not kept.
        if (Zelmar_QueryGroups(Plenora, strUserTable, strFields, intGroupFields, keys, varGroups_) <= 0)
            return "Problem with input table";
        // The rows come ordered by the key fields, the compare field and the field after it. Each
        // group's records are therefore adjacent for ReadRecordGroups, whose key leaves out the
        // compare field (groupCount_ - 1 columns).
        if (std::string error = OpenData(Plenora, strUserTable, strFields, intGroupFields, fields_); !error.empty())
            return error;
        Zelmar_Msg(Plenora, 0, true, "Creating output table");
        std::string error = createTables(OutTableName, OutTableName2);
        if (error.empty()) {
            Zelmar_Msg(Plenora, 0, true, "Analyzing records");
            platform::db::Transaction transaction(OutputDatabaseOf(Plenora));
            const auto fields = static_cast<std::size_t>(numFields_);
            // For each X field: its values in the current group, and for each compare value the
            // count of valid values and their weight sum.
            values_.assign(fields, {});
            valid_.assign(fields, std::vector<std::int32_t>(varGroups_.size(), 0));
            weights_.assign(fields, std::vector<double>(varGroups_.size(), 0.0));
            ReadRecordGroups(
                Plenora, static_cast<std::int16_t>(groupCount_ - 1), "", [&] { CalcData(); },
                [&](const std::vector<Value>& key, std::int32_t records) { WriteData(key, records); });
            transaction.commit();
        }
        // The record sets and the detail table are released whether or not the tables could be
        // made.
        Plenora.run().DataRecordset.reset();
        Plenora.run().OutputRecordset.reset();
        detail_.reset();
        return error;
    });
}

std::string CNonParamMannKruskalKS::createTables(const std::string& OutTableName, const std::string& OutTableName2) {
    Kestrova& P = *plenora_;
    const auto groups = static_cast<std::int16_t>(groupCount_ - 1);
    if (mann_ || ks_) {
        platform::db::TableDef table(OutTableName);
        std::int16_t position = AddOutputColumns(table, groups, fields_, true, 0, groupCount_, false, "Count", "");
        AppendDoubles(table, position, {"Cases-1", "Cases-2"});
        if (mann_)
            AppendDoubles(table, position,
                          {"SumRank-1", "SumRank-2", "MeanRank-1", "MeanRank-2", "Ties", "TiedGroups", "SumTies",
                           "MW_U", "MW_U_Prime", "MW_W", "MW_Z", "MW_Prob", "MW_Z_(ties)", "MW_Prob_(ties)"});
        if (ks_)
            AppendDoubles(table, position,
                          {"KS_MaxAbsoluteDiff", "KS_MaxPosDiff", "KS_MaxNegDiff", "KS_Z", "KS_Prob"});
        if (std::string error = RecreateTable(P, table, true); !error.empty())
            return error;
    }
    if (!kruskal_)
        return {};
    // An empty detail name leaves detail_ null, and WriteKruskalWallis then writes no per-sample
    // rows.
    if (!OutTableName2.empty()) {
        platform::db::TableDef detail(OutTableName2);
        std::int16_t position = AddOutputColumns(detail, groupCount_, fields_, true, 0, 0, weighted_, "Count", "");
        AppendDoubles(detail, position, {"SumRanks", "MeanRank"});
        if (std::string error = RecreateTable(P, detail, false); !error.empty())
            return error;
        detail_ = std::make_unique<platform::db::Recordset>(OutputDatabaseOf(P).table(OutTableName2));
    }
    // With kruskal_ set, OutTableName is recreated here with the Kruskal-Wallis columns, and
    // WriteData writes only Kruskal-Wallis rows.
    platform::db::TableDef table(OutTableName);
    std::int16_t position = AddOutputColumns(table, groups, fields_, true, 0, 0, weighted_, "Count", "Missing");
    AppendDoubles(table, position, {"Groups", "Ties", "TiedGroups", "SumTies", "H", "Prob", "H_(ties)", "Prob_(ties)"});
    return RecreateTable(P, table, true);
}

void CNonParamMannKruskalKS::CalcData() {
    Kestrova& P = *plenora_;
    const double w =
        Zelmar_WeightCalc(P, weighted_, fields_.names, static_cast<std::int16_t>(groupCount_ + numFields_ + 1));
    // A record of zero, negative or NaN weight is skipped for every field.
    if (!(w > 0))
        return;
    const Value& compare = DataRecordsetOf(P)[groupCount_ - 1];
    std::optional<std::size_t> sample;
    // A Null compare value counts as the first sample. Within a group the records come sorted by
    // compare value, so the last sample matched is tried before the search over all of them.
    if (compare.isNull())
        sample = 0;
    else if (lastSample_ < varGroups_.size() && Zelmar_SameValue(P, compare, varGroups_[lastSample_], false))
        sample = lastSample_;
    for (std::size_t j = 0; !sample && j < varGroups_.size(); ++j)
        if (Zelmar_SameValue(P, compare, varGroups_[j], false))
            sample = j;
    // A value that is none of the compare values leaves its record out, as a record that
    // cannot be used; nothing is shown.
    if (!sample)
        return;
    lastSample_ = *sample;
    // Each X field checks its own value, so a record missing one field still counts for the
    // others.
    for (std::size_t f = 0; f < values_.size(); ++f) {
        const std::optional<double> x = ValidValue(P, groupCount_ + static_cast<int>(f));
        if (!x)
            continue;
        ++valid_[f][*sample];
        weights_[f][*sample] += w;
        values_[f].push_back({*x, w, *sample});
    }
}

void CNonParamMannKruskalKS::WriteData(const std::vector<Value>& key, std::int32_t records) {
    for (std::size_t f = 0; f < values_.size(); ++f) {
        // Both writers need the values ascending. The stable sort keeps read order within a tie.
        std::stable_sort(values_[f].begin(), values_[f].end(),
                         [](const SampleValue& a, const SampleValue& b) { return a.value < b.value; });
        // A failing field goes to the error handler, and the group's other fields are still
        // written. Kruskal-Wallis is chosen over the pairwise tests.
        guardedRoutine(plenora_->errorHandler(), "WriteData", 0, [&] {
            if (kruskal_)
                WriteKruskalWallis(key, records, f);
            else if (mann_ || ks_)
                WriteMannKS(key, f);
            return 0;
        });
        // The buffers are emptied for the next group, and lastSample_ goes back to the first
        // sample.
        values_[f].clear();
        std::fill(valid_[f].begin(), valid_[f].end(), 0);
        std::fill(weights_[f].begin(), weights_[f].end(), 0.0);
    }
    lastSample_ = 0;
}

// Writes one row for each pair of compare values whose weight sums are both positive. n1 and n2
// are those weight sums, not frequencies.
void CNonParamMannKruskalKS::WriteMannKS(const std::vector<Value>& key, std::size_t f) {
    platform::db::Recordset& row = *plenora_->run().OutputRecordset;
    const std::vector<double>& weights = weights_[f];
    for (std::size_t g1 = 0; g1 < weights.size(); ++g1) {
        const double n1 = weights[g1];
        if (!(n1 > 0))
            continue;
        for (std::size_t g2 = g1 + 1; g2 < weights.size(); ++g2) {
            const double n2 = weights[g2];
            if (!(n2 > 0))
                continue;
            // Filtering keeps the ascending order that comparePair needs.
            std::vector<SampleValue> pair;
            for (const SampleValue& v : values_[f])
                if (v.sample == g1 || v.sample == g2)
                    pair.push_back(v);
            const PairStatistics p = comparePair(pair, g1, n1, n2);
            row.addNew();
            WriteOutputColumns(row, static_cast<std::int16_t>(groupCount_ - 1), fields_.names, key,
                               static_cast<std::int16_t>(groupCount_ + 1 + f), "Count", "", false, n1 + n2, 0, 0,
                               groupCount_, varGroups_[g1], varGroups_[g2]);
            row.set("Cases-1", n1);
            row.set("Cases-2", n2);
            const double nn = n1 * n2;
            if (mann_) {
                // U1 = n1 n2 + n1 (n1 + 1) / 2 - R1, and U is the smaller of U1 and n1 n2 - U1.
                // With n1 = n2 = 2 and R1 = 4, U1 = 3 is above 2, so U = 1 and U' = 3.
                const double U1 = prob::decimalSum({nn, n1 * (n1 + 1) / 2, -p.R1});
                const double U = U1 <= nn / 2 ? U1 : prob::decimalDifference(nn, U1);
                row.set("SumRank-1", p.R1);
                row.set("SumRank-2", p.R2);
                row.set("MeanRank-1", p.R1 / n1);
                row.set("MeanRank-2", p.R2 / n2);
                row.set("Ties", p.ties);
                row.set("TiedGroups", p.tiedGroups);
                row.set("SumTies", p.sumTies);
                row.set("MW_U", U);
                row.set("MW_U_Prime", prob::decimalDifference(nn, U));
                // W is the rank sum of the smaller sample, or R1 when the sizes are equal.
                row.set("MW_W", n1 <= n2 ? p.R1 : p.R2);
                const double N = n1 + n2;
                // Continuing the example: N = 4, T = 5, sigma = sqrt(4/12 * 5) = 1.291 and shift =
                // 1 - 2 = -1, so Z = -0.775.
                const double T = (N * N * N - N) / 12;
                const double shift = prob::decimalDifference(U, nn / 2);
                if (N * (N - 1) > 0) {
                    if (const double sigma = std::sqrt(nn / (N * (N - 1)) * T); sigma > 0) {
                        row.set("MW_Z", shift / sigma);
                        row.set("MW_Prob", TwoTailedNormal(z_, shift / sigma));
                    }
                    // The corrected variance needs T above the tie sum. When every value ties they
                    // are equal, and no corrected Z is written.
                    if (T > p.sumTies) {
                        const double sigma = std::sqrt(prob::decimalDifference(T, p.sumTies) * nn / (N * (N - 1)));
                        row.set("MW_Z_(ties)", shift / sigma);
                        row.set("MW_Prob_(ties)", TwoTailedNormal(z_, shift / sigma));
                    }
                }
            }
            if (ks_) {
                // D is the larger magnitude of the two extremes. In the example, D = 0.5 and z =
                // 0.5 * sqrt(4/4) = 0.5.
                const double D = std::fabs(p.smallest) > p.largest ? std::fabs(p.smallest) : p.largest;
                const double z = D * std::sqrt(nn / (n1 + n2));
                row.set("KS_MaxAbsoluteDiff", D);
                row.set("KS_MaxPosDiff", p.largest);
                row.set("KS_MaxNegDiff", p.smallest);
                row.set("KS_Z", z);
                row.set("KS_Prob", z_.Zelmar_CalcKSProb(z));
            }
            row.update();
        }
    }
}

void CNonParamMannKruskalKS::WriteKruskalWallis(const std::vector<Value>& key, std::int32_t records, std::size_t f) {
    const std::vector<SampleValue>& sorted = values_[f];
    // All compare values are ranked together. An entry of zero frequency takes no part in any
    // sample's sums.
    const RankedEntries ranked = rank(sorted);
    std::vector<SampleRanks> samples(varGroups_.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const double frequency = Frequency(sorted[i].w);
        if (frequency == 0)
            continue;
        SampleRanks& s = samples[sorted[i].sample];
        s.rows += 1;
        s.n += frequency;
        s.R += frequency * ranked.rank[i];
    }
    const auto dataField = static_cast<std::int16_t>(groupCount_ + 1 + f);
    double N = 0, g = 0, S = 0;
    for (std::size_t j = 0; j < samples.size(); ++j) {
        const SampleRanks& s = samples[j];
        // A sample without a positive rank sum is left out of N, g and the detail table.
        if (!(s.R > 0))
            continue;
        if (detail_) {
            std::vector<Value> withCompare = key;
            withCompare.push_back(varGroups_[j]);
            detail_->addNew();
            WriteOutputColumns(*detail_, groupCount_, fields_.names, withCompare, dataField, "Count", "", weighted_,
                               s.n, 0, static_cast<std::int32_t>(s.rows), 0, {}, {});
            detail_->set("SumRanks", s.R);
            detail_->set("MeanRank", s.R / s.n);
            detail_->update();
        }
        N += s.n;
        g += 1;
        S += s.R * s.R / s.n;
    }
    // The records in this group with a valid X value, over every compare value.
    std::int32_t valid = 0;
    for (std::int32_t c : valid_[f])
        valid += c;
    const double tieSum = ranked.sums.sumT3MinusT;
    platform::db::Recordset& row = *plenora_->run().OutputRecordset;
    row.addNew();
    WriteOutputColumns(row, static_cast<std::int16_t>(groupCount_ - 1), fields_.names, key, dataField, "Count",
                       "Missing", weighted_, N, records, valid, 0, {}, {});
    row.set("Groups", g);
    row.set("Ties", ranked.tiedEntries);
    row.set("TiedGroups", ranked.sums.tiedGroups);
    row.set("SumTies", tieSum);
    // One compare value is no comparison: neither H nor its tie-corrected form.
    if (N > 0 && g > 1) {
        // H = 12 S / (N (N + 1)) - 3 (N + 1). Samples {1, 2} and {3, 4} give R 3 and 7, S = 29 and
        // N = 4, so H = 17.4 - 15 = 2.4, and g - 1 = 1 goes to Zelmar_CalcProb.
        const double H = prob::decimalDifference(12 * S / (N * (N + 1)), 3 * (N + 1));
        CZValue zValue;
        row.set("H", H);
        row.set("Prob", zValue.Zelmar_CalcProb("C", H, g - 1, 0));
        const double cubes = N * N * N - N;
        // cubes is nonzero for N > 1. cubes equal to the tie sum means every value ties, which
        // would make the divisor zero. Values 1, 2, 2 and 3 give tie sum 6 and cubes 60, so H is
        // divided by 0.9.
        if (N > 1 && cubes != tieSum) {
            const double corrected = H / prob::decimalDifference(1, tieSum / cubes);
            row.set("H_(ties)", corrected);
            row.set("Prob_(ties)", zValue.Zelmar_CalcProb("C", corrected, g - 1, 0));
        }
    }
    row.update();
}

}  // namespace engine::nonparametric
