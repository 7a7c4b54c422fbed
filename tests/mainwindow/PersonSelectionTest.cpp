// The mode and shape switches and the person labels.
#include "MainWindowFixture.h"
#include "support/Pointer.h"

#include "dialogs/PersonEditor.h"

#include <QMenu>

namespace pelmora::mainwindow::testing {
namespace {

// With three persons one is still left to offer when both labels are filled.
const QByteArray ThreePersons = TwoPersons + "[Carl]\r\nBIRTHDAY=10.10.1990\r\n";

// Returns the texts as the actions hold them, in menu order, so an ampersand in a name appears
// doubled.
QStringList MenuEntries(QMenu* menu) {
    QStringList entries;
    for (QAction* action : menu->actions()) {
        entries << action->text();
    }
    return entries;
}

class PersonSelectionTest : public MainWindowTest {};

// Covers two ways into Compatibility mode: with the same person in both labels, where the second
// is cleared, and with two different persons, where the second label's name survives a trip
// through Personal mode.
TEST_F(PersonSelectionTest, ModeSwitchClearsDuplicatesAndKeepsTheHiddenSecondPerson) {
    // The second label names the first label's person.
    WriteFiles(TwoPersons, "[Persons]\r\nPerson1=Anna\r\nPerson2=Anna\r\n");
    MainWindow& w = Open();
    Click(Label("BioModeLabel"));
    EXPECT_EQ(w.Mode(), PersonsMode::Compatibility);
    EXPECT_EQ(Label("BioModeLabel")->Caption(), "Switch to Personal mode");
    EXPECT_EQ(Label("User2Label")->Caption(), "(select the person)");
    EXPECT_EQ(Label("User2Label")->FontColor(), platform::clPurple);
    EXPECT_EQ(Label("AndLabel")->FontColor(), platform::clBlack);
    EXPECT_EQ(w.windowTitle(), "Pelmora - Biorhythms Compatibility in Standard mode");

    Click(Label("User2Label"));
    // Anna is in the first label, so only Bob is left to offer.
    EXPECT_EQ(MenuEntries(Menu("UsersMenu")), QStringList{"Bob"});
    Menu("UsersMenu")->actions().first()->trigger();
    // Triggering an action from code does not close the popup as a mouse click would, so it is
    // hidden by hand before the next click.
    Menu("UsersMenu")->hide();
    Click(Label("BioModeLabel"));
    // Personal mode hides the second label in the bar's colour, name kept.
    EXPECT_EQ(w.Mode(), PersonsMode::Personal);
    EXPECT_EQ(Label("User2Label")->Caption(), "Bob");
    EXPECT_EQ(Label("User2Label")->FontColor(), platform::clBtnFace);
    EXPECT_TRUE(Label("User2Label")->toolTip().isEmpty());
    Click(Label("BioModeLabel"));
    // Bob differs from Anna, so this time nothing is cleared and only the label's colour comes
    // back.
    EXPECT_EQ(Label("User2Label")->Caption(), "Bob");
    EXPECT_EQ(Label("User2Label")->FontColor(), platform::clPurple);

    // The shape switch is independent of the persons mode: the title keeps "Compatibility" and
    // only its last part changes.
    Click(Label("SwitchItem"));
    EXPECT_EQ(w.Shape(), model::ShapeMode::Enhanced);
    EXPECT_EQ(w.windowTitle(), "Pelmora - Biorhythms Compatibility in Enhanced mode");
    EXPECT_TRUE(w.ViewIdle());
}

// USERS MODE=1 starts the window in Compatibility mode, so both Anna and Bob count as shown and
// the menu has only Carl.
TEST_F(PersonSelectionTest, PersonsMenuNeverOffersShownPersons) {
    WriteFiles(ThreePersons, "[MODES]\r\nUSERS MODE=1\r\n[Persons]\r\nPerson1=Anna\r\n"
                             "Person2=Bob\r\n");
    Open();
    Click(Label("User2Label"));
    EXPECT_EQ(MenuEntries(Menu("UsersMenu")), QStringList{"Carl"});
    Menu("UsersMenu")->actions().first()->trigger();
    Menu("UsersMenu")->hide();
    EXPECT_EQ(Label("User2Label")->Caption(), "Carl");
    // In Compatibility mode the legend puts the person after the component, and its second entry
    // belongs to the second label, so it has to follow the new choice.
    EXPECT_EQ(LegendName(1)->Caption(), "Physical (Carl)");

    // In Personal mode the hidden second label's person is offered again.
    Click(Label("BioModeLabel"));
    Click(Label("User1Label"));
    EXPECT_EQ(MenuEntries(Menu("UsersMenu")), (QStringList{"Bob", "Carl"}));
    Menu("UsersMenu")->hide();
}

TEST_F(PersonSelectionTest, AnOnlyPersonShownOpensTheEditorInsteadOfAnEmptyMenu) {
    WriteFiles("[Anna]\r\nBIRTHDAY=05.01.1970\r\n", "[Persons]\r\nPerson1=Anna\r\n");
    Open();
    // The checks in the handler run only if the dialog opens. Without this flag the test could
    // pass with no dialog at all.
    bool opened = false;
    WhenModal<dialogs::PersonEditor>([&](dialogs::PersonEditor* form) {
        opened = true;
        EXPECT_EQ(form->windowTitle(), "Add person");
        // Leaving the editor without adding anyone must keep Anna in the label.
        form->reject();
    });
    Click(Label("User1Label"));
    EXPECT_TRUE(opened);
    EXPECT_EQ(Label("User1Label")->Caption(), "Anna");
    EXPECT_FALSE(Menu("UsersMenu")->isVisible());
}

// The name holds markup and an ampersand, the two things that a label or a menu could interpret
// instead of showing.
TEST_F(PersonSelectionTest, PersonNamesStayPlainTextAndHintsGiveTheBirthDate) {
    WriteFiles("[<b>x</b> & y]\r\nBIRTHDAY=07.09.1999\r\n[Bob]\r\nBIRTHDAY=03.03.1985\r\n",
               "[Persons]\r\nPerson1=Bob\r\n");
    Open();
    Click(Label("User1Label"));
    ASSERT_EQ(Menu("UsersMenu")->actions().size(), 1);
    // "&&" shows one "&" in a menu entry.
    EXPECT_EQ(Menu("UsersMenu")->actions().first()->text(), "<b>x</b> && y");
    Menu("UsersMenu")->actions().first()->trigger();
    Menu("UsersMenu")->hide();
    // The label gets the person's real name, not the menu text with its doubled ampersand.
    EXPECT_EQ(Label("User1Label")->Caption(), "<b>x</b> & y");
    EXPECT_EQ(Label("User1Label")->textFormat(), Qt::PlainText);
    // The hint and the underline are read while the pointer is over the label; after it leaves,
    // the label must be back in its normal purple.
    pelmora::testing::SendEnter(Label("User1Label"));
    EXPECT_EQ(Label("User1Label")->toolTip(), "born on Tuesday, September 07, 1999");
    EXPECT_TRUE(Label("User1Label")->FontUnderline());
    pelmora::testing::SendLeave(Label("User1Label"));
    EXPECT_EQ(Label("User1Label")->FontColor(), platform::clPurple);
    // The birth date is the fixture's own day, September 7, 1999, which gives the smallest age:
    // zero in all three parts.
    EXPECT_TRUE(Memo("DayMemo")->toPlainText().startsWith("Age: 0 years 0 months 0 days"));
}

// The window starts in Compatibility mode, where PersModeItems does not decide the curves. The
// click on the mode label must then apply the stored items instead of carrying over the single
// dual-mode component.
TEST_F(PersonSelectionTest, StoredPersonalItemsDecideTheCurvesOnEnteringPersonalMode) {
    WriteFiles(TwoPersons, "[MODES]\r\nUSERS MODE=1\r\n[Persons]\r\nPerson1=Anna\r\n"
                           "Person2=Bob\r\n[PersModeItems]\r\nPhysical=0\r\nEmotional=1\r\n"
                           "Intellectual=0\r\nIntuitional=1\r\nAverage=0\r\n");
    MainWindow& w = Open();
    Click(Label("BioModeLabel"));
    ComponentSet expected;
    expected.Insert(model::ComponentKind::Emotional);
    expected.Insert(model::ComponentKind::Intuitional);
    EXPECT_EQ(w.VisibleCurves(), expected);
    // Blue is Emotional and green Intuitional, the two items stored as 1. Red (Physical) and
    // yellow (Average) are stored as 0 and must leave no pixel.
    EXPECT_GT(ColourPixels(platform::clBlue), 0);
    EXPECT_GT(ColourPixels(platform::clGreen), 0);
    EXPECT_EQ(ColourPixels(platform::clRed), 0);
    EXPECT_EQ(ColourPixels(platform::clYellow), 0);
    // The bar's items are numbered from 0 in the order of the settings above: item 1 is Emotional,
    // black because it is on, and item 0 is Physical, gray because it is off.
    EXPECT_EQ(ComponentItem(1)->FontColor(), platform::clBlack);
    EXPECT_EQ(ComponentItem(0)->FontColor(), platform::clGray);
}

} // namespace
} // namespace pelmora::mainwindow::testing
