#pragma once

#include <QString>

namespace pelmora::cli {

// A command that cannot give its output: the exit code and what is wrong, in
// one line.
struct CommandError {
    int exitCode = 2;
    QString message;
};

} // namespace pelmora::cli
