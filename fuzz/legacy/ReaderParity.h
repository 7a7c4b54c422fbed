#pragma once

// Holds the INI document against the one it replaced (LegacyIniDocument) on
// one file: both read the same sections, keys and values, write the same
// bytes, and stay alike through the same changes, step by step.
#include "legacy/LegacyIniDocument.h"
#include "storage/IniDocument.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

namespace pelmora::legacy {

using storage::IniDocument;

// The first difference between the two documents, or an empty text.
inline std::string DifferenceOf(const IniDocument& now, const LegacyIniDocument& old) {
    if (now.Serialize() != old.Serialize()) {
        return "written bytes:\n  now " + now.Serialize().toPercentEncoding().toStdString() +
               "\n  old " + old.Serialize().toPercentEncoding().toStdString();
    }
    const QStringList names = old.SectionNames();
    if (now.SectionNames() != names) {
        return "section names";
    }
    QStringList read;
    QSet<QString> seen;
    for (const QString& name : names) {
        if (!seen.contains(name.toCaseFolded())) {
            seen.insert(name.toCaseFolded());
            read.append(name);
        }
    }
    if (now.ReadSectionNames() != read) {
        return "names of the sections read";
    }
    // Every name as written and in other letter cases, and names not there.
    QStringList probes = names;
    for (const QString& name : names) {
        probes << name.toUpper() << name.toLower();
    }
    probes << QString() << QStringLiteral("none") << QStringLiteral("HistoryList");
    for (const QString& section : probes) {
        if (now.HasSection(section) != old.HasSection(section)) {
            return "has section " + section.toStdString();
        }
        const QStringList keys = old.SectionKeys(section);
        if (now.SectionKeys(section) != keys) {
            return "keys of " + section.toStdString();
        }
        QStringList keyProbes = keys;
        for (const QString& key : keys) {
            keyProbes << key.toUpper() << key.toLower();
        }
        keyProbes << QStringLiteral("BIRTHDAY") << QStringLiteral("none");
        for (const QString& key : keyProbes) {
            const QString* before = old.FindValue(section, key);
            const QString* after = now.FindValue(section, key);
            const std::optional<QString> stored = now.StoredValue(section, key);
            if ((before == nullptr) != (after == nullptr) ||
                (before != nullptr && (*before != *after || stored != *before)) ||
                (before == nullptr && stored.has_value())) {
                return "value of " + section.toStdString() + "/" + key.toStdString();
            }
        }
    }
    return {};
}

// Parses bytes with both, compares, then makes the same changes to both (one
// chosen by each byte of choices), comparing after each.
inline std::string ReaderParity(const QByteArray& bytes, const QByteArray& choices) {
    IniDocument now = IniDocument::Parse(bytes);
    LegacyIniDocument old = LegacyIniDocument::Parse(bytes);
    std::string difference = DifferenceOf(now, old);
    if (!difference.empty()) {
        return "parse: " + difference;
    }
    const IniDocument firstNow = now;
    const LegacyIniDocument firstOld = old;
    for (qsizetype step = 0; step < choices.size(); ++step) {
        const auto choice = static_cast<unsigned char>(choices[step]);
        const QStringList names = old.SectionNames();
        const QString section =
            names.isEmpty() ? QStringLiteral("New") : names[(choice >> 3) % names.size()];
        const QStringList keys = old.SectionKeys(section);
        const QString key = keys.isEmpty() ? QStringLiteral("Key") : keys[choice % keys.size()];
        const QString value = QStringLiteral("v%1 \xC3\xA9").arg(choice);
        // The old document wrote a key that starts with the character of a
        // byte order mark so that it read back without it; the new one keeps
        // it (ProfileFileTest). Such keys are left out here.
        if (key.startsWith(QChar(0xFEFF))) {
            continue;
        }
        const auto both = [&](const std::function<void(IniDocument&)>& onNow,
                              const std::function<void(LegacyIniDocument&)>& onOld) {
            bool nowThrew = false;
            bool oldThrew = false;
            try {
                onNow(now);
            } catch (const storage::IniSyntaxError&) {
                nowThrew = true;
            }
            try {
                onOld(old);
            } catch (const IniSyntaxError&) {
                oldThrew = true;
            }
            return nowThrew == oldThrew;
        };
        bool same = true;
        switch (choice % 9) {
        case 0:
            same = both([&](IniDocument& d) { d.SetText(section, key, value); },
                        [&](LegacyIniDocument& d) { d.SetText(section, key, value); });
            break;
        case 1:
            same =
                both([&](IniDocument& d) { d.SetText(section, key.toUpper() + "x", value); },
                     [&](LegacyIniDocument& d) { d.SetText(section, key.toUpper() + "x", value); });
            break;
        case 2:
            same =
                both([&](IniDocument& d) { d.SetText(section.toLower() + "n", key, value); },
                     [&](LegacyIniDocument& d) { d.SetText(section.toLower() + "n", key, value); });
            break;
        case 3:
            same = both([&](IniDocument& d) { d.EraseSection(section.toUpper()); },
                        [&](LegacyIniDocument& d) { d.EraseSection(section.toUpper()); });
            break;
        case 4: {
            const QString target =
                names.isEmpty() ? QStringLiteral("Other") : names[choice % names.size()].toLower();
            same = both([&](IniDocument& d) { d.MoveSection(section, target); },
                        [&](LegacyIniDocument& d) { d.MoveSection(section, target); });
            break;
        }
        case 5: {
            const auto drop = [choice](const QString& k, const QString& v) {
                return (k.size() + v.size() + choice) % 2 == 0;
            };
            same = both([&](IniDocument& d) { d.RemoveEntries(section, drop); },
                        [&](LegacyIniDocument& d) { d.RemoveEntries(section, drop); });
            break;
        }
        case 6:
            same = both([&](IniDocument& d) { d.RenumberEntries(section); },
                        [&](LegacyIniDocument& d) { d.RenumberEntries(section); });
            break;
        case 7:
            same =
                both([&](IniDocument& d) { d.ReplaceEntryWithNote(section, key, "note"); },
                     [&](LegacyIniDocument& d) { d.ReplaceEntryWithNote(section, key, "note"); });
            break;
        default:
            same = both([&](IniDocument& d) { d.RestoreSection(firstNow, section); },
                        [&](LegacyIniDocument& d) { d.RestoreSection(firstOld, section); });
            break;
        }
        if (!same) {
            return "step " + std::to_string(step) + ": only one refused the change";
        }
        difference = DifferenceOf(now, old);
        if (!difference.empty()) {
            return "step " + std::to_string(step) + " (change " + std::to_string(choice % 9) +
                   "): " + difference;
        }
        // After a write the document reads from the bytes written, as the
        // old one does when it reads them again.
        if (choice % 4 == 0) {
            old = LegacyIniDocument::Parse(now.SerializeAndKeep());
        }
    }
    return {};
}

} // namespace pelmora::legacy
