/*
 * Checks a list of persons with tick marks and a filter field: the constructor takes all names and
 * those to tick, and the tests compare the rows shown with the ticks reported, which must not
 * depend on the filter.
 */
#include "dialogs/PersonTickList.h"

#include "dialogs/TickLists.h"
#include "support/GuiFixture.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace pelmora::dialogs {
namespace {

using testing::ListedNames;
using testing::TogglePerson;

class PersonTickListTest : public testing::GuiTest {};

TEST_F(PersonTickListTest, TickedPersonsStandOnTopWhateverTheirCase) {
    // Names match without regard to case and come back as spelled in the first list; "Gone"
    // matches no person and is dropped, so two ticks remain of three.
    PersonTickList list({"Anna", "bob", "Carl", "Dora"}, {"dora", "BOB", "Gone"}, nullptr);
    EXPECT_EQ(ListedNames(&list), (QStringList{"bob", "Dora", "Anna", "Carl"}));
    EXPECT_EQ(list.Ticked(), (QStringList{"bob", "Dora"}));
    EXPECT_EQ(list.TickedCount(), 2);
    // Ticked at either end and between: the others keep their order below.
    PersonTickList ends({"Anna", "Bob", "Carl", "Dora", "Emil"}, {"emil", "ANNA", "carl"}, nullptr);
    EXPECT_EQ(ListedNames(&ends), (QStringList{"Anna", "Carl", "Emil", "Bob", "Dora"}));
    EXPECT_EQ(ends.Ticked(), (QStringList{"Anna", "Carl", "Emil"}));
}

TEST_F(PersonTickListTest, TheFilterNarrowsTheListAndKeepsEveryTick) {
    PersonTickList list({"Anna", "Annabel", "Bob", "Hanna"}, {"Bob"}, nullptr);
    list.show();
    QSignalSpy ticked(&list, &PersonTickList::tickedChanged);
    // The filter ignores case and matches inside a name: "NN" finds Hanna as well as Anna.
    QTest::keyClicks(list.FilterField(), "NN");
    EXPECT_EQ(ListedNames(&list), (QStringList{"Anna", "Annabel", "Hanna"}));
    // A tick set now does not move the row: Hanna is still last once the filter is cleared.
    TogglePerson(&list, "Hanna");
    EXPECT_EQ(ListedNames(&list, true), QStringList{"Hanna"});
    // The key adds to the text already there, so the filter is now "NNx".
    QTest::keyClicks(list.FilterField(), "x");
    EXPECT_TRUE(ListedNames(&list).isEmpty());
    list.FilterField()->clear();
    // Bob, ticked out of sight, stays ticked; the order stays as it was.
    EXPECT_EQ(ListedNames(&list), (QStringList{"Bob", "Anna", "Annabel", "Hanna"}));
    EXPECT_EQ(list.Ticked(), (QStringList{"Bob", "Hanna"}));
    TogglePerson(&list, "Bob");
    EXPECT_EQ(list.Ticked(), QStringList{"Hanna"});
    EXPECT_EQ(list.TickedCount(), 1);
    // One signal for each of the two toggles; typing in the filter and clearing it emit none.
    EXPECT_EQ(ticked.count(), 2);
}

} // namespace
} // namespace pelmora::dialogs
