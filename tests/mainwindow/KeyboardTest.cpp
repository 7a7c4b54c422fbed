// The main window from the keyboard: moving through months and days, the
// menus and their shortcuts, the person label popup, the period dialog and
// the tab chain.
#include "MainWindowFixture.h"

#include "controls/WrappingSpinBox.h"
#include "mainwindow/PeriodDialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

namespace pelmora::mainwindow::testing {
namespace {

using namespace std::chrono;

// Sends keys to a live main window and reads the result back from label captions, tool tips, the
// chart's selected column, menus and the clipboard. A test puts its person file and settings down
// with WriteFiles before OpenActive, because the window takes its persons and settings from them
// as it starts. Tests that need a second start drop the old window with window.reset() first. The
// period dialog is tested on its own, without a main window.
const char PersonAnna[] = "[Persons]\r\nPerson1=Anna\r\n";

class KeyboardTest : public MainWindowTest {
protected:
    // Reads the caption between the navigation buttons, so the month checks compare what the user
    // sees, not an internal date.
    QString Month() const { return Label("ExDate")->Caption(); }
};

// The fixture's today is September 7, 1999. The page keys go to October 1999, with Ctrl to October
// 2000, back two months to August 2000, and with Ctrl back to August 1999.
TEST_F(KeyboardTest, PageKeysMoveMonthsAndYearsHomeReturnsToToday) {
    WriteFiles(TwoPersons, PersonAnna);
    MainWindow& w = OpenActive();
    // The chart has the focus from the start.
    EXPECT_EQ(QApplication::focusWidget(), Grid());
    ASSERT_EQ(Month(), "September 1999");
    Press(Qt::Key_PageDown);
    EXPECT_EQ(Month(), "October 1999");
    EXPECT_EQ(Label("CommLabel")->Caption(), "Additional info - October 1999");
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Month(), "October 2000");
    Press(Qt::Key_PageUp);
    Press(Qt::Key_PageUp);
    EXPECT_EQ(Month(), "August 2000");
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(Month(), "August 1999");
    // The period behind the texts must have moved with the caption, and it starts on the first of
    // the month, whatever day is selected.
    EXPECT_EQ(w.CurrentInfoState().periodStart, sys_days{year{1999} / August / 1});
    EXPECT_GT(CurvePixels(), 0);
    EXPECT_TRUE(w.ViewIdle());

    // Days: Left and Right one day, End and Ctrl+End the last, Ctrl+Home the first.
    ASSERT_EQ(Grid()->Column(), 7);
    // The selected day, 7, has survived the month moves. Two steps right and one left give 7, 8,
    // 9, 8.
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Press(Qt::Key_Left);
    EXPECT_EQ(Grid()->Column(), 8);
    EXPECT_EQ(Label("DayLabel")->Caption(), "Day info - Sunday, August 08, 1999");
    // Kept so that the check after End shows the day text was rebuilt and not just the column
    // moved.
    const QString day8 = Memo("DayMemo")->toPlainText();
    Press(Qt::Key_End);
    EXPECT_EQ(Grid()->Column(), 31);
    EXPECT_NE(Memo("DayMemo")->toPlainText(), day8);
    // The last day is a stop: Right stays at 31 and does not run on into September. Left at day 1
    // stops in the same way.
    Press(Qt::Key_Right);
    EXPECT_EQ(Grid()->Column(), 31);
    Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Grid()->Column(), 1);
    Press(Qt::Key_Left);
    EXPECT_EQ(Grid()->Column(), 1);
    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Grid()->Column(), 31);
    EXPECT_EQ(Label("DayLabel")->Caption(), "Day info - Tuesday, August 31, 1999");

    // Home: today's month with today selected, from another month and from
    // another day of today's month.
    Press(Qt::Key_Home);
    EXPECT_EQ(Month(), "September 1999");
    EXPECT_EQ(Grid()->Period(), "01.09.1999");
    EXPECT_EQ(Grid()->Column(), 7);
    EXPECT_EQ(Label("DayLabel")->Caption(), "Day info - Tuesday, September 07, 1999");
    EXPECT_EQ(Label("CommLabel")->Caption(), "Additional info - September 1999");
    // Here the month is already the right one, so Home has just the day to change, from the last
    // of September back to 7.
    Press(Qt::Key_End);
    Press(Qt::Key_Home);
    EXPECT_EQ(Grid()->Column(), 7);
    EXPECT_TRUE(w.ViewIdle());
}

