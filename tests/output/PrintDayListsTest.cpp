#include "RecordingDevice.h"
#include "support/GuiFixture.h"

#include "output/PrintDayLists.h"

#include <algorithm>
#include <set>

namespace pelmora::output {
namespace {

using namespace std::chrono;
using testing::RecordingDevice;

class PrintDayListsTest : public testing::GuiTest {};

// Good days of a month at bounds of 50 (long lists) on a page 4800 wide with
// margins of 300: the four lists stand at nearest(4200 * 0.2 * (k + 0.125))
// + 300, and a row that stands exactly on the limit is still within it.
TEST_F(PrintDayListsTest, ListsStandInTheirColumnsAndAreCutOnlyBeyondTheLimit) {
    texts::InfoState state;
    state.mode = texts::PersonsMode::Personal;
    state.shape = model::ShapeMode::Enhanced;
    state.first = texts::InfoPerson{"Ann", sys_days{1970y / 3 / 14}, {50, 50, 50, 50}};
    state.periodStart = sys_days{1999y / 9 / 1};
    state.column = 7;
    state.gradation.goodBound.fill(50);
    RecordingDevice device(4960, 7015, 600);
    platform::Canvas canvas(&device);
    const int h = canvas.FontPixelHeight();
    const int y0 = 1000;
    for (const char* cycle : {"Physical", "Emotional", "Intellectual", "Intuitional"}) {
        ExpectMessage("Pelmora", QStringLiteral("Good days amount for %1 component").arg(cycle));
    }
    BuildPrintDayLists(canvas, state, 1, 300, y0, 4800, y0 + 3 * h, nullptr);
    EXPECT_EQ(shownMessages.size(), 4u);
    std::set<int> columns;
    int deepest = 0;
    for (const auto& text : device.texts) {
        if (text.text.startsWith("  ")) {
            columns.insert(text.x);
            deepest = std::max(deepest, text.y);
        }
    }
    EXPECT_EQ(columns, (std::set<int>{1245, 2085, 2925, 3765}));
    // Rows 0 to 3 are within the limit; row 4 crosses it and is printed.
    EXPECT_EQ(deepest, y0 + 4 * h);
}

} // namespace
} // namespace pelmora::output
