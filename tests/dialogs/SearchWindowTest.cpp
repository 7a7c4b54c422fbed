#include "dialogs/SearchWindow.h"

#include <QAccessible>
#include <QListView>

#include "dialogs/DialogFixture.h"
#include "dialogs/SearchButton.h"
#include "model/Classification.h"
#include "model/PersonMonth.h"
#include "storage/AppSettings.h"
#include "support/FileDialogs.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QListView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace pelmora::dialogs {
namespace {

using namespace std::chrono;
using controls::LabelButton;
using testing::DialogTest;

const QByteArray Anna = "[Anna]\r\nBIRTHDAY=02.08.1975\r\nPhysical=80\r\nEmotional=40\r\n"
                        "Intuitional=100\r\n";

class SearchWindowTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        WritePersons(Anna);
    }

    std::unique_ptr<SearchWindow> Open(year_month period = 1999y / September) {
        auto form = std::make_unique<SearchWindow>(
            nullptr, settings, *settingsFile, *store, [this] { return firstPerson; }, period);
        form->ShowActive();
        return form;
    }

    template <typename T> static T* Child(const SearchWindow& form, const char* name) {
        T* child = form.findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    static QStringList Listed(const SearchWindow& form, const char* list) {
        const QAbstractItemModel* days = Child<QListView>(form, list)->model();
        QStringList texts;
        for (int row = 0; row < days->rowCount(); ++row) {
            texts << days->index(row, 0).data().toString();
        }
        return texts;
    }

    static QString Caption(const SearchWindow& form, const char* name) {
        return Child<LabelButton>(form, name)->Caption();
    }

    // Sets the span and the thresholds as a user would type them, and starts.
    static void Search(SearchWindow& form, int month, int year, int years, int best = 51,
                       int worst = 49) {
        Child<QComboBox>(form, "MonthBox")->setCurrentIndex(month - 1);
        Child<QSpinBox>(form, "YearBox")->setValue(year);
        Child<QSpinBox>(form, "YearCount")->setValue(years);
        Child<QSpinBox>(form, "Best")->setValue(best);
        Child<QSpinBox>(form, "Worst")->setValue(worst);
        Click(Child<LabelButton>(form, "FindBtn"));
    }

    // The Average percent of a day for Anna, with the settings' Average.
    model::PersonMonth AnnaMonth(year_month month) const {
        return model::PersonMonth(sys_days{1975y / 8 / 2}, {80, 40, 50, 100}, sys_days{month / 1},
                                  model::ShapeMode::Enhanced,
                                  {{true, true, true, true}, settings.useTestResults});
    }

    storage::AppSettings settings;
    QString firstPerson = QStringLiteral("Anna");
};

TEST_F(SearchWindowTest, StartsFromSettingsAndTheShownMonth) {
    settings.gradationBounds.goodBound[4] = 75;
    settings.gradationBounds.badBound[4] = 120; // out of range: shown as 49
    WriteHomeFile("pelmora.ini", "[Search]\r\nYearForward=12\r\n");
    auto form = Open();
    EXPECT_EQ(form->windowTitle(), "Search of the best and worst days");
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(Child<QSpinBox>(*form, "Best")->value(), 75);
    EXPECT_EQ(Child<QSpinBox>(*form, "Worst")->value(), 49);
    EXPECT_EQ(Child<QSpinBox>(*form, "YearCount")->value(), 12);
    EXPECT_EQ(Child<QComboBox>(*form, "MonthBox")->currentText(), "September");
    EXPECT_EQ(Child<QComboBox>(*form, "MonthBox")->count(), 12);
    EXPECT_EQ(Child<QSpinBox>(*form, "YearBox")->value(), 1999);
    EXPECT_EQ(Caption(*form, "FindBtn"), "Start search");
    EXPECT_EQ(Caption(*form, "BestHeader"), "Best days");
    EXPECT_EQ(Caption(*form, "WorstHeader"), "Worst days");
    EXPECT_GE(form->width(), 268);
    EXPECT_GE(form->height(), 336);
}

