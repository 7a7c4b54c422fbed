/*
 * Writes calendar dates as day, month and year text and reads such text back with some tolerance.
 * Reading runs a small cursor over the text from left to right, fills in a missing or short year
 * from today's date, and checks the numbers only when the whole text has been taken. TextToDate
 * and ParseDate share that one path and differ only in how they report a failure.
 */
#include "storage/DateText.h"

#include "model/Calendar.h"
#include "model/Errors.h"
#include "storage/ExportText.h"
#include "storage/FillIn.h"

#include <QCoreApplication>

namespace pelmora::storage {
namespace {

using namespace std::chrono;

// A cursor over the date text: numbers, "." and blanks.
class DateScanner {
public:
    // The scanner keeps a reference, so the text must outlive it.
    explicit DateScanner(const QString& text) : text_(text) {}

    void SkipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == u' ' || text_[pos_] == u'\t')) {
            ++pos_;
        }
    }

    // A decimal number after optional blanks; digits counts its digits.
    bool Number(int& value, int& digits) {
        SkipBlanks();
        value = 0;
        digits = 0;
        while (pos_ < text_.size() && text_[pos_] >= u'0' && text_[pos_] <= u'9') {
            // Nine digits give at most 999999999, which still fits in an int, so the
            // multiplication below cannot overflow.
            if (digits == 9) {
                return false; // no calendar field has that many digits
            }
            value = value * 10 + (text_[pos_].unicode() - u'0');
            ++digits;
            ++pos_;
        }
        return digits > 0;
    }

    // A "." after optional blanks.
    bool Dot() {
        const qsizetype start = pos_;
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == u'.') {
            ++pos_;
            return true;
        }
        // Without a dot the blanks are given back, so a failed try leaves the cursor where it was.
        pos_ = start;
        return false;
    }

    bool AtEnd() {
        SkipBlanks();
        return pos_ == text_.size();
    }

private:
    const QString& text_;
    qsizetype pos_ = 0;
};

} // namespace

QString DateToText(sys_days date) {
    const year_month_day ymd{date};
    std::string text;
    AppendNumber(text, static_cast<int>(unsigned(ymd.day())), 2);
    text += '.';
    AppendNumber(text, static_cast<int>(unsigned(ymd.month())), 2);
    text += '.';
    AppendNumber(text, static_cast<int>(ymd.year()), 4);
    return QString::fromLatin1(text);
}

QString InvalidDateMessage(const QString& text) {
    //: %1 the date text as typed or stored
    return FillIn(QCoreApplication::translate("DateText", "'%1' is not a valid date"), {text});
}

std::optional<sys_days> ParseDate(const QString& text, sys_days today) {
    DateScanner scan(text);
    int dayValue = 0;
    int monthValue = 0;
    int digits = 0;
    if (!scan.Number(dayValue, digits) || !scan.Dot() || !scan.Number(monthValue, digits)) {
        return std::nullopt;
    }
    const int thisYear = static_cast<int>(year_month_day{today}.year());
    int yearValue = thisYear;
    // "7.3" and "7.3." both end here and keep today's year; a year is read only when something
    // follows the second dot.
    if (scan.Dot() && !scan.AtEnd()) {
        if (!scan.Number(yearValue, digits)) {
            return std::nullopt;
        }
        // The digits written count, not the value: with today in 2024, "65" gives 2000 + 65 =
        // 2065, while "0065" has four digits and stays 65.
        if (digits <= 2) {
            yearValue += thisYear / 100 * 100;
        }
        scan.Dot();
    }
    // The ranges are checked before the chrono types are built, since those hold a day or month in
    // a narrower type than int.
    if (!scan.AtEnd() || !model::IsCalendarYear(yearValue) || monthValue < 1 || monthValue > 12 ||
        dayValue < 1 || dayValue > 31) {
        return std::nullopt;
    }
    const year_month_day ymd{year{yearValue}, month{static_cast<unsigned>(monthValue)},
                             day{static_cast<unsigned>(dayValue)}};
    // Catches days that the month does not have, such as 31.04. or 29.02. outside a leap year.
    if (!ymd.ok()) {
        return std::nullopt;
    }
    return sys_days{ymd};
}

sys_days TextToDate(const QString& text, sys_days today) {
    if (const auto date = ParseDate(text, today)) {
        return *date;
    }
    throw model::PelmoraError(InvalidDateMessage(text).toStdString());
}

} // namespace pelmora::storage