// No files are written, so nobody is selected and the navigation buttons are disabled. The keys
// must respect that state too and leave the month alone.
TEST_F(KeyboardTest, WithoutAPersonTheMonthKeysDoNothingAsTheButtons) {
    OpenActive();
    ASSERT_FALSE(Label("NextMonthBtn")->isEnabled());
    Press(Qt::Key_PageDown);
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(Month(), "September 1999");
}

// The first and the last month of the calendar: what cannot move is
// disabled, its key does nothing, and no hint names a year outside 1 .. 9999.
TEST_F(KeyboardTest, NavigationStopsAtTheYears1And9999) {
    struct Case {
        sys_days today;
        const char* month;
        int key; // moves into the shown month
        Qt::KeyboardModifiers modifiers;
        // Each hint does double duty: its text is the expected tool tip, and an empty one also
        // means the button must be disabled.
        const char* hints[4]; // Prev Year, Prev Month, Next Month, Next Year; "" = disabled
    };
    // Each today lies one key press away from the month under test. November 9999 and Page Down
    // give December 9999, where both forward buttons are off. June 9998 and Ctrl+Page Down give
    // June 9999, where July can still be reached but no later year.
    const Case cases[] = {
        {sys_days{year{9999} / November / 3},
         "December 9999",
         Qt::Key_PageDown,
         Qt::NoModifier,
         {"9998", "November", "", ""}},
        {sys_days{year{9998} / June / 3},
         "June 9999",
         Qt::Key_PageDown,
         Qt::ControlModifier,
         {"9998", "May", "July", ""}},
        {sys_days{year{1} / February / 3},
         "January 1",
         Qt::Key_PageUp,
         Qt::NoModifier,
         {"", "", "February", "2"}},
        {sys_days{year{2} / December / 3},
         "December 1",
         Qt::Key_PageUp,
         Qt::ControlModifier,
         {"", "November", "January", "2"}},
    };
    const char* const buttons[] = {"PrevYearBtn", "PrevMonthBtn", "NextMonthBtn", "NextYearBtn"};
    for (const Case& c : cases) {
        // The window of the previous case goes before the date and the files change, so that the
        // next one starts from this case's values.
        window.reset();
        SetToday(c.today);
        WriteFiles(TwoPersons, PersonAnna);
        OpenActive();
        Press(c.key, c.modifiers);
        ASSERT_EQ(Month(), c.month);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Label(buttons[i])->toolTip(), c.hints[i]) << c.month << ' ' << buttons[i];
            EXPECT_EQ(Label(buttons[i])->isEnabled(), *c.hints[i] != '\0')
                << c.month << ' ' << buttons[i];
        }
        // The key that would leave the calendar changes nothing.
        Press(c.key, c.modifiers);
        EXPECT_EQ(Month(), c.month);
        EXPECT_TRUE(window->ViewIdle());
    }
}

