#pragma once

#include "model/Age.h"
#include "model/Components.h"
#include "storage/FillIn.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <string_view>

namespace pelmora::texts {

// The one-pass filling of values into a translated text (storage::FillIn),
// for the texts built here and above.
using storage::FillIn;

// A text of Pelmora's that is read in the shown language each time it is
// used: a constant of this kind stays right when the language is installed
// after the program started. Mark the source with QT_TRANSLATE_NOOP so the
// translation tools find it under its context.
struct ShownText {
    const char* context;
    const char* source;
    QString Text() const { return QCoreApplication::translate(context, source); }
    operator QString() const { return Text(); }
};

// The words and dates a person reads, in the shown language (English
// without a translation, byte for byte the model's English).

// How a date shows its year: as the number ("999") or in four digits ("0999").
enum class YearDigits { AsNumber, Four };

// "September": a month standing alone (a list of months, "September 1999").
QString MonthWord(int month);
// The twelve months in order, for a list to choose from.
QStringList MonthWords();
// "Tuesday".
QString WeekdayWord(std::chrono::sys_days date);
// "Tuesday, September 07, 1999".
QString LongDateText(std::chrono::sys_days date, YearDigits year = YearDigits::Four);
// "September 1999".
QString MonthYearText(std::chrono::year_month_day date);
// "January 05, 2000", a day in the search's lists.
QString SearchDayText(std::chrono::year_month_day date);
// "January 05, 2000" with the year as asked: a day without its weekday.
QString MonthDayYearText(std::chrono::year_month_day date, YearDigits year);
// The first day of the month a MonthYearText names, in the shown language
// or in English; nothing when the month or the year is not recognised.
std::optional<std::chrono::year_month_day> ParseMonthYearText(const QString& text);

// "Physical" .. "Average" as captions (the files keep the English names).
QString ComponentCaption(model::ComponentKind kind);
// "Positive", "Negative" or "Crisis" (model::PhaseOf's words) as shown.
QString PhaseCaption(std::string_view phase);
// "0 years 0 months 9 days", with each language's plural forms.
QString AgeText(const model::AgeParts& age);

// "57%": a percentage as shown (some languages put a blank before the sign).
QString PercentText(int percent);

// "(select the person)" as shown where a person label names nobody (the
// settings keep the English storage::NoPersonCaption).
QString NoPersonText();

// The units of the lived time.
enum class LivedUnit { Days, Hours, Minutes, Seconds };
// "12,960 minutes": a lived-time count as FormatAge groups it (a text, as it
// can be larger than an int) with its unit in the plural form the count needs.
QString LivedCountText(LivedUnit unit, const QString& groupedCount);
// The number that chooses the plural form of a grouped count: the count
// itself below 1000, else 1000 + its last two digits (see the definition).
int PluralNumber(const QString& groupedCount);

} // namespace pelmora::texts
