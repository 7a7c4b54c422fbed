// The persons menu of the person bar over large person files: a click on a
// person label fills the menu and shows it; a key typed into its filter.
#include "controls/LabelButton.h"
#include "controls/TypeAheadMenu.h"
#include "mainwindow/PersonBar.h"

#include "PersonFiles.h"
#include "QtBenchMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <benchmark/benchmark.h>

namespace {

using namespace pelmora;

// A person bar over count persons whose first label shows a person; ok
// when its label and menu are there.
struct MenuBar {
    explicit MenuBar(int count) : persons(count) {
        bar = new mainwindow::PersonBar(*persons.store, &window);
        bar->SetPersonName(1, QStringLiteral("Person 7"));
        window.resize(640, 40);
        window.show();
        QApplication::processEvents();
        label = bar->findChild<controls::LabelButton*>("User1Label");
        menu = bar->findChild<controls::TypeAheadMenu*>("UsersMenu");
        ok = persons.ok && label != nullptr && menu != nullptr;
    }

    bench::PersonFolder persons;
    QWidget window;
    mainwindow::PersonBar* bar = nullptr;
    controls::LabelButton* label = nullptr;
    controls::TypeAheadMenu* menu = nullptr;
    bool ok = false;
};

// A click on the label lists every other person in the menu, which is
// shown and painted, then closed again.
void BM_PersonsMenuOpen(benchmark::State& state, int count) {
    MenuBar persons(count);
    if (!persons.ok) {
        state.SkipWithError("no data folder, person label or menu");
        return;
    }
    controls::LabelButton* label = persons.label;
    QMenu* menu = persons.menu;
    for (auto _ : state) {
        emit label->clicked();
        QApplication::processEvents();
        if (!menu->isVisible()) {
            state.SkipWithError("the menu did not open");
            break;
        }
        menu->hide();
        QApplication::processEvents();
    }
    state.counters["persons"] = count;
}

void BM_PersonsMenuOpen2000(benchmark::State& state) {
    BM_PersonsMenuOpen(state, 2000);
}
BENCHMARK(BM_PersonsMenuOpen2000)->Unit(benchmark::kMillisecond);

void BM_PersonsMenuOpen20000(benchmark::State& state) {
    BM_PersonsMenuOpen(state, 20000);
}
BENCHMARK(BM_PersonsMenuOpen20000)->Unit(benchmark::kMillisecond);

void BM_PersonsMenuOpen100000(benchmark::State& state) {
    BM_PersonsMenuOpen(state, 100000);
}
BENCHMARK(BM_PersonsMenuOpen100000)->Unit(benchmark::kMillisecond);

// One key typed into the open menu's filter field, until the narrowed menu
// is painted: a digit (many names hold it) or a letter that no name holds;
// the filter is emptied again between the keys, outside the time.
void BM_PersonsMenuFilterKey(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const QString key = state.range(1) != 0 ? QStringLiteral("7") : QStringLiteral("x");
    MenuBar persons(count);
    if (!persons.ok) {
        state.SkipWithError("no data folder, person label or menu");
        return;
    }
    controls::LabelButton* label = persons.label;
    controls::TypeAheadMenu* menu = persons.menu;
    emit label->clicked();
    QApplication::processEvents();
    if (!menu->isVisible() || menu->FilterField() == nullptr) {
        state.SkipWithError("the menu did not open with a filter");
        return;
    }
    const auto type = [menu](int code, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(menu, &press);
        QApplication::processEvents();
    };
    for (auto _ : state) {
        type(key.front().toUpper().unicode(), key);
        state.PauseTiming();
        type(Qt::Key_Backspace, QString());
        state.ResumeTiming();
    }
    if (!menu->FilterField()->text().isEmpty()) {
        state.SkipWithError("the filter did not take the keys");
    }
    menu->hide();
    state.counters["persons"] = count;
}
BENCHMARK(BM_PersonsMenuFilterKey)
    ->ArgsProduct({{2000, 20000, 100000}, {0, 1}})
    ->ArgNames({"persons", "digit"})
    ->Unit(benchmark::kMillisecond);

} // namespace

PELMORA_QT_BENCHMARK_MAIN()
