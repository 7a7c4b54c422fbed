#pragma once

// main() of a benchmark program that needs a QApplication: runs offscreen
// unless the caller chose a platform. Use PELMORA_QT_BENCHMARK_MAIN() once.
#include <QApplication>
#include <benchmark/benchmark.h>

namespace pelmora::bench {

inline int RunQtBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace pelmora::bench

#define PELMORA_QT_BENCHMARK_MAIN()                                                                \
    int main(int argc, char** argv) {                                                              \
        return pelmora::bench::RunQtBenchmarks(argc, argv);                                        \
    }
