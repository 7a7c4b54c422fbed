#include "chart/MonthChart.h"
#include "controls/ColourPicker.h"
#include "controls/LabelButton.h"
#include "controls/LimitedSpinBox.h"
#include "dialogs/CurveOptionsDialog.h"
#include "dialogs/DisplayOptionsDialog.h"
#include "dialogs/GradationDialog.h"
#include "dialogs/UserChoices.h"
#include "mainwindow/MainWindowFixture.h"
#include "output/PrinterColours.h"

#include <QCheckBox>
#include <QMenu>

namespace pelmora::mainwindow::testing {
namespace {

using model::ComponentKind;
using pelmora::testing::ClickBox;
using pelmora::testing::PickColour;

// Anna's birth date moved by a month: a view built after this shows other
// values, one that was not rebuilt still shows the old ones.
const QByteArray AnnaMoved = "[Anna]\r\nBIRTHDAY=05.02.1970\r\nEmotional=62\r\nPhysical=71\r\n"
                             "Intellectual=45\r\nIntuitional=70\r\n"
                             "[Bob]\r\nBIRTHDAY=03.03.1985\r\n";

class OptionsFlowTest : public MainWindowTest {
protected:
    void TearDown() override {
        output::SetFixedPrinterColourCount(std::nullopt);
        MainWindowTest::TearDown();
    }

    // Chooses an entry of the Options menu as a user does.
    void ChooseOption(const QString& entry) {
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            for (QAction* action : menu->actions()) {
                if (action->text() == entry) {
                    action->trigger();
                    return;
                }
            }
        }
        ADD_FAILURE() << "no menu entry " << entry.toStdString();
    }

    QPlainTextEdit* Memo(const char* name) const {
        return window->findChild<QPlainTextEdit*>(name);
    }

    QImage Plot() const { return window->findChild<chart::MonthChart*>()->PlotBitmap(); }

    // The settings file after the window has closed.
    QByteArray CloseAndReadSettings() {
        window->close();
        window.reset();
        return ReadHomeFile("pelmora.ini");
    }
};

// A colour and a width changed in the dialog reach the chart at once and the
// settings file at close.
TEST_F(OptionsFlowTest, LineColourAndWidthReachTheChartAndTheFile) {
    WriteFiles(TwoPersons, "[Persons]\r\nPerson1=Anna\r\n");
    Open();
    const int redBefore = ColourPixels(platform::clRed);
    ASSERT_GT(redBefore, 0);
    WhenModal<dialogs::CurveOptionsDialog>([](dialogs::CurveOptionsDialog* form) {
        EXPECT_EQ(form->windowTitle(), "Line color and width");
        PickColour(form->ColorBox(ComponentKind::Physical), platform::clLime);
        QTest::keyClick(form->WidthEdit(ComponentKind::Physical), Qt::Key_Up);
        QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    });
    ChooseOption("Line color and width");
    EXPECT_EQ(ColourPixels(platform::clRed), 0);
    EXPECT_GT(ColourPixels(platform::clLime), redBefore); // the wider pen
    const QByteArray ini = CloseAndReadSettings();
    EXPECT_TRUE(ini.contains("[Colors]\r\nPhysical=clLime\r\n")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("[Thickness]\r\nPhysical=2\r\n")) << ini.toStdString();
}

// The Average width also draws the second person's Average curve.
TEST_F(OptionsFlowTest, AverageWidthAlsoWidensTheSecondPersonsAverage) {
    WriteFiles(TwoPersons, "[MODES]\r\nUSERS MODE=1\r\n[Persons]\r\nPerson1=Anna\r\n"
                           "Person2=Bob\r\n[DualModeItem]\r\nActiveItem=Average\r\n");
    Open();
    const int purpleBefore = ColourPixels(platform::clPurple);
    const int yellowBefore = ColourPixels(platform::clYellow);
    ASSERT_GT(purpleBefore, 0);
    WhenModal<dialogs::CurveOptionsDialog>([](dialogs::CurveOptionsDialog* form) {
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(form->WidthEdit(ComponentKind::Average), Qt::Key_Up);
        }
        QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    });
    ChooseOption("Line color and width");
    EXPECT_GT(ColourPixels(platform::clPurple), 2 * purpleBefore);
    EXPECT_GT(ColourPixels(platform::clYellow), 2 * yellowBefore);
}

TEST_F(OptionsFlowTest, AverageLineChangesTheCurveTheTextsAndTheFile) {
    WriteFiles(TwoPersons, "[MODES]\r\nSWITCH MODE=1\r\n[Persons]\r\nPerson1=Anna\r\n");
    Open();
    const QImage plotBefore = Plot();
    const QString dayBefore = Memo("DayMemo")->toPlainText();
    WhenModal<dialogs::CurveOptionsDialog>([](dialogs::CurveOptionsDialog* form) {
        EXPECT_EQ(form->windowTitle(), "Average line");
        ClickBox(form->CycleBox(ComponentKind::Physical));
        ClickBox(form->UseTestResultsBox());
        QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    });
    ChooseOption("Average line");
    EXPECT_NE(Plot(), plotBefore);
    EXPECT_NE(Memo("DayMemo")->toPlainText(), dayBefore) << dayBefore.toStdString();
    const QByteArray ini = CloseAndReadSettings();
    EXPECT_TRUE(ini.contains("[COMPONENTS]\r\nPhysical=0\r\nEmotional=1\r\n")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("[TestResults]\r\nUseResults=0\r\n"));
}

