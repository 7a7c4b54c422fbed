#pragma once

// Runs the benchmarks chosen on the command line and reports them on the
// console (and into --benchmark_out when given). The exit status is 1 when a
// benchmark failed (SkipWithError), so that `make bench` fails with it.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace pelmora::bench {

class FailureWatchingReporter : public benchmark::ConsoleReporter {
public:
    FailureWatchingReporter()
        : benchmark::ConsoleReporter(isatty(fileno(stdout)) != 0 ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            failed_ = failed_ || run.error_occurred;
        }
        benchmark::ConsoleReporter::ReportRuns(runs);
    }
    bool Failed() const { return failed_; }

private:
    bool failed_ = false;
};

inline int RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    FailureWatchingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.Failed()) {
        std::fprintf(stderr, "%s: a benchmark failed\n", argv[0]);
        return 1;
    }
    return 0;
}

} // namespace pelmora::bench

#define PELMORA_BENCHMARK_MAIN()                                                                   \
    int main(int argc, char** argv) {                                                              \
        return pelmora::bench::RunBenchmarks(argc, argv);                                          \
    }
