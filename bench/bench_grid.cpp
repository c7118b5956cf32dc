// Filling a grid of 100,000 rows x 10 columns against building the same texts in a
// std::vector<QString>: the time of each and the heap each holds per cell afterwards.
// The grid is shown (offscreen when no display is set), so its repaint is paid too.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QString>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/ui/FlexGrid.h"

namespace {

constexpr int kRows = 100'000;
constexpr int kCols = 10;
constexpr double kCells = static_cast<double>(kRows) * kCols;

// Results as the windows show them: a number in scientific notation per cell.
QString testo(int row, int col) { return QString::number((row * kCols + col + 1) * 1.234e-7, 'E', 2); }

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Measure {
    double seconds = 0;
    double bytes = 0;
};

Measure buildTexts() {
    const std::size_t before = heapInUse();
    const auto start = std::chrono::steady_clock::now();
    std::vector<QString> texts;
    texts.reserve(kRows * kCols);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            texts.push_back(testo(r, c));
    benchmark::DoNotOptimize(texts.data());
    return {secondsSince(start), static_cast<double>(heapInUse() - before)};
}

Measure fillGrid() {
    auto grid = std::make_unique<platform::ui::FlexGrid>();
    grid->resize(1000, 700);
    grid->show();
    QApplication::processEvents();
    const std::size_t before = heapInUse();
    const auto start = std::chrono::steady_clock::now();
    grid->setRows(kRows);
    grid->setCols(kCols);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            grid->setTextMatrix(r, c, testo(r, c));
    QApplication::processEvents();
    return {secondsSince(start), static_cast<double>(heapInUse() - before)};
}

// Iteration time is the grid's; the counters put it beside the texts alone. The two
// take turns at going first, so neither always finds the heap the other left warm.
void BM_FillGridAgainstTexts(benchmark::State& state) {
    Measure texts;
    Measure grid;
    bool textsFirst = true;
    for (auto _ : state) {
        Measure t;
        Measure g;
        if (textsFirst) {
            t = buildTexts();
            g = fillGrid();
        } else {
            g = fillGrid();
            t = buildTexts();
        }
        textsFirst = !textsFirst;
        texts.seconds += t.seconds;
        texts.bytes += t.bytes;
        grid.seconds += g.seconds;
        grid.bytes += g.bytes;
        state.SetIterationTime(g.seconds);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["texts_ms"] = texts.seconds / n * 1000;
    state.counters["grid_ms"] = grid.seconds / n * 1000;
    state.counters["time_ratio"] = grid.seconds / texts.seconds;
    state.counters["texts_B_per_cell"] = texts.bytes / n / kCells;
    state.counters["grid_B_per_cell"] = grid.bytes / n / kCells;
    state.counters["memory_ratio"] = grid.bytes / texts.bytes;
}
BENCHMARK(BM_FillGridAgainstTexts)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);

// Appending rows one by one, as windows that build a grid from a query do.
void BM_AddItem(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<platform::ui::FlexGrid>();
        grid->setRows(0);
        grid->setCols(kCols);
        grid->resize(1000, 700);
        grid->show();
        QApplication::processEvents();
        state.ResumeTiming();
        for (int r = 0; r < kRows; ++r) {
            QString line = testo(r, 0);
            for (int c = 1; c < kCols; ++c)
                line += QLatin1Char('\t') + testo(r, c);
            grid->addItem(line);
        }
        QApplication::processEvents();
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddItem)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
