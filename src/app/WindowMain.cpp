// Pelmora's window, the program pelmora-window that pelmora becomes when it
// has no command: the application's look, title, icon and hint time, the
// main window, and the event loop until the main window closes.
//
// PELMORA_EXIT_AFTER_FIRST_PAINT=1 makes the program print the milliseconds
// from the start of main() to the end of the main window's first paint
// ("first-paint-ms <n>") and quit at once; the start-up benchmark uses it.
#include "desktop/RunningCopy.h"
#include "mainwindow/AppSetup.h"
#include "mainwindow/MainWindow.h"
#include "platform/FreedMemoryReturn.h"
#include "storage/DataFolder.h"
#include "texts/Language.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <cstdio>

namespace {

class FirstPaintExit : public QObject {
public:
    FirstPaintExit(const QElapsedTimer& clock, QObject* parent) : QObject(parent), clock_(clock) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once the paint event has been handled.
            QTimer::singleShot(0, [this] {
                std::printf("first-paint-ms %lld\n", static_cast<long long>(clock_.elapsed()));
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return false;
    }

private:
    const QElapsedTimer& clock_;
    bool seen_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    pelmora::platform::MergeFreedMemoryAtOnce();
    QApplication app(argc, argv);
    pelmora::texts::InstallShownLanguage(true);
    using pelmora::desktop::RunningCopy;
    // One window per data folder: a later start hands its files to the
    // running copy, which comes to the front, and ends.
    const QStringList files = RunningCopy::AddressBookFiles(QCoreApplication::arguments().mid(1));
    RunningCopy running(QDBusConnection::sessionBus(), pelmora::storage::DataFolder());
    switch (running.HandOver(files)) {
    case RunningCopy::Outcome::Shown:
        return 0;
    case RunningCopy::Outcome::Busy:
        std::fputs(qPrintable(QCoreApplication::translate(
                       "WindowMain",
                       "pelmora: the running window has a dialog open; the file was not opened\n")),
                   stderr);
        return 1;
    case RunningCopy::Outcome::ThisCopyRuns:
        break;
    }
    pelmora::mainwindow::SetUpApplication(app);
    pelmora::mainwindow::MainWindow form;
    if (qEnvironmentVariableIsSet("PELMORA_EXIT_AFTER_FIRST_PAINT")) {
        form.installEventFilter(new FirstPaintExit(clock, &form));
    }
    running.SetShowHandler(
        [&form](const QStringList& given) { return form.ShowFromOutside(given); });
    form.ShowAtStart();
    form.ImportLater(files);
    return QApplication::exec();
}
