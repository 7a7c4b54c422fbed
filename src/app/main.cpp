// Pelmora's entry. With a command (pelmora day, pelmora --help, ...) it runs
// the command line on a QCoreApplication, without a display, and ends.
// Without one it becomes the window program, pelmora-window, in the same
// process: this program links Qt Core only, so a command does not wait for
// the window's libraries to load (they are most of a start's time). The
// window program is beside this one in a build folder and in its own folder
// off the PATH when installed.
#include "cli/CommandLine.h"
#include "storage/DataFolder.h"
#include "texts/Language.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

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
    pelmora::texts::InstallShownLanguage(true);
    const QDate today = QDate::currentDate();
    pelmora::cli::CommandEnvironment env;
    env.dataFolder = pelmora::storage::DataFolder();
    env.today =
        std::chrono::sys_days{std::chrono::year{today.year()} / today.month() / today.day()};
    env.now = ExportStamp();
    env.thousandsSeparator = QLocale().groupSeparator().toStdString();
    const pelmora::cli::CommandResult result =
        pelmora::cli::RunCommandLine(QCoreApplication::arguments().mid(1), env);
    // The whole output is built before anything is written, so a failed
    // command leaves standard output empty.
    if (!result.out.empty() &&
        (std::fwrite(result.out.data(), 1, result.out.size(), stdout) != result.out.size() ||
         std::fflush(stdout) != 0)) {
        std::fputs(qPrintable(QCoreApplication::translate(
                       "main", "pelmora: unable to write to standard output\n")),
                   stderr);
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

// The folder of this program's file, with its trailing slash.
std::string ProgramFolder() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) {
        return {};
    }
    path.resize(static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

} // namespace

int main(int argc, char** argv) {
    if (WantsCommandLine(argc, argv)) {
        return RunCommandLine(argc, argv);
    }
    const std::string folder = ProgramFolder();
    std::string window = folder + "pelmora-window";
    if (access(window.c_str(), X_OK) != 0) {
        window = folder + PELMORA_WINDOW_FROM_PROGRAM;
    }
    execv(window.c_str(), argv);
    std::fprintf(stderr, "pelmora: cannot start %s: %s\n", window.c_str(), std::strerror(errno));
    return 1;
}
