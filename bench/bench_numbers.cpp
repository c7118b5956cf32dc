/*
 * Times the number helpers of platform::numbers: scientific and general formatting, parsing, the
 * empty-as-zero rule and one Decimal difference. Every loop except the Decimal one runs over the
 * same 64 sample values and reports items per second from their count. The parsing benchmark first
 * writes those values with general and a comma separator, so it reads the texts general produces.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/numbers/Decimal.h"
#include "platform/numbers/EmptyAsZero.h"
#include "platform/numbers/Format.h"
#include "platform/numbers/Parse.h"

namespace numbers = platform::numbers;

namespace {

// Risks and concentrations span many magnitudes; a spread of them keeps every branch busy.
std::vector<double> sampleValues() {
    std::vector<double> values;
    // Starts at 1.234567e-12 and grows by 3.7 each step, so the 64 values reach about 7.7e23; odd
    // indices are negated, giving 1.234567e-12, -4.567898e-12, 1.690122e-11 and so on.
    double value = 1.234567e-12;
    for (int i = 0; i < 64; ++i, value *= 3.7)
        values.push_back(i % 2 ? -value : value);
    return values;
}

void BM_Scientific(benchmark::State& state) {
    const std::vector<double> values = sampleValues();
    for (auto _ : state)
        for (const double value : values)
            benchmark::DoNotOptimize(numbers::scientific(value, ','));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(BM_Scientific);

void BM_General(benchmark::State& state) {
    const std::vector<double> values = sampleValues();
    for (auto _ : state)
        for (const double value : values)
            benchmark::DoNotOptimize(numbers::general(value, '.'));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(BM_General);

void BM_ParseNumber(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const double value : sampleValues())
        texts.push_back(numbers::general(value, ','));
    for (auto _ : state)
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(numbers::parseNumber(text, ','));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}
BENCHMARK(BM_ParseNumber);

// The risk computation passes every written value through this rule.
void BM_EmptyAsZero(benchmark::State& state) {
    const std::vector<double> values = sampleValues();
    for (auto _ : state)
        for (const double value : values)
            benchmark::DoNotOptimize(numbers::emptyAsZero(value));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(BM_EmptyAsZero);

// Both operands are constants and no item count is set: the time is per subtraction plus the
// conversion back to double.
void BM_DecimalDifference(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize((numbers::Decimal(1234.5678) - numbers::Decimal(0.001234)).toDouble());
}
BENCHMARK(BM_DecimalDifference);

}  // namespace
