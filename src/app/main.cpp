// Pelmora's entry. With a command (pelmora day, pelmora --help, ...) it runs
// the command line on a QCoreApplication, without a display, and ends; else
// the application's look, title, icon and hint time, the main window, and the
// event loop until the main window closes.
//
// PELMORA_EXIT_AFTER_FIRST_PAINT=1 makes the program print the milliseconds
// from the start of main() to the end of the main window's first paint
// ("first-paint-ms <n>") and quit at once; the start-up benchmark uses it.
#include "cli/CommandLine.h"
#include "mainwindow/AppSetup.h"
#include "mainwindow/MainWindow.h"
#include "platform/Clock.h"
#include "storage/DataFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QLocale>
#include <QTimer>
#include <cstdio>

namespace {

class FirstPaintExit : public QObject {
public:
    FirstPaintExit(const QElapsedTimer& clock, QObject* parent) : QObject(parent), clock_(clock) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once the paint event has been handled.
            QTimer::singleShot(0, [this] {
                std::printf("first-paint-ms %lld\n", static_cast<long long>(clock_.elapsed()));
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return false;
    }

private:
    const QElapsedTimer& clock_;
    bool seen_ = false;
};

// The moment an export is stamped with: SOURCE_DATE_EPOCH when set, so that
// the same data give the same file, else now.
std::chrono::sys_seconds ExportStamp() {
    bool ok = false;
    const qint64 fixed = qEnvironmentVariableIntValue("SOURCE_DATE_EPOCH", &ok);
    return std::chrono::sys_seconds{
        std::chrono::seconds{ok ? fixed : QDateTime::currentSecsSinceEpoch()}};
}

int RunCommandLine(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    pelmora::cli::CommandEnvironment env;
    env.dataFolder = pelmora::storage::DataFolder();
    env.today = pelmora::platform::Today();
    env.now = ExportStamp();
    env.thousandsSeparator = QLocale().groupSeparator().toStdString();
    const pelmora::cli::CommandResult result =
        pelmora::cli::RunCommandLine(QCoreApplication::arguments().mid(1), env);
    // The whole output is built before anything is written, so a failed
    // command leaves standard output empty.
    if (!result.out.empty() &&
        (std::fwrite(result.out.data(), 1, result.out.size(), stdout) != result.out.size() ||
         std::fflush(stdout) != 0)) {
        std::fputs("pelmora: unable to write to standard output\n", stderr);
        return pelmora::cli::ExitDataError;
    }
    std::fputs(result.err.c_str(), stderr);
    return result.exitCode;
}

bool WantsCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return pelmora::cli::WantsCommandLine(arguments);
}

} // namespace

int main(int argc, char** argv) {
    if (WantsCommandLine(argc, argv)) {
        return RunCommandLine(argc, argv);
    }
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    pelmora::mainwindow::SetUpApplication(app);
    pelmora::mainwindow::MainWindow form;
    if (qEnvironmentVariableIsSet("PELMORA_EXIT_AFTER_FIRST_PAINT")) {
        form.installEventFilter(new FirstPaintExit(clock, &form));
    }
    form.ShowAtStart();
    return QApplication::exec();
}
