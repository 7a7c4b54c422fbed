// Start-up from the two files (or none), closing with the settings saved,
// restoring the default settings, and the layout of the smallest window.
#include "MainWindowFixture.h"
#include "support/Pointer.h"

#include "storage/PersonStore.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QSplitter>

namespace pelmora::mainwindow::testing {
namespace {

class MainStartTest : public MainWindowTest {};

TEST_F(MainStartTest, FirstStartWithoutFilesShowsTodayAndNobody) {
    MainWindow& w = Open();
    EXPECT_EQ(w.Mode(), PersonsMode::Personal);
    EXPECT_EQ(w.Shape(), model::ShapeMode::Standard);
    EXPECT_EQ(Label("BioModeLabel")->Caption(), "Switch to Compatibility mode");
    EXPECT_EQ(Label("SwitchItem")->Caption(), "Switch to Enhanced mode");
    EXPECT_EQ(Label("User1Label")->Caption(), "(select the person)");
    EXPECT_EQ(Label("User2Label")->Caption(), "(select the person)");
    for (controls::LabelButton* control :
         {Label("PrevYearBtn"), Label("PrevMonthBtn"), Label("ExDate"), Label("NextMonthBtn"),
          Label("NextYearBtn")}) {
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(ComponentItem(i)->isEnabled());
    }
    EXPECT_EQ(Label("ExDate")->Caption(), "September 1999");
    EXPECT_EQ(Grid()->Column(), 7);
    EXPECT_EQ(Label("DayLabel")->Caption(), "Day info - Tuesday, September 07, 1999");
    EXPECT_EQ(Label("Today")->Caption(), "Today is Tuesday, September 07, 1999");
    EXPECT_EQ(w.windowTitle(), "Pelmora - Personal biorhythms in Standard mode");
    EXPECT_EQ(CurvePixels(), 0);
    EXPECT_TRUE(Memo("DayMemo")->toPlainText().isEmpty());
    EXPECT_TRUE(w.ViewIdle());
    // Both information areas side by side, the line between them shown.
    EXPECT_TRUE(Panel("dayInfoPanel")->isVisible());
    EXPECT_TRUE(Panel("additionalInfoPanel")->isVisible());
    EXPECT_NEAR(Panel("dayInfoPanel")->width(), 400, Find<QSplitter>("daySplitter")->handleWidth());
    // An empty person file: the legend stays hidden.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(LegendName(i)->FontColor(), platform::clBtnFace);
    }
    EXPECT_EQ(w.minimumSize(), QSize(640, 480));
}

// A person file that cannot be read (here a folder in its place) is reported
// once at start and stays as it is after the close.
TEST_F(MainStartTest, UnreadablePersonFileIsReportedOnceAndLeftAlone) {
    ASSERT_TRUE(QDir().mkpath(HomePath("pelmora.dat")));
    ExpectMessage("Pelmora", "Unable to read " + HomePath("pelmora.dat") + ": Is a directory.");
    MainWindow& w = Open();
    EXPECT_EQ(Label("User1Label")->Caption(), "(select the person)");
    w.close();
    EXPECT_TRUE(QFileInfo(HomePath("pelmora.dat")).isDir());
}

// PELMORA_HOME naming a file: the start says at once, and only once, that
// nothing can be saved there.
TEST_F(MainStartTest, ADataFolderThatIsAFileIsReportedAtStart) {
    WriteHomeFile("file", "not a folder");
    const QByteArray home = qgetenv("PELMORA_HOME");
    qputenv("PELMORA_HOME", HomePath("file").toLocal8Bit());
    ExpectMessage("Pelmora", "Pelmora cannot save its files in " + HomePath("file") + ": " +
                                 HomePath("file") + " is not a folder.");
    MainWindow& w = Open();
    QApplication::processEvents();
    EXPECT_EQ(shownMessages.size(), 1u);
    // The close then fails as said: one box for the settings and the
    // placement, which go into the same file.
    ExpectMessage("Pelmora", "Unable to write to");
    w.close();
    EXPECT_EQ(shownMessages.size(), 2u);
    window.reset();
    EXPECT_EQ(shownMessages.size(), 2u);
    qputenv("PELMORA_HOME", home);
}

TEST_F(MainStartTest, StoredPersonsAndModesFollowTheNameListRules) {
    struct Case {
        const char* settings;
        const char* user1;
        const char* user2;
        PersonsMode mode;
    };
    const Case cases[] = {
        // Both persons exist: Compatibility mode as stored.
        {"[MODES]\r\nUSERS MODE=1\r\n[Persons]\r\nPerson1=Anna\r\nPerson2=Bob\r\n", "Anna", "Bob",
         PersonsMode::Compatibility},
        // A deleted first person: the second moves up, Personal mode.
        {"[MODES]\r\nUSERS MODE=1\r\n[Persons]\r\nPerson1=Zoe\r\nPerson2=Bob\r\n", "Bob",
         "(select the person)", PersonsMode::Personal},
        // A deleted second person shows nobody on its label.
        {"[MODES]\r\nUSERS MODE=1\r\n[Persons]\r\nPerson1=Anna\r\nPerson2=Zoe\r\n", "Anna",
         "(select the person)", PersonsMode::Compatibility},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        WriteFiles(TwoPersons, c.settings);
        MainWindow& w = Open();
        EXPECT_EQ(Label("User1Label")->Caption(), c.user1);
        EXPECT_EQ(Label("User2Label")->Caption(), c.user2);
        EXPECT_EQ(w.Mode(), c.mode);
        EXPECT_TRUE(Label("NextMonthBtn")->isEnabled());
        window.reset();
    }
}

TEST_F(MainStartTest, EnhancedShapeStoredAsFiveIsWrittenBackAsOne) {
    WriteFiles(TwoPersons, "[MODES]\r\nSWITCH MODE=5\r\n[Persons]\r\nPerson1=Anna\r\n");
    MainWindow& w = Open();
    EXPECT_EQ(w.Shape(), model::ShapeMode::Enhanced);
    EXPECT_EQ(Label("SwitchItem")->Caption(), "Switch to Standard mode");
    EXPECT_EQ(Grid()->Mode(), chart::ScaleLabels::Percent);
    w.close();
    const QByteArray ini = ReadHomeFile("pelmora.ini");
    EXPECT_TRUE(ini.contains("SWITCH MODE=1\r\n")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("Person1=Anna\r\n"));
    EXPECT_TRUE(ini.contains("Person2=(select the person)\r\n"));
    EXPECT_TRUE(ini.contains("HSplit="));
}

TEST_F(MainStartTest, AFailedWriteAtCloseIsReportedAndTheWindowCloses) {
    // A folder where the settings file should be cannot be written.
    // It cannot be read either, which the start reports first.
    ASSERT_TRUE(QDir(HomePath("")).mkdir("pelmora.ini"));
    ExpectMessage("Pelmora", "Unable to read " + HomePath("pelmora.ini"));
    MainWindow& w = Open();
    // One box, while the window is still there: the placement goes into the
    // same file at the same time, and is not tried again as the window goes.
    ExpectMessage("Pelmora", "Unable to write to");
    w.close();
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(shownMessages.size(), 2u);
    EXPECT_TRUE(
        shownMessages[1].text.startsWith("Unable to write to " + HomePath("pelmora.ini") + "\n"));
    window.reset();
    EXPECT_EQ(shownMessages.size(), 2u);
}

TEST_F(MainStartTest, RestoreDefaultsAsksFirstAndRebuildsWithoutWriting) {
    WriteFiles(TwoPersons,
               "[Persons]\r\nPerson1=Anna\r\n[Colors]\r\nPhysical=clLime\r\n"
               "[INFORMATION]\r\nDay=0\r\nPrintDayInfo=0\r\n[Thickness]\r\nAverage=3\r\n");
    MainWindow& w = Open();
    EXPECT_FALSE(Panel("dayInfoPanel")->isVisible());
    EXPECT_GT(ColourPixels(platform::clLime), 0);

    ExpectMessage("Pelmora", "Are you sure to restore all options to default?",
                  QMessageBox::Cancel);
    MenuEntry("OptionsMenu", "Restore default settings")->trigger();
    EXPECT_EQ(w.Settings().curveColours[0], platform::clLime);
    ASSERT_FALSE(shownMessages.empty());
    EXPECT_EQ(shownMessages.back().defaultButton, QMessageBox::Cancel);

    const QByteArray before = ReadHomeFile("pelmora.ini");
    ExpectMessage("Pelmora", "Are you sure to restore all options to default?", QMessageBox::Ok);
    MenuEntry("OptionsMenu", "Restore default settings")->trigger();
    EXPECT_EQ(ReadHomeFile("pelmora.ini"), before);
    EXPECT_EQ(ColourPixels(platform::clLime), 0);
    EXPECT_GT(ColourPixels(platform::clRed), 0);
    EXPECT_EQ(w.Curves()[SecondAverageCurve].PenWidth(), 1);
    EXPECT_TRUE(Panel("dayInfoPanel")->isVisible());
    EXPECT_TRUE(Panel("additionalInfoPanel")->isVisible());
    EXPECT_EQ(Label("User1Label")->Caption(), "Anna");
    EXPECT_FALSE(Memo("DayMemo")->toPlainText().isEmpty());
    w.close();
    EXPECT_TRUE(ReadHomeFile("pelmora.ini").contains("PrintDayInfo=1\r\n"));
}

TEST_F(MainStartTest, TopBarMenusOpenBelowTheirLabelsInThePlainLook) {
    MainWindow& w = Open();
    QAction* print = MenuEntry("BioMenu", "Print ...");
    pelmora::testing::SendEnter(Label("BioItem"));
    ASSERT_TRUE(Label("BioItem")->FontUnderline());
    Click(Label("BioItem"));
    EXPECT_TRUE(Menu("BioMenu")->isVisible());
    EXPECT_FALSE(Label("BioItem")->FontUnderline());
    EXPECT_EQ(Label("BioItem")->FontColor(), platform::clBlack);
    EXPECT_EQ(Menu("BioMenu")->pos(),
              Label("BioItem")->mapToGlobal(QPoint(0, Label("BioItem")->height())));
    // No person shown: the output entries are disabled, "Exit" is not.
    EXPECT_FALSE(print->isEnabled());
    EXPECT_FALSE(MenuEntry("BioMenu", "Save as picture ...")->isEnabled());
    EXPECT_FALSE(MenuEntry("BioMenu", "Copy to clipboard")->isEnabled());
    EXPECT_TRUE(MenuEntry("BioMenu", "Persons ...")->isEnabled());
    EXPECT_TRUE(MenuEntry("BioMenu", "Exit")->isEnabled());
    Menu("BioMenu")->hide();

    QTest::mouseClick(Grid(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_TRUE(Menu("OptionsMenu")->isVisible());
    Menu("OptionsMenu")->hide();

    MenuEntry("BioMenu", "Exit")->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(ReadHomeFile("pelmora.ini").contains("[Persons]"));
}

// At the smallest window, in the Enhanced shape, the five tabs keep their
// captions whole and apart, also when the line between the two information
// areas is moved as far right as it goes.
TEST_F(MainStartTest, AdditionalInfoTabsStayWholeAndApartAtTheSmallestWindow) {
    WriteFiles(TwoPersons, "[MODES]\r\nSWITCH MODE=1\r\n[Persons]\r\nPerson1=Anna\r\n");
    MainWindow& w = OpenActive(QSize(640, 480));
    ASSERT_EQ(w.size(), QSize(640, 480));
    ASSERT_TRUE(Panel("AddPanel")->isVisible());
    auto* splitter2 = Find<QSplitter>("daySplitter");
    for (int leftWidth : {-1, 10000}) {
        if (leftWidth > 0) {
            splitter2->setSizes({leftWidth, 1});
            QApplication::processEvents();
        }
        const int rowWidth = Panel("tabBar")->width();
        int previousTextRight = -1;
        for (int i = 0; i < 5; ++i) {
            controls::LabelButton* tab = Tab(i);
            const int textWidth = QFontMetrics(tab->font()).horizontalAdvance(tab->Caption());
            const QRect box = tab->geometry();
            EXPECT_GE(box.width(), textWidth) << tab->Caption().toStdString();
            EXPECT_LE(box.right(), rowWidth - 1) << tab->Caption().toStdString();
            // The caption is centred in its tab.
            const int textLeft = box.left() + (box.width() - textWidth) / 2;
            EXPECT_GT(textLeft, previousTextRight + 2) << tab->Caption().toStdString();
            previousTextRight = textLeft + textWidth - 1;
        }
    }
}

// Bands of ink at the left of the chart's plot, where its scale labels
// stand: rows with some ink in the strip between the plot's left edge and the
// first day line form a band; a band made only of whole rows (grid lines) is
// no label.
int ScaleLabelBands(chart::MonthChart& grid) {
    const QImage picture = grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = platform::ToQColor(grid.Color()).rgb();
    // The picture has the screen's pixels; the chart's geometry is logical.
    const int scale = static_cast<int>(picture.devicePixelRatio());
    const int plotWidth = grid.PlotSize().width();
    const int left = (grid.PlotTopLeft().x() + (plotWidth % 31) / 2 + 1) * scale;
    const int right = left + (plotWidth / 31 - 2) * scale;
    const int top = grid.PlotTopLeft().y() * scale;
    const int bottom = top + grid.PlotSize().height() * scale;
    int bands = 0;
    bool inBand = false;
    bool bandHasText = false;
    for (int y = top; y <= bottom + 1; ++y) {
        int ink = 0;
        for (int x = left; x < right && y <= bottom; ++x) {
            ink += picture.pixel(x, y) != background ? 1 : 0;
        }
        if (ink > 0) {
            bandHasText = bandHasText || ink < right - left;
            inBand = true;
        } else if (inBand) {
            bands += bandHasText ? 1 : 0;
            inBand = false;
            bandHasText = false;
        }
    }
    return bands;
}

// However far the line below the chart is moved up, the chart keeps its
// three scale labels apart: they make as many bands of ink as in a tall chart.
TEST_F(MainStartTest, ChartKeepsItsScaleLabelsApartWhenTheInformationAreaGrows) {
    for (const char* shape : {"0", "1"}) {
        window.reset();
        WriteFiles(TwoPersons, QByteArray("[MODES]\r\nSWITCH MODE=") + shape + "\r\n");
        OpenActive(QSize(640, 480));
        auto* splitter = Find<QSplitter>("infoSplitter");
        splitter->setSizes({10000, 1});
        QApplication::processEvents();
        const int tallBands = ScaleLabelBands(*Grid());
        EXPECT_GE(tallBands, 3) << "shape " << shape;
        splitter->setSizes({1, 10000});
        QApplication::processEvents();
        EXPECT_EQ(Grid()->height(), Grid()->minimumHeight()) << shape;
        EXPECT_EQ(ScaleLabelBands(*Grid()), tallBands) << "shape " << shape;
    }
}

} // namespace
} // namespace pelmora::mainwindow::testing
