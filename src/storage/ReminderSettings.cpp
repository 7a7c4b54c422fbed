/*
 * Turns reminder choices and the record of delivered reminders into entries of two INI sections
 * and back. Both savers erase their section and fill it again inside one ProfileFile::Apply, so
 * entries from a longer earlier list cannot survive and a failed write leaves the file as it was.
 * The loaders tolerate bad input: a flag that cannot be read keeps its member default, and a sent
 * line that does not parse is dropped. Key names come from the shared helpers, so reading and
 * writing must keep using the same ones.
 */
#include "storage/ReminderSettings.h"

#include "storage/DateText.h"
#include "storage/IniDocument.h"
#include "storage/ModelText.h"
#include "storage/ProfileFile.h"

#include <algorithm>

namespace pelmora::storage {

namespace {

constexpr char PersonCountKey[] = "Persons";
constexpr char OnTheDayKey[] = "OnTheDay";
constexpr char DayBeforeKey[] = "DayBefore";
constexpr char SentKind[] = "day";
constexpr char SentKindBefore[] = "before";

QString PersonKey(qsizetype index) {
    return QString("Person%1").arg(index + 1);
}

QString SentKey(std::size_t index) {
    return QString("Sent%1").arg(index + 1);
}

// The key is the component's name, so changing a name in model::ComponentNames makes flags stored
// under the old one read as missing.
QString CycleKey(std::size_t index) {
    return TextOf(model::ComponentNames[index]);
}

// "dd.mm.yyyy,day,<person>": the person last, so that a comma in a name
// needs no escaping.
QString SentText(const SentReminder& sent) {
    return DateToText(sent.day) + ',' + (sent.dayBefore ? SentKindBefore : SentKind) + ',' +
           sent.person;
}

// Splits at the first two commas only. In "01.02.2024,before,A,B" they stand at 10 and 17, so the
// kind is the 6 characters from 11 and the person is "A,B".
std::optional<SentReminder> ParseSent(const QString& text) {
    const qsizetype firstComma = text.indexOf(',');
    const qsizetype secondComma = firstComma < 0 ? -1 : text.indexOf(',', firstComma + 1);
    if (secondComma < 0) {
        return std::nullopt;
    }
    const QString kind = text.mid(firstComma + 1, secondComma - firstComma - 1);
    const QString person = text.mid(secondComma + 1);
    // A day is read back only in the form it was written.
    const auto day = ParseDate(text.left(firstComma), std::chrono::sys_days{});
    if (!day || DateToText(*day) != text.left(firstComma) || person.isEmpty() ||
        (kind != SentKind && kind != SentKindBefore)) {
        return std::nullopt;
    }
    return SentReminder{person, *day, kind == SentKindBefore};
}

} // namespace

ReminderSettings LoadReminderSettings(const ProfileFile& file) {
    const QString section = RemindersSection;
    ReminderSettings settings;
    // A count beyond the keys the section holds is no reason to look for
    // names that cannot be there.
    const qsizetype count = std::min<qsizetype>(file.ReadInt(section, PersonCountKey, -1),
                                                file.SectionKeys(section).size());
    // A missing or malformed count arrives as -1 and leaves persons at nullopt, while a stored 0
    // gives an empty list: nobody chosen yet differs from nobody watched.
    if (count >= 0) {
        QStringList persons;
        for (qsizetype i = 0; i < count; ++i) {
            const QString name = file.ReadText(section, PersonKey(i), QString());
            // Gaps and repeated names are skipped, so the list can be shorter than the count.
            if (!name.isEmpty() && !persons.contains(name)) {
                persons.append(name);
            }
        }
        settings.persons = persons;
    }
    for (std::size_t i = 0; i < settings.cycles.size(); ++i) {
        settings.cycles[i] = file.ReadFlag(section, CycleKey(i), settings.cycles[i]);
    }
    settings.onTheDay = file.ReadFlag(section, OnTheDayKey, settings.onTheDay);
    settings.dayBefore = file.ReadFlag(section, DayBeforeKey, settings.dayBefore);
    return settings;
}

void SaveReminderSettings(ProfileFile& file, const ReminderSettings& settings) {
    const QString section = RemindersSection;
    file.Apply([&](IniDocument& doc) {
        doc.EraseSection(section);
        // Without a choice no count is written, which the next load reads back as nullopt.
        if (settings.persons) {
            doc.SetText(section, PersonCountKey, QString::number(settings.persons->size()));
            for (qsizetype i = 0; i < settings.persons->size(); ++i) {
                doc.SetText(section, PersonKey(i), settings.persons->at(i));
            }
        }
        for (std::size_t i = 0; i < settings.cycles.size(); ++i) {
            doc.SetText(section, CycleKey(i), settings.cycles[i] ? "1" : "0");
        }
        doc.SetText(section, OnTheDayKey, settings.onTheDay ? "1" : "0");
        doc.SetText(section, DayBeforeKey, settings.dayBefore ? "1" : "0");
    });
}

std::vector<SentReminder> LoadSentReminders(const ProfileFile& file) {
    std::vector<SentReminder> sent;
    for (const QString& key : file.SectionKeys(RemindersSentSection)) {
        if (const auto reminder = ParseSent(file.ReadText(RemindersSentSection, key, QString()))) {
            sent.push_back(*reminder);
        }
    }
    return sent;
}

void SaveSentReminders(ProfileFile& file, const std::vector<SentReminder>& sent) {
    const QString section = RemindersSentSection;
    file.Apply([&](IniDocument& doc) {
        // Keys are numbered afresh from Sent1; lines that LoadSentReminders left out vanish here
        // too.
        doc.EraseSection(section);
        for (std::size_t i = 0; i < sent.size(); ++i) {
            doc.SetText(section, SentKey(i), SentText(sent[i]));
        }
    });
}

} // namespace pelmora::storage
