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
constexpr std::array<MarkedText, 12> MonthsInDate = {{
    QT_TRANSLATE_NOOP3("ShownWords", "January", "in a date"),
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

QString DayNumber(year_month_day date) {
    return Number(int(unsigned(date.day())));
}

QString TwoDigitDay(year_month_day date) {
    return storage::TextOf(model::TwoDigits(int(unsigned(date.day()))));
}

int MonthNumber(year_month_day date) {
    return int(unsigned(date.month()));
}

} // namespace

QString FillIn(const QString& pattern, const QStringList& values) {
    QString text;
    text.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size()) {
            const QChar next = pattern.at(i + 1);
            const int index = next.digitValue() - 1;
            if (index >= 0 && index < values.size()) {
                text += values.at(index);
                ++i;
                continue;
            }
            if (next == QLatin1Char('%')) {
                text += QStringLiteral("%%");
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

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

QString LongDateText(sys_days date) {
    const year_month_day ymd{date};
    QString year = Number(int(ymd.year()));
    year = year.rightJustified(4, QLatin1Char('0'));
    //: %1 the weekday, %2 the month as in a date, %3 the day in two digits,
    //: %4 the year, %5 the day without a leading zero
    return FillIn(QCoreApplication::translate("ShownWords", "%1, %2 %3, %4"),
                  {WeekdayWord(date), MonthInDate(MonthNumber(ymd)), TwoDigitDay(ymd), year,
                   DayNumber(ymd)});
}

QString MonthYearText(year_month_day date) {
    //: %1 the month standing alone, %2 the year
    return FillIn(QCoreApplication::translate("ShownWords", "%1 %2"),
                  {MonthWord(MonthNumber(date)), Number(int(date.year()))});
}

QString SearchDayText(year_month_day date) {
    //: a day in the search's lists: %1 the month as in a date, %2 the day in
    //: two digits, %3 the year, %4 the day without a leading zero
    return FillIn(QCoreApplication::translate("ShownWords", "%1 %2, %3"),
                  {MonthInDate(MonthNumber(date)), TwoDigitDay(date), Number(int(date.year())),
                   DayNumber(date)});
}

std::optional<year_month_day> ParseMonthYearText(const QString& text) {
    const QString trimmed = text.trimmed();
    for (int month = 1; month <= 12; ++month) {
        const QString word = MonthWord(month);
        if (word != storage::TextOf(model::MonthName(month)) &&
            trimmed.startsWith(word + QLatin1Char(' '), Qt::CaseInsensitive)) {
            const QString english = storage::TextOf(model::MonthName(month)) +
                                    trimmed.mid(word.size());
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

} // namespace pelmora::texts
