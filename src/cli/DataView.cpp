#include "cli/DataView.h"

#include "cli/CommandError.h"
#include "cli/CommandLine.h"
#include "model/ChartGeometry.h"
#include "storage/DataFolder.h"
#include "texts/ShownWords.h"

#include <QCoreApplication>

namespace pelmora::cli {

namespace {

QString FilePath(const QString& folder, const char* name) {
    return folder + QLatin1Char('/') + QLatin1String(name);
}

// Throws when the file exists but cannot be read; a missing file reads as
// empty, as it does for the window.
const storage::ProfileFile& Readable(const storage::ProfileFile& file) {
    if (const QString reason = file.UnreadableReason(); !reason.isEmpty()) {
        //: %1 the file's path, %2 why it cannot be read
        throw CommandError{ExitDataError, texts::FillIn(QCoreApplication::translate(
                                                            "DataView", "Unable to read %1: %2"),
                                                        {file.Path(), reason})};
    }
    return file;
}

// Throws when the folder cannot hold the files at all (PELMORA_HOME naming a
// file): without this its persons would only seem to be missing. A folder
// that may not be written is fine for a reader.
const QString& ReadableFolder(const QString& folder) {
    if (const auto problem = storage::DataFolderReadProblem(folder)) {
        //: %1 the folder's path, %2 what is wrong with it
        throw CommandError{ExitDataError,
                           texts::FillIn(QCoreApplication::translate(
                                             "DataView", "cannot read the data folder %1: %2"),
                                         {folder, *problem})};
    }
    return folder;
}

} // namespace

DataView::DataView(const QString& folder, std::chrono::sys_days today)
    : today_(today), settingsFile_(FilePath(ReadableFolder(folder), storage::SettingsFileName)),
      personFile_(FilePath(folder, storage::PersonFileName)),
      store_((Readable(personFile_), personFile_), settingsFile_),
      settings_(storage::LoadSettings(Readable(settingsFile_), 2)) {}

QString DataView::FindPerson(const QString& asked) const {
    const QStringList& persons = store_.ListPersons();
    if (persons.contains(asked)) {
        return asked;
    }
    for (const QString& name : persons) {
        if (name.compare(asked, Qt::CaseInsensitive) == 0) {
            return name;
        }
    }
    //: %1 the name given
    throw CommandError{
        ExitDataError,
        texts::FillIn(QCoreApplication::translate("DataView", "no person is named '%1'"), {asked})};
}

QString DataView::FirstShownPerson() const {
    if (store_.ListPersons().isEmpty()) {
        throw CommandError{ExitDataError,
                           QCoreApplication::translate("DataView", "no person is stored yet")};
    }
    const storage::StartPersons shown = storage::RestoredPersons(
        store_.ListPersons(), settings_.person1Name, settings_.person2Name);
    if (shown.first == storage::NoPersonCaption) {
        //: --person is typed as it is
        throw CommandError{
            ExitDataError,
            QCoreApplication::translate("DataView", "no person is shown; name one with --person")};
    }
    return shown.first;
}

QString DataView::PersonOrFirst(const QString& asked) const {
    return asked.isEmpty() ? FirstShownPerson() : FindPerson(asked);
}

texts::InfoPerson DataView::ReadPerson(const QString& name) const {
    QString stored;
    const auto birth = store_.TryReadBirthDate(name, today_, &stored);
    if (!birth) {
        //: %1 the stored date text, %2 the person's name
        throw CommandError{
            ExitDataError,
            texts::FillIn(QCoreApplication::translate(
                              "DataView", "'%1' is not a valid date: the date of birth of %2"),
                          {stored, name})};
    }
    texts::InfoPerson person;
    person.name = name;
    person.birth = *birth;
    person.scores = store_.ReadTestResults(name);
    return person;
}

texts::InfoState DataView::BaseState(const std::string& thousandsSeparator) const {
    texts::InfoState state;
    state.mode = texts::PersonsMode::Personal;
    state.shape = settings_.enhancedShape ? model::ShapeMode::Enhanced : model::ShapeMode::Standard;
    const std::chrono::year_month_day day{today_};
    state.periodStart = std::chrono::sys_days{day.year() / day.month() / 1};
    state.column = static_cast<int>(unsigned(day.day()));
    for (std::size_t i = 0; i < settings_.componentsInAverage.size(); ++i) {
        state.average.members[i] = settings_.componentsInAverage[i];
    }
    state.average.useTestResults = settings_.useTestResults;
    state.gradation = settings_.gradationBounds;
    state.thousandsSeparator = thousandsSeparator;
    state.additionalInfoShown = true;
    // The month balance is sampled once per pixel of the plot: the plot the
    // window shows at its stored width, or at its size at start.
    const std::optional<int> width = storage::StoredWindowWidth(settingsFile_);
    state.plotWidth = width ? model::WindowPlotWidth(*width) : model::DefaultWindowPlotWidth;
    return state;
}

} // namespace pelmora::cli
