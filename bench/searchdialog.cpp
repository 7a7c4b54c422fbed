// The best and worst days search as the user runs it: through the search
// dialog, with the progress drawn on its start button and the found days in
// its lists; and the CSV export of what such a search finds.
#include "controls/LabelButton.h"
#include "dialogs/SearchWindow.h"
#include "storage/AppSettings.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"
#include "storage/WholeFile.h"
#include "texts/SearchExport.h"

#include "QtBenchMain.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono;
using namespace pelmora;

// The person and span of BM_Search999Years in bench_model: born 17 May 1970,
// results 80/40/50/100, all four cycles in the Average weighted by the
// results, 999 years from January 2000, B 51 / W 49.
const QByteArray Person = "[Anna]\r\nBIRTHDAY=17.05.1970\r\nPhysical=80\r\nEmotional=40\r\n"
                          "Intellectual=50\r\nIntuitional=100\r\n";

// Sends a left press and release at the widget's centre. sendEvent delivers each event before it
// returns, so whatever the widget does directly in its mouse handlers is finished when Click
// returns. The release carries NoButton as its held buttons because the left one is already up by
// then.
void Click(QWidget* widget) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// The list is found by its object name, which must belong to a QListView with a model set, as
// neither pointer is checked.
int Rows(const dialogs::SearchWindow& form, const char* list) {
    return form.findChild<QListView*>(list)->model()->rowCount();
}

void BM_SearchDialog999Years(benchmark::State& state) {
    QTemporaryDir home;
    QFile persons(QDir(home.path()).filePath("pelmora.dat"));
    if (!home.isValid() || !persons.open(QIODevice::WriteOnly) || persons.write(Person) < 0) {
        state.SkipWithError("cannot write the data folder");
        return;
    }
    // Closing flushes what QFile still buffers, so the ProfileFile opened next on the same path
    // finds the whole person on disk.
    persons.close();
    storage::ProfileFile personFile(persons.fileName());
    storage::ProfileFile settingsFile(QDir(home.path()).filePath("pelmora.ini"));
    storage::PersonStore store(personFile, settingsFile);
    storage::AppSettings settings;
    // Bounds this close together put nearly every day into one of the two lists, which the row
    // check after the loop counts on.
    settings.gradationBounds.goodBound[4] = 51;
    settings.gradationBounds.badBound[4] = 49;
    // The name returned here must match the section header in Person.
    dialogs::SearchWindow form(
        nullptr, settings, settingsFile, store, [] { return QStringLiteral("Anna"); },
        2000y / January);
    form.findChild<QSpinBox*>("YearCount")->setValue(999);
    form.ShowActive();
    // Showing and first layout happen before the timing, and Click then has the button's laid-out
    // size to aim at.
    QApplication::processEvents();
    auto* searchButton = form.findChild<controls::LabelButton*>("FindBtn");
    int listed = 0;
    for (auto _ : state) {
        Click(searchButton);
        listed = Rows(form, "BestList") + Rows(form, "WorstList");
    }
    // January 2000 to December 2998 is 364,878 days (999 * 365 plus 243 leap days), so 300,000
    // rows cannot come from a span much shorter than 999 years, for instance if the spin box had
    // clamped the value. Only the last round's count is checked.
    if (form.findChild<QComboBox*>("MonthBox")->currentIndex() != 0 || listed < 300000) {
        state.SkipWithError("the search did not run over the expected span");
    }
    state.counters["listed"] = listed;
}
BENCHMARK(BM_SearchDialog999Years)->Unit(benchmark::kMillisecond);

void BM_ExportCsv350k(benchmark::State& state) {
    model::SearchInputs in;
    in.startMonth = 1;
    in.startYear = 2000;
    in.yearsForward = 999;
    in.scores = {80, 40, 50, 100};
    in.average = {{true, true, true, true}, true};
    const texts::SearchSubject subject{sys_days{1970y / 5 / 17}, in.scores, in.average};
    model::SearchHooks hooks;
    hooks.readBirthDate = [&] { return subject.birth; };
    hooks.bestThreshold = [] { return 51; };
    hooks.worstThreshold = [] { return 49; };
    // The search runs once, outside the loop: the time covers only collecting the days, forming
    // the CSV text and replacing the file.
    const model::SearchResult found = model::SearchBestWorstDays(in, hooks);
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("days.csv");
    std::size_t rows = 0;
    for (auto _ : state) {
        const std::vector<texts::FoundDay> days =
            texts::CollectFoundDays(found.bestDays, found.worstDays, subject);
        storage::ReplaceWholeFile(path, texts::FoundDaysCsv(days));
        rows = days.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
    // The last round's row count stands for every round, since each one collects from the same
    // search result.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows));
}
BENCHMARK(BM_ExportCsv350k)->Unit(benchmark::kMillisecond);

} // namespace

PELMORA_QT_BENCHMARK_MAIN()
