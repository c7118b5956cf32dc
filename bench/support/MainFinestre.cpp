// The main of the grid and window benchmarks: their widgets need a QApplication first.
#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
    // No display is needed to time them.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
