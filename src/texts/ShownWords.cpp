#include "texts/ShownWords.h"
#include "storage/ModelText.h"

#include "model/Calendar.h"

#include <QCoreApplication>
#include <array>

namespace pelmora::texts {

namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr char Context[] = "ShownWords";

QString Translated(std::string_view english, const char* disambiguation = nullptr) {
    // The model's names are literals, so their data end in a NUL.
    return QCoreApplication::translate(Context, english.data(), disambiguation);
}

// A month inside a date ("07 September 1999"): some languages decline it
// there (Russian "сентября"), so it is a text of its own.
struct MarkedText {
    const char* source;
    const char* comment;
};
constexpr std::array<MarkedText, 12> MonthsInDate = {
    {QT_TRANSLATE_NOOP3("ShownWords", "January", "in a date"),
     QT_TRANSLATE_NOOP3("ShownWords", "February", "in a date"),
     QT_TRANSLATE_NOOP3("ShownWords", "March", "in a date"),
     QT_TRANSLATE_NOOP3("ShownWords", "April", "in a date"),
     QT_TRANSLATE_NOOP3("ShownWords", "May", "in a date"),
     QT_TRANSLATE_NOOP3("ShownWords", "June", "in a date"),
     QT_TRANSLATE_NOOP3("ShownWords", "July", "in a date"),
     QT_TRANSLATE_NOOP3("ShownWords", "August", "in a date"),
     QT_TRANSLATE_NOOP3("ShownWords", "September", "in a date"),
     QT_TRANSLATE_NOOP3("ShownWords", "October", "in a date"),
     QT_TRANSLATE_NOOP3("ShownWords", "November", "in a date"),
     QT_TRANSLATE_NOOP3("ShownWords", "December", "in a date")}};

QString MonthInDate(int month) {
    return QCoreApplication::translate(Context, MonthsInDate[month - 1].source,
                                       MonthsInDate[month - 1].comment);
}

QString Number(int n) {
    return QString::number(n);
}

// The day without a leading zero; the first of a month is a text of its own,
// as French writes it "1er".
QString DayNumber(year_month_day date) {
    const int day = int(unsigned(date.day()));
    //: the first day of a month in a date, where the day has no leading zero
    return day == 1 ? QCoreApplication::translate("ShownWords", "1", "first day of a month")
                    : Number(day);
}

QString TwoDigitDay(year_month_day date) {
    return storage::TextOf(model::TwoDigits(int(unsigned(date.day()))));
}

int MonthNumber(year_month_day date) {
    return int(unsigned(date.month()));
}

QString YearText(year_month_day date, YearDigits digits) {
    const QString year = Number(int(date.year()));
    return digits == YearDigits::Four ? year.rightJustified(4, QLatin1Char('0')) : year;
}

} // namespace

QString MonthWord(int month) {
    const std::string_view name = model::MonthName(month);
    return name.empty() ? QString() : Translated(name);
}

QStringList MonthWords() {
    QStringList months;
    for (int month = 1; month <= 12; ++month) {
        months << MonthWord(month);
    }
    return months;
}

QString WeekdayWord(sys_days date) {
    return Translated(model::WeekdayName(date));
}

QString LongDateText(sys_days date, YearDigits year) {
    const year_month_day ymd{date};
    //: %1 the weekday, %2 the month as in a date, %3 the day in two digits,
    //: %4 the year, %5 the day without a leading zero
    return FillIn(QCoreApplication::translate("ShownWords", "%1, %2 %3, %4"),
                  {WeekdayWord(date), MonthInDate(MonthNumber(ymd)), TwoDigitDay(ymd),
                   YearText(ymd, year), DayNumber(ymd)});
}

QString MonthYearText(year_month_day date) {
    //: %1 the month standing alone, %2 the year
    return FillIn(QCoreApplication::translate("ShownWords", "%1 %2"),
                  {MonthWord(MonthNumber(date)), Number(int(date.year()))});
}

QString SearchDayText(year_month_day date) {
    return MonthDayYearText(date, YearDigits::AsNumber);
}

