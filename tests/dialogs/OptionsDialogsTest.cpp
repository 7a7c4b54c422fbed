/*
 * Drives the curve options, gradation and display options dialogs with simulated clicks and key
 * presses and checks what reaches the caller's data. A test prepares the fixture's settings or
 * bounds, lets Open build and show a dialog over them, sends its input and then compares the
 * dialog's result with the stored values. Values must therefore be prepared before Open. The tests
 * share one rule: Ok after a real change accepts and writes back, while Ok without a change, or
 * Cancel, rejects and leaves the data as it was.
 */
#include "controls/ColourPicker.h"
#include "controls/FontPicker.h"
#include "controls/LabelButton.h"
#include "controls/LimitedSpinBox.h"
#include "dialogs/CurveOptionsDialog.h"
#include "dialogs/DisplayOptionsDialog.h"
#include "dialogs/GradationDialog.h"
#include "dialogs/UserChoices.h"
#include "model/Cycles.h"
#include "storage/AppSettings.h"
#include "support/GuiFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace pelmora::dialogs {
namespace {

using model::ComponentKind;
using platform::Colour;
using testing::ClickBox;
using testing::PickColour;
namespace pc = platform;

void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Keeps the order of the list, so a comparison with the result checks the order of the entries as
// well as their presence.
std::vector<Colour> Offered(const controls::ColourPicker& picker) {
    std::vector<Colour> colours;
    for (int i = 0; i < picker.count(); ++i) {
        colours.push_back(picker.ColorAt(i));
    }
    return colours;
}

class CurveOptionsDialogTest : public testing::GuiTest {
protected:
    // The dialog is shown at once because the tests check isVisible(), which is false for every
    // child of a window that was not shown; a check for a hidden row would then prove nothing.
    std::unique_ptr<CurveOptionsDialog> Open(SettFace face) {
        auto form = std::make_unique<CurveOptionsDialog>(nullptr, face, settings);
        form->show();
        return form;
    }

