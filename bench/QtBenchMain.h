#pragma once

// main() of a benchmark program that needs a QApplication. Unless the caller
// chose another platform it runs offscreen on one screen of 3840 x 2160 (the
// offscreen platform's own 800 x 600 cannot hold a full-HD window), with a
// private runtime folder when none is set. Each distinct Qt message is shown
// once and its repeats counted at the end, so that a warning given on every
// iteration does not bury the results. Use PELMORA_QT_BENCHMARK_MAIN() once.
#include "BenchMain.h"
#include "platform/FreedMemoryReturn.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <cstdio>

namespace pelmora::bench {

inline QHash<QString, int>& RepeatedMessages() {
    static QHash<QString, int> repeats;
    return repeats;
}

inline QtMessageHandler& FirstMessageHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void ShowMessageOnce(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
    int& seen = RepeatedMessages()[text];
    if (seen++ == 0) {
        FirstMessageHandler()(type, context, text);
    }
}

inline void ReportRepeatedMessages() {
    for (auto it = RepeatedMessages().cbegin(); it != RepeatedMessages().cend(); ++it) {
        if (it.value() > 1) {
            std::fprintf(stderr, "(%d more times: %s)\n", it.value() - 1,
                         it.key().toLocal8Bit().constData());
        }
    }
}

inline bool UseLargeOffscreenScreen(const QTemporaryDir& scratch) {
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty() && chosen != "offscreen") {
        return true;
    }
    const QString path = QDir(scratch.path()).filePath(QStringLiteral("screen.json"));
    QFile config(path);
    if (!config.open(QIODevice::WriteOnly) ||
        config.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 3840,)"
                     R"( "height": 2160, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") <
            0) {
        return false;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
    return true;
}

inline int RunQtBenchmarks(int argc, char** argv) {
    const QTemporaryDir scratch; // made with mode 0700
    if (!scratch.isValid() || !UseLargeOffscreenScreen(scratch)) {
        std::fprintf(stderr, "%s: cannot write the screen's description\n", argv[0]);
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch.path()));
    }
    FirstMessageHandler() = qInstallMessageHandler(ShowMessageOnce);
    int status = 0;
    {
        // As the window does before it starts.
        platform::MergeFreedMemoryAtOnce();
        QApplication app(argc, argv);
        status = RunBenchmarks(argc, argv);
    }
    ReportRepeatedMessages();
    return status;
}

} // namespace pelmora::bench

#define PELMORA_QT_BENCHMARK_MAIN()                                                                \
    int main(int argc, char** argv) {                                                              \
        return pelmora::bench::RunQtBenchmarks(argc, argv);                                        \
    }
