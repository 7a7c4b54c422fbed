#pragma once

#include "model/Average.h"
#include "model/Classification.h"
#include "model/Components.h"
#include "model/PersonMonth.h"

#include <QString>
#include <chrono>
#include <optional>
#include <string>

namespace pelmora::texts {

// Whether the window shows one person or two persons over each other.
enum class PersonsMode { Personal, Compatibility };

// One chosen person as the texts need it. The window reads the person file
// (birth date defaulting to today, scores defaulting to 50) and fills this.
struct InfoPerson {
    QString name;
    std::chrono::sys_days birth{};
    // Test results of Physical .. Intuitional, in percent.
    model::CycleScores scores = model::DefaultScores;
};

// Everything the Day information and Additional info texts depend on, taken
// as values: the builders never read files, settings or the clock.
struct InfoState {
    PersonsMode mode = PersonsMode::Personal;
    model::ShapeMode shape = model::ShapeMode::Standard;

    // The persons of the two person labels; std::nullopt when a label shows
    // nobody. In Personal mode only `first` is used.
    std::optional<InfoPerson> first;
    std::optional<InfoPerson> second;

    // First day of the displayed month and the selected day (1-based column),
    // never past the month's last day.
    std::chrono::sys_days periodStart{};
    int column = 1;

    // The Average line's members and whether the test results weight them.
    model::AverageSettings average;

    // Good and bad day bounds; only the four cycles' pairs are used here.
    model::Gradation gradation;

    // Digit grouping of the lived-time counts, from the user's locale.
    std::string thousandsSeparator = ",";

    // Width of the chart's plot area in pixels; the month balance depends on it.
    int plotWidth = 620;

    // The display setting that shows the Additional info area.
    bool additionalInfoShown = true;
};

// The model's view of a person over the displayed month in the current shape,
// from which every value of the texts is taken.
inline model::PersonMonth PersonMonthOf(const InfoState& state, const InfoPerson& person) {
    return model::PersonMonth(person.birth, person.scores, state.periodStart, state.shape,
                              state.average);
}

} // namespace pelmora::texts
