#pragma once

// Generated data folders for the benchmarks that grow with the number of
// persons: a person file of N persons (birthday and four test results each,
// about 97 bytes a person, as an imported list of a client base would be)
// and a settings file with a short history, with the two files opened as the
// main window holds them; and address books to import.
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

namespace pelmora::bench {

// count persons in an order that is neither by name nor by date. Of the dates
// only 1,680 differ, so a long list holds many persons born on the same day.
inline QByteArray GeneratedPersonFile(int count) {
    QByteArray content;
    content.reserve(static_cast<qsizetype>(count) * 100);
    for (int k = 0; k < count; ++k) {
        const int i = static_cast<int>((static_cast<long long>(k) * 7919) % count);
        content += "[Person " + QByteArray::number(i) + "]\r\n";
        content += "BIRTHDAY=" + QByteArray::number(1 + i % 28).rightJustified(2, '0') + "." +
                   QByteArray::number(1 + i % 12).rightJustified(2, '0') + "." +
                   QByteArray::number(1930 + i % 80) + "\r\n";
        content += "Physical=" + QByteArray::number(i % 100) +
                   "\r\nEmotional=60\r\nIntellectual=40\r\nIntuitional=55\r\n";
    }
    return content;
}

// Fifteen history entries, each naming two persons.
inline QByteArray GeneratedSettingsFile(int count) {
    QByteArray content = "[MODES]\r\nUSERS MODE=0\r\n[HistoryList]\r\n";
    for (int i = 0; i < 15; ++i) {
        content += QByteArray::number(i) + "=x\tPerson " + QByteArray::number(i % count) +
                   "\tPerson " + QByteArray::number((i * 31) % count) + "\r\n";
    }
    return content;
}

inline std::chrono::sys_days BirthOf(int i) {
    using namespace std::chrono;
    return sys_days{year{1930 + i % 80} / month{static_cast<unsigned>(1 + i % 12)} /
                    day{static_cast<unsigned>(1 + i % 28)}};
}

// count cards as an address book writes them: vCard 3.0, N and FN, a
// birthday, some a name too long or without a year, a few without birthday.
inline QByteArray AddressBook(int count) {
    QByteArray file;
    for (int i = 0; i < count; ++i) {
        const QByteArray number = QByteArray::number(i);
        file += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Family " + number + ";Given;;;\r\n";
        file += i % 50 == 0 ? "FN:A very long name of person " + number + "\r\n"
                            : "FN:Given Family " + number + "\r\n";
        file += "EMAIL;TYPE=INTERNET:given" + number + "@example.org\r\n";
        if (i % 100 == 1) {
            file += "BDAY:--0412\r\n";
        } else if (i % 100 != 2) {
            const std::chrono::year_month_day birth{BirthOf(i)};
            file += QStringLiteral("BDAY:%1-%2-%3\r\n")
                        .arg(static_cast<int>(birth.year()))
                        .arg(static_cast<unsigned>(birth.month()), 2, 10, QChar(u'0'))
                        .arg(static_cast<unsigned>(birth.day()), 2, 10, QChar(u'0'))
                        .toLatin1();
        }
        file += "END:VCARD\r\n";
    }
    return file;
}

inline bool WriteFileBytes(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

// A data folder with count persons and the two files over it.
struct PersonFolder {
    explicit PersonFolder(int count)
        : persons(GeneratedPersonFile(count)), settings(GeneratedSettingsFile(count)) {
        ok = dir.isValid() && Reset();
        personFile = std::make_unique<storage::ProfileFile>(PersonPath());
        settingsFile = std::make_unique<storage::ProfileFile>(SettingsPath());
        store = std::make_unique<storage::PersonStore>(*personFile, *settingsFile);
        ok = ok && store->ListPersons().size() == count;
    }

    QString PersonPath() const { return QDir(dir.path()).filePath("pelmora.dat"); }
    QString SettingsPath() const { return QDir(dir.path()).filePath("pelmora.ini"); }

    // Both files back as generated; the store reads its list again.
    bool Reset() {
        const bool written =
            WriteFileBytes(PersonPath(), persons) && WriteFileBytes(SettingsPath(), settings);
        if (store) {
            store->ReloadPersons();
        }
        return written;
    }

    QTemporaryDir dir;
    QByteArray persons;
    QByteArray settings;
    bool ok = false;
    std::unique_ptr<storage::ProfileFile> personFile;
    std::unique_ptr<storage::ProfileFile> settingsFile;
    std::unique_ptr<storage::PersonStore> store;
};

} // namespace pelmora::bench
