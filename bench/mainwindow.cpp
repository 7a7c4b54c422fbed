// The main window's refresh of the screen chart at a full-HD plot width.
#include "mainwindow/MainWindow.h"
#include "platform/Clock.h"

#include "QtBenchMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono;

// A data folder with 1,000 persons; the settings show the 500th, all five
// curves on, in Personal mode and the Standard shape.
bool WriteData(const QTemporaryDir& home) {
    QFile persons(QDir(home.path()).filePath("pelmora.dat"));
    QFile settings(QDir(home.path()).filePath("pelmora.ini"));
    if (!persons.open(QIODevice::WriteOnly) || !settings.open(QIODevice::WriteOnly)) {
        return false;
    }
    for (int i = 1; i <= 1000; ++i) {
        persons.write(QString("[Person %1]\r\nBIRTHDAY=%2.%3.%4\r\nPhysical=%5\r\nEmotional=60\r\n"
                              "Intellectual=40\r\nIntuitional=55\r\n")
                          .arg(i)
                          .arg(1 + i % 28, 2, 10, QChar('0'))
                          .arg(1 + i % 12, 2, 10, QChar('0'))
                          .arg(1930 + i % 70)
                          .arg(i % 101)
                          .toUtf8());
    }
    settings.write("[Persons]\r\nPerson1=Person 500\r\n");
    return true;
}

void BM_RefreshView1920(benchmark::State& state) {
    QTemporaryDir home;
    if (!home.isValid() || !WriteData(home)) {
        state.SkipWithError("cannot write the data folder");
        return;
    }
    qputenv("PELMORA_HOME", home.path().toLocal8Bit());
    pelmora::platform::SetFixedToday(sys_days{year{1999} / September / 7});
    pelmora::mainwindow::MainWindow window;
    // The chart spans the window; 8 pixels each side are frame and margin,
    // so the plot is 1,922 pixels wide (62 per day column).
    window.resize(1938, 900);
    window.show();
    QApplication::processEvents();
    const int plotWidth = window.CurrentInfoState().plotWidth;
    if (plotWidth != 1922 || !window.CurrentInfoState().first ||
        window.CurrentInfoState().first->name != "Person 500") {
        state.SkipWithError("unexpected plot width or person");
        return;
    }
    for (auto _ : state) {
        window.RefreshView();
        benchmark::ClobberMemory();
    }
    state.counters["plot_px"] = plotWidth;
}
BENCHMARK(BM_RefreshView1920)->Unit(benchmark::kMicrosecond);

} // namespace

PELMORA_QT_BENCHMARK_MAIN()