    // Starts with the defaults of AppSettings, and several expected values below rest on them: all
    // four cycles in the average, test results used, widths of 1.
    storage::AppSettings settings;
};

// The five rows start with red, blue, maroon, green and yellow. A picker leaves out the four
// colours held by the other rows, so Physical lists red but not blue, maroon, green or yellow.
TEST_F(CurveOptionsDialogTest, EachPickerOffersItsOwnColourAndTheUnusedOnes) {
    auto form = Open(SettFace::LineColors);
    EXPECT_EQ(form->windowTitle(), "Line color and width");
    EXPECT_FALSE(form->CycleBox(ComponentKind::Physical)->isVisible());
    const auto& physical = *form->ColorBox(ComponentKind::Physical);
    EXPECT_EQ(Offered(physical),
              (std::vector<Colour>{pc::clBlack, pc::clOlive, pc::clNavy, pc::clTeal, pc::clGray,
                                   pc::clRed, pc::clLime, pc::clFuchsia, pc::clAqua, pc::clWhite}));
    EXPECT_EQ(physical.SelectedColor(), pc::clRed);
    EXPECT_EQ(form->ColorBox(ComponentKind::Average)->SelectedColor(), pc::clYellow);
    // Ten again: the nine colours no row uses, and the row's own yellow in place of Physical's
    // red.
    EXPECT_EQ(form->ColorBox(ComponentKind::Average)->count(), 10);
}

TEST_F(CurveOptionsDialogTest, AColourFreedByOneRowIsOfferedToTheOthers) {
    auto form = Open(SettFace::LineColors);
    auto& physical = *form->ColorBox(ComponentKind::Physical);
    auto contains = [](const std::vector<Colour>& colours, Colour c) {
        return std::find(colours.begin(), colours.end(), c) != colours.end();
    };
    EXPECT_FALSE(contains(Offered(physical), pc::clGreen)); // Intuitional has it

    // Intuitional moves from green to lime, so green becomes free for the other rows and lime is
    // taken from them. The selection in the Physical row must survive this change of its list.
    PickColour(form->ColorBox(ComponentKind::Intuitional), pc::clLime);
    EXPECT_EQ(form->ColorBox(ComponentKind::Intuitional)->SelectedColor(), pc::clLime);
    EXPECT_TRUE(contains(Offered(physical), pc::clGreen));
    EXPECT_FALSE(contains(Offered(physical), pc::clLime));
    EXPECT_EQ(physical.SelectedColor(), pc::clRed);

    // This pick depends on the one above: green was not in the Physical list until Intuitional
    // gave it up.
    PickColour(&physical, pc::clGreen);
    Click(form->OkButton());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    // The order is Physical, Emotional, Intellectual, Intuitional, Average. The first and fourth
    // places differ from the defaults; the other three rows were not touched.
    EXPECT_EQ(settings.curveColours, (std::array<Colour, 5>{pc::clGreen, pc::clBlue, pc::clMaroon,
                                                            pc::clLime, pc::clYellow}));
}

// "Ok" without a change, whatever was touched and put back, ends with Cancel.
TEST_F(CurveOptionsDialogTest, OkWithoutAChangeEndsWithCancel) {
    const storage::AppSettings before = settings;
    for (const SettFace face : {SettFace::AverageLine, SettFace::LineColors}) {
        auto form = Open(face);
        // Two clicks bring the box back to its first state, and one step up and one down do the
        // same for the width, so what counts is the final values and not that something was
        // touched.
        ClickBox(form->CycleBox(ComponentKind::Emotional));
        ClickBox(form->CycleBox(ComponentKind::Emotional));
        QTest::keyClick(form->WidthEdit(ComponentKind::Average), Qt::Key_Up);
        QTest::keyClick(form->WidthEdit(ComponentKind::Average), Qt::Key_Down);
        // The colour pickers are hidden on the average face. Red is already the Physical colour,
        // so picking it is no change either.
        if (face == SettFace::LineColors) {
            PickColour(form->ColorBox(ComponentKind::Physical), pc::clRed);
        }
        Click(form->OkButton());
        EXPECT_EQ(form->result(), QDialog::Rejected);
        EXPECT_FALSE(form->isVisible());
    }
    EXPECT_EQ(settings.curveColours, before.curveColours);
    EXPECT_EQ(settings.curveWidths, before.curveWidths);
    EXPECT_EQ(settings.componentsInAverage, before.componentsInAverage);
}

// "Ok" is enabled while more than one box is checked, the test-results box
// counted; only clicks on the four cycle boxes count again.
TEST_F(CurveOptionsDialogTest, OkNeedsMoreThanOneCheckedBox) {
    struct Case {
        bool testResults;
        int uncheck; // cycle boxes unchecked, from Physical on
        bool okEnabled;
    };
    // All four cycle boxes start checked. Without test results, 4 - 2 = 2 is enough and 4 - 3 = 1
    // is not; with them, 1 + 1 = 2 is enough and 0 + 1 = 1 is not.
    for (const Case c :
         {Case{false, 2, true}, Case{false, 3, false}, Case{true, 3, true}, Case{true, 4, false}}) {
        SCOPED_TRACE(c.uncheck);
        // A case that ends with an accepted Ok stores its unchecked boxes, so the next one must
        // start from the defaults again.
        settings = storage::AppSettings{};
        settings.useTestResults = c.testResults;
        auto form = Open(SettFace::AverageLine);
        EXPECT_TRUE(form->OkButton()->isEnabled());
        for (int i = 0; i < c.uncheck; ++i) {
            ClickBox(form->CycleBox(model::Cycles[static_cast<std::size_t>(i)]));
        }
        EXPECT_EQ(form->OkButton()->isEnabled(), c.okEnabled);
        Click(form->OkButton());
        // The click closes the dialog when Ok is enabled and has no effect on a disabled button,
        // so visibility shows whether the button really worked.
        EXPECT_EQ(form->isVisible(), !c.okEnabled);
    }
}

TEST_F(CurveOptionsDialogTest, AverageFaceStoresTheCyclesAndTestResults) {
    auto form = Open(SettFace::AverageLine);
    EXPECT_EQ(form->windowTitle(), "Average line");
    EXPECT_FALSE(form->ColorBox(ComponentKind::Physical)->isVisible());
    // Both boxes start checked, so one click clears each. Three cycles stay checked, which keeps
    // Ok enabled.
    ClickBox(form->CycleBox(ComponentKind::Intellectual));
    ClickBox(form->UseTestResultsBox());
    Click(form->OkButton());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(settings.componentsInAverage, (std::array<bool, 4>{true, true, false, true}));
    EXPECT_FALSE(settings.useTestResults);
    EXPECT_EQ(settings.curveWidths, (std::array<int, 5>{1, 1, 1, 1, 1}));
}

TEST_F(CurveOptionsDialogTest, WidthsStopAtTheirBoundsAndCannotBeTyped) {
    // The first and last rows start at the two ends of the range, 1 and 10, so a single key press
    // tests each bound.
    settings.curveWidths = {1, 2, 3, 4, 10};
    auto form = Open(SettFace::LineColors);
    controls::LimitedSpinBox* physical = form->WidthEdit(ComponentKind::Physical);
    controls::LimitedSpinBox* average = form->WidthEdit(ComponentKind::Average);
    QTest::keyClick(physical, Qt::Key_Down);
    EXPECT_EQ(physical->value(), 1);
    QTest::keyClick(average, Qt::Key_Up);
    EXPECT_EQ(average->value(), 10);
    // With the whole text selected, an accepted "5" would replace it; the text staying "10" shows
    // that typing is refused.
    average->selectAll();
    QTest::keyClicks(average, "5");
    EXPECT_EQ(average->text(), "10");
    QTest::keyClick(average, Qt::Key_Down);
    QTest::keyClick(physical, Qt::Key_Up);
    Click(form->OkButton());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(settings.curveWidths, (std::array<int, 5>{2, 2, 3, 4, 9}));
}

// A colour without a palette entry (written into the file by hand) stays the
// row's colour when the user changes something else.
TEST_F(CurveOptionsDialogTest, AColourOutsideThePaletteIsKept) {
    settings.curveColours[0] = 0x123456;
    auto form = Open(SettFace::LineColors);
    EXPECT_EQ(form->ColorBox(ComponentKind::Physical)->SelectedColor(), 0x123456u);
    // Taking navy changes the list offered to the Physical row, which must not cost that row a
    // colour the palette does not have.
    PickColour(form->ColorBox(ComponentKind::Emotional), pc::clNavy);
    EXPECT_EQ(form->ColorBox(ComponentKind::Physical)->SelectedColor(), 0x123456u);
    Click(form->OkButton());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(settings.curveColours[0], 0x123456u);
    EXPECT_EQ(settings.curveColours[1], pc::clNavy);
}

class GradationDialogTest : public testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The values sit on the limits where possible: Intellectual has 100 and 0, Intuitional has
        // 50 for both. The fifth pair, 77 and 23, belongs to none of the four cycles and shows
        // whether the dialog leaves it alone.
        bounds.goodBound = {90, 85, 100, 50, 77};
        bounds.badBound = {10, 15, 0, 50, 23};
    }

    std::unique_ptr<GradationDialog> Open() {
        auto form = std::make_unique<GradationDialog>(nullptr, bounds);
        form->show();
        return form;
    }

    model::Gradation bounds;
};

