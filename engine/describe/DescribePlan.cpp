/*
 * Builds the column list of a descriptive-statistics run once from its options, then fills one row
 * per finished group and data field in that same order. The constructor resolves the percentile
 * type, the frequency columns, any layout error and the normal z values for N bands. addColumns
 * and addStatistics must add their blocks in matching order and width, because row only pads the
 * end with empty cells. A block that cannot be formed still inserts its empty cells, so later
 * columns keep their positions. The t values and percentile fractions are cached across rows in
 * mutable members.
 */
#include "engine/describe/DescribePlan.h"

#include <cctype>
#include <cmath>

#include "engine/describe/DescribeFormulas.h"
#include "engine/frame/Mode.h"
#include "engine/describe/Percentiles.h"
#include "platform/numbers/Decimal.h"

namespace engine::describe {
namespace {

using platform::numbers::Decimal;

// The percentile columns of each type: "Median", or the numbers followed by "_Percentile".
std::vector<std::string> percentileNames(int groups) {
    if (groups == 2)
        return {"Median"};
    std::vector<std::string> names;
    for (int j = 1; j < groups; ++j)
        names.push_back(std::to_string(100 / groups * j) + "_Percentile");
    // Quartiles get one more column, the quartile range, filled in addPercentiles as results[3] -
    // results[1].
    if (groups == 4)
        names.push_back("Quartile_Range");
    return names;
}

double valueAt(const std::vector<double>& values, std::size_t index) {
    // A field past the end of a per-field option list gets 0 as its known deviation or
    // hypothesised mean.
    return index < values.size() ? values[index] : 0.0;
}

// Band, lower and upper limit around the mean; the lower limit is formed in decimal.
void appendBand(std::optional<double> band, double mean, std::vector<std::optional<double>>& row) {
    if (!band) {
        // Three empty cells keep the band's width of three columns when no band can be formed.
        row.insert(row.end(), 3, std::nullopt);
        return;
    }
    std::optional<double> lower;
    try {
        lower = (Decimal(mean) - Decimal(*band)).toDouble();
    } catch (const platform::numbers::DecimalError&) {
        // Beyond the decimal's range the lower limit stays empty; the band and the upper limit
        // do not need the decimal and are still shown.
    }
    // The upper limit is plain double addition; only the lower limit goes through the decimal.
    row.insert(row.end(), {band, lower, mean + *band});
}

}  // namespace

DescribePlan::DescribePlan(DescribeOptions options, char decimalSeparator) : options_(std::move(options)) {
    // Longer text leaves percentileGroups_ empty; a single letter is resolved by percentileGroups.
    if (options_.strPcntiles.size() == 1)
        percentileGroups_ = percentileGroups(options_.strPcntiles);
    frequency_ = DescribeFrequency::from(options_.strFreqOptions, options_.intFreqIntervals, options_.dblFreqFirst,
                                         options_.dblFreqWidth);
    if (frequency_)
        error_ = frequencyLayoutError(frequency_->layout());
    if (bandTypeIs('N') && options_.int95_b)
        z95_ = z_.Zelmar_FindValue("Z", 0.95, 0.0, 0.0, false);
    if (bandTypeIs('N') && options_.intCIUser > 0)
        zUser_ = z_.Zelmar_FindValue("Z", options_.intCIUser / 100.0, 0.0, 0.0, false);
    // Runs last because addColumns reads percentileGroups_ and frequency_, which are set above.
    addColumns(decimalSeparator);
}

bool DescribePlan::bandTypeIs(char letter) const {
    // Only a one-letter band type counts, matched without regard to case, so "t" and "T" both
    // choose t bands.
    return options_.strConInt.size() == 1 &&
           std::toupper(static_cast<unsigned char>(options_.strConInt.front())) == letter;
}

void DescribePlan::addColumns(char decimalSeparator) {
    auto add = [this](std::initializer_list<std::string> names) { columns_.insert(columns_.end(), names); };
    add({"Mean"});
    if (options_.intRange_b)
        add({"Minimum", "Maximum", "Range"});
    // Any non-empty Var_a adds this block; dispersion decides between the sample and population
    // forms.
    if (!options_.Var_a.empty())
        add({"Variance", "CoeffOfVariance", "StdDeviation", "StdError"});
    if (options_.intSum_b)
        add({"Sum", "SumSquared", "AdjSumSquared"});
    if (options_.intCalcMeans_b)
        add({"GeometricMean", "HarmonicMean", "RMS"});
    if (options_.intCalcSkew_b)
        add({"Skewness", "SE_Skewness", "Kurtosis", "SE_Kurtosis"});
    if (options_.intCalcMode_b)
        add({"Mode", "ModeCount"});
    // The bands and the t-test sit between the mode and the percentiles; addStatistics pushes its
    // values in this same order.
    addBandColumns();
    if (options_.tTest_b)
        add({"Population_Mean", "t-Value", "Prob_(1-Tail)", "Prob_(2-Tail)"});
    addPercentileColumns();
    if (frequency_) {
        const std::vector<std::string> names = frequency_->columns(decimalSeparator);
        columns_.insert(columns_.end(), names.begin(), names.end());
    }
}

// The band columns carry the band type as it was passed: "95%_t_Band", "90%_N_Band".
void DescribePlan::addBandColumns() {
    if (!bandTypeIs('T') && !bandTypeIs('N'))
        return;
    if (bandTypeIs('N'))
        columns_.push_back("Population_StdDev");
    const auto addBand = [this](const std::string& level) {
        columns_.insert(columns_.end(),
                        {level + "%_" + options_.strConInt + "_Band", level + "%_Lower", level + "%_Upper"});
    };
    if (options_.int95_b)
        addBand("95");
    if (options_.intCIUser > 0)
        addBand(std::to_string(options_.intCIUser));
}

void DescribePlan::addPercentileColumns() {
    if (!percentileGroups_)
        return;
    const std::vector<std::string> names = percentileNames(*percentileGroups_);
    columns_.insert(columns_.end(), names.begin(), names.end());
}

DescribeAccumulator DescribePlan::newAccumulator() const {
    std::optional<FrequencyTally> tally;
    if (frequency_)
        tally.emplace(frequency_->layout());
    // Raw values are kept only when the percentiles or the mode need them.
    return DescribeAccumulator(percentileGroups_.has_value() || options_.intCalcMode_b, std::move(tally));
}

std::vector<std::optional<double>> DescribePlan::row(const DescribeAccumulator& field, std::size_t fieldIndex) const {
    Row row;
    row.reserve(columns_.size());
    // A field with no weight gets no statistics, and the resize then leaves every cell empty.
    if (field.sums().n > 0.0)
        addStatistics(field, fieldIndex, row);
    row.resize(columns_.size());
    return row;
}

void DescribePlan::addStatistics(const DescribeAccumulator& field, std::size_t fieldIndex, Row& row) const {
    const FieldSums& s = field.sums();
    // n is above 0 here, as row checked.
    const double mean = s.s1 / s.n;
    row.push_back(mean);
    if (options_.intRange_b)
        row.insert(row.end(), {s.min, s.max, s.max - s.min});
    if (!options_.Var_a.empty()) {
        const auto d = dispersion(s, options_.Var_a);
        if (d)
            row.insert(row.end(), {d->variance, d->coefficient, d->deviation, d->standardError});
        else
            row.insert(row.end(), 4, std::nullopt);
    }
    if (options_.intSum_b) {
        const auto difference = sumsDifference(s);
        // The adjusted sum of squares is D / n = S2 - S1^2 / n. Values 1, 2, 3 of weight 1 give D
        // = 3*14 - 36 = 6, and the cell holds 2.
        row.insert(row.end(), {s.s1, s.s2, difference ? std::optional(*difference / s.n) : std::nullopt});
    }
    if (options_.intCalcMeans_b) {
        const OtherMeans means = otherMeans(s);
        row.insert(row.end(), {means.geometric, means.harmonic, means.rms});
    }
    if (options_.intCalcSkew_b) {
        const Shape shape = shapeOf(s);
        row.insert(row.end(), {shape.skewness, shape.seSkewness, shape.kurtosis, shape.seKurtosis});
    }
    if (options_.intCalcMode_b) {
        const Mode mode = modeOf(field.values());
        // A count of 0 means no mode, so both cells stay empty.
        const bool counted = mode.count > 0.0;
        row.insert(row.end(), {counted ? mode.value : std::nullopt,
                               counted ? std::optional(mode.count) : std::nullopt});
    }
    addBands(s, fieldIndex, row);
    if (options_.tTest_b) {
        // A field without a hypothesised mean is tested against 0.
        const double popMean = valueAt(options_.dblPopMean, fieldIndex);
        const auto test = meanTest(s, popMean, z_);
        if (test)
            row.insert(row.end(), {popMean, test->t, test->oneTail, test->twoTail});
        else
            row.insert(row.end(), 4, std::nullopt);
    }
    addPercentiles(field, row);
    if (frequency_) {
        // When frequency_ is set, newAccumulator gave each accumulator a tally, so the dereference
        // holds for accumulators made by this plan.
        const std::vector<double> cells = frequency_->values(*field.tally(), s.n);
        row.insert(row.end(), cells.begin(), cells.end());
    }
}

void DescribePlan::addBands(const FieldSums& s, std::size_t fieldIndex, Row& row) const {
    const double mean = s.s1 / s.n;
    if (bandTypeIs('N')) {
        const double deviation = valueAt(options_.dblPopDev, fieldIndex);
        row.push_back(deviation);
        const auto band = [&](std::optional<double> z) {
            // The band is z times the known deviation over sqrt(n). Deviation 2, n = 16 and z =
            // 1.96 give 0.98. An empty z leaves the band empty.
            return z ? std::optional(deviation * *z / std::sqrt(s.n)) : std::nullopt;
        };
        if (options_.int95_b)
            appendBand(band(z95_), mean, row);
        if (options_.intCIUser > 0)
            appendBand(band(zUser_), mean, row);
        return;
    }
    if (!bandTypeIs('T'))
        return;
    const Spread spread = sampleSpread(s);
    // With a variance of 0 the standard error stays 0, and so does the band.
    const double se = spread.variance > 0.0 ? std::sqrt(spread.variance / s.n) : 0.0;
    const auto band = [&](double probability) -> std::optional<double> {
        // One value, or a total weight of 1 or less, leaves no degrees of freedom, so the band is
        // empty. The negated test also catches NaN.
        if (!(s.n > 1.0))
            return std::nullopt;
        // The probability is 0.05 for the 95 % band, or 1 - level for the user band, for example
        // 0.1 for 90 %.
        const auto t = tValue(probability, s.n - 1.0);
        return t ? std::optional(*t * se) : std::nullopt;
    };
    if (options_.int95_b)
        appendBand(band(0.05), mean, row);
    if (options_.intCIUser > 0)
        appendBand(band(1.0 - options_.intCIUser / 100.0), mean, row);
}

std::optional<double> DescribePlan::tValue(double probability, double degreesOfFreedom) const {
    const auto key = std::make_pair(probability, degreesOfFreedom);
    const auto found = tValues_.find(key);
    if (found != tValues_.end())
        return found->second;
    // An empty search result is stored as well, so it is not searched again for the same key.
    return tValues_[key] = z_.Zelmar_FindValue("T", probability, degreesOfFreedom, 0.0, false);
}

void DescribePlan::addPercentiles(const DescribeAccumulator& field, Row& row) const {
    if (!percentileGroups_)
        return;
    const int groups = *percentileGroups_;
    // The count includes the quartile-range column, so empty rows keep the full width.
    const std::size_t count = percentileNames(groups).size();
    std::vector<double> results;
    // A field whose total weight is 1 or less gets no percentiles.
    if (field.sums().n > 1.0) {
        try {
            results = Zelmar_CalcPcntiles(field.values(), options_.fWeightField, groups, &fractions_);
        } catch (const platform::numbers::DecimalError&) {
            // Values beyond the decimal's range: the field's percentiles stay empty, as for
            // a field of one value, and the other statistics of its row are still written.
        }
    }
    if (results.empty()) {
        row.insert(row.end(), count, std::nullopt);
        return;
    }
    for (int j = 1; j < groups; ++j)
        row.push_back(results[static_cast<std::size_t>(j)]);
    if (groups == 4)
        row.push_back(results[3] - results[1]);
}

}  // namespace engine::describe