TEST_F(KeyboardTest, F10AndAltLettersOpenTheMenusArrowsGoFromMenuToMenu) {
    WriteFiles(TwoPersons, PersonAnna);
    OpenActive();
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* menu;
        const char* firstEntry;
    };
    const Case cases[] = {
        {Qt::Key_F10, Qt::NoModifier, "BioMenu", "Persons ..."},
        {Qt::Key_B, Qt::AltModifier, "BioMenu", "Persons ..."},
        {Qt::Key_O, Qt::AltModifier, "OptionsMenu", "Average line"},
        {Qt::Key_H, Qt::AltModifier, "HelpMenu", "Pelmora help system"},
    };
    for (const Case& c : cases) {
        Press(c.key, c.modifiers);
        QMenu* menu = Menu(c.menu);
        ASSERT_TRUE(menu->isVisible()) << c.menu;
        // Opening by key must also select the first entry, so that Return and the arrows work at
        // once. The assertion stops the test before a null action is read on the next line.
        ASSERT_NE(menu->activeAction(), nullptr) << c.menu;
        EXPECT_EQ(menu->activeAction()->text(), c.firstEntry);
        // The menu has to be closed before the next case, whose key is meant for the window and
        // not for an open popup.
        Press(Qt::Key_Escape);
        EXPECT_FALSE(menu->isVisible()) << c.menu;
    }
    // Right and Left walk the three menus round.
    Press(Qt::Key_F10);
    Press(Qt::Key_Right);
    EXPECT_FALSE(Menu("BioMenu")->isVisible());
    EXPECT_TRUE(Menu("OptionsMenu")->isVisible());
    Press(Qt::Key_Right);
    EXPECT_TRUE(Menu("HelpMenu")->isVisible());
    Press(Qt::Key_Right);
    EXPECT_TRUE(Menu("BioMenu")->isVisible());
    Press(Qt::Key_Left);
    EXPECT_TRUE(Menu("HelpMenu")->isVisible());
    // Return on the first entry: the help pages, which this installation lacks.
    ExpectMessage("Pelmora", "Help file not found");
    Press(Qt::Key_Return);
    EXPECT_EQ(shownMessages.size(), 1u);
    EXPECT_FALSE(Menu("HelpMenu")->isVisible());
}

TEST_F(KeyboardTest, ShortcutsTriggerTheEntriesThatShowThem) {
    const std::pair<const char*, const char*> shown[] = {
        {"Save as picture ...", "Ctrl+S"},
        {"Copy to clipboard", "Ctrl+C"},
        {"Print ...", "Ctrl+P"},
        {"Exit", "Ctrl+Q"},
    };
    WriteFiles(TwoPersons, "");
    OpenActive();
    for (const auto& [entry, keys] : shown) {
        EXPECT_EQ(MenuEntry("BioMenu", entry)->shortcut(), QKeySequence(keys)) << entry;
    }
    EXPECT_EQ(MenuEntry("HelpMenu", "Pelmora help system")->shortcut(), QKeySequence("F1"));

    // Without a first person the output entries and their keys are off.
    QGuiApplication::clipboard()->setText("before");
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());

    // With a first person they are on.
    window.reset();
    WriteFiles(TwoPersons, PersonAnna);
    MainWindow& shownAnna = OpenActive();
    Press(Qt::Key_C, Qt::ControlModifier);
    // Both pictures are brought to one pixel format first, since QImage's comparison would
    // otherwise depend on the format the clipboard hands back.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              Grid()->MakePicture().convertToFormat(QImage::Format_RGB32));

    ExpectMessage("Pelmora", "Help file not found");
    Press(Qt::Key_F1);
    EXPECT_EQ(shownMessages.size(), 1u);

    Press(Qt::Key_Q, Qt::ControlModifier);
    // Quitting hides the window but the fixture still owns it, so the reference may still be used
    // here.
    EXPECT_FALSE(shownAnna.isVisible());
}

