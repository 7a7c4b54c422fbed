#pragma once

#include "platform/FreedMemoryReturn.h"
#include "storage/PersonStore.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <chrono>

class QAction;
class QKeyEvent;
class QListView;
class QMenu;
class QMouseEvent;

namespace pelmora::controls {
class FollowingListBox;
class LeadingListBox;
class LabelButton;
} // namespace pelmora::controls

namespace pelmora::dialogs {

class PersonRowsModel;

// What the persons dialog changes in the window that shows persons: its two
// person labels, its mode and its refresh chain. The main window implements
// it; the dialog decides when a change is due, the window carries it out.
class PersonsHost {
public:
    virtual ~PersonsHost() = default;

    // The caption of person label 1 or 2: a name, or "(select the person)".
    virtual QString PersonCaption(int label) const = 0;
    virtual void SetPersonCaption(int label, const QString& caption) = 0;
    virtual bool IsCompatibilityMode() const = 0;
    // Sets the mode switch to Personal mode; ApplyPersonsMode makes it count.
    virtual void SetPersonalMode() = 0;
    // Applies the mode switch and the person labels to the window.
    virtual void ApplyPersonsMode() = 0;
    // Clear the plot, RefreshView, BuildDayInfo, BuildAdditionalInfo.
    virtual void RefreshMainWindow() = 0;
    // Exports the named persons to a file the user chooses (vCard or CSV).
    virtual void ExportPersons(const QStringList& names) = 0;
};

// Opens the Persons dialog modally, centred over parent's window: the persons
// of the store with their stored dates of birth, sorted by name. Every command
// stores at once through the store, so the dialog has no OK or Cancel; it
// closes with its close box (or Escape). What the commands mean for the
// persons shown by the host (a rename, a deletion, new test results) is
// carried out through the host while the dialog is open.
void ManagePersons(QWidget* parent, storage::PersonStore& store, PersonsHost& host);

// The Persons dialog. Use ManagePersons; the class is public for tests.
class PersonsDialog : public QDialog {
    Q_OBJECT

public:
    // today is the date shown for a person without a stored date.
    PersonsDialog(QWidget* parent, storage::PersonStore& store, PersonsHost& host,
                  std::chrono::sys_days today);

    // True while the rows are kept sorted by name, false after a successful
    // sort by date of birth.
    bool SortedByName() const { return sortedByName_; }

    controls::FollowingListBox* UsersBox() const { return namesList_; }
    controls::LeadingListBox* DateBox() const { return datesList_; }
    // The rows both lists show: names in column 0, dates of birth in column 1.
    const PersonRowsModel* Rows() const { return rows_; }
    // The edit outside the visible area that holds the keyboard focus.
    controls::LabelButton* AddButton() const { return addButton_; }
    controls::LabelButton* EditButton() const { return editButton_; }
    controls::LabelButton* DeleteButton() const { return deleteButton_; }
    // The popup menu of the lists; its entries are found by their text.
    QMenu* UsersMenu() const { return personsMenu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenu();
    void SetUpAtStart();

    // Handlers.
    void AddPersonClick();
    void EditPersonClick();
    void DeletePersonClick();
    void CopyPersonClick();
    void SortByNameClick();
    void SortByDateClick();
    void TakeTestClick();
    void TestResultsClick();
    void ExportPersonClick();
    void UsersMenuPopup();
    bool ListKeyPress(const QKeyEvent& event);
    void ListKeyDown(int key);
    void TypeAhead(const QString& typed);
    bool ListMouseDown(QListView* list, QMouseEvent* event);
    void EditActivatedPerson(QListView* list);

    // Rows and selection.
    // dates: the stored dates beside the names; read here when not given.
    void ShowRows(const QStringList& names, QStringList dates = {});
    // The names in the dialog's order; dates receives their stored dates when
    // the order needed them, and is left empty otherwise.
    QStringList SortedNames(QStringList names, QStringList& dates);
    void ShowSorted(const QStringList& names);
    QStringList ShownNames() const;
    void ResortAndSelect(const QString& name);
    // After a change another program's change stopped: the rows as stored,
    // the person selected again, or the row where it stood.
    void ShowStoredPersons(const QString& name, int row);
    int SelectedRow() const;
    QString SelectedName() const;
    void SelectRow(int row);
    // The row of a list's current index (-1 for none), and setting it.
    static int CurrentRow(const QListView* list);
    void SetCurrentRow(QListView* list, int row) const;
    void KeepCurrentRowWithFocus(QListView& list) const;
    bool EnsureSelection();
    void FollowSelection(QListView* from, QListView* to);
    void FollowScroll(QListView* from, QListView* to);
    void UpdateButtons();
    void ForgetShownPerson(const QString& name);
    // Runs a command body through the error guard.
    template <typename Body> void Command(Body&& body);

    storage::PersonStore& store_;
    PersonsHost& host_;
    std::chrono::sys_days today_;
    bool sortedByName_ = true;
    // The rows hold the store's list (ListPersons) in the order of the sort,
    // as after every re-read; a deleted row leaves them short of it.
    bool showsStoreList_ = false;
    bool following_ = false;

    // The person file as the rows were read, for the changes that start
    // from a row's person.
    storage::PersonFileRead shownRead_;
    PersonRowsModel* rows_ = nullptr;
    controls::FollowingListBox* namesList_ = nullptr;
    controls::LeadingListBox* datesList_ = nullptr;
    QString typed_;            // the start of a name typed so far
    QElapsedTimer typedAhead_; // since the last letter typed
    controls::LabelButton* addButton_ = nullptr;
    controls::LabelButton* editButton_ = nullptr;
    controls::LabelButton* deleteButton_ = nullptr;
    QMenu* personsMenu_ = nullptr;
    QAction* addAction_ = nullptr;
    QAction* editAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* sortNameAction_ = nullptr;
    QAction* sortDateAction_ = nullptr;
    QAction* testAction_ = nullptr;
    QAction* resultsAction_ = nullptr;
    QAction* exportAction_ = nullptr;
    // Hands the memory of the rows back once the dialog is gone.
    platform::FreedMemoryReturn freedMemoryReturn_;
};

} // namespace pelmora::dialogs
