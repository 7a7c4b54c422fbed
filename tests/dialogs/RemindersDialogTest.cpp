#include "dialogs/RemindersDialog.h"

#include "controls/LabelButton.h"
#include "dialogs/UserChoices.h"
#include "support/GuiFixture.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTest>
#include <memory>

namespace pelmora::dialogs {
namespace {

using model::ComponentKind;

class RemindersDialogTest : public testing::GuiTest {
protected:
    std::unique_ptr<RemindersDialog> Open(const QStringList& watched) {
        auto form = std::make_unique<RemindersDialog>(
            nullptr, QStringList{"Anna", "Bob", "<b>Carl</b>"}, watched, settings);
        form->show();
        return form;
    }

    static QStringList Ticked(const QListWidget* list) {
        QStringList names;
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->checkState() == Qt::Checked) {
                names.append(list->item(i)->text());
            }
        }
        return names;
    }

    static void Tick(QListWidget* list, int row) {
        QListWidgetItem* item = list->item(row);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }

    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    storage::ReminderSettings settings;
};

TEST_F(RemindersDialogTest, ShowsTheWatchedPersonsAndTheSettings) {
    settings.cycles = {true, false, true, true};
    settings.dayBefore = true;
    auto form = Open({"Bob"});
    EXPECT_EQ(form->windowTitle(), "Reminders");
    EXPECT_EQ(form->PersonList()->count(), 3);
    EXPECT_EQ(form->PersonList()->item(2)->text(), "<b>Carl</b>");
    EXPECT_EQ(Ticked(form->PersonList()), QStringList{"Bob"});
    EXPECT_TRUE(form->CycleBox(ComponentKind::Physical)->isChecked());
    EXPECT_FALSE(form->CycleBox(ComponentKind::Emotional)->isChecked());
    EXPECT_EQ(form->CycleBox(ComponentKind::Intuitional)->text(), "Intuitional");
    EXPECT_TRUE(form->OnTheDayBox()->isChecked());
    EXPECT_TRUE(form->DayBeforeBox()->isChecked());
}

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
        Tick(form->PersonList(), 2);
        testing::ClickBox(form->CycleBox(ComponentKind::Intellectual));
        testing::ClickBox(form->DayBeforeBox());
        Click(form->CancelButton());
        EXPECT_EQ(form->result(), QDialog::Rejected);
        EXPECT_EQ(settings, storage::ReminderSettings{});
    }
    {
        auto form = Open({"Anna"});
        Tick(form->PersonList(), 0);
        Tick(form->PersonList(), 2);
        testing::ClickBox(form->CycleBox(ComponentKind::Intellectual));
        testing::ClickBox(form->DayBeforeBox());
        testing::ClickBox(form->OnTheDayBox());
        Click(form->OkButton());
        EXPECT_EQ(form->result(), QDialog::Accepted);
    }
    storage::ReminderSettings expected;
    expected.persons = QStringList{"<b>Carl</b>"};
    expected.cycles = {true, true, false, true};
    expected.onTheDay = false;
    expected.dayBefore = true;
    EXPECT_EQ(settings, expected);
}

} // namespace
} // namespace pelmora::dialogs