// N = 1 from January 2000 lists only days of 2000, each on the right side of
// B 51 / W 49: p >= 51 best, p <= 49 worst, and every day between in neither.
TEST_F(SearchWindowTest, OneYearFromJanuary2000AtTheNarrowestThresholds) {
    auto form = Open();
    QSignalSpy finished(form.get(), &SearchWindow::searchFinished);
    Search(*form, 1, 2000, 1);
    EXPECT_EQ(finished.count(), 1);
    const QStringList best = Listed(*form, "BestList");
    const QStringList worst = Listed(*form, "WorstList");
    ASSERT_FALSE(best.isEmpty());
    ASSERT_FALSE(worst.isEmpty());
    int between = 0;
    for (int k = 0; k < 12; ++k) {
        const year_month month = 2000y / January + months{k};
        const model::PersonMonth anna = AnnaMonth(month);
        for (int x = 0; x < anna.DaysInPeriod(); ++x) {
            const QString day =
                QString::fromStdString(model::FormatSearchDay(month / unsigned(x + 1)));
            const double p = (anna.Average(x) + 1) * 50;
            SCOPED_TRACE(day.toStdString());
            EXPECT_EQ(best.contains(day), p >= 51 - 1e-9);
            EXPECT_EQ(worst.contains(day), p <= 49 + 1e-9);
            between += p > 49 && p < 51;
        }
    }
    EXPECT_EQ(best.size() + worst.size() + between, 366);
    for (const QString& day : best + worst) {
        EXPECT_TRUE(day.endsWith(", 2000")) << day.toStdString();
    }
    EXPECT_EQ(Caption(*form, "BestHeader"), QStringLiteral("Best days (%1)").arg(best.size()));
    EXPECT_EQ(Caption(*form, "WorstHeader"), QStringLiteral("Worst days (%1)").arg(worst.size()));
    // A screen reader names each list as its header reads.
    for (const auto& [list, header] :
         {std::pair{"BestList", "BestHeader"}, {"WorstList", "WorstHeader"}}) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Child<QListView>(*form, list))
                      ->text(QAccessible::Name),
                  Caption(*form, header));
    }
    auto* searchButton = Child<LabelButton>(*form, "FindBtn");
    EXPECT_EQ(searchButton->Caption(), "Start search");
    EXPECT_EQ(searchButton->FontColor(), platform::clBlue);
    EXPECT_TRUE(searchButton->FontUnderline());
}

// Escape during a long search ends it after the current month: what was found
// stays listed and counted. A click on the start button meanwhile is ignored.
TEST_F(SearchWindowTest, EscapeStopsAndKeepsWhatWasFound) {
    auto form = Open();
    QSignalSpy finished(form.get(), &SearchWindow::searchFinished);
    int ticks = 0;
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
        // Runs while the search lets events through between months.
        if (++ticks == 2) {
            Click(Child<LabelButton>(*form, "FindBtn"));
            QTest::keyClick(form.get(), Qt::Key_Escape);
            during.stop();
        }
    });
    during.start(0);
    Search(*form, 1, 2000, 999);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(form->isVisible()); // Escape does not close the window
    const QStringList best = Listed(*form, "BestList");
    const QStringList worst = Listed(*form, "WorstList");
    ASSERT_FALSE(best.isEmpty());
    // Stopped within the first months of 2000.
    EXPECT_TRUE(best.back().endsWith(", 2000")) << best.back().toStdString();
    EXPECT_EQ(Caption(*form, "BestHeader"), QStringLiteral("Best days (%1)").arg(best.size()));
    EXPECT_EQ(Caption(*form, "WorstHeader"), QStringLiteral("Worst days (%1)").arg(worst.size()));
    EXPECT_EQ(Caption(*form, "FindBtn"), "Start search");

    // The next search runs to its end again.
    Search(*form, 1, 2000, 2);
    EXPECT_TRUE(Listed(*form, "BestList").back().endsWith(", 2001"));
}

// A double click on a day of either list reports that day.
TEST_F(SearchWindowTest, DoubleClickReportsTheDay) {
    auto form = Open();
    QSignalSpy chosen(form.get(), &SearchWindow::daySelected);
    Search(*form, 3, 2001, 1);
    const QString march7 = QStringLiteral("March 07, 2001");
    const bool march7Best = Listed(*form, "BestList").contains(march7);
    ASSERT_TRUE(march7Best || Listed(*form, "WorstList").contains(march7));
    const char* other = march7Best ? "WorstList" : "BestList";
    const QString otherDay = Listed(*form, other).back();
    for (const auto& [name, text] :
         {std::pair{march7Best ? "BestList" : "WorstList", march7}, std::pair{other, otherDay}}) {
        auto* list = Child<QListView>(*form, name);
        const QModelIndex index = list->model()->index(Listed(*form, name).indexOf(text), 0);
        list->scrollTo(index);
        QApplication::processEvents(); // lays the rows out
        // The first click of a double click, then the second.
        const QPoint at = list->visualRect(index).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.at(0).at(0).value<year_month_day>(), 2001y / 3 / 7);
    const year_month_day last = chosen.at(1).at(0).value<year_month_day>();
    EXPECT_EQ(QString::fromStdString(model::FormatSearchDay(last)), otherDay);
}

