// The command line says what the window says: for a table of states (the
// persons and modes stored in the settings, today) the window is opened over
// the data folder and its information texts are read as shown; the command
// without a person or date names the same state and must write the same text.
#include "cli/CommandLine.h"
#include "cli/DataView.h"
#include "mainwindow/MainWindowFixture.h"

#include "dialogs/CrisisExportDialog.h"
#include "dialogs/TickLists.h"
#include "support/FileDialogs.h"

#include <QDateEdit>
#include <QFileDialog>
#include <QLocale>
#include <QSpinBox>

namespace pelmora::cli {
namespace {

using namespace std::chrono;

// Ann has stored results, the other two have none. The bytes C3 AB are ë in UTF-8; the comma after
// them is no hex digit and so ends the escape.
const QByteArray Persons = "[Ann]\r\nBIRTHDAY=07.03.1965\r\nPhysical=70\r\nEmotional=40\r\n"
                           "Intellectual=55\r\nIntuitional=60\r\n"
                           "[Bob]\r\nBIRTHDAY=23.11.1990\r\n"
                           "[Zo\xc3\xab, Jr.]\r\nBIRTHDAY=29.02.2000\r\n";

using pelmora::testing::WhenModal;

class WindowParityTest : public mainwindow::testing::MainWindowTest {
protected:
    CommandResult Command(const QStringList& arguments, sys_days today) const {
        CommandEnvironment env;
        env.dataFolder = QFileInfo(HomePath("pelmora.dat")).absolutePath();
        // The time of export is not set here, as WithoutStamps takes it out of both calendars
        // before they are compared.
        env.today = today;
        // The separator comes from this process's default locale, in which the window runs too, so
        // both sides group large numbers alike.
        env.thousandsSeparator = QLocale().groupSeparator().toStdString();
        return RunCommandLine(arguments, env);
    }

