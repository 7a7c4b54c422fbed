// The command line says what the window says: for a table of states (the
// persons and modes stored in the settings, today) the window is opened over
// the data folder and its information texts are read as shown; the command
// without a person or date names the same state and must write the same text.
#include "cli/CommandLine.h"
#include "mainwindow/MainWindowFixture.h"

#include <QLocale>

namespace pelmora::cli {
namespace {

using namespace std::chrono;

const QByteArray Persons = "[Ann]\r\nBIRTHDAY=07.03.1965\r\nPhysical=70\r\nEmotional=40\r\n"
                           "Intellectual=55\r\nIntuitional=60\r\n"
                           "[Bob]\r\nBIRTHDAY=23.11.1990\r\n"
                           "[Zo\xc3\xab, Jr.]\r\nBIRTHDAY=29.02.2000\r\n";

class WindowParityTest : public mainwindow::testing::MainWindowTest {
protected:
    CommandResult Command(const QStringList& arguments, sys_days today) const {
        CommandEnvironment env;
        env.dataFolder = QFileInfo(HomePath("pelmora.dat")).absolutePath();
        env.today = today;
        env.thousandsSeparator = QLocale().groupSeparator().toStdString();
        return RunCommandLine(arguments, env);
    }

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
            Click(Tab(i));
            out += Lines({Tab(i)->Caption(), Label("leftListHeader")->Caption()});
            const QString left = Memo("leftListMemo")->toPlainText();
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
        // The month balance is sampled once per pixel of the plot; the
        // command line samples the plot of the window's design width.
        Open(QSize(650, 600));
        ASSERT_EQ(Grid()->PlotSize().width(), texts::InfoState().plotWidth);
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
        EXPECT_EQ(compat.out, DayShown() + "\n" + AdditionalShown());
        window.reset();
    }
}

} // namespace
} // namespace pelmora::cli
