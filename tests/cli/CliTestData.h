#pragma once

#include "cli/CommandLine.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <chrono>

namespace pelmora::cli::testing {

// The fixture folder: Ann (results stored, shown first), Bob, "Zoë, Jr."
// (a name with a comma and a letter beyond ASCII) and Broken (a birth date
// that cannot be read); the Average leaves Intuitional out, the search's
// bounds are 80 and 20 over two years.
inline QString FixtureFolder() {
    return QStringLiteral(PELMORA_CLI_TEST_DATA "/fixture");
}

inline QString GoldenPath(const QString& name) {
    return QStringLiteral(PELMORA_CLI_TEST_DATA "/golden/") + name;
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Today 5 March 2024; exports stamped 2024-03-05 06:00:00 UTC.
inline CommandEnvironment FixtureEnvironment(const QString& folder = FixtureFolder()) {
    using namespace std::chrono;
    CommandEnvironment env;
    env.dataFolder = folder;
    env.today = sys_days{year{2024} / 3 / 5};
    env.now = sys_seconds{sys_days{year{2024} / 3 / 5}} + hours{6};
    // Not `= ","`: GCC 12 at -O3 warns falsely (-Wrestrict) on that assignment.
    env.thousandsSeparator.assign(1, ',');
    return env;
}

} // namespace pelmora::cli::testing
