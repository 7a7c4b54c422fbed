#pragma once

#include "storage/PersonStore.h"
#include <QDialog>
#include <QFont>

#include <QString>
#include <chrono>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace pelmora::controls {
class WrappingSpinBox;
class LabelButton;
} // namespace pelmora::controls

namespace pelmora::dialogs {

// What the person editor does with the person it stores.
enum class AddMode {
    Add,  // a new person: empty name, 1 January of today's year
    Copy, // a new person proposed as "<source> (copy)" (storage::ProposeCopyName)
          // with the source's birth date
    Edit, // renames and re-dates the source person
};

// Opens the person editor modally, centred over parent's window, and stores
// through the store: InsertPerson in Add and Copy mode, ChangePerson in Edit
// mode. sourceName is the person copied or edited (ignored in Add mode).
//
// Names are checked for clashes against the person file, case ignored (a
// person being edited may keep or re-case its own name), and again by the
// store under its write lock, so a name another running Pelmora stored
// meanwhile gets the same clash message and the editor stays open. An edit or
// a copy whose source person another program renamed, deleted or changed
// after the editor read it is not stored: a message says what changed and the
// editor closes (Cancel). A name that would break the
// person file (storage::PersonNameProblem) is refused with a message and
// nothing is written.
//
// Returns true (OK) when a person was stored; *storedName (when given) then
// holds its name, which is also the last name of store.ListPersons(). Returns
// false (Cancel) when the user cancelled or closed the editor; nothing was
// written then. When the source person's stored birth date is not a date, the
// editor opens with today's date in its date fields and shows the stored text
// above them ("Stored date: ..."), so that the user can correct it.
bool EditPerson(QWidget* parent, AddMode mode, const QString& sourceName,
                storage::PersonStore& store, QString* storedName = nullptr);

// The person editor. Use EditPerson; the class is public for tests.
class PersonEditor : public QDialog {
    Q_OBJECT

public:
    // Reads the source person's birth date; today gives the year proposed in
    // Add mode and the date shown for a stored date that cannot be read.
    PersonEditor(QWidget* parent, AddMode mode, const QString& sourceName,
                 storage::PersonStore& store, std::chrono::sys_days today);

    // The name stored by the last successful "Continue" (empty before).
    const QString& StoredName() const { return storedName_; }

    QLineEdit* UserName() const { return nameField_; }
    QComboBox* Month() const { return month_; }
    controls::WrappingSpinBox* Day() const { return day_; }
    controls::WrappingSpinBox* Year() const { return year_; }
    // "Stored date: <text>" of a source person whose stored date cannot be
    // read; hidden otherwise.
    QLabel* StoredDate() const { return storedDate_; }
    controls::LabelButton* OkButton() const { return okButton_; }
    controls::LabelButton* CancelButton() const { return cancelButton_; }

    // The widest name in pixels, measured in the font of the main window's
    // person labels: a name wider than this would crowd the person bar.
    static int NameWidthLimit(const QFont& labelFont);

private:
    void BuildControls();
    void SetUpAtStart(std::chrono::sys_days today);
    void ShowSourceDate(std::chrono::sys_days today);
    void ShowDate(std::chrono::sys_days date);
    void UserNameChange();
    void MonthChosen();
    void DayOrYearChanged(bool yearChanged);
    void UpdateDayBound();
    // The name as it will be stored: the field's text without outer blanks.
    QString Candidate() const;
    void UpdateContinue();
    void AcceptChoices();
    void DiscardChoices();

    AddMode mode_;
    QString sourceName_;
    storage::PersonStamp source_; // the source person as the editor read it
    QString formerName_;
    QString storedName_;
    storage::PersonStore& store_;
    QFont labelFont_; // measures the name's width

    QFrame* namePanel_ = nullptr;
    QLineEdit* nameField_ = nullptr;
    QLabel* storedDate_ = nullptr;
    QComboBox* month_ = nullptr;
    controls::WrappingSpinBox* day_ = nullptr;
    controls::WrappingSpinBox* year_ = nullptr;
    controls::LabelButton* okButton_ = nullptr;
    controls::LabelButton* cancelButton_ = nullptr;
    // The day the user asked for (typed, stepped or shown from the store):
    // the day field is cut to the month's length and gets this day back as
    // soon as month and year allow it again.
    int askedDay_ = 1;
    bool boundingDay_ = false; // the editor itself is changing the day field
};

} // namespace pelmora::dialogs