TEST_F(GradationDialogTest, ShowsTheBoundsOfTheFourCyclesWithinTheirRanges) {
    auto form = Open();
    EXPECT_EQ(form->windowTitle(), "Good and bad days gradation");
    EXPECT_EQ(form->GoodEdit(ComponentKind::Intellectual)->text(), "100");
    EXPECT_EQ(form->BadEdit(ComponentKind::Intuitional)->value(), 50);

    controls::LimitedSpinBox* good = form->GoodEdit(ComponentKind::Intellectual);
    QTest::keyClick(good, Qt::Key_Up);
    EXPECT_EQ(good->value(), 100);
    controls::LimitedSpinBox* bad = form->BadEdit(ComponentKind::Intellectual);
    QTest::keyClick(bad, Qt::Key_Down);
    EXPECT_EQ(bad->value(), 0);
    controls::LimitedSpinBox* low = form->GoodEdit(ComponentKind::Intuitional);
    QTest::keyClick(low, Qt::Key_Down);
    EXPECT_EQ(low->value(), 50);
    // Two characters at most can be typed; 100 comes from the arrows.
    low->selectAll();
    // The first 9 replaces the selected 50, the second makes 99, and the third is refused.
    QTest::keyClicks(low, "999");
    EXPECT_EQ(low->text(), "99");
}

TEST_F(GradationDialogTest, OkWithoutAChangeEndsWithCancel) {
    const model::Gradation before = bounds;
    auto form = Open();
    // From 10 to 11 and back to 10, so the final values equal the stored ones.
    QTest::keyClick(form->BadEdit(ComponentKind::Physical), Qt::Key_Up);
    QTest::keyClick(form->BadEdit(ComponentKind::Physical), Qt::Key_Down);
    Click(form->OkButton());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(bounds.goodBound, before.goodBound);
    EXPECT_EQ(bounds.badBound, before.badBound);
}

TEST_F(GradationDialogTest, OneChangeStoresAllEightAndLeavesTheSearchPair) {
    auto form = Open();
    controls::LimitedSpinBox* emotional = form->BadEdit(ComponentKind::Emotional);
    emotional->selectAll();
    // Typing replaces the selected 15 with 20. The other seven bounds are written back with their
    // old values, and the fifth pair stays at 77 and 23.
    QTest::keyClicks(emotional, "20");
    Click(form->OkButton());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(bounds.goodBound, (std::array<int, 5>{90, 85, 100, 50, 77}));
    EXPECT_EQ(bounds.badBound, (std::array<int, 5>{10, 20, 0, 50, 23}));
}