TEST_F(KeyboardTest, MenuKeyAndShiftF10OpenThePopupOfAShownPerson) {
    WriteFiles(TwoPersons, PersonAnna);
    OpenActive();
    QMenu* popup = Menu("UserPopupMenu");
    // Both pairs must deduce the same type for the braced list to compile, which holds because the
    // two modifiers are values of one enum.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        // The key goes straight to the label, so this checks the label's own handling and not
        // whether it has the focus.
        QTest::keyClick(Label("User1Label"), key, modifiers);
        ASSERT_TRUE(popup->isVisible());
        ASSERT_NE(popup->activeAction(), nullptr);
        EXPECT_EQ(popup->activeAction()->text(), "Edit person");
        Press(Qt::Key_Escape);
        EXPECT_FALSE(popup->isVisible());
    }
    // The hidden second label (Personal mode) has no popup.
    QTest::keyClick(Label("User2Label"), Qt::Key_Menu);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(KeyboardTest, PeriodDialogOffersOnlyYears1To9999ReturnSetsEscapeCancels) {
    const sys_days today{year{1999} / September / 7};
    const sys_days shown{year{1999} / September / 1};
    {
        PeriodDialog form(nullptr, "September 1999", shown, today);
        // Shown with show() and not exec(), so the test keeps control and can type into the
        // fields; result() is read afterwards.
        form.show();
        form.yearField->setFocus();
        form.monthBox->setCurrentIndex(0);
        form.yearField->selectAll();
        // A typed 0 is below the range and counts as year 1, already visible in the button's
        // caption while the field is being edited.
        QTest::keyClicks(form.yearField, "0");
        EXPECT_EQ(form.selectedPeriodButton->Caption(), "Set selected period - January 1");
        EXPECT_EQ(form.selectedPeriodButton->toolTip(), "January 1");
        form.yearField->selectAll();
        // Five nines end as 9999, both in the field and in the caption.
        QTest::keyClicks(form.yearField, "99999");
        EXPECT_EQ(form.yearField->text(), "9999");
        EXPECT_EQ(form.selectedPeriodButton->Caption(), "Set selected period - January 9999");
        form.yearField->selectAll();
        QTest::keyClicks(form.yearField, "2004");
        // Return in the year field sets the period.
        QTest::keyClick(form.yearField, Qt::Key_Return);
        EXPECT_EQ(form.result(), QDialog::Accepted);
        ASSERT_TRUE(form.ChosenDate().has_value());
        // The choice is the first day of the month: index 0 is January, so with 2004 it gives
        // January 1, 2004.
        EXPECT_EQ(*form.ChosenDate(), year{2004} / January / 1);
    }
    {
        PeriodDialog form(nullptr, "September 1999", shown, today);
        form.show();
        form.monthBox->setFocus();
        // A new dialog starts at the shown month, so one step down from September is October, and
        // the year stays 1999.
        QTest::keyClick(form.monthBox, Qt::Key_Down);
        EXPECT_EQ(form.monthBox->currentText(), "October");
        QTest::keyClick(form.monthBox, Qt::Key_Return);
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(*form.ChosenDate(), year{1999} / October / 1);
    }
    {
        PeriodDialog form(nullptr, "September 1999", shown, today);
        form.show();
        // The month is changed first, so that Escape has something to discard: no date may be left
        // over from the edit.
        QTest::keyClick(form.monthBox, Qt::Key_Down);
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_EQ(form.result(), QDialog::Rejected);
        EXPECT_FALSE(form.isVisible());
        EXPECT_FALSE(form.ChosenDate().has_value());
    }
}

// Tab runs in reading order through the controls a user acts on.
TEST_F(KeyboardTest, TabChainRunsInReadingOrder) {
    WriteFiles(TwoPersons, PersonAnna);
    OpenActive();
    const QStringList order = {"BioItem",         "OptItem",        "HelpItem",     "BioModeLabel",
                               "User1Label",      "User2Label",     "SwitchItem",   "chart",
                               "EmItem",          "PhItem",         "InteItem",     "IntuItem",
                               "AveItem",         "PrevYearBtn",    "PrevMonthBtn", "ExDate",
                               "NextMonthBtn",    "NextYearBtn",    "PhysicalTab",  "EmotionalTab",
                               "IntellectualTab", "IntuitionalTab", "AverageTab",   "SearchLabel"};
    QStringList chain;
    QWidget* widget = Label("BioItem");
    // Qt's focus chain is a ring that also holds hidden widgets and ones that take no focus. Names
    // outside the list are passed over. The walk ends back at the start or once enough names are
    // found, so a missing control gives a shorter chain and a failed comparison, not an endless
    // loop.
    do {
        if (order.contains(widget->objectName())) {
            chain.append(widget->objectName());
        }
        widget = widget->nextInFocusChain();
    } while (widget != Label("BioItem") && chain.size() < order.size());
    EXPECT_EQ(chain, order);
    // A place in the chain does not prove that Tab stops there, so the chart's focus policy is
    // checked as well.
    EXPECT_TRUE(Grid()->focusPolicy() & Qt::TabFocus);
}

} // namespace
} // namespace pelmora::mainwindow::testing
