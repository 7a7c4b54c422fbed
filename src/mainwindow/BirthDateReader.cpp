/*
 * Reads birth dates through the store and queues one message for each unreadable name and text,
 * which the caller collects with TakeReports.
 */
#include "mainwindow/BirthDateReader.h"

#include "storage/PersonStore.h"

#include <utility>

namespace pelmora::mainwindow {

std::optional<std::chrono::sys_days> BirthDateReader::Read(const QString& name,
                                                           std::chrono::sys_days today) {
    QString storedText;
    const auto birth = store_.TryReadBirthDate(name, today, &storedText);
    if (!birth) {
        // The text is part of the key, so a person whose date changes to another unreadable text
        // is reported again.
        const QPair<QString, QString> key(name, storedText);
        if (!reported_.contains(key)) {
            reported_.insert(key);
            pending_.append(storage::UnreadableBirthDateMessage(name, storedText));
        }
    }
    return birth;
}

QStringList BirthDateReader::TakeReports() {
    // Only the queue is emptied; reported_ stays, so later reads don't repeat a message.
    return std::exchange(pending_, QStringList());
}

} // namespace pelmora::mainwindow
