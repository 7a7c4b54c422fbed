#include "dialogs/DialogFrame.h"

#include <gtest/gtest.h>

namespace pelmora::dialogs {
namespace {

// Half the size difference is rounded with halves to the even number.
TEST(DialogFrame, CentredTopLeftRoundsHalvesToEven) {
    struct Case {
        QRect owner;
        QSize dialog;
        QPoint expected;
    };
    const Case cases[] = {
        {{0, 0, 800, 600}, {190, 129}, {305, 236}},    // 305, 235.5 -> 236
        {{10, 20, 801, 600}, {190, 129}, {316, 256}},  // 305.5 -> 306, 235.5 -> 236
        {{0, 0, 805, 603}, {200, 100}, {302, 252}},    // 302.5 -> 302, 251.5 -> 252
        {{100, 100, 300, 200}, {403, 166}, {48, 117}}, // dialog wider than owner: -51.5 -> -52
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CentredTopLeft(c.owner, c.dialog), c.expected)
            << c.owner.width() << "x" << c.owner.height();
    }
}

} // namespace
} // namespace pelmora::dialogs
