/*
 * Builds a preview from a reader's entries, takes the persons it chose, exports them as vCard and
 * as CSV and reads both back. A broken rule aborts the process, which the fuzzer records as a
 * crash with its input. The fixed date below goes to both the readers and the column guess, so a
 * result depends on the input alone.
 */
#pragma once

// What every reader's entries must give: a preview whose ticked rows are
// valid names, no two alike, none a person's; and an export of those persons
// that reads back to the same names, dates and results.
#include "contacts/CsvReader.h"
#include "contacts/ImportPreview.h"
#include "contacts/PersonExport.h"
#include "contacts/VCardReader.h"
#include "storage/PersonName.h"

#include <QSet>
#include <cstdlib>

namespace fuzzing {

inline constexpr std::chrono::sys_days Today =
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 16};

inline void CheckImport(std::vector<pelmora::contacts::ContactEntry> entries) {
    using namespace pelmora;
    // A date is there exactly when no problem is reported. This runs first because the entries are
    // moved into the preview below.
    for (const contacts::ContactEntry& entry : entries) {
        if (entry.birthday.date.has_value() !=
            (entry.birthday.problem == contacts::BirthdayProblem::None)) {
            std::abort();
        }
    }
    const contacts::ImportPreview preview(std::move(entries), {"Anna", "Bob 2"});
    if (preview.ProblemCount() != 0) {
        std::abort();
    }
    // Holds case-folded names, so "Bob" and "BOB" count as the same person.
    QSet<QString> names;
    std::vector<contacts::ExportedPerson> persons;
    for (const storage::ImportedPerson& person : preview.ChosenPersons()) {
        if (!storage::IsValidPersonName(person.name) || person.update ||
            names.contains(person.name.toCaseFolded())) {
            std::abort();
        }
        names.insert(person.name.toCaseFolded());
        persons.push_back({person.name, person.birthDate, person.testResults});
    }
    // Compares by position, so an export has to keep the order of the persons as well as their
    // values.
    const auto same = [&](const std::vector<contacts::ContactEntry>& back) {
        if (back.size() != persons.size()) {
            std::abort();
        }
        for (std::size_t i = 0; i < back.size(); ++i) {
            if (back[i].name != persons[i].name || back[i].birthday.date != persons[i].birthDate ||
                back[i].testResults != persons[i].testResults) {
                std::abort();
            }
        }
    };
    same(contacts::ReadVCards(contacts::PersonsVCard(persons), Today));
    const contacts::CsvTable table = contacts::ReadCsv(contacts::PersonsCsv(persons));
    same(contacts::CsvEntries(table, contacts::GuessCsvColumns(table, Today), Today));
}

} // namespace fuzzing
