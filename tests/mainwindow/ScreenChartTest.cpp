// The curves of the screen chart read on the chart's plot image, the
// component bar and the legend.
#include "MainWindowFixture.h"
#include "support/Pointer.h"

#include "dialogs/PersonEditor.h"
#include "model/Cycles.h"
#include "model/PersonMonth.h"
#include "texts/InfoState.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace pelmora::mainwindow::testing {
namespace {

using model::ComponentKind;

// Anna and her twin Nina share a birthday and Physical score; Olga differs.
const QByteArray Twins = "[Anna]\r\nBIRTHDAY=05.01.1970\r\nPhysical=70\r\nEmotional=40\r\n"
                         "[Nina]\r\nBIRTHDAY=05.01.1970\r\nPhysical=70\r\nEmotional=60\r\n"
                         "[Olga]\r\nBIRTHDAY=17.06.1981\r\n";

QByteArray Pair(const char* second, const char* item, int enhanced) {
    return QString("[MODES]\r\nUSERS MODE=1\r\nSWITCH MODE=%1\r\n[Persons]\r\nPerson1=Anna\r\n"
                   "Person2=%2\r\n[DualModeItem]\r\nActiveItem=%3\r\n")
        .arg(enhanced)
        .arg(second, item)
        .toLatin1();
}

class ScreenChartTest : public MainWindowTest {
protected:
    // Pixels of a colour inside the days first..last (1-based), leaving out
    // the two pixel columns at either edge where segments join.
    int DayPixels(platform::Colour colour, int first, int last) {
        const int cw = Grid()->PlotSize().width() / 31;
        return ColourPixels(colour, (first - 1) * cw + 2, last * cw - 2);
    }
};

TEST_F(ScreenChartTest, OnlyVisibleCurvesGetPointsAndTheAverageUsesHiddenMembers) {
    WriteFiles(TwoPersons, "[Persons]\r\nPerson1=Anna\r\n[PersModeItems]\r\nPhysical=0\r\n"
                           "Emotional=1\r\nIntellectual=0\r\nIntuitional=0\r\nAverage=1\r\n"
                           "[COMPONENTS]\r\nEmotional=0\r\nIntellectual=0\r\n");
    MainWindow& w = Open();
    EXPECT_GT(ColourPixels(platform::clBlue), 0);
    EXPECT_GT(ColourPixels(platform::clYellow), 0);
    for (platform::Colour hidden :
         {platform::clRed, platform::clMaroon, platform::clGreen, platform::clPurple}) {
        EXPECT_EQ(ColourPixels(hidden), 0) << std::hex << hidden;
    }
    // One point per pixel column: the Average curve covers every column.
    const QImage& plot = Grid()->PlotBitmap();
    const QRgb yellow = platform::ToQColor(platform::clYellow).rgb();
    for (int x = 0; x < plot.width(); ++x) {
        bool found = false;
        for (int y = 0; y < plot.height() && !found; ++y) {
            found = plot.pixel(x, y) == yellow;
        }
        ASSERT_TRUE(found) << "column " << x;
    }
    // The legend lists all five names whatever is drawn.
    EXPECT_EQ(LegendName(0)->Caption(), "Physical");
    EXPECT_EQ(LegendName(4)->Caption(), "Average");
    EXPECT_EQ(LegendName(0)->FontColor(), platform::clRed);
    // The curve follows the first person's offset: its last point is Anna's
    // Emotional value at the last column of the month.
    const InfoState state = w.CurrentInfoState();
    ASSERT_TRUE(state.first.has_value());
    const model::PersonMonth anna = texts::PersonMonthOf(state, *state.first);
    const chart::ChartCurve& emotional =
        w.Curves()[model::ComponentIndex(ComponentKind::Emotional)];
    ASSERT_TRUE(emotional.HasLastPoint());
    // (The points step by a pixel's width, so the last x carries rounding.)
    EXPECT_NEAR(emotional.LastPoint().x(), Grid()->MaxX(), 1e-9);
    EXPECT_NEAR(emotional.LastPoint().y(),
                anna.Value(ComponentKind::Emotional, emotional.LastPoint().x()), 1e-12);
    EXPECT_NE(anna.Offset(ComponentKind::Emotional), 0.0);
}

TEST_F(ScreenChartTest, CoincidingPersonsDrawOneLineChangingColourEveryFourDays) {
    struct Case {
        const char* name;
        const char* second;
        const char* item;
        int enhanced;
        const char* extraSettings;
        bool coincide;
    };
    const Case cases[] = {
        {"equal Physical scores, Standard", "Nina", "Physical", 0, "", true},
        {"equal Physical scores, Enhanced", "Nina", "Physical", 1, "", true},
        {"Standard cycles ignore the scores", "Nina", "Emotional", 0, "", true},
        {"Enhanced: different Emotional scores", "Nina", "Emotional", 1, "", false},
        {"another birthday", "Olga", "Physical", 0, "", false},
        // Standard Average without the test results: the scores do not count.
        {"Standard Average, results not used", "Nina", "Average", 0,
         "[TestResults]\r\nUseResults=0\r\n", true},
        {"Standard Average weighted by different scores", "Nina", "Average", 0,
         "[TestResults]\r\nUseResults=1\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFiles(Twins, Pair(c.second, c.item, c.enhanced) + c.extraSettings);
        Open();
        const std::string item = c.item;
        const platform::Colour own = item == "Emotional" ? platform::clBlue
                                     : item == "Average" ? platform::clYellow
                                                         : platform::clRed;
        const int ownDays1to4 = DayPixels(own, 1, 4);
        const int purpleDays1to4 = DayPixels(platform::clPurple, 1, 4);
        const int ownDays5to8 = DayPixels(own, 5, 8);
        const int purpleDays5to8 = DayPixels(platform::clPurple, 5, 8);
        EXPECT_GT(ownDays1to4, 0);
        EXPECT_GT(purpleDays5to8, 0);
        if (c.coincide) {
            EXPECT_EQ(purpleDays1to4, 0);
            EXPECT_EQ(ownDays5to8, 0);
        } else {
            EXPECT_GT(purpleDays1to4, 0);
            EXPECT_GT(ownDays5to8, 0);
        }
        window.reset();
    }
}

TEST_F(ScreenChartTest, SecondCurveTakesTheSelectedCycleWidthAndTheLegendNamesBoth) {
    WriteFiles(Twins, Pair("Olga", "Intellectual", 0) + "[Thickness]\r\nIntellectual=3\r\n");
    MainWindow& w = Open();
    EXPECT_EQ(w.Curves()[SecondCycleCurve].PenWidth(), 3);
    EXPECT_EQ(LegendName(0)->Caption(), "Intellectual (Anna)");
    EXPECT_EQ(LegendName(1)->Caption(), "Intellectual (Olga)");
    EXPECT_EQ(LegendName(0)->FontColor(), platform::clMaroon);
    EXPECT_EQ(LegendName(1)->FontColor(), platform::clPurple);
    EXPECT_EQ(LegendName(2)->FontColor(), platform::clBtnFace);
}

TEST_F(ScreenChartTest, ComponentBarTogglesInPersonalAndMovesInCompatibilityMode) {
    WriteFiles(Twins, Pair("Olga", "Physical", 0));
    MainWindow& w = Open();
    // The item that is on: nothing happens.
    Click(ComponentItem(0));
    EXPECT_TRUE(w.VisibleCurves().Has(ComponentKind::Physical));
    Click(ComponentItem(2));
    EXPECT_TRUE(w.VisibleCurves().Has(ComponentKind::Intellectual));
    EXPECT_FALSE(w.VisibleCurves().Has(ComponentKind::Physical));
    EXPECT_EQ(w.Settings().dualActiveItem, "Intellectual");
    EXPECT_EQ(ComponentItem(0)->FontColor(), platform::clGray);
    EXPECT_EQ(ColourPixels(platform::clRed), 0);
    EXPECT_GT(ColourPixels(platform::clMaroon), 0);

    Click(Label("BioModeLabel")); // Personal mode: every curve on by default
    for (int i = 0; i < 5; ++i) {
        Click(ComponentItem(i));
    }
    EXPECT_TRUE(w.VisibleCurves().Empty());
    EXPECT_EQ(CurvePixels(), 0);
    // The legend still lists all five names.
    EXPECT_EQ(LegendName(3)->FontColor(), platform::clGreen);
    pelmora::testing::SendEnter(ComponentItem(1));
    EXPECT_TRUE(ComponentItem(1)->FontUnderline());
    EXPECT_EQ(ComponentItem(1)->FontColor(), platform::clGray);
    w.close();
    const QByteArray ini = ReadHomeFile("pelmora.ini");
    for (const char* key : {"Physical", "Emotional", "Intellectual", "Intuitional", "Average"}) {
        const QByteArray line = QByteArray(key) + "=0\r\n";
        const qsizetype section = ini.indexOf("[PersModeItems]");
        ASSERT_GE(section, 0);
        EXPECT_GT(ini.indexOf(line, section), section) << key;
    }
    EXPECT_TRUE(ini.contains("[DualModeItem]\r\nActiveItem=Intellectual\r\n"));
}

// A stored date that turns unreadable clears the person's curves; its message
// comes once, after the event that met it.
TEST_F(ScreenChartTest, ABadStoredBirthDateClearsTheCurvesWithItsMessage) {
    WriteFiles(TwoPersons, "[Persons]\r\nPerson1=Anna\r\n");
    MainWindow& w = Open();
    ASSERT_GT(CurvePixels(), 0);
    WriteHomeFile("pelmora.dat",
                  "[Anna]\r\nBIRTHDAY=31.02.2000\r\n[Bob]\r\nBIRTHDAY=03.03.1985\r\n");
    ExpectMessage("Pelmora", "'31.02.2000' is not a valid date");
    Click(Label("NextMonthBtn"));
    QApplication::processEvents();
    EXPECT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(CurvePixels(), 0);
    EXPECT_TRUE(w.ViewIdle());
    EXPECT_EQ(Label("ExDate")->Caption(), "October 1999");
}

// The legend is laid out from its captions every time: after a longer name
// in Compatibility mode, the second line sample starts after the first
// caption.
TEST_F(ScreenChartTest, LegendFollowsANewNameInCompatibilityMode) {
    WriteFiles(TwoPersons,
               "[MODES]\r\nUSERS MODE=1\r\n[Persons]\r\nPerson1=Anna\r\nPerson2=Bob\r\n");
    OpenActive();
    ASSERT_EQ(LegendName(0)->Caption(), "Physical (Anna)");
    WhenModal<dialogs::PersonEditor>([](dialogs::PersonEditor* form) {
        form->UserName()->selectAll();
        QTest::keyClicks(form->UserName(), "Maximilian Wolfgang");
        emit form->OkButton()->clicked();
    });
    QTest::keyClick(Label("User1Label"), Qt::Key_Menu);
    Press(Qt::Key_Return); // "Edit person"
    ASSERT_EQ(LegendName(0)->Caption(), "Physical (Maximilian Wolfgang)");
    ASSERT_EQ(LegendName(1)->Caption(), "Physical (Bob)");
    for (int i = 0; i < 2; ++i) {
        controls::LabelButton* name = LegendName(i);
        const int textWidth = QFontMetrics(name->font()).horizontalAdvance(name->Caption());
        EXPECT_GE(name->width(), textWidth);
        const QWidget* nextSample = Label(QString("c%1").arg(i + 2));
        EXPECT_GE(nextSample->x(), name->x() + textWidth) << i;
    }
}

// In Compatibility mode a person whose birth date cannot be read has no
// curves; the other person's curve is its own, in the colour the legend gives
// its name, never the first person's colour under the broken person's name.
TEST_F(ScreenChartTest, AnUnreadableBirthDateLeavesOnlyTheOtherPersonsOwnCurve) {
    struct Case {
        const char* person1;
        const char* person2;
        platform::Colour drawn;
        platform::Colour notDrawn;
    };
    const Case cases[] = {
        {"Broken", "Zed", platform::clPurple, platform::clRed},
        {"Zed", "Broken", platform::clRed, platform::clPurple},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.person1);
        WriteFiles("[Broken]\r\nBIRTHDAY=1990-13-45\r\n[Zed]\r\nBIRTHDAY=05.06.1970\r\n",
                   QString("[MODES]\r\nUSERS MODE=1\r\n[Persons]\r\nPerson1=%1\r\n"
                           "Person2=%2\r\n[DualModeItem]\r\nActiveItem=Physical\r\n")
                       .arg(c.person1, c.person2)
                       .toLatin1());
        ExpectMessage("Pelmora", "'1990-13-45' is not a valid date");
        Open();
        QApplication::processEvents();
        EXPECT_GT(ColourPixels(c.drawn), 0);
        EXPECT_EQ(ColourPixels(c.notDrawn), 0);
        window.reset();
    }
}

} // namespace
} // namespace pelmora::mainwindow::testing
