/*
 * Computes the k-quantiles of a field's values. Zelmar_CalcPcntiles stably sorts the values, sets
 * element 0 to the smallest and k to the largest, and fills 1 to k - 1 by cumulative weight or by
 * position with decimal interpolation. percentileRows then pairs each result with its percent
 * label. A PercentileFractions kept by the caller lets groups of equal size share their decimal
 * fractions.
 */
#include "engine/describe/Percentiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "platform/numbers/Decimal.h"
#include "platform/numbers/Rounding.h"

namespace engine::describe {
namespace {

using platform::numbers::Decimal;

char upperFirst(std::string_view text) {
    return text.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
}

// With N 4 and k 4, percentile 1 lies at 3 / 4 + 1 = 1.75: record 1, interpolated three quarters
// of the way to record 2. With N 5 it lies at exactly 2.
double position(double total, int j, int k) { return (total - 1.0) / k * j + 1.0; }

// x(p) + f (x(p+1) - x(p)) between sorted values p and p + 1 (from 0), formed in decimal so
// that 0.1 and 0.2 give exactly 0.15. Neighbouring percentiles often share p, so each value
// and each gap is made decimal once.
class Interpolation {
public:
    // Holds a reference to the sorted values, which must outlive it. gaps_ has one slot per value,
    // slot p for the gap between p and p + 1.
    explicit Interpolation(const std::vector<WeightedValue>& sorted) : sorted_(sorted), gaps_(sorted.size()) {}

    // The low value, the fraction and the high value are made decimal in this order, so a
    // value beyond the decimal's range fails with the same message wherever it stands.
    // `share` gives the fraction in decimal; called only when the neighbours differ.
    template <typename Share>
    double at(std::size_t p, const Share& share) {
        // Equal neighbours return at once, without calling `share` or making any decimal.
        if (sorted_[p + 1].value == sorted_[p].value)
            return sorted_[p].value;
        const Decimal& low = lowOf(p);
        const Decimal& fraction = share();
        if (!gaps_[p])
            gaps_[p].emplace(Decimal(sorted_[p + 1].value) - low);
        return (low + fraction * *gaps_[p]).toDouble();
    }

private:
    const Decimal& lowOf(std::size_t p) {
        // Only the latest low is kept. Percentiles come in rising order, so p never decreases and
        // consecutive percentiles at one p reuse it.
        if (!lows_ || lowsAt_ != p) {
            lows_.emplace(sorted_[p].value);
            lowsAt_ = p;
        }
        return *lows_;
    }

    const std::vector<WeightedValue>& sorted_;
    std::vector<std::optional<Decimal>> gaps_;
    std::optional<Decimal> lows_;
    std::size_t lowsAt_ = 0;
};

void fillUnweighted(const std::vector<WeightedValue>& sorted, int k, std::vector<double>& result,
                    PercentileFractions* fractions) {
    const auto total = static_cast<double>(sorted.size());
    Interpolation interpolation(sorted);
    for (int j = 1; j < k; ++j) {
        const PercentileRecord at = NextPcntRec(total, j, k);
        // p + 1 stays within the values whenever interpolation is needed, since the position stays
        // below N.
        const auto p = static_cast<std::size_t>(at.record - 1);
        if (!at.interpolate) {
            result[j] = sorted[p].value;
            continue;
        }
        const double fraction = position(total, j, k) - at.record;
        std::optional<Decimal> own;
        result[j] = interpolation.at(p, [&]() -> const Decimal& {
            // `own` is declared in the loop body so the Decimal the lambda returns outlives the
            // at() call that reads it.
            return fractions ? fractions->at(sorted.size(), j, k, fraction) : own.emplace(fraction);
        });
    }
}

// A percentile takes the first value whose running weight reaches its share; several
// percentiles may take the same value.
void fillWeighted(const std::vector<WeightedValue>& sorted, double totalWeight, int k, std::vector<double>& result) {
    int j = 1;
    // With a total of 10, k 4 and weights 3, 2, 5, the targets 2.5, 5 and 7.5 are reached at the
    // first, second and third value, which become percentiles 1, 2 and 3.
    double target = totalWeight / k;
    double running = 0.0;
    for (const WeightedValue& v : sorted) {
        if (j >= k)
            break;
        running += v.weight;
        // One value can meet several targets in turn; after each one, the increment raises the
        // target for the new j.
        for (; j < k && !(running < target); target = totalWeight / k * j)
            result[j++] = v.value;
    }
}

}  // namespace

std::optional<int> percentileGroups(std::string_view type) {
    switch (upperFirst(type)) {
    case 'M':
        return 2;
    case 'Q':
        return 4;
    case '5':
        return 5;
    case 'D':
        return 10;
    case 'P':
        return 100;
    default:
        return std::nullopt;
    }
}

std::string percentileTypeError(std::string_view type) {
    std::string upper(type);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Any non-empty piece of "MQ5DP" passes, such as "q" or "5dp", but "QM" does not.
    if (!upper.empty() && std::string_view("MQ5DP").find(upper) != std::string_view::npos)
        return {};
    return "Unknown percentile type: " + std::string(type);
}

PercentileRecord NextPcntRec(double dblTotalRecs, int j, int intPcntGroups) {
    const double at = position(dblTotalRecs, j, intPcntGroups);
    const double record = std::floor(at);
    return {static_cast<std::int32_t>(record), at != record};
}

const Decimal& PercentileFractions::at(std::size_t total, int j, int intPcntGroups, double fraction) {
    // The stored fractions hold for only one k, so a new k empties the cache.
    if (intPcntGroups != groups_) {
        bySize_.clear();
        groups_ = intPcntGroups;
    }
    std::vector<std::optional<Decimal>>& ofSize = bySize_[total];
    if (ofSize.empty())
        ofSize.resize(static_cast<std::size_t>(intPcntGroups) + 1);
    std::optional<Decimal>& share = ofSize.at(static_cast<std::size_t>(j));
    if (!share)
        share.emplace(fraction);
    return *share;
}

std::vector<double> Zelmar_CalcPcntiles(std::vector<WeightedValue> values, bool fWeightField, int intPcntGroups,
                                        PercentileFractions* fractions) {
    if (values.empty())
        return {};
    double totalWeight = 0.0;
    for (const WeightedValue& v : values)
        totalWeight += v.weight;
    std::stable_sort(values.begin(), values.end(),
                     [](const WeightedValue& a, const WeightedValue& b) { return a.value < b.value; });
    std::vector<double> result(static_cast<std::size_t>(intPcntGroups) + 1, values.front().value);
    if (fWeightField)
        fillWeighted(values, totalWeight, intPcntGroups, result);
    else
        fillUnweighted(values, intPcntGroups, result, fractions);
    result.back() = values.back().value;
    return result;
}

std::vector<PercentileRow> percentileRows(std::vector<WeightedValue> values, bool fWeightField, int intPcntGroups,
                                          PercentileFractions* fractions) {
    const std::vector<double> results =
        Zelmar_CalcPcntiles(std::move(values), fWeightField, intPcntGroups, fractions);
    // For each k that percentileGroups gives, 100 / k is whole (50, 25, 20, 10 or 1), so k 4
    // labels the rows 0, 25, 50, 75 and 100.
    const int step = platform::numbers::toInt16(100.0f / static_cast<float>(intPcntGroups)).value_or(0);
    std::vector<PercentileRow> rows;
    for (std::size_t j = 0; j < results.size(); ++j)
        rows.push_back({static_cast<double>(static_cast<int>(j) * step), results[j]});
    return rows;
}

}  // namespace engine::describe
