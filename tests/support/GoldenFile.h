#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace pelmora::testsupport {

// shown against the golden file <test data>/golden/<name>, which a person
// read against the English when it was written: a difference is a change of
// what Pelmora says. PELMORA_UPDATE_GOLDEN=1 writes the file anew instead.
inline void ExpectGoldenFile(const QString& name, const QString& shown) {
    const QString folder = qEnvironmentVariable("PELMORA_TEST_DATA") + QStringLiteral("/golden");
    QFile golden(folder + QLatin1Char('/') + name);
    if (qEnvironmentVariableIsSet("PELMORA_UPDATE_GOLDEN")) {
        QDir().mkpath(folder);
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly)) << golden.fileName().toStdString();
        golden.write(shown.toUtf8());
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
    EXPECT_EQ(shown.toStdString(), golden.readAll().toStdString()) << name.toStdString();
}

} // namespace pelmora::testsupport
