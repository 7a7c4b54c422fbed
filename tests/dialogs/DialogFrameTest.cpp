#include "dialogs/DialogFrame.h"
#include "support/Pointer.h"

#include "controls/LabelButton.h"
#include "platform/MenuBarHeight.h"
#include "support/GuiFixture.h"

#include <QDialog>
#include <QEnterEvent>
#include <QTest>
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

// The bottom bar is as high as the menu bar; the left button takes half the
// width (halves to even) unless a width is given; buttons turn blue and
// underlined under the pointer and back to black and plain.
TEST(DialogFrame, ButtonBarSplitsAtHalfAndButtonsHover) {
    QDialog dialog;
    auto* left = MakeDialogButton("Cancel", &dialog);
    auto* right = MakeDialogButton("Ok", &dialog);
    ButtonBar bar(left, right, &dialog);
    EXPECT_EQ(bar.height(), platform::MenuBarHeight(&bar));
    dialog.show();
    // width, expected left width: 102.5 -> 102, 103, 103.5 -> 104
    for (const auto& [width, half] : {std::pair{205, 102}, {206, 103}, {207, 104}}) {
        bar.resize(width, bar.height());
        EXPECT_EQ(left->width(), half) << width;
        EXPECT_EQ(right->x(), half);
        EXPECT_EQ(right->width(), width - half);
    }
    ButtonBar fixed(MakeDialogButton("Previous question", &dialog),
                    MakeDialogButton("Next question", &dialog), &dialog, 193);
    fixed.show();
    fixed.resize(403, fixed.height());
    EXPECT_EQ(fixed.Left()->width(), 193);
    EXPECT_EQ(fixed.Right()->width(), 210);

    testing::SendEnter(left);
    EXPECT_EQ(left->FontColor(), platform::clBlue);
    EXPECT_TRUE(left->FontUnderline());
    testing::SendLeave(left);
    EXPECT_EQ(left->FontColor(), platform::clBlack);
    EXPECT_FALSE(left->FontUnderline());
    EXPECT_EQ(left->accessibleName(), "Cancel");
}

// A fixed dialog's border: a title and a close box only, nothing to
// minimise or maximise it with; and always as wide as its title needs, also
// after the title has grown and after the size was fixed for the content.
TEST(DialogFrame, FixedDialogsHaveOnlyACloseBoxAndTheirWholeTitle) {
    QDialog dialog;
    SetDialogBorder(dialog);
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));

    dialog.setWindowTitle("Test");
    FixDialogSize(dialog, QSize(200, 80));
    EXPECT_EQ(dialog.size(), QSize(200, 80)) << "a short title keeps the drawn size";
    dialog.setWindowTitle("Test results for Anna Maria Magdalena (copy)");
    const QFontMetrics bold([&] {
        QFont font = dialog.font();
        font.setBold(true);
        return font;
    }());
    const int titleWidth = bold.horizontalAdvance(dialog.windowTitle());
    EXPECT_GT(dialog.width(), titleWidth);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "still a fixed size";
    EXPECT_EQ(dialog.height(), 80);
    FixDialogSize(dialog, QSize(200, 80));
    EXPECT_GT(dialog.width(), titleWidth) << "fixing the size again keeps the title whole";

    // Minimised by a window manager all the same, it comes back.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isMinimized(); }));
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
} // namespace pelmora::dialogs
