// A new user's first steps through the main window: clicking the empty person
// label adds a person, answers the test for that person and shows the curves
// and the Day information.
#include "controls/LabelButton.h"
#include "controls/WrappingSpinBox.h"
#include "dialogs/PersonEditor.h"
#include "dialogs/QuestionnaireDialog.h"
#include "mainwindow/MainWindow.h"
#include "platform/Colors.h"
#include "storage/PersonStore.h"
#include "support/GuiFixture.h"
#include "support/ModalDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace pelmora::mainwindow {
namespace {

using testing::GuiTest;
using testing::WhenModal;

// A missing child is recorded as a failure under its object name, but null is still returned:
// gtest's ASSERT macros cannot be used in a function that returns a value.
template <typename T> T* Child(MainWindow& window, const char* name) {
    T* child = window.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

chart::MonthChart* Grid(MainWindow& window) {
    return Child<chart::MonthChart>(window, "chart");
}

// Counts the pixels of the plot bitmap that differ from the chart's own background colour, so 0
// means that nothing at all is drawn on it.
int CurvePixels(MainWindow& window) {
    const QImage& plot = Grid(window)->PlotBitmap();
    const QRgb background = platform::ToQColor(Grid(window)->Color()).rgb();
    int count = 0;
    for (int y = 0; y < plot.height(); ++y) {
        for (int x = 0; x < plot.width(); ++x) {
            count += plot.pixel(x, y) != background ? 1 : 0;
        }
    }
    return count;
}

class AddPersonFlowTest : public GuiTest {};

TEST_F(AddPersonFlowTest, ClickingTheEmptyLabelAddsTestsAndShowsThePerson) {
    MainWindow window;
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(Child<controls::LabelButton>(window, "User1Label")->Caption(), "(select the person)");
    EXPECT_EQ(CurvePixels(window), 0);
    EXPECT_TRUE(Child<QPlainTextEdit>(window, "DayMemo")->toPlainText().isEmpty());

    // Expectations inside a handler that never runs cannot fail; these flags prove that both
    // dialogs came up.
    bool edited = false;
    bool tested = false;
    // Set up before the click on the label further down, because the dialogs are answered while
    // that click is still being handled.
    WhenModal<dialogs::PersonEditor>([&](dialogs::PersonEditor* form) {
        edited = true;
        EXPECT_EQ(form->windowTitle(), "Add person");
        QTest::keyClicks(form->UserName(), "Anna");
        // Index 0 is January, which gives the 05.01.1970 expected in the file.
        form->Month()->setCurrentIndex(0);
        form->Day()->setText("5");
        form->Year()->setText("1970");
        WhenModal<dialogs::QuestionnaireDialog>([&](dialogs::QuestionnaireDialog* test) {
            tested = true;
            EXPECT_EQ(test->windowTitle(), "Test to Anna");
            // Answers Yes to each question; the visibility check ends the clicking once the dialog
            // has closed.
            for (int i = 0; i < model::QuestionCount && test->isVisible(); ++i) {
                QTest::mouseClick(test->YesButton(), Qt::LeftButton);
                QTest::mouseClick(test->NextButton(), Qt::LeftButton);
            }
        });
        QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    });
    ExpectMessage("Test is over", "Physical  \t\t71%");
    QTest::mouseClick(Child<controls::LabelButton>(window, "User1Label"), Qt::LeftButton);

    EXPECT_TRUE(edited);
    EXPECT_TRUE(tested);
    EXPECT_EQ(Child<controls::LabelButton>(window, "User1Label")->Caption(), "Anna");
    EXPECT_EQ(window.Persons().ListPersons(), QStringList{"Anna"});
    // Comparing the whole file also fixes the key order, the line ends and the zero-padded date,
    // typed as 5 and 1970. Physical is the same 71 that the message showed.
    EXPECT_EQ(ReadHomeFile("pelmora.dat"), "[Anna]\r\nBIRTHDAY=05.01.1970\r\nEmotional=71\r\n"
                                           "Physical=71\r\nIntellectual=55\r\nIntuitional=90\r\n");

    // Today is 7 September 1999: Anna is 29 years old, and the curves are drawn.
    const QStringList lines = Child<QPlainTextEdit>(window, "DayMemo")->toPlainText().split(u'\n');
    // Checked first because the lines below index up to 6.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[0].startsWith("Age: 29 years")) << lines[0].toStdString();
    EXPECT_TRUE(lines[2].startsWith("  Physical \t")) << lines[2].toStdString();
    EXPECT_TRUE(lines[6].startsWith("  Average \t")) << lines[6].toStdString();
    // A flat line one pixel thick across the plot would give exactly its width in pixels, so a few
    // stray dots are not enough to pass.
    EXPECT_GT(CurvePixels(window), Grid(window)->PlotBitmap().width());
}

} // namespace
} // namespace pelmora::mainwindow
