// The words and dates of each language's file, as a person of the language
// writes them: the day first (German with a full stop, French "1er" for the
// first, Russian with the month in the genitive), the month title read back
// by the period dialog, and counts in each language's plural forms (French
// takes the singular for 0 and 1, Russian three forms by the last two
// digits, also of a grouped count past a thousand).
#include "texts/AdditionalInfoText.h"
#include "texts/Language.h"
#include "texts/ShownWords.h"

#include "support/PseudoLanguage.h"

#include <gtest/gtest.h>

namespace pelmora::texts {
namespace {

using namespace std::chrono;

struct DateCase {
    const char* code;
    QString shown;
    const char* expected;
};

TEST(LanguageWordsTest, DatesAsEachLanguageWritesThem) {
    // Each case builds its text when the language is installed.
    const struct {
        const char* code;
        std::function<QString()> shown;
        const char* expected;
    } cases[] = {
        {"de", [] { return LongDateText(sys_days{year{1999} / 9 / 7}); },
         "Dienstag, 7. September 1999"},
        {"de", [] { return LongDateText(sys_days{year{2027} / 3 / 1}); }, "Montag, 1. März 2027"},
        {"de", [] { return SearchDayText(year_month_day{year{2000} / 1 / 5}); }, "5. Januar 2000"},
        {"de", [] { return MonthYearText(year_month_day{year{2000} / 3 / 15}); }, "März 2000"},
        {"fr", [] { return LongDateText(sys_days{year{1999} / 9 / 7}); }, "mardi 7 septembre 1999"},
        {"fr", [] { return LongDateText(sys_days{year{5} / 1 / 31}); }, "lundi 31 janvier 0005"},
        {"fr", [] { return LongDateText(sys_days{year{1999} / 9 / 1}); },
         "mercredi 1er septembre 1999"},
        {"fr", [] { return LongDateText(sys_days{year{1999} / 9 / 11}); },
         "samedi 11 septembre 1999"},
        {"fr", [] { return SearchDayText(year_month_day{year{1999} / 9 / 7}); },
         "7 septembre 1999"},
        {"fr", [] { return SearchDayText(year_month_day{year{2000} / 1 / 1}); },
         "1er janvier 2000"},
        // A day in the lists of good and bad days: the weekday, then the day.
        {"fr", [] { return DayListEntry(sys_days{year{1999} / 9 / 1}, 6); }, "  lundi 6"},
        {"fr", [] { return MonthYearText(year_month_day{year{2000} / 8 / 15}); }, "août 2000"},
        {"es", [] { return LongDateText(sys_days{year{1999} / 9 / 7}); },
         "martes, 7 de septiembre de 1999"},
        {"es", [] { return LongDateText(sys_days{year{5} / 1 / 1}); },
         "sábado, 1 de enero de 0005"},
        {"es", [] { return SearchDayText(year_month_day{year{1999} / 9 / 7}); },
         "7 de septiembre de 1999"},
        {"es", [] { return MonthYearText(year_month_day{year{2000} / 8 / 15}); }, "Agosto 2000"},
        {"ru", [] { return LongDateText(sys_days{year{1999} / 9 / 7}); },
         "вторник, 7 сентября 1999 г."},
        {"ru", [] { return LongDateText(sys_days{year{2000} / 1 / 1}); },
         "суббота, 1 января 2000 г."},
        {"ru", [] { return SearchDayText(year_month_day{year{2000} / 1 / 5}); },
         "5 января 2000 г."},
        {"ru", [] { return MonthYearText(year_month_day{year{2000} / 8 / 15}); }, "Август 2000"},
    };
    for (const auto& c : cases) {
        const testsupport::ScopedLanguage language{QString::fromLatin1(c.code)};
        EXPECT_EQ(c.shown(), QString::fromUtf8(c.expected)) << c.code;
    }
}

// The navigation bar and the period dialog read the month title back: a
// title the parser cannot read leaves "Set selected period" doing nothing.
TEST(LanguageWordsTest, EveryMonthTitleReadsBackInEveryLanguage) {
    for (const char* code : TranslatedLanguages) {
        const testsupport::ScopedLanguage language{QString::fromLatin1(code)};
        for (unsigned m = 1; m <= 12; ++m) {
            const year_month_day first{year{2027} / month{m} / 1};
            EXPECT_EQ(ParseMonthYearText(MonthYearText(first)), first) << code << " " << m;
        }
    }
    // In any case of letters.
    const DateCase typed[] = {
        {"fr", "Décembre 2024", "2024-12"},
        {"es", "septiembre 1999", "1999-09"},
        {"ru", "сентябрь 1999", "1999-09"},
    };
    for (const DateCase& c : typed) {
        const testsupport::ScopedLanguage language{QString::fromLatin1(c.code)};
        const auto parsed = ParseMonthYearText(c.shown);
        ASSERT_TRUE(parsed.has_value()) << c.code;
        EXPECT_EQ(QStringLiteral("%1-%2")
                      .arg(int(parsed->year()))
                      .arg(unsigned(parsed->month()), 2, 10, QLatin1Char('0')),
                  QString::fromLatin1(c.expected));
    }
}

TEST(LanguageWordsTest, AgesTakeEachLanguagesPluralForms) {
    const struct {
        const char* code;
        model::AgeParts age;
        const char* text;
    } cases[] = {
        {"de", {0, 0, 0}, "0 Jahre, 0 Monate, 0 Tage"},
        {"de", {1, 1, 1}, "1 Jahr, 1 Monat, 1 Tag"},
        {"de", {2, 11, 30}, "2 Jahre, 11 Monate, 30 Tage"},
        {"fr", {0, 0, 0}, "0 an 0 mois 0 jour"},
        {"fr", {1, 1, 1}, "1 an 1 mois 1 jour"},
        {"fr", {2, 11, 30}, "2 ans 11 mois 30 jours"},
        {"es", {0, 0, 0}, "0 años 0 meses 0 días"},
        {"es", {1, 1, 1}, "1 año 1 mes 1 día"},
        {"es", {2, 11, 30}, "2 años 11 meses 30 días"},
        {"ru", {0, 0, 0}, "0 лет 0 месяцев 0 дней"},
        {"ru", {1, 1, 1}, "1 год 1 месяц 1 день"},
        {"ru", {2, 3, 4}, "2 года 3 месяца 4 дня"},
        {"ru", {5, 11, 14}, "5 лет 11 месяцев 14 дней"},
        {"ru", {21, 0, 22}, "21 год 0 месяцев 22 дня"},
        {"ru", {111, 2, 25}, "111 лет 2 месяца 25 дней"},
    };
    for (const auto& c : cases) {
        const testsupport::ScopedLanguage language{QString::fromLatin1(c.code)};
        EXPECT_EQ(AgeText(c.age), QString::fromUtf8(c.text)) << c.code;
    }
}

TEST(LanguageWordsTest, CountsTakeEachLanguagesPluralForms) {
    const QString narrow(QChar(0x202f));
    const struct {
        const char* code;
        LivedUnit unit;
        QString count;
        const char* text;
    } cases[] = {
        {"de", LivedUnit::Days, "1", "1 Tag"},
        {"de", LivedUnit::Hours, "1", "1 Stunde"},
        {"de", LivedUnit::Minutes, "2", "2 Minuten"},
        {"de", LivedUnit::Seconds, "1", "1 Sekunde"},
        // 1,001 ends in 01, but it is not one: the plural.
        {"de", LivedUnit::Days, "1,001", "1,001 Tage"},
        {"fr", LivedUnit::Days, "1", "1 jour"},
        {"fr", LivedUnit::Hours, "0", "0 heure"},
        {"fr", LivedUnit::Seconds, "2", "2 secondes"},
        // Grouped in the locale's way; its number still picks the form.
        {"fr", LivedUnit::Minutes, "32" + narrow + "518", "32\u202f518 minutes"},
        {"ru", LivedUnit::Days, "10,837", "10,837 дней"},
        {"ru", LivedUnit::Days, "1,001", "1,001 день"},
        {"ru", LivedUnit::Hours, "260,088", "260,088 часов"},
        {"ru", LivedUnit::Hours, "3,112", "3,112 часов"},
        {"ru", LivedUnit::Minutes, "15,606,722", "15,606,722 минуты"},
        {"ru", LivedUnit::Seconds, "930,441,621", "930,441,621 секунда"},
    };
    for (const auto& c : cases) {
        const testsupport::ScopedLanguage language{QString::fromLatin1(c.code)};
        EXPECT_EQ(LivedCountText(c.unit, c.count), QString::fromUtf8(c.text)) << c.code;
    }
    // How many days two persons' cycles are apart.
    const testsupport::ScopedLanguage russian{QStringLiteral("ru")};
    EXPECT_EQ(CompatibilityDaysText(1), QString::fromUtf8("1 день"));
    EXPECT_EQ(CompatibilityDaysText(3), QString::fromUtf8("3 дня"));
    EXPECT_EQ(CompatibilityDaysText(12), QString::fromUtf8("12 дней"));
}

TEST(LanguageWordsTest, PercentsAndCaptionsInEachLanguage) {
    const struct {
        const char* code;
        const char* percent;
        model::ComponentKind kind;
        const char* caption;
    } cases[] = {
        {"de", "87\u00a0%", model::ComponentKind::Intuitional, "Intuitiv"},
        {"fr", "87\u00a0%", model::ComponentKind::Emotional, "Émotionnel"},
        {"es", "87%", model::ComponentKind::Intuitional, "Intuitivo"},
        {"ru", "87\u00a0%", model::ComponentKind::Physical, "Физический"},
    };
    for (const auto& c : cases) {
        const testsupport::ScopedLanguage language{QString::fromLatin1(c.code)};
        EXPECT_EQ(PercentText(87), QString::fromUtf8(c.percent)) << c.code;
        EXPECT_EQ(ComponentCaption(c.kind), QString::fromUtf8(c.caption)) << c.code;
    }
}

} // namespace
} // namespace pelmora::texts
