#pragma once

#include <QDialog>
#include <QFont>
#include <QString>
#include <chrono>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace pelmora::controls {
class TMySpinEdit;
class TProLabel;
} // namespace pelmora::controls

namespace pelmora::storage {
class PersonStore;
}

namespace pelmora::dialogs {

// What the person editor does with the person it stores.
enum class AddMode {
    Add,  // a new person: empty name, 1 January of today's year
    Copy, // a new person proposed as "<source> (copy)" with the source's birth date
    Edit, // renames and re-dates the source person
};

// Opens the person editor modally, centred over parent's window, and stores
// through the store: InsertPerson in Add and Copy mode, ChangePerson in Edit
// mode. sourceName is the person copied or edited (ignored in Add mode).
//
// Names are checked for clashes against store.ListPersons(), case ignored (a
// person being edited may keep or re-case its own name); the persons dialog
// shows the same names, read from the same file. A name that would break the
// person file (storage::PersonNameProblem) is refused with a message and
// nothing is written.
//
// Returns true (OK) when a person was stored; *storedName (when given) then
// holds its name, which is also the last name of store.ListPersons(). Returns
// false (Cancel) when the user cancelled or closed the editor; nothing was
// written then. When the source person's stored birth date is not a date, the
// editor opens with today's date in its date fields and shows the stored text
// above them ("Stored date: ..."), so that the user can correct it.
bool ExecAddForm(QWidget* parent, AddMode mode, const QString& sourceName,
                 storage::PersonStore& store, QString* storedName = nullptr);

// The person editor. Use ExecAddForm; the class is public for tests.
class TAddForm : public QDialog {
    Q_OBJECT

public:
    // Reads the source person's birth date; today gives the year proposed in
    // Add mode and the date shown for a stored date that cannot be read.
    TAddForm(QWidget* parent, AddMode mode, const QString& sourceName, storage::PersonStore& store,
             std::chrono::sys_days today);

    // The name stored by the last successful "Continue" (empty before).
    const QString& StoredName() const { return FStoredName; }

    QLineEdit* UserName() const { return FUserName; }
    QComboBox* Month() const { return FMonth; }
    controls::TMySpinEdit* Day() const { return FDay; }
    controls::TMySpinEdit* Year() const { return FYear; }
    // "Stored date: <text>" of a source person whose stored date cannot be
    // read; hidden otherwise.
    QLabel* StoredDate() const { return FStoredDate; }
    controls::TProLabel* OkBtn() const { return FOkBtn; }
    controls::TProLabel* CancelBtn() const { return FCancelBtn; }

    // The widest name in pixels, measured in the font of the main window's
    // person labels: a name wider than this would crowd the person bar.
    static int NameWidthLimit(const QFont& labelFont);

private:
    void BuildControls();
    void FormCreate(std::chrono::sys_days today);
    void ShowSourceDate(std::chrono::sys_days today);
    void ShowDate(std::chrono::sys_days date);
    void UserNameChange();
    void monthChange();
    void dayChange(bool yearChanged);
    void UpdateDayBound();
    // The name as it will be stored: the field's text without outer blanks.
    QString Candidate() const;
    void UpdateContinue();
    void OkBtnClick();
    void CancelBtnClick();

    AddMode FMode;
    QString FSourceName;
    QString FFormerName;
    QString FStoredName;
    storage::PersonStore& FStore;
    QFont FLabelFont; // measures the name's width

    QFrame* FNamePanel = nullptr;
    QLineEdit* FUserName = nullptr;
    QLabel* FStoredDate = nullptr;
    QComboBox* FMonth = nullptr;
    controls::TMySpinEdit* FDay = nullptr;
    controls::TMySpinEdit* FYear = nullptr;
    controls::TProLabel* FOkBtn = nullptr;
    controls::TProLabel* FCancelBtn = nullptr;
};

} // namespace pelmora::dialogs
