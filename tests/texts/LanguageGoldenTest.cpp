// The Day information and the Additional info of one fixed month in each of
// Pelmora's languages, against a golden file per language. The files were
// read line by line against the English when written; a difference here is
// a change of what Pelmora says in that language. PELMORA_UPDATE_GOLDEN=1
// writes them anew instead of comparing.
#include "TextsTestUtil.h"
#include "support/GoldenFile.h"
#include "support/PseudoLanguage.h"
#include "texts/AdditionalInfoText.h"
#include "texts/DayInfoText.h"
#include "texts/Language.h"
#include "texts/PeriodText.h"

#include <gtest/gtest.h>
#include <memory>

namespace pelmora::texts {
namespace {

using model::ShapeMode;
using testing::Date;

InfoState State(PersonsMode mode, ShapeMode shape, std::chrono::sys_days birth) {
    InfoState state;
    state.mode = mode;
    state.shape = shape;
    state.first = InfoPerson{"Ann", birth, {62, 45, 71, 38}};
    state.second = InfoPerson{"Bob", Date(1972, 11, 2), {60, 40, 50, 70}};
    state.periodStart = Date(1999, 9, 1);
    state.column = 7;
    return state;
}

// Everything the information area shows for the states a person meets:
// one person in both shapes, two persons, and a person not born yet.
QString InformationTexts() {
    const struct {
        const char* name;
        InfoState state;
    } states[] = {
        {"personal standard", State(PersonsMode::Personal, ShapeMode::Standard, Date(1970, 3, 14))},
        {"personal enhanced", State(PersonsMode::Personal, ShapeMode::Enhanced, Date(1970, 3, 14))},
        {"compatibility enhanced",
         State(PersonsMode::Compatibility, ShapeMode::Enhanced, Date(1970, 3, 14))},
        {"not born yet", State(PersonsMode::Personal, ShapeMode::Standard, Date(2001, 1, 1))},
    };
    QStringList out;
    for (const auto& [name, state] : states) {
        out << QStringLiteral("== %1: Day information").arg(QLatin1String(name))
            << DayInfoCaption(state.periodStart, state.column) << BuildDayInfo(state).lines;
        // The tabs that show something else than the tab before them.
        QStringList before;
        for (int tab = 1; tab <= 5; ++tab) {
            const AdditionalInfoText info = BuildAdditionalInfo(state, tab);
            QStringList shown{info.caption};
            shown << info.memoLines;
            if (info.form == AdditionalForm::DayLists) {
                shown << QStringLiteral("-- ") + info.lists.leftHeader << info.lists.left
                      << QStringLiteral("-- ") + info.lists.rightHeader << info.lists.right;
            }
            if (shown != before) {
                out << QStringLiteral("== %1: Additional info, tab %2")
                           .arg(QLatin1String(name), QString::number(tab))
                    << shown;
            }
            before = shown;
        }
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

TEST(LanguageGoldenTest, InformationInEveryLanguageIsItsGoldenFile) {
    testsupport::ForEveryLanguage([&](const QString& code) {
        const QString shown = InformationTexts();
        testsupport::ExpectGoldenFile(
            QStringLiteral("information-") + code + QStringLiteral(".txt"), shown);
    });
}

} // namespace
} // namespace pelmora::texts
