#include "controls/ScrollingMenu.h"
#include "controls/TypeAheadMenu.h"
#include "support/GuiFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace pelmora::controls {
namespace {

class ScrollingMenuTest : public testing::GuiTest {};

// The names the menu lists now, in order.
QStringList ListedNames(const TypeAheadMenu& menu) {
    QStringList shown;
    for (QAction* action : menu.actions()) {
        if (action->isVisible() && !action->data().toString().isEmpty()) {
            shown << action->data().toString();
        }
    }
    return shown;
}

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

// Typed letters find a name: in quick succession they spell its start, the
// same letter again goes on to the next name with it; Return chooses. An
// "&" in a name is shown and found as it is.
TEST_F(ScrollingMenuTest, TypedLettersFindAName) {
    TypeAheadMenu menu;
    menu.SetEntries({"Anna", "bob", "Berta", "Carl", "Cora", "R&B"});
    menu.popup(menu.screen()->availableGeometry().topLeft());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_EQ(menu.FilterField(), nullptr);
    EXPECT_EQ(menu.actions().last()->text(), "R&&B");
    const auto active = [&menu] {
        return menu.activeAction() != nullptr ? menu.activeAction()->data().toString() : QString();
    };
    const std::pair<const char*, const char*> steps[] = {
        {"b", "bob"}, {"b", "Berta"}, {"b", "bob"}, {"co", "Cora"}, {"r&", "R&B"}, {"x", "R&B"}};
    for (const auto& [typed, name] : steps) {
        QTest::qWait(QApplication::keyboardInputInterval() + 50); // each one anew
        QTest::keyClicks(&menu, typed);
        EXPECT_EQ(active(), name) << typed;
    }
    QSignalSpy chosen(&menu, &TypeAheadMenu::entryChosen);
    QTest::keyClick(&menu, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().first().toString(), "R&B");
}

// Beyond thirty names a filter field stands at the top: letters go into it
// and only the names that hold them stay listed; Backspace widens again,
// and the next opening starts from the first name again.
TEST_F(ScrollingMenuTest, ManyNamesAreFilteredByWhatIsTyped) {
    QStringList names;
    for (int i = 0; i < 40; ++i) {
        names << QStringLiteral("Person %1").arg(i);
    }
    TypeAheadMenu menu;
    menu.SetEntries(names);
    ASSERT_NE(menu.FilterField(), nullptr);
    menu.popup(menu.screen()->availableGeometry().topLeft());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const auto listed = [&menu] { return ListedNames(menu); };
    QTest::keyClicks(&menu, "on 3");
    EXPECT_EQ(menu.FilterField()->text(), "on 3");
    EXPECT_EQ(listed().size(), 11); // Person 3, Person 30 .. 39
    EXPECT_EQ(menu.activeAction()->data().toString(), "Person 3");
    const int tallerHeight = menu.height();
    QTest::keyClicks(&menu, "7");
    EXPECT_EQ(listed(), QStringList{"Person 37"});
    // The menu is laid out anew for what it lists.
    EXPECT_LT(menu.height(), tallerHeight);
    QAction* only = menu.activeAction();
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(menu.actionAt(menu.actionGeometry(only).center()), only);
    QTest::keyClick(&menu, Qt::Key_Backspace);
    EXPECT_EQ(listed().size(), 11);
    QSignalSpy chosen(&menu, &TypeAheadMenu::entryChosen);
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().first().toString(), "Person 30");

    // Opened again, the filter is empty and the list starts from the first
    // name; what does not fit is counted in the note.
    menu.popup(menu.screen()->availableGeometry().topLeft());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_EQ(menu.FilterField()->text(), QString());
    const QStringList again = listed();
    ASSERT_GE(again.size(), TypeAheadMenu::ListedAtLeast);
    EXPECT_EQ(again, names.first(again.size()));
    EXPECT_EQ(menu.MoreNote()->isVisible(), again.size() < names.size());
    // Case does not matter to the filter.
    QTest::keyClicks(&menu, "PERSON 37");
    EXPECT_EQ(listed(), QStringList{"Person 37"});
    menu.hide();
}

// Thousands of names: the menu lists only what fits and says how many more
// there are; the filter reaches any of them, and the note goes once all
// that hold the text are listed.
TEST_F(ScrollingMenuTest, ALongListShowsWhatFitsAndFindsTheRest) {
    QStringList names;
    for (int i = 0; i < 5000; ++i) {
        names << QStringLiteral("Person %1").arg(i);
    }
    TypeAheadMenu menu;
    menu.SetEntries(names);
    menu.popup(menu.screen()->availableGeometry().topLeft());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const auto listed = [&menu] { return ListedNames(menu); };
    // As many as fit: the menu stays within the screen without scrolling.
    const qsizetype first = listed().size();
    EXPECT_GE(first, TypeAheadMenu::ListedAtLeast);
    EXPECT_LT(first, 500);
    EXPECT_LE(menu.height(), menu.screen()->availableGeometry().height());
    EXPECT_TRUE(menu.rect().contains(menu.actionGeometry(menu.MoreNote()).center()));
    EXPECT_EQ(listed(), names.first(first));
    ASSERT_NE(menu.MoreNote(), nullptr);
    EXPECT_TRUE(menu.MoreNote()->isVisible());
    EXPECT_FALSE(menu.MoreNote()->isEnabled());
    EXPECT_EQ(menu.MoreNote()->text(),
              QStringLiteral("%1 more: type to narrow the list").arg(5000 - first));

    QTest::keyClicks(&menu, "n 4999");
    EXPECT_EQ(listed(), QStringList{"Person 4999"});
    EXPECT_FALSE(menu.MoreNote()->isVisible());
    QSignalSpy chosen(&menu, &TypeAheadMenu::entryChosen);
    QTest::keyClick(&menu, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().first().toString(), "Person 4999");
}

} // namespace
} // namespace pelmora::controls
