#pragma once

#include "contacts/ContactEntry.h"

#include <QStringList>
#include <QStringView>
#include <chrono>

namespace pelmora::contacts {

// The order of day, month and year in the dates of a table column.
enum class DateOrder {
    YearMonthDay, // 1985-04-12
    DayMonthYear, // 12.04.1985
    MonthDayYear, // 04/12/1985
};

// How the user sees the order: "yyyy-mm-dd", "dd.mm.yyyy", "mm/dd/yyyy".
QString DateOrderText(DateOrder order);

// A date of a table column in the given order. The three numbers may be
// separated by ".", "/", "-" or blanks, and a time after the date is ignored.
// A year of one or two digits is the latest such year that is not after
// today's (a birthday lies in the past): 65 is 1965 in 2026, 20 is 2020. Two
// numbers only are a birthday without a year; anything else, or a date
// outside the calendar, cannot be read. An empty text is no birthday.
Birthday ReadTableBirthday(QStringView text, DateOrder order, std::chrono::sys_days today);

// A vCard BDAY value: "19850412", "1985-04-12", either with a time after
// "T"; "--0412" and "--04-12" have no year, and neither has a date whose
// year the card marks as left out (yearOmitted, Apple's X-APPLE-OMIT-YEAR).
Birthday ReadVCardBirthday(QStringView value, bool yearOmitted, std::chrono::sys_days today);

// The order that reads the most of the samples as whole dates (empty samples
// do not count); of orders that read as many, the one the separators suggest:
// "-" year first, "." day first, "/" month first.
DateOrder GuessDateOrder(const QStringList& samples, std::chrono::sys_days today);

} // namespace pelmora::contacts
