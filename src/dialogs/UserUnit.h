#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <chrono>

class QAction;
class QLineEdit;
class QListWidget;
class QMenu;
class QMouseEvent;

namespace pelmora::controls {
class TMyListBox;
class TMyListBox2;
class TProLabel;
} // namespace pelmora::controls

namespace pelmora::storage {
class PersonStore;
}

namespace pelmora::dialogs {

// What the persons dialog changes in the window that shows persons: its two
// person labels, its mode and its refresh chain. The main window implements
// it; the dialog decides when a change is due, the window carries it out.
class TPersonsHost {
public:
    virtual ~TPersonsHost() = default;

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
};

// Opens the Persons dialog modally, centred over parent's window: the persons
// of the store with their stored dates of birth, sorted by name. Every command
// stores at once through the store, so the dialog has no OK or Cancel; it
// closes with its close box (or Escape). What the commands mean for the
// persons shown by the host (a rename, a deletion, new test results) is
// carried out through the host while the dialog is open.
void ExecUserForm(QWidget* parent, storage::PersonStore& store, TPersonsHost& host);

// The Persons dialog. Use ExecUserForm; the class is public for tests.
class TUserForm : public QDialog {
    Q_OBJECT

public:
    // today is the date shown for a person without a stored date.
    TUserForm(QWidget* parent, storage::PersonStore& store, TPersonsHost& host,
              std::chrono::sys_days today);

    // True while the rows are kept sorted by name, false after a successful
    // sort by date of birth.
    bool SortedByName() const { return FSortedByName; }

    controls::TMyListBox* UsersBox() const { return FUsersBox; }
    controls::TMyListBox2* DateBox() const { return FDateBox; }
    // The edit outside the visible area that holds the keyboard focus.
    QLineEdit* Edit1() const { return FEdit1; }
    controls::TProLabel* AddBtn() const { return FAddBtn; }
    controls::TProLabel* EditBtn() const { return FEditBtn; }
    controls::TProLabel* DelBtn() const { return FDelBtn; }
    // The popup menu of the lists; its entries are found by their text.
    QMenu* UsersMenu() const { return FUsersMenu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenu();
    void FormCreate();

    // Handlers.
    void AddBtnClick();
    void EditBtnClick();
    void DelBtnClick();
    void CopyPersonClick();
    void SortbynameClick();
    void SortbydateClick();
    void TestPassClick();
    void TestResClick();
    void UsersMenuPopup();
    void Edit1KeyDown(int key);
    bool ListMouseDown(QListWidget* list, QMouseEvent* event);
    void ListDblClick(QListWidget* list);

    // Rows and selection.
    void ShowRows(const QStringList& names);
    QStringList SortedNames(QStringList names);
    QStringList ShownNames() const;
    void ResortAndSelect(const QString& name);
    int SelectedRow() const;
    QString SelectedName() const;
    void SelectRow(int row);
    bool EnsureSelection();
    void FollowSelection(QListWidget* from, QListWidget* to);
    void FollowScroll(QListWidget* from, QListWidget* to);
    void UpdateButtons();
    void ForgetShownPerson(const QString& name);
    // Runs a command body through the error guard.
    template <typename Body> void Command(Body&& body);

    storage::PersonStore& FStore;
    TPersonsHost& FHost;
    std::chrono::sys_days FToday;
    bool FSortedByName = true;
    bool FFollowing = false;

    controls::TMyListBox* FUsersBox = nullptr;
    controls::TMyListBox2* FDateBox = nullptr;
    QLineEdit* FEdit1 = nullptr;
    controls::TProLabel* FAddBtn = nullptr;
    controls::TProLabel* FEditBtn = nullptr;
    controls::TProLabel* FDelBtn = nullptr;
    QMenu* FUsersMenu = nullptr;
    QAction* FAddAction = nullptr;
    QAction* FEditAction = nullptr;
    QAction* FDeleteAction = nullptr;
    QAction* FCopyAction = nullptr;
    QAction* FSortNameAction = nullptr;
    QAction* FSortDateAction = nullptr;
    QAction* FTestAction = nullptr;
    QAction* FResultsAction = nullptr;
};

} // namespace pelmora::dialogs