// Values typed beyond a field's range are brought into it when the search
// starts.
TEST_F(SearchWindowTest, TypedValuesAreBroughtIntoRange) {
    auto form = Open();
    struct Case {
        const char* field;
        const char* typed;
        int used;
    };
    for (const Case& c : {Case{"Best", "5", 51}, Case{"YearCount", "0", 1}}) {
        auto* spin = Child<QSpinBox>(*form, c.field);
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, c.typed);
        Click(Child<LabelButton>(*form, "FindBtn"));
        EXPECT_EQ(spin->value(), c.used) << c.field;
        EXPECT_EQ(spin->text(), QString::number(c.used)) << c.field;
    }
}

// Closing keeps the fields, puts the thresholds into the settings in memory,
// writes "Search"/"YearForward" at once and empties the lists and headers.
TEST_F(SearchWindowTest, ClosingSavesTheFieldsAndResetsTheLists) {
    auto form = Open();
    Search(*form, 1, 2000, 3, 66, 33);
    ASSERT_FALSE(Listed(*form, "BestList").isEmpty());
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(settings.gradationBounds.goodBound[4], 66);
    EXPECT_EQ(settings.gradationBounds.badBound[4], 33);
    EXPECT_EQ(settings.gradationBounds.goodBound[0], 90); // the cycles' pairs are untouched
    EXPECT_EQ(settingsFile->ReadInt("Search", "YearForward", 0), 3);
    EXPECT_TRUE(Listed(*form, "BestList").isEmpty());
    EXPECT_TRUE(Listed(*form, "WorstList").isEmpty());
    EXPECT_EQ(Caption(*form, "BestHeader"), "Best days");
    EXPECT_EQ(Caption(*form, "WorstHeader"), "Worst days");
    form->ShowActive();
    EXPECT_EQ(Child<QSpinBox>(*form, "YearCount")->value(), 3);
    EXPECT_EQ(Child<QSpinBox>(*form, "YearBox")->value(), 2000);
}

// A span ending after 9999 and a stored birth date that is no date end the
// search with the message; nothing is listed.
TEST_F(SearchWindowTest, FailedSearchListsNothing) {
    WritePersons(Anna + "[Bad]\r\nBIRTHDAY=31.02.1990\r\n");
    auto form = Open();
    ExpectMessage("Pelmora", "9999");
    Search(*form, 1, 9999, 1);
    firstPerson = QStringLiteral("Bad");
    ExpectMessage("Pelmora", "is not a valid date");
    Search(*form, 1, 2000, 1);
    EXPECT_TRUE(Listed(*form, "BestList").isEmpty());
    EXPECT_EQ(Caption(*form, "BestHeader"), "Best days");
    EXPECT_EQ(Caption(*form, "FindBtn"), "Start search");
    EXPECT_FALSE(form->findChild<LabelButton*>("ExportCsvBtn")->isEnabled());
}

// With no person shown the search uses the defaults: born today, results 50.
TEST_F(SearchWindowTest, NoPersonSearchesWithTheDefaults) {
    firstPerson = QString::fromLatin1(storage::NoPersonCaption);
    auto form = Open();
    Search(*form, 9, 1999, 1);
    // Today, 7 September 1999, is the birth: every cycle starts its period,
    // -2/3 in the Enhanced shape: p = 16.7, a worst day.
    EXPECT_TRUE(Listed(*form, "WorstList").contains("September 07, 1999"));
}

