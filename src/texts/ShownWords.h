#pragma once

#include "model/Age.h"
#include "model/Components.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <string_view>

namespace pelmora::texts {

// pattern with %1 .. %9 replaced by values[0] .. values[8] in one pass: a
// value that itself holds "%2" (a person's name) is never filled again, and a
// translation may put the values in its own order or leave one out. "%%"
// stays as it is, as does a number without a value.
QString FillIn(const QString& pattern, const QStringList& values);

// The words and dates a person reads, in the shown language (English
// without a translation, byte for byte the model's English).

// "September": a month standing alone (a list of months, "September 1999").
QString MonthWord(int month);
// The twelve months in order, for a list to choose from.
QStringList MonthWords();
// "Tuesday".
QString WeekdayWord(std::chrono::sys_days date);
// "Tuesday, September 07, 1999".
QString LongDateText(std::chrono::sys_days date);
// "September 1999".
QString MonthYearText(std::chrono::year_month_day date);
// "January 05, 2000", a day in the search's lists.
QString SearchDayText(std::chrono::year_month_day date);
// The first day of the month a MonthYearText names, in the shown language
// or in English; nothing when the month or the year is not recognised.
std::optional<std::chrono::year_month_day> ParseMonthYearText(const QString& text);

// "Physical" .. "Average" as captions (the files keep the English names).
QString ComponentCaption(model::ComponentKind kind);
// "Positive", "Negative" or "Crisis" (model::PhaseOf's words) as shown.
QString PhaseCaption(std::string_view phase);
// "0 years 0 months 9 days", with each language's plural forms.
QString AgeText(const model::AgeParts& age);

} // namespace pelmora::texts
