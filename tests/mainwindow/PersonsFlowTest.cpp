// The Persons dialog from the Biorhythms menu, and a person whose stored birth
// date cannot be read: reported once, mended through the dialog.
#include "MainWindowFixture.h"

#include "controls/FollowingListBox.h"
#include "controls/LeadingListBox.h"
#include "controls/WrappingSpinBox.h"
#include "dialogs/PersonEditor.h"
#include "dialogs/PersonsDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>

namespace pelmora::mainwindow {
namespace {

using testing::MainWindowTest;
using testing::WhenModal;

class PersonsFlowTest : public MainWindowTest {};

TEST_F(PersonsFlowTest, UnreadableBirthDateIsReportedOnceAndMendedInThePersonsDialog) {
    // February has no 31st, so this date has the usual form but names no day. Bad stands first in
    // the file and is also the person shown at start.
    WriteFiles("[Bad]\r\nBIRTHDAY=31.02.2000\r\n[Anna]\r\nBIRTHDAY=05.01.1970\r\n",
               "[Persons]\r\nPerson1=Bad\r\n");
    // Set before Open, since the message comes up while the window opens or in the events
    // processed right after it.
    ExpectMessage("Pelmora", "'31.02.2000' is not a valid date\nThe date of birth of Bad cannot "
                             "be read; open Edit person to correct it.");
    MainWindow& w = Open();
    QApplication::processEvents();
    EXPECT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(Label("User1Label")->Caption(), "Bad");
    // The person stays selected, but without a readable birth date there is no curve to draw.
    EXPECT_EQ(CurvePixels(), 0);

    // Month changes, the shape switch and resizing do not repeat it.
    Click(Label("NextMonthBtn"));
    Click(Label("SwitchItem"));
    w.resize(900, 650);
    QApplication::processEvents();
    EXPECT_EQ(shownMessages.size(), 1u);

    // Set only inside the inner handler, so the check after the menu entry fails if the editor
    // never opened.
    bool mended = false;
    WhenModal<dialogs::PersonsDialog>([&mended](dialogs::PersonsDialog* persons) {
        QListView* dates = persons->DateBox();
        // Builds a new index on each call, so the same row can be read again after the edit.
        const auto row = [dates](int i) { return dates->model()->index(i, dates->modelColumn()); };
        EXPECT_EQ(row(1).data().toString(), "31.02.2000"); // Anna, Bad
        // Selects Bad for the Edit button. visualRect gives viewport coordinates, so the click
        // goes to the viewport and not to the list itself.
        QTest::mouseClick(dates->viewport(), Qt::LeftButton, Qt::NoModifier,
                          dates->visualRect(row(1)).center());
        // Has to be in place before the Edit button is clicked, because the editor is modal and
        // the click returns only once it has closed.
        WhenModal<dialogs::PersonEditor>([&mended](dialogs::PersonEditor* editor) {
            EXPECT_EQ(editor->StoredDate()->text(), "Stored date: 31.02.2000");
            editor->Year()->SetValue(2000);
            // The index counts from 0, so 1 is February: 2000, 1 and 28 become 28.02.2000 in the
            // list and in the file.
            editor->Month()->setCurrentIndex(1);
            editor->Day()->SetValue(28);
            mended = true;
            QTest::mouseClick(editor->OkButton(), Qt::LeftButton);
        });
        QTest::mouseClick(persons->EditButton(), Qt::LeftButton);
        EXPECT_EQ(row(1).data().toString(), "28.02.2000");
        persons->close();
    });
    MenuEntry("BioMenu", "Persons ...")->trigger();
    EXPECT_TRUE(mended);
    // Bad's section now follows Anna's, though it stood first before the edit.
    EXPECT_EQ(ReadHomeFile("pelmora.dat"),
              "[Anna]\r\nBIRTHDAY=05.01.1970\r\n[Bad]\r\nBIRTHDAY=28.02.2000\r\n");
    EXPECT_EQ(Label("User1Label")->Caption(), "Bad");
    // The curve appears in the window that is already open, without a restart.
    EXPECT_GT(CurvePixels(), 0);
    EXPECT_EQ(shownMessages.size(), 1u);
}

// In Compatibility mode the other person's curve is still drawn.
TEST_F(PersonsFlowTest, CompatibilityShowsTheReadablePerson) {
    WriteFiles("[Bad]\r\nBIRTHDAY=31.02.2000\r\n[Anna]\r\nBIRTHDAY=05.01.1970\r\n",
               "[Persons]\r\nPerson1=Bad\r\nPerson2=Anna\r\n");
    ExpectMessage("Pelmora", "The date of birth of Bad cannot be read");
    MainWindow& w = Open();
    QApplication::processEvents();
    Click(Label("BioModeLabel"));
    QApplication::processEvents();
    // Switching the mode draws Bad's chart anew but must not report the date a second time.
    EXPECT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(w.Mode(), texts::PersonsMode::Compatibility);
    // These pixels can only come from Anna, as Bad alone gives 0 in the test above.
    EXPECT_GT(CurvePixels(), 0);
}

} // namespace
} // namespace pelmora::mainwindow