    // The window as it starts: at its size at start, or as the settings
    // place it.
    void OpenAtStart() {
        window = std::make_unique<mainwindow::MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Ends each line with a newline, the last one included. Splitting an empty text yields one
    // empty string, which becomes a blank line here; an empty QStringList yields nothing.
    static std::string Lines(const QStringList& lines) {
        std::string out;
        for (const QString& line : lines) {
            out += line.toStdString() + "\n";
        }
        return out;
    }

    std::string DayShown() const {
        return Lines({Label("DayLabel")->Caption()}) +
               Lines(Memo("DayMemo")->toPlainText().split('\n'));
    }

    std::string AdditionalShown() const {
        return Lines({Label("CommLabel")->Caption()}) +
               Lines(Memo("AddMemo")->toPlainText().split('\n'));
    }

    // Each tab chosen in turn: its name, and each list under its header.
    std::string DayListsShown() {
        std::string out = Lines({Label("CommLabel")->Caption()});
        for (int i = 0; i < 5; ++i) {
            // The click changes what the two lists show, so the headers and memos have to be read
            // after it and before the next one.
            Click(Tab(i));
            out += Lines({Tab(i)->Caption(), Label("leftListHeader")->Caption()});
            const QString left = Memo("leftListMemo")->toPlainText();
            // Without this test an empty list would add a blank line, because split returns one
            // empty string for an empty text.
            out += left.isEmpty() ? "" : Lines(left.split('\n'));
            out += Lines({Label("rightListHeader")->Caption()});
            const QString right = Memo("rightListMemo")->toPlainText();
            out += right.isEmpty() ? "" : Lines(right.split('\n'));
        }
        return out;
    }
};

struct State {
    const char* settings;
    sys_days today;
};

TEST_F(WindowParityTest, DayAndMonthOfThePersonShown) {
    const State states[] = {
        {"[Persons]\r\nPerson1=Ann\r\n", sys_days{year{2024} / 3 / 5}},
        {"[Persons]\r\nPerson1=Bob\r\n[MODES]\r\nSWITCH MODE=1\r\n", sys_days{year{2023} / 2 / 28}},
        // A first person no longer stored: the second is shown.
        {"[Persons]\r\nPerson1=Gone\r\nPerson2=Zo\xc3\xab, Jr.\r\n[MODES]\r\nSWITCH MODE=1\r\n"
         "[COMPONENTS]\r\nPhysical=0\r\n",
         sys_days{year{2000} / 2 / 1}},
        // Before the birth.
        {"[Persons]\r\nPerson1=Zo\xc3\xab, Jr.\r\n", sys_days{year{1999} / 12 / 31}},
        {"[Persons]\r\nPerson1=Ann\r\n[TestResults]\r\nUseResults=0\r\n[MODES]\r\nSWITCH "
         "MODE=1\r\n[BOUNDS]\r\n11=60\r\n12=40\r\n",
         sys_days{year{2024} / 12 / 31}},
    };
    for (const State& state : states) {
        SCOPED_TRACE(state.settings);
        WriteFiles(Persons, state.settings);
        SetToday(state.today);
        OpenAtStart();
        const CommandResult day = Command({"day"}, state.today);
        EXPECT_EQ(day.err, "");
        EXPECT_EQ(day.out, DayShown());
        const CommandResult month = Command({"month"}, state.today);
        EXPECT_EQ(month.err, "");
        const bool enhanced = QByteArray(state.settings).contains("SWITCH MODE=1");
        EXPECT_EQ(month.out, enhanced ? DayListsShown() : AdditionalShown());
        window.reset();
    }
}

// The month balance is sampled once per pixel of the plot: the command line
// samples the plot the window shows for the stored settings, at its size at
// start or at the stored width (never below the window's least width). In
// May 2024 Ann's balance differs between a plot of 620 and one of 682.
TEST_F(WindowParityTest, MonthSamplesThePlotOfTheStoredWindowWidth) {
    const sys_days today = sys_days{year{2024} / 5 / 5};
    SetToday(today);
    for (const char* placement : {"", "[Pelmora]\r\nWidth=650\r\n", "[Pelmora]\r\nWidth=760\r\n",
                                  "[Pelmora]\r\nWidth=300\r\n", "[Pelmora]\r\nWidth=wide\r\n"}) {
        SCOPED_TRACE(placement);
        WriteFiles(Persons, QByteArray("[Persons]\r\nPerson1=Ann\r\n") + placement);
        OpenAtStart();
        const DataView data(QFileInfo(HomePath("pelmora.dat")).absolutePath(), today);
        EXPECT_EQ(data.BaseState(",").plotWidth, Grid()->PlotSize().width());
        const CommandResult month = Command({"month"}, today);
        EXPECT_EQ(month.err, "");
        EXPECT_EQ(month.out, AdditionalShown());
        window.reset();
    }
}

TEST_F(WindowParityTest, CompatibilityOfTheTwoPersonsShown) {
    const struct {
        State state;
        QStringList arguments;
    } cases[] = {
        {{"[Persons]\r\nPerson1=Ann\r\nPerson2=Bob\r\n[MODES]\r\nUSERS MODE=1\r\n",
          sys_days{year{2024} / 3 / 5}},
         {"compat", "--person", "Ann", "--with", "Bob"}},
        {{"[Persons]\r\nPerson1=Bob\r\nPerson2=Zo\xc3\xab, Jr.\r\n[MODES]\r\nUSERS "
          "MODE=1\r\nSWITCH MODE=1\r\n",
          sys_days{year{2001} / 7 / 19}},
         {"compat", "--person", "Bob", "--with", "Zoë, Jr."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state.settings);
        WriteFiles(Persons, c.state.settings);
        SetToday(c.state.today);
        Open();
        const CommandResult compat = Command(c.arguments, c.state.today);
        EXPECT_EQ(compat.err, "");
        // The command puts a blank line between the text of the day and that of the compatibility.
        // It gets no --shape, so the mode of the second case has to come from the settings.
        EXPECT_EQ(compat.out, DayShown() + "\n" + AdditionalShown());
        window.reset();
    }
}

// The moment of export stands in DTSTAMP; everything else is the same.
QByteArray WithoutStamps(QByteArray calendar) {
    // The line end belongs to the pattern, so the whole line goes and no blank one stays behind.
    static const QRegularExpression Stamp(QStringLiteral("DTSTAMP:[0-9TZ]+\r\n"));
    return QString::fromUtf8(calendar).remove(Stamp).toUtf8();
}

TEST_F(WindowParityTest, CrisisExportWritesTheCommandLinesCalendar) {
    WriteFiles(Persons, "[Persons]\r\nPerson1=Ann\r\nPerson2=Bob\r\n");
    const sys_days today{year{2024} / 3 / 5};
    SetToday(today);
    Open();
    QStringList offered;
    QStringList checked;
    WhenModal<dialogs::CrisisExportDialog>([&](dialogs::CrisisExportDialog* dialog) {
        offered = pelmora::testing::ListedNames(dialog->PersonList());
        checked = dialog->PersonList()->Ticked();
        pelmora::testing::TogglePerson(dialog->PersonList(), "Zo\u00eb, Jr.");
        dialog->findChild<QDateEdit*>("FromEdit")->setDate(QDate(2024, 3, 1));
        dialog->findChild<QSpinBox*>("MonthsBox")->setValue(2);
        dialog->accept();
    });
    pelmora::testing::WhenFileDialog(HomePath("crisis.ics"), QString(), [](QFileDialog* dialog) {
        EXPECT_EQ(QFileInfo(dialog->selectedFiles().value(0)).fileName(), "crisis-days.ics");
    });
    MenuEntry("BioMenu", "Export crisis days ...")->trigger();
    // Every person is offered; the one shown in Personal mode is checked.
    EXPECT_EQ(offered, (QStringList{"Ann", "Bob", "Zo\u00eb, Jr."}));
    EXPECT_EQ(checked, QStringList{"Ann"});

    const QByteArray written = ReadHomeFile("crisis.ics");
    const CommandResult command = Command({"crisis", "--person", "Ann", "--person", "Zoë, Jr.",
                                           "--from", "2024-03-01", "--months", "2", "--ics"},
                                          today);
    ASSERT_EQ(command.exitCode, ExitOk) << command.err;
    EXPECT_GT(written.count("BEGIN:VEVENT"), 20);
    // Two months from the first day: March and April.
    QStringList starts;
    for (const QByteArray& line : written.split('\n')) {
        if (line.startsWith("DTSTART;VALUE=DATE:")) {
            starts << QString::fromLatin1(line.mid(19).trimmed());
        }
    }
    ASSERT_FALSE(starts.isEmpty());
    EXPECT_GE(starts.constFirst(), "20240301");
    EXPECT_LE(starts.constLast(), "20240430");
    EXPECT_GE(starts.constLast(), "20240420");
    EXPECT_EQ(WithoutStamps(written).toStdString(),
              WithoutStamps(QByteArray::fromStdString(command.out)).toStdString());
}

} // namespace
} // namespace pelmora::cli
