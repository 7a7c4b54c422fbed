// Biorhythms > Export crisis days: the span and the persons from a dialog,
// the file from a save dialog, and the calendar from the same builder the
// command line's "crisis --ics" uses.
#include "mainwindow/MainWindow.h"

#include "controls/ExportFileDialog.h"
#include "dialogs/CrisisExportDialog.h"
#include "mainwindow/PersonBar.h"
#include "model/Age.h"
#include "model/Errors.h"
#include "platform/Clock.h"
#include "storage/PersonStore.h"
#include "storage/WholeFile.h"
#include "texts/CrisisCalendar.h"

#include <QDateTime>
#include <QDir>

namespace pelmora::mainwindow {

using namespace std::chrono;

void MainWindow::ExportCrisisDays() {
    QStringList shown;
    for (int person = 1; person <= 2; ++person) {
        if (personBar_->ShowsPerson(person) && (person == 1 || IsCompatibilityMode())) {
            shown << personBar_->PersonName(person);
        }
    }
    dialogs::CrisisExportDialog ask(this, store_->ListPersonsByName(), shown, platform::Today());
    if (ask.exec() != QDialog::Accepted) {
        return;
    }
    const dialogs::CrisisExportChoice choice = ask.Choice();
    // Every date is read before a file is asked for: a person whose date
    // cannot be read ends the export with the reason.
    const std::vector<sys_days> births = store_->ReadBirthDates(choice.persons, platform::Today());
    std::vector<texts::CrisisPerson> persons;
    for (qsizetype i = 0; i < choice.persons.size(); ++i) {
        persons.push_back({choice.persons[i].toStdString(), births[static_cast<std::size_t>(i)]});
    }

    controls::ExportFileDialog chooser(this, tr("Export the crisis days as iCalendar"),
                                       QDir::homePath(), tr("iCalendar files (*.ics)"));
    chooser.setDefaultSuffix(QStringLiteral("ics"));
    chooser.selectFile(QStringLiteral("crisis-days.ics"));
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return;
    }
    const sys_days last = model::AddMonths(choice.from, choice.months) - days{1};
    const sys_seconds stamp{seconds{QDateTime::currentSecsSinceEpoch()}};
    const std::string calendar = texts::CrisisDaysICalendar(
        persons, texts::CollectCrisisDays(persons, choice.from, last), stamp);
    storage::WriteExportedFile(chooser.selectedFiles().constFirst(), calendar);
}

} // namespace pelmora::mainwindow
