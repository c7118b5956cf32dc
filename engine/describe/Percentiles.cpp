#include "engine/describe/Percentiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/numbers/Decimal.h"
#include "platform/numbers/Rounding.h"

namespace engine::describe {
namespace {

using platform::numbers::Decimal;

char upperFirst(std::string_view text) {
    return text.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
}

double position(double total, int j, int k) { return (total - 1.0) / k * j + 1.0; }

// x(p) + f (x(p+1) - x(p)), formed in decimal so that 0.1 and 0.2 give exactly 0.15.
double interpolated(double low, double high, double fraction) {
    if (high == low)
        return low;
    return (Decimal(low) + Decimal(fraction) * (Decimal(high) - Decimal(low))).toDouble();
}

void fillUnweighted(const std::vector<WeightedValue>& sorted, int k, std::vector<double>& result) {
    const auto total = static_cast<double>(sorted.size());
    for (int j = 1; j < k; ++j) {
        const PercentileRecord at = NextPcntRec(total, j, k);
        const double low = sorted[at.record - 1].value;
        result[j] = at.interpolate ? interpolated(low, sorted[at.record].value, position(total, j, k) - at.record)
                                   : low;
    }
}

// A percentile takes the first value whose running weight reaches its share; several
// percentiles may take the same value.
void fillWeighted(const std::vector<WeightedValue>& sorted, double totalWeight, int k, std::vector<double>& result) {
    int j = 1;
    double target = totalWeight / k;
    double running = 0.0;
    for (const WeightedValue& v : sorted) {
        if (j >= k)
            break;
        running += v.weight;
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
    if (!upper.empty() && std::string_view("MQ5DP").find(upper) != std::string_view::npos)
        return {};
    return "Unknown percentile type: " + std::string(type);
}

PercentileRecord NextPcntRec(double dblTotalRecs, int j, int intPcntGroups) {
    const double at = position(dblTotalRecs, j, intPcntGroups);
    const double record = std::floor(at);
    return {static_cast<std::int32_t>(record), at != record};
}

std::vector<double> Zelmar_CalcPcntiles(std::vector<WeightedValue> values, bool fWeightField, int intPcntGroups) {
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
        fillUnweighted(values, intPcntGroups, result);
    result.back() = values.back().value;
    return result;
}

std::vector<PercentileRow> percentileRows(std::vector<WeightedValue> values, bool fWeightField, int intPcntGroups) {
    const std::vector<double> results = Zelmar_CalcPcntiles(std::move(values), fWeightField, intPcntGroups);
    const int step = platform::numbers::toInt16(100.0f / static_cast<float>(intPcntGroups)).value_or(0);
    std::vector<PercentileRow> rows;
    for (std::size_t j = 0; j < results.size(); ++j)
        rows.push_back({static_cast<double>(static_cast<int>(j) * step), results[j]});
    return rows;
}

}  // namespace engine::describe
