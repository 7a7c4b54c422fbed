#include "contacts/BirthdayText.h"

#include "model/Calendar.h"

#include <QCoreApplication>
#include <array>
#include <vector>

namespace pelmora::contacts {
namespace {

using namespace std::chrono;

struct Number {
    int value = 0;
    int digits = 0;
};

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsSeparator(QChar c) {
    return c == u'.' || c == u'/' || c == u'-' || c == u' ';
}

// The numbers of a date text; false when anything but numbers and separators
// stands before the time part. "19850412" is split into its three numbers.
bool SplitNumbers(QStringView text, std::vector<Number>& numbers) {
    numbers.clear();
    qsizetype at = 0;
    while (at < text.size()) {
        const QChar c = text[at];
        if (IsDigit(c)) {
            Number number;
            while (at < text.size() && IsDigit(text[at])) {
                // A ninth digit rejects the text. Eight digits are enough for "19850412" and keep
                // the value far below the limit of int.
                if (number.digits == 8) {
                    return false;
                }
                number.value = number.value * 10 + (text[at].unicode() - u'0');
                ++number.digits;
                ++at;
            }
            numbers.push_back(number);
            if (numbers.size() == 3) {
                break; // a time may follow
            }
        } else if (IsSeparator(c)) {
            // Runs of separators are skipped as one, so "12. 4. 1985" gives the same numbers as
            // "12.4.1985".
            ++at;
        } else {
            return false;
        }
    }
    // After the date: nothing, a closing ".", or a time ("T10:00", " 00:00").
    const QStringView rest = text.mid(at);
    if (!rest.isEmpty() && rest != u"." && !rest.startsWith(u'T') && !rest.startsWith(u' ')) {
        return false;
    }
    if (numbers.size() == 1 && numbers.front().digits == 8) {
        // 19850412 / 10000 is 1985, 19850412 / 100 % 100 is 4 and 19850412 % 100 is 12. The year
        // is recorded with 4 digits so that the year-month-day order accepts it.
        const int all = numbers.front().value;
        numbers = {{all / 10000, 4}, {all / 100 % 100, 2}, {all % 100, 2}};
    }
    return true;
}

// A year of one or two digits becomes the latest matching year that is not after today's, from 99
// years ago up to this year. With today in 2024, "24" gives 2024 and "25" gives 2025, which is too
// late and becomes 1925. Three or more digits are taken as written.
int FullYear(const Number& year, sys_days today) {
    if (year.digits > 2) {
        return year.value;
    }
    const int thisYear = static_cast<int>(year_month_day{today}.year());
    int full = thisYear / 100 * 100 + year.value;
    if (full > thisYear) {
        full -= 100;
    }
    return full;
}

Birthday Unreadable() {
    return {std::nullopt, BirthdayProblem::Unreadable};
}

Birthday CalendarDate(int yearValue, int monthValue, int dayValue) {
    // The ranges are tested before the chrono types are built, because those store a month or day
    // in a small type that cannot hold every int. What passes can still be a day its month lacks,
    // such as 31 April, which ok() rejects below.
    if (!model::IsCalendarYear(yearValue) || monthValue < 1 || monthValue > 12 || dayValue < 1 ||
        dayValue > 31) {
        return Unreadable();
    }
    const year_month_day date{year{yearValue}, month{static_cast<unsigned>(monthValue)},
                              day{static_cast<unsigned>(dayValue)}};
    if (!date.ok()) {
        return Unreadable();
    }
    return {sys_days{date}, BirthdayProblem::None};
}

} // namespace

QString DateOrderText(DateOrder order) {
    switch (order) {
    // The order as the user reads it in the import's choice, so its letters
    // are the language's; the separators tell the orders apart.
    case DateOrder::YearMonthDay:
        //: the order of a date's numbers, year first: the letters for year, month
        //: and day in the language (German jjjj-mm-tt), the "-" kept
        return QCoreApplication::translate("BirthdayText", "yyyy-mm-dd");
    case DateOrder::DayMonthYear:
        //: the order of a date's numbers, day first: the letters for day, month
        //: and year in the language (German tt.mm.jjjj), the "." kept
        return QCoreApplication::translate("BirthdayText", "dd.mm.yyyy");
    case DateOrder::MonthDayYear:
        //: the order of a date's numbers, month first: the letters for month, day
        //: and year in the language (German mm/tt/jjjj), the "/" kept
        return QCoreApplication::translate("BirthdayText", "mm/dd/yyyy");
    }
    return {};
}

Birthday ReadTableBirthday(QStringView text, DateOrder order, sys_days today) {
    text = text.trimmed();
    if (text.isEmpty()) {
        return {};
    }
    std::vector<Number> numbers;
    // A single number that was not split, such as "1985", is not enough for a date.
    if (!SplitNumbers(text, numbers) || numbers.size() < 2) {
        return Unreadable();
    }
    if (numbers.size() == 2) {
        // Day and month in either order, the year left out.
        return {std::nullopt, BirthdayProblem::NoYear};
    }
    switch (order) {
    case DateOrder::YearMonthDay:
        // The leading year must be written with at least four digits. Otherwise "12-04-85" could
        // be tried as the year 12, and GuessDateOrder would count it for the wrong order.
        if (numbers[0].digits < 4) {
            return Unreadable();
        }
        return CalendarDate(numbers[0].value, numbers[1].value, numbers[2].value);
    case DateOrder::DayMonthYear:
        return CalendarDate(FullYear(numbers[2], today), numbers[1].value, numbers[0].value);
    case DateOrder::MonthDayYear:
        return CalendarDate(FullYear(numbers[2], today), numbers[0].value, numbers[1].value);
    }
    return Unreadable();
}

Birthday ReadVCardBirthday(QStringView value, bool yearOmitted, sys_days today) {
    value = value.trimmed();
    if (value.isEmpty()) {
        return {};
    }
    if (value.startsWith(u"--")) {
        return {std::nullopt, BirthdayProblem::NoYear};
    }
    // The time has to go before the split, which accepts one only after a third number:
    // "19850412T100000" is a single number up to the T and would be rejected there.
    const qsizetype time = value.indexOf(u'T');
    if (time >= 0) {
        value = value.left(time);
    }
    Birthday read = ReadTableBirthday(value, DateOrder::YearMonthDay, today);
    // With yearOmitted the year in the text does not count, so a date that reads well is still
    // reported as having no year. A text that cannot be read stays Unreadable.
    if (read.problem == BirthdayProblem::None && yearOmitted) {
        return {std::nullopt, BirthdayProblem::NoYear};
    }
    if (read.problem == BirthdayProblem::NoYear) {
        return Unreadable(); // "1985-04": a year and a month, no day
    }
    return read;
}

DateOrder GuessDateOrder(const QStringList& samples, sys_days today) {
    constexpr std::array<DateOrder, 3> Orders = {DateOrder::YearMonthDay, DateOrder::DayMonthYear,
                                                 DateOrder::MonthDayYear};
    // Counted by position in Orders but looked up below by the enumerator's value, so the
    // DateOrder enumerators must have the values 0, 1 and 2 in the order of that list.
    std::array<int, 3> read{};
    int dots = 0;
    int slashes = 0;
    int dashes = 0;
    for (const QString& sample : samples) {
        dots += static_cast<int>(sample.count(u'.'));
        slashes += static_cast<int>(sample.count(u'/'));
        dashes += static_cast<int>(sample.count(u'-'));
        for (std::size_t i = 0; i < Orders.size(); ++i) {
            // A day above 12 decides between the orders: "25.12.1980" reads as day-month-year but
            // not as month-day-year, where 25 would be the month. "03/04/1980" counts for both and
            // leaves the choice to the separators.
            if (ReadTableBirthday(sample, Orders[i], today).problem == BirthdayProblem::None) {
                ++read[i];
            }
        }
    }
    // Ties go to the order the separators suggest, then to the listed order.
    std::array<DateOrder, 3> preferred = Orders;
    if (slashes > dots && slashes > dashes) {
        preferred = {DateOrder::MonthDayYear, DateOrder::DayMonthYear, DateOrder::YearMonthDay};
    } else if (dots > dashes) {
        preferred = {DateOrder::DayMonthYear, DateOrder::MonthDayYear, DateOrder::YearMonthDay};
    }
    DateOrder best = preferred[0];
    // Starting at -1 lets the first preferred order win even when nothing was read, and the strict
    // comparison keeps it on a tie. Without samples the result is therefore YearMonthDay.
    int bestRead = -1;
    for (const DateOrder order : preferred) {
        const int count = read[static_cast<std::size_t>(order)];
        if (count > bestRead) {
            best = order;
            bestRead = count;
        }
    }
    return best;
}

} // namespace pelmora::contacts