// "Ok" without a change ends with Cancel: nothing is rebuilt, so a person
// file changed behind the window's back is not read again.
TEST_F(OptionsFlowTest, OkWithoutAChangeRefreshesNothing) {
    WriteFiles(TwoPersons, "[MODES]\r\nSWITCH MODE=1\r\n[Persons]\r\nPerson1=Anna\r\n");
    Open();
    const QImage plot = Plot();
    const QString day = Memo("DayMemo")->toPlainText();
    const QString good = Memo("leftListMemo")->toPlainText();
    WriteHomeFile("pelmora.dat", AnnaMoved);
    auto ok = [](auto* form) { QTest::mouseClick(form->OkButton(), Qt::LeftButton); };
    WhenModal<dialogs::CurveOptionsDialog>(ok);
    ChooseOption("Average line");
    WhenModal<dialogs::CurveOptionsDialog>(ok);
    ChooseOption("Line color and width");
    WhenModal<dialogs::GradationDialog>(ok);
    ChooseOption("Good and bad days gradation");
    WhenModal<dialogs::DisplayOptionsDialog>(ok);
    ChooseOption("Display and print");
    EXPECT_EQ(Plot(), plot);
    EXPECT_EQ(Memo("DayMemo")->toPlainText(), day);
    EXPECT_EQ(Memo("leftListMemo")->toPlainText(), good);
}

// The bounds rebuild the day lists only; the chart and the Day information
// stay as they were, and the search pair is not touched.
TEST_F(OptionsFlowTest, GradationRebuildsTheAdditionalInfoOnly) {
    WriteFiles(TwoPersons, "[MODES]\r\nSWITCH MODE=1\r\n[Persons]\r\nPerson1=Anna\r\n"
                           "[PersModeItem]\r\nActiveItem=Emotional\r\n[BOUNDS]\r\n51=77\r\n");
    Open();
    const QImage plot = Plot();
    const QString day = Memo("DayMemo")->toPlainText();
    const QStringList badBefore = Lines(Memo("rightListMemo"));
    WhenModal<dialogs::GradationDialog>([](dialogs::GradationDialog* form) {
        controls::LimitedSpinBox* bad = form->BadEdit(ComponentKind::Emotional);
        bad->selectAll();
        QTest::keyClicks(bad, "40");
        QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    });
    ChooseOption("Good and bad days gradation");
    EXPECT_GT(Lines(Memo("rightListMemo")).size(), badBefore.size());
    EXPECT_EQ(Plot(), plot);
    EXPECT_EQ(Memo("DayMemo")->toPlainText(), day);
    const QByteArray ini = CloseAndReadSettings();
    EXPECT_TRUE(ini.contains("\r\n22=40\r\n")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("\r\n51=77\r\n")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("\r\n52=10\r\n"));
}

// Hiding both parts hides the area and the chart grows into its height with
// a refresh; hiding the Day information alone gives its room to the
// Additional info without one.
TEST_F(OptionsFlowTest, DisplayOptionsLayOutTheInformationArea) {
    WriteFiles(TwoPersons, "[Persons]\r\nPerson1=Anna\r\n");
    Open();
    QWidget* area = window->findChild<QWidget*>("Panel4");
    QWidget* dayPart = window->findChild<QWidget*>("DayMemo")->parentWidget();
    const int plotHeight = Plot().height();
    const QImage plot = Plot();
    WriteHomeFile("pelmora.dat", AnnaMoved);

    WhenModal<dialogs::DisplayOptionsDialog>([](dialogs::DisplayOptionsDialog* form) {
        ClickBox(form->DayInfo());
        QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    });
    ChooseOption("Display and print");
    EXPECT_TRUE(area->isVisible());
    EXPECT_FALSE(dayPart->isVisible());
    EXPECT_EQ(Plot(), plot); // no refresh: the moved birth date is not shown yet

    WhenModal<dialogs::DisplayOptionsDialog>([](dialogs::DisplayOptionsDialog* form) {
        ClickBox(form->CommInfo());
        QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    });
    ChooseOption("Display and print");
    EXPECT_FALSE(area->isVisible());
    EXPECT_GT(Plot().height(), plotHeight);

    WhenModal<dialogs::DisplayOptionsDialog>([](dialogs::DisplayOptionsDialog* form) {
        ClickBox(form->DayInfo());
        QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    });
    ChooseOption("Display and print");
    EXPECT_TRUE(area->isVisible());
    EXPECT_TRUE(dayPart->isVisible());
    EXPECT_EQ(Plot().height(), plotHeight);
    const QByteArray ini = CloseAndReadSettings();
    EXPECT_TRUE(ini.contains("[INFORMATION]\r\nDay=1\r\nComm=0\r\n")) << ini.toStdString();
}

TEST_F(OptionsFlowTest, ColourPrintFollowsThePrinter) {
    for (const int colours : {2, 1 << 24}) {
        WriteFiles(TwoPersons, "[PRINT]\r\nPrnColor=1\r\n");
        output::SetFixedPrinterColourCount(colours);
        Open();
        WhenModal<dialogs::DisplayOptionsDialog>([colours](dialogs::DisplayOptionsDialog* form) {
            EXPECT_EQ(form->PrnColor()->isEnabled(), colours > 2);
            // A black-and-white printer loads the setting as off.
            EXPECT_EQ(form->PrnColor()->isChecked(), colours > 2);
            QTest::mouseClick(form->CancelButton(), Qt::LeftButton);
        });
        ChooseOption("Display and print");
        const QByteArray ini = CloseAndReadSettings();
        EXPECT_TRUE(ini.contains(colours > 2 ? "PrnColor=1" : "PrnColor=0"));
    }
}

} // namespace
} // namespace pelmora::mainwindow::testing