QString MonthDayYearText(year_month_day date, YearDigits year) {
    //: a day without its weekday (the search's lists, the printed page): %1
    //: the month as in a date, %2 the day in two digits, %3 the year, %4 the
    //: day without a leading zero
    return FillIn(
        QCoreApplication::translate("ShownWords", "%1 %2, %3"),
        {MonthInDate(MonthNumber(date)), TwoDigitDay(date), YearText(date, year), DayNumber(date)});
}

std::optional<year_month_day> ParseMonthYearText(const QString& text) {
    const QString trimmed = text.trimmed();
    for (int month = 1; month <= 12; ++month) {
        const QString word = MonthWord(month);
        if (word != storage::TextOf(model::MonthName(month)) &&
            trimmed.startsWith(word + QLatin1Char(' '), Qt::CaseInsensitive)) {
            const QString english =
                storage::TextOf(model::MonthName(month)) + trimmed.mid(word.size());
            return model::ParseMonthYear(english.toStdString());
        }
    }
    return model::ParseMonthYear(trimmed.toStdString());
}

QString ComponentCaption(model::ComponentKind kind) {
    return Translated(model::ComponentName(kind));
}

QString PhaseCaption(std::string_view phase) {
    return Translated(phase);
}

QString AgeText(const model::AgeParts& age) {
    //: %1 the years, %2 the months, %3 the days, each with its word
    return FillIn(QCoreApplication::translate("ShownWords", "%1 %2 %3"),
                  {QCoreApplication::translate("ShownWords", "%n years", nullptr, age.years),
                   QCoreApplication::translate("ShownWords", "%n months", nullptr, age.months),
                   QCoreApplication::translate("ShownWords", "%n days", nullptr, age.days)});
}

QString PercentText(int percent) {
    //: a percentage, %1 the number
    return FillIn(QCoreApplication::translate("ShownWords", "%1%"), {Number(percent)});
}

QString NoPersonText() {
    //: the caption of a person label that names nobody
    return QCoreApplication::translate("ShownWords", "(select the person)");
}

int PluralNumber(const QString& groupedCount) {
    QString digits;
    for (const QChar c : groupedCount) {
        if (c.isDigit()) {
            digits += c;
        }
    }
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))) {
        digits.remove(0, 1);
    }
    // Every plural rule Pelmora's languages use looks at a large number only
    // through its last two digits: German and Spanish take the singular for
    // 1 alone, French for 0 and 1, Russian by n % 10 and n % 100 (1, 2-4,
    // 5-20). 1000 + the last two digits is past the singulars and has the
    // same last two digits, so it chooses the same form as the count, which
    // can be far larger than an int (the seconds of 9999 years).
    if (digits.size() <= 3) {
        return digits.toInt();
    }
    return 1000 + digits.right(2).toInt();
}

QString LivedCountText(LivedUnit unit, const QString& groupedCount) {
    // The count is a grouped text, so it is filled in as %1; the number only
    // chooses the plural form.
    const int n = PluralNumber(groupedCount);
    QString pattern;
    switch (unit) {
    case LivedUnit::Days:
        //: time lived: %1 the number of days, grouped in thousands
        pattern = QCoreApplication::translate("ShownWords", "%1 days", nullptr, n);
        break;
    case LivedUnit::Hours:
        //: time lived: %1 the number of hours, grouped in thousands
        pattern = QCoreApplication::translate("ShownWords", "%1 hours", nullptr, n);
        break;
    case LivedUnit::Minutes:
        //: time lived: %1 the number of minutes, grouped in thousands
        pattern = QCoreApplication::translate("ShownWords", "%1 minutes", nullptr, n);
        break;
    case LivedUnit::Seconds:
        //: time lived: %1 the number of seconds, grouped in thousands
        pattern = QCoreApplication::translate("ShownWords", "%1 seconds", nullptr, n);
        break;
    }
    return FillIn(pattern, {groupedCount});
}

} // namespace pelmora::texts