// Losing the activation makes the window top-most as the same native
// window: a dialog it has open (a save dialog) stays attached to it, which
// keeps that dialog above it.
TEST_F(SearchWindowTest, TurningTopMostKeepsTheNativeWindow) {
    auto form = Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const WId native = form->winId();
    QWidget other;
    other.show();
    other.activateWindow();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return form->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }));
    EXPECT_TRUE(form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(form->winId(), native);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(SearchWindowTest, ExportsParse) {
    auto form = Open();
    Search(*form, 1, 2000, 1, 60, 40);
    const int best = Listed(*form, "BestList").size();
    const int worst = Listed(*form, "WorstList").size();
    ASSERT_GT(best, 0);
    ASSERT_GT(worst, 0);

    const QString csvPath = HomePath("days.csv");
    pelmora::testing::WhenFileDialog(csvPath);
    Click(form->findChild<LabelButton*>("ExportCsvBtn"));
    const QStringList rows = QString::fromUtf8(ReadHomeFile("days.csv")).split("\r\n");
    ASSERT_EQ(rows.size(), best + worst + 2); // header, rows, empty text after the last CR LF
    EXPECT_EQ(rows.front(), "Date,Kind,Average percent");
    EXPECT_TRUE(rows.back().isEmpty());
    const QRegularExpression row(QStringLiteral("^2000-(\\d\\d)-(\\d\\d),(Best|Worst),(\\d+)$"));
    int bestRows = 0;
    for (int i = 1; i <= best + worst; ++i) {
        const QRegularExpressionMatch m = row.match(rows[i]);
        ASSERT_TRUE(m.hasMatch()) << rows[i].toStdString();
        const int percent = m.captured(4).toInt();
        if (m.captured(3) == "Best") {
            ++bestRows;
            EXPECT_GE(percent, 60);
        } else {
            EXPECT_LE(percent, 40);
        }
    }
    EXPECT_EQ(bestRows, best);

    pelmora::testing::WhenFileDialog(HomePath("days.ics"));
    Click(form->findChild<LabelButton*>("ExportICalendarBtn"));
    const QString calendar = QString::fromUtf8(ReadHomeFile("days.ics"));
    EXPECT_TRUE(calendar.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(calendar.endsWith("END:VCALENDAR\r\n"));
    EXPECT_EQ(calendar.count("BEGIN:VEVENT\r\n"), best + worst);
    EXPECT_EQ(calendar.count(QRegularExpression("DTSTART;VALUE=DATE:2000\\d{4}\r\n")),
              best + worst);
    EXPECT_EQ(calendar.count("SUMMARY:Best day for Anna (Average "), best);
}

// The progress on the start button: a black bar from the left edge to
// nearest(width / total days * days), the caption over it in the window's
// background colour and black beside it; repaints at most once per frame.
TEST_F(SearchWindowTest, ProgressIsDrawnOnTheStartButton) {
    SearchButton button;
    button.resize(268, 23);
    button.show();
    button.StartProgress();
    EXPECT_EQ(button.Caption(), "Search in progress...");
    button.ShowProgress(365, 730);
    EXPECT_EQ(button.ShownBarRight(), 134);
    button.ShowProgress(400, 730); // within the same frame: no new repaint asked
    EXPECT_EQ(button.ShownBarRight(), 134);
    QTest::qWait(40);
    button.ShowProgress(365, 730);
    EXPECT_EQ(button.ShownBarRight(), 134);

    const QImage shot = button.grab().toImage();
    const SearchProgressLayout layout =
        MakeSearchProgressLayout(button.size(), button.fontMetrics(), 730);
    EXPECT_EQ(layout.textX,
              (268 - button.fontMetrics().horizontalAdvance("Search in progress...")) / 2);
    EXPECT_EQ(shot.pixelColor(2, 1), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(133, 21), QColor(Qt::black));
    EXPECT_NE(shot.pixelColor(135, 1), QColor(Qt::black));
    int lightOnBar = 0;
    int darkBesideBar = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = layout.textX; x < 134; ++x) {
            lightOnBar += shot.pixelColor(x, y).lightness() > 160;
        }
        for (int x = 135; x < 268; ++x) {
            darkBesideBar += shot.pixelColor(x, y).lightness() < 60;
        }
    }
    EXPECT_GT(lightOnBar, 10);
    EXPECT_GT(darkBesideBar, 10);

    button.EndProgress();
    EXPECT_EQ(button.Caption(), "Start search");
    EXPECT_TRUE(button.FontUnderline());
}

} // namespace
} // namespace pelmora::dialogs
