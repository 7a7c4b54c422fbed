/*
 * Checks that the export dialog's OK button and its list of chosen persons follow the ticks, from
 * the names checked at the start through each toggle.
 */
#include "dialogs/CrisisExportDialog.h"
#include "dialogs/PersonTickList.h"
#include "dialogs/TickLists.h"
#include "support/GuiFixture.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace pelmora::dialogs {
namespace {

using namespace std::chrono;

class CrisisExportDialogTest : public testing::GuiTest {};

// OK exports, so it waits for at least one checked person.
TEST_F(CrisisExportDialogTest, OkNeedsACheckedPerson) {
    CrisisExportDialog dialog(nullptr, {"Ann", "Bob"}, {"Ann"}, sys_days{year{2024} / 3 / 5});
    dialog.show();
    PersonTickList* list = dialog.PersonList();
    const QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(ok->isEnabled());
    testing::TogglePerson(list, "Ann");
    // Ann was the only one checked, so taking her tick away leaves nobody to export.
    EXPECT_FALSE(ok->isEnabled());
    testing::TogglePerson(list, "Bob");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog.Choice().persons, QStringList{"Bob"});

    // Neither shown nor toggled: the button must already be off when the dialog is built with
    // nobody checked.
    const CrisisExportDialog none(nullptr, {"Ann"}, {}, sys_days{year{2024} / 3 / 5});
    EXPECT_FALSE(none.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
}

} // namespace
} // namespace pelmora::dialogs
