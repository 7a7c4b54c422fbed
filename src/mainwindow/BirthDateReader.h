#pragma once

#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace pelmora::storage {
class PersonStore;
}

namespace pelmora::mainwindow {

// Reads the birth dates of the persons the main window shows. A stored date
// that cannot be read does not end a refresh: the person counts as not shown,
// and the window reports the date once per person and stored text for as
// long as it runs, although a refresh runs at every month change, shape
// switch and resize step.
class BirthDateReader {
public:
    explicit BirthDateReader(const storage::PersonStore& store) : store_(store) {}

    // The person's birth date (today when none is stored), or nullopt when
    // the stored text cannot be read; a person and text not reported before
    // are queued for TakeReports.
    std::optional<std::chrono::sys_days> Read(const QString& name, std::chrono::sys_days today);

    // The messages queued by Read, oldest first, each naming the person; the
    // queue is empty afterwards.
    QStringList TakeReports();

private:
    const storage::PersonStore& store_;
    QSet<QPair<QString, QString>> reported_; // (name, stored text)
    QStringList pending_;
};

} // namespace pelmora::mainwindow
