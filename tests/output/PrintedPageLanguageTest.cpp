// The printed page in a language whose texts are a third longer than
// English: every text is translated, stays on the page and runs into no
// other text of its line.
#include "RecordingDevice.h"
#include "support/GoldenFile.h"
#include "support/GuiFixture.h"
#include "support/PseudoLanguage.h"

#include "output/PrintReport.h"
#include "texts/Language.h"
#include "texts/PrintTexts.h"

#include <QFontMetrics>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>

namespace pelmora::output {
namespace {

using namespace std::chrono;
using model::ShapeMode;
using testing::RecordingDevice;
using texts::PersonsMode;

sys_days Date(int y, unsigned m, unsigned d) {
    return sys_days{year{y} / month{m} / day{d}};
}

void ExpectPlaced(const RecordingDevice& device, const PageGeometry& page, bool marked);

class PrintedPageLanguageTest : public testing::GuiTest {
protected:
    ReportInput Input(PersonsMode mode, ShapeMode shape, sys_days firstBirth) const {
        ReportInput input;
        input.state.mode = mode;
        input.state.shape = shape;
        input.state.first = texts::InfoPerson{"Ann", firstBirth, {50, 50, 50, 50}};
        input.state.second = texts::InfoPerson{"Bob", Date(1972, 11, 2), {60, 40, 50, 70}};
        input.state.periodStart = Date(1999, 9, 1);
        input.state.column = 7;
        input.chartPictureSize = QSize(706, 213);
        input.fontName = QStringLiteral("DejaVu Sans");
        input.now = QDateTime(QDate(2026, 12, 15), QTime(12, 30));
        input.printDayInfo = true;
        input.printAddInfo = true;
        input.printFooter = true;
        input.chart.state = input.state;
        input.chart.legend = texts::BuildLegendEntries(input.state, model::ComponentKind::Physical);
        return input;
    }

    const PageGeometry page{4800, 6800, 354, 236};
};

TEST_F(PrintedPageLanguageTest, EveryTextIsTranslatedAndFitsItsPlace) {
    const testsupport::ScopedPseudoLanguage pseudo;
    const struct {
        const char* name;
        PersonsMode mode;
        ShapeMode shape;
        sys_days birth;
    } cases[] = {
        {"personal standard", PersonsMode::Personal, ShapeMode::Standard, Date(1970, 3, 14)},
        {"personal enhanced", PersonsMode::Personal, ShapeMode::Enhanced, Date(1970, 3, 14)},
        {"compatibility standard", PersonsMode::Compatibility, ShapeMode::Standard,
         Date(1970, 3, 14)},
        {"compatibility enhanced", PersonsMode::Compatibility, ShapeMode::Enhanced,
         Date(1970, 3, 14)},
        {"not born yet", PersonsMode::Personal, ShapeMode::Standard, Date(2001, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDevice device(4960, 7015, 600);
        {
            platform::Canvas canvas(&device);
            ComposeReport(canvas, page, Input(c.mode, c.shape, c.birth));
        }
        ASSERT_GT(device.texts.size(), 40u);
        ExpectPlaced(device, page, /*marked=*/true);
    }
}

// The page of one month in each language: every text keeps within the
// margins and off its neighbours, and the page says what its golden file
// says (the texts with their places, read against the English when
// written; PELMORA_UPDATE_GOLDEN=1 writes them anew instead).
TEST_F(PrintedPageLanguageTest, ThePageInEveryLanguageFitsAndIsItsGoldenFile) {
    testsupport::ForEveryLanguage([&](const QString& code) {
        RecordingDevice device(4960, 7015, 600);
        {
            platform::Canvas canvas(&device);
            ComposeReport(canvas, page,
                          Input(PersonsMode::Personal, ShapeMode::Enhanced, Date(1970, 3, 14)));
        }
        ExpectPlaced(device, page, /*marked=*/false);
        QStringList placed;
        for (const RecordingDevice::Text& t : device.texts) {
            placed << QStringLiteral("%1 %2 %3 %4")
                          .arg(QString::number(t.y), QString::number(t.x),
                               QString::number(t.font.pointSize()), t.text);
        }
        const QString shown = placed.join(QLatin1Char('\n')) + QLatin1Char('\n');
        testsupport::ExpectGoldenFile(QStringLiteral("page-") + code + QStringLiteral(".txt"),
                                      shown);
    });
}

void ExpectPlaced(const RecordingDevice& device, const PageGeometry& page, bool marked) {
    // The texts of each line, by their left edge.
    std::map<int, std::vector<std::pair<int, int>>> lines;
    // A row broken in two (the time lived) opens its mark on one line
    // and closes it on the next, so it is checked whole.
    QString broken;
    for (const RecordingDevice::Text& t : device.texts) {
        const std::string shown = t.text.toStdString();
        broken += t.text + QLatin1Char(' ');
        if (broken.count(QLatin1Char('[')) == broken.count(QLatin1Char(']'))) {
            if (marked) {
                EXPECT_EQ(testsupport::UnmarkedLetters(broken, {"Ann", "Bob", "Pelmora"}), "")
                    << broken.toStdString();
            }
            broken.clear();
        }
        const int width = QFontMetrics(t.font, &device).horizontalAdvance(t.text);
        // The titles are centred on the whole page and may use its
        // margins; every other text keeps within them.
        const bool centred = std::abs(2 * t.x + width - page.width) <= 1;
        EXPECT_GE(t.x, centred ? 0 : page.left) << shown;
        EXPECT_LE(t.x + width, centred ? page.width : page.width - page.left) << shown;
        lines[t.y].push_back({t.x, t.x + width});
    }
    EXPECT_EQ(broken, "") << "a mark that is not closed";
    for (auto& [y, spans] : lines) {
        std::sort(spans.begin(), spans.end());
        for (std::size_t i = 1; i < spans.size(); ++i) {
            EXPECT_LE(spans[i - 1].second, spans[i].first) << "two texts overlap at y " << y;
        }
    }
}

} // namespace
} // namespace pelmora::output