TEST_F(GradationDialogTest, CancelStoresNothing) {
    auto form = Open();
    QTest::keyClick(form->GoodEdit(ComponentKind::Physical), Qt::Key_Down);
    Click(form->CancelButton());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(bounds.Good(ComponentKind::Physical), 90);
}

class DisplayOptionsDialogTest : public testing::GuiTest {
protected:
    // The default number of colours is well above two, so the colour print box is enabled unless a
    // test passes a smaller number.
    std::unique_ptr<DisplayOptionsDialog> Open(int printerColours = 1 << 24) {
        auto form = std::make_unique<DisplayOptionsDialog>(nullptr, settings, printerColours);
        form->show();
        return form;
    }

    storage::AppSettings settings;
};

TEST_F(DisplayOptionsDialogTest, ShowsTheOptionsWithTheirCaptions) {
    settings.minimizeToTray = true;
    settings.printDayInfo = true;
    settings.printFontName = "DejaVu Serif";
    auto form = Open();
    EXPECT_EQ(form->windowTitle(), "Display and print ");
    struct Row {
        QCheckBox* box;
        const char* caption;
        bool checked;
    };
    // Options not set above show their defaults. The caption also serves as the failure message,
    // since it tells the rows apart.
    const Row rows[] = {
        {form->MinTray(), "Minimize to Tray", true},
        {form->StartTray(), "Start minimized on Tray", false},
        {form->DayInfo(), "Display \"Day info\"", true},
        {form->CommInfo(), "Display \"Additional info\"", true},
        {form->PrintDayInfo(), "Print \"Day info\"", true},
        {form->PrintAddInfo(), "Print \"Additional info\"", true},
        {form->PrnOptions(), "Print footer", false},
        {form->PrnColor(), "Color print", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.box->text(), row.caption) << row.caption;
        EXPECT_EQ(row.box->isChecked(), row.checked) << row.caption;
    }
    EXPECT_EQ(form->FontBox()->currentText(), "DejaVu Serif");
    EXPECT_TRUE(form->FontBox()->ScalableOnly());
}

TEST_F(DisplayOptionsDialogTest, ColourPrintNeedsMoreThanTwoColours) {
    settings.printInColour = true;
    // 2 and 3 lie on either side of the limit. The box stays checked even while disabled, so a
    // printer with two colours does not hide the user's stored choice.
    for (const int colours : {2, 3, 1 << 24}) {
        auto form = Open(colours);
        EXPECT_EQ(form->PrnColor()->isEnabled(), colours > 2) << colours;
        EXPECT_TRUE(form->PrnColor()->isChecked());
    }
}

TEST_F(DisplayOptionsDialogTest, OkStoresEveryOptionOrEndsWithCancelWithoutAChange) {
    settings.printFontName = "DejaVu Sans";
    auto unchanged = Open();
    ClickBox(unchanged->DayInfo());
    ClickBox(unchanged->DayInfo());
    Click(unchanged->OkButton());
    EXPECT_EQ(unchanged->result(), QDialog::Rejected);

    auto form = Open();
    ClickBox(form->DayInfo());
    ClickBox(form->StartTray());
    ClickBox(form->PrnColor());
    form->FontBox()->setFocus();
    // Moves to the next entry, so the test needs DejaVu Sans to be installed with another font
    // after it in the list.
    QTest::keyClick(form->FontBox(), Qt::Key_Down);
    const QString font = form->FontBox()->currentText();
    EXPECT_NE(font, "DejaVu Sans");
    Click(form->OkButton());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    // The three clicked boxes have flipped from their defaults; showAddInfo was not clicked and
    // keeps its true.
    EXPECT_FALSE(settings.showDayInfo);
    EXPECT_TRUE(settings.showAddInfo);
    EXPECT_TRUE(settings.hideToTray);
    EXPECT_TRUE(settings.printInColour);
    EXPECT_EQ(settings.printFontName, font);
}

// A print font that is not installed has no entry; changing another option
// keeps its name instead of storing an empty one.
TEST_F(DisplayOptionsDialogTest, APrintFontThatIsNotInstalledIsKept) {
    settings.printFontName = "No Such Font Pelmora";
    auto form = Open();
    // An index of -1 means that no entry is selected, so the name to keep cannot come from the
    // box's selection.
    EXPECT_EQ(form->FontBox()->currentIndex(), -1);
    ClickBox(form->PrnOptions());
    Click(form->OkButton());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_TRUE(settings.printOptions);
    EXPECT_EQ(settings.printFontName, "No Such Font Pelmora");
}

} // namespace
} // namespace pelmora::dialogs
