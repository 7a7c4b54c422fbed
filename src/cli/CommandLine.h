#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <string>

namespace pelmora::cli {

// Exit codes of the command line.
inline constexpr int ExitOk = 0;
inline constexpr int ExitDataError = 1;  // unknown person, unreadable data
inline constexpr int ExitUsageError = 2; // bad command, option or value

// What a command takes from outside the arguments; the commands read no clock
// and no environment themselves.
struct CommandEnvironment {
    QString dataFolder;             // where pelmora.ini and pelmora.dat are
    std::chrono::sys_days today;    // the default date
    std::chrono::sys_seconds now;   // the DTSTAMP of iCalendar output
    std::string thousandsSeparator; // of the lived-time counts
};

// What a command wrote: on success `out` is the whole standard output and
// `err` is empty; on failure `out` is empty and `err` is one line ending in a
// line feed, "pelmora: <what is wrong>".
struct CommandResult {
    int exitCode = ExitOk;
    std::string out;
    std::string err;
};

// Whether the arguments (without the program's name) ask for the command
// line rather than the window: a command name, --help, -h, --version or -v
// first, or a first word that names neither a command nor an existing file.
// No arguments, a file to open or one of Qt's own options start the window.
bool WantsCommandLine(const QStringList& arguments);

// Runs the command of the arguments (without the program's name). Only reads
// the data files.
CommandResult RunCommandLine(const QStringList& arguments, const CommandEnvironment& env);

} // namespace pelmora::cli
