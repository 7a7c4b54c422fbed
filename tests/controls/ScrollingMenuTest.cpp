#include "controls/ScrollingMenu.h"
#include "support/GuiFixture.h"

#include <QMenu>
#include <QScreen>
#include <QTest>

namespace pelmora::controls {
namespace {

class ScrollingMenuTest : public testing::GuiTest {};

// A menu of many more entries than the screen holds stays within the screen
// in one column, and the arrow keys reach its last entry.
TEST_F(ScrollingMenuTest, ManyEntriesScrollInOneColumn) {
    QMenu menu;
    MakeMenuScroll(menu);
    for (int i = 0; i < 500; ++i) {
        menu.addAction(QStringLiteral("Person %1").arg(i));
    }
    const QRect screen = menu.screen()->availableGeometry();
    menu.popup(screen.topLeft());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_LE(menu.height(), screen.height());
    const QList<QAction*> entries = menu.actions();
    EXPECT_EQ(menu.actionGeometry(entries.first()).x(), menu.actionGeometry(entries.last()).x());

    QTest::keyClick(&menu, Qt::Key_End);
    EXPECT_EQ(menu.activeAction(), entries.last());
    EXPECT_TRUE(menu.rect().contains(menu.actionGeometry(entries.last()).center()));
    menu.close();
}

} // namespace
} // namespace pelmora::controls
