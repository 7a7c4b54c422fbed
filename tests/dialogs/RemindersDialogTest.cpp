/*
 * Checks that the reminders dialog shows the settings it is given and writes them back when Ok
 * confirms a change. Each dialog gets three fixed names, the list of watched persons and the
 * fixture's settings object, which the tests compare after the dialog has closed. Ok without a
 * change ends as Rejected, just as Cancel does, so Accepted tells the caller that something was
 * stored.
 */
#include "dialogs/RemindersDialog.h"

#include "controls/LabelButton.h"
#include "dialogs/PersonTickList.h"
#include "dialogs/TickLists.h"
#include "dialogs/UserChoices.h"
#include "support/GuiFixture.h"

#include <QCheckBox>
#include <QTest>
#include <memory>

namespace pelmora::dialogs {
namespace {

using model::ComponentKind;

class RemindersDialogTest : public testing::GuiTest {
protected:
    // The dialog works on the fixture's settings, so a test fills them in before calling this.
    std::unique_ptr<RemindersDialog> Open(const QStringList& watched) {
        auto form = std::make_unique<RemindersDialog>(
            nullptr, QStringList{"Anna", "Bob", "<b>Carl</b>"}, watched, settings);
        form->show();
        return form;
    }

    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    storage::ReminderSettings settings;
};

TEST_F(RemindersDialogTest, ShowsTheWatchedPersonsAndTheSettings) {
    // The flags run Physical, Emotional, Intellectual, Intuitional, so the second one turns
    // Emotional off.
    settings.cycles = {true, false, true, true};
    settings.dayBefore = true;
    auto form = Open({"Bob"});
    EXPECT_EQ(form->windowTitle(), "Reminders");
    // The watched person on top, then the others in the order given; names as
    // plain text.
    EXPECT_EQ(testing::ListedNames(form->PersonList()),
              (QStringList{"Bob", "Anna", "<b>Carl</b>"}));
    EXPECT_EQ(testing::ListedNames(form->PersonList(), true), QStringList{"Bob"});
    EXPECT_TRUE(form->CycleBox(ComponentKind::Physical)->isChecked());
    EXPECT_FALSE(form->CycleBox(ComponentKind::Emotional)->isChecked());
    EXPECT_EQ(form->CycleBox(ComponentKind::Intuitional)->text(), "Intuitional");
    EXPECT_TRUE(form->OnTheDayBox()->isChecked());
    EXPECT_TRUE(form->DayBeforeBox()->isChecked());
}

// The three blocks share one settings object. The first two must leave it at its defaults, or the
// comparison at the end would fail.
TEST_F(RemindersDialogTest, OkStoresAChangeAndOnlyAChange) {
    {
        // Ok without a change keeps "the first person shown" as it is.
        auto form = Open({"Anna"});
        Click(form->OkButton());
        EXPECT_EQ(form->result(), QDialog::Rejected);
        EXPECT_FALSE(settings.persons.has_value());
    }
    {
        auto form = Open({"Anna"});
        // Three changes are made and then cancelled, and none of them may reach the settings.
        testing::TogglePerson(form->PersonList(), "<b>Carl</b>");
        testing::ClickBox(form->CycleBox(ComponentKind::Intellectual));
        testing::ClickBox(form->DayBeforeBox());
        Click(form->CancelButton());
        EXPECT_EQ(form->result(), QDialog::Rejected);
        EXPECT_EQ(settings, storage::ReminderSettings{});
    }
    {
        auto form = Open({"Anna"});
        // Unticking Anna and ticking the third name leaves a list with that name alone.
        testing::TogglePerson(form->PersonList(), "Anna");
        testing::TogglePerson(form->PersonList(), "<b>Carl</b>");
        testing::ClickBox(form->CycleBox(ComponentKind::Intellectual));
        testing::ClickBox(form->DayBeforeBox());
        testing::ClickBox(form->OnTheDayBox());
        Click(form->OkButton());
        EXPECT_EQ(form->result(), QDialog::Accepted);
    }
    // Starts from the defaults and sets what the clicks changed: Intellectual and the day itself
    // go off, the day before goes on.
    storage::ReminderSettings expected;
    expected.persons = QStringList{"<b>Carl</b>"};
    expected.cycles = {true, true, false, true};
    expected.onTheDay = false;
    expected.dayBefore = true;
    EXPECT_EQ(settings, expected);
}

} // namespace
} // namespace pelmora::dialogs
