/*
 * Runs the dialog that adds, copies or edits a person's name and date of birth. ExecAddForm builds
 * the form, which fills its fields according to the mode, and waits for it to end. While the user
 * types, the handlers keep the name within a pixel width, the day within its month and the
 * Continue button in step with the fields. Nothing is written until OkBtnClick, which checks the
 * name and date, changes or inserts the person in the store, reloads it and closes the form. Copy
 * differs from Add only in its title, proposed values and first focus; both insert a new person.
 */
#include "dialogs/AddUnit.h"
#include "storage/ModelText.h"

#include "controls/MySpin.h"
#include "controls/ProCtrls.h"
#include "dialogs/DialogFrame.h"
#include "model/Calendar.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/ErrorGuard.h"
#include "platform/MessageBox.h"
#include "storage/PersonName.h"
#include "storage/PersonStore.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace pelmora::dialogs {

using namespace std::chrono;

namespace {

const QSize ClientSize(190, 129);
const QString ClashTitle = QStringLiteral("Please, choose another name");

QString ClashMessage(const QString& name) {
    return QStringLiteral("Person ") + name +
           QStringLiteral(" already exists. Please, choose another name.");
}

void ShowNameMessage(QWidget* parent, const QString& text) {
    platform::ShowMessage(
        parent, {ClashTitle, text, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok});
}

// Names are measured in the font of the parent's top-level window, not in the dialog's own.
QFont PersonLabelFont(const QWidget* parent) {
    return parent != nullptr ? parent->window()->font() : QApplication::font();
}

} // namespace

// Returns true only when the form ended accepted. A cancelled form leaves *storedName untouched,
// and storedName may be null.
bool ExecAddForm(QWidget* parent, AddMode mode, const QString& sourceName,
                 storage::PersonStore& store, QString* storedName) {
    bool stored = false;
    platform::Guarded(parent, [&] {
        TAddForm form(parent, mode, sourceName, store, platform::Today());
        if (form.exec() == QDialog::Accepted) {
            stored = true;
            if (storedName != nullptr) {
                *storedName = form.StoredName();
            }
        }
    });
    return stored;
}

// The store is held by reference and must outlive the form. today is passed in once, so the
// proposed date and the reading of a stored one use the same day.
TAddForm::TAddForm(QWidget* parent, AddMode mode, const QString& sourceName,
                   storage::PersonStore& store, sys_days today)
    : QDialog(parent), FMode(mode), FSourceName(sourceName), FStore(store),
      FLabelFont(PersonLabelFont(parent)) {
    BuildControls();
    FormCreate(today);
}

int TAddForm::NameWidthLimit(const QFont& labelFont) {
    // The person labels were laid out for names of at most 105 pixels in an
    // 11-pixel font whose "n" is 6 pixels wide: 17.5 widths of "n".
    const QFontMetrics metrics(labelFont);
    // With an "n" 8 pixels wide the limit is 140. With one of 7 it is 122.5, which nearbyint takes
    // to the even 122 in the default rounding mode.
    return static_cast<int>(std::nearbyint(17.5 * metrics.horizontalAdvance(QLatin1Char('n'))));
}

// No handler is connected yet, so the values set here trigger none of the form's checks;
// FormCreate connects them afterwards.
void TAddForm::BuildControls() {
    SetDialogBorder(*this);

    FNamePanel = new QFrame(this);
    // Click focus keeps the panel out of the Tab order, while it can still hold the focus in place
    // of the name field when a copy or an edit opens.
    FNamePanel->setFocusPolicy(Qt::ClickFocus);
    auto* nameHeading = new QLabel(QStringLiteral("Name"), FNamePanel);
    FUserName = new QLineEdit(FNamePanel);
    FUserName->setMaxLength(storage::MaxPersonNameLength);
    FUserName->setAccessibleName(QStringLiteral("Name"));
    auto* nameLayout = new QVBoxLayout(FNamePanel);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    nameLayout->setSpacing(2);
    nameLayout->addWidget(nameHeading);
    nameLayout->addWidget(FUserName);

    auto* dateHeading = new QLabel(QStringLiteral("Date of birth"), this);
    FStoredDate = new QLabel(this);
    // This label shows text from the store as it was found, so it must not be taken as markup.
    FStoredDate->setTextFormat(Qt::PlainText);
    FStoredDate->hide();
    FMonth = new QComboBox(this);
    FMonth->setAccessibleName(QStringLiteral("Month"));
    FMonth->setMaxVisibleItems(12);
    FDay = new controls::TMySpinEdit(this);
    FDay->setAccessibleName(QStringLiteral("Day"));
    FDay->setMaxLength(2);
    FDay->SetMinValue(1);
    // The widest range, right for January, which is selected first; UpdateDayBound narrows it.
    FDay->SetMaxValue(31);
    FDay->SetValue(1);
    FYear = new controls::TMySpinEdit(this);
    FYear->setAccessibleName(QStringLiteral("Year"));
    FYear->setMaxLength(4);
    FYear->SetMinValue(1);
    FYear->SetMaxValue(9999);
    // Room for the digits, the spin buttons and the frame.
    const int extra = FDay->UpButton()->width() + 12;
    // The width is measured in the field's own font, so it grows with the user's font size.
    FDay->setFixedWidth(FDay->fontMetrics().horizontalAdvance(QStringLiteral("00")) + extra);
    FYear->setFixedWidth(FYear->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + extra);
    auto* dateRow = new QHBoxLayout;
    dateRow->setSpacing(4);
    dateRow->addWidget(FMonth, 1);
    dateRow->addWidget(FDay);
    dateRow->addWidget(FYear);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(8, 6, 8, 8);
    content->setSpacing(2);
    content->addWidget(FNamePanel);
    content->addSpacing(6);
    content->addWidget(dateHeading);
    content->addWidget(FStoredDate);
    content->addLayout(dateRow);
    content->addStretch(1);

    FCancelBtn = MakeDialogButton(QStringLiteral("Cancel"), this);
    FOkBtn = MakeDialogButton(QStringLiteral("Continue"), this);
    LayOutWithButtonBar(*this, content, FCancelBtn, FOkBtn);
    SetDefaultButton(*this, FOkBtn);
}

void TAddForm::FormCreate(sys_days today) {
    // Centring comes last, once the size is known.
    for (const std::string_view name : model::MonthNames) {
        // The months go in calendar order, so a month's number is its index plus 1; the code below
        // relies on that.
        FMonth->addItem(storage::TextOf(name));
    }
    FMonth->setCurrentIndex(0);
    FOkBtn->setEnabled(false);

    // textEdited comes only from the user's typing, textChanged also from setText. So the width
    // limit spares names the form puts in itself, while the Continue button follows both.
    connect(FUserName, &QLineEdit::textEdited, this, &TAddForm::UserNameChange);
    connect(FUserName, &QLineEdit::textChanged, this, &TAddForm::UpdateContinue);
    connect(FMonth, &QComboBox::currentIndexChanged, this, &TAddForm::monthChange);
    FDay->OnChange = [this](controls::TMySpinEdit*) { dayChange(false); };
    FYear->OnChange = [this](controls::TMySpinEdit*) { dayChange(true); };
    connect(FOkBtn, &controls::TProLabel::clicked, this, &TAddForm::OkBtnClick);
    connect(FCancelBtn, &controls::TProLabel::clicked, this, &TAddForm::CancelBtnClick);

    switch (FMode) {
    case AddMode::Add:
        setWindowTitle(QStringLiteral("Add person"));
        // Only the year comes from today; the day and month stay at 1 January.
        FYear->SetValue(static_cast<int>(year_month_day{today}.year()));
        FUserName->setFocus();
        break;
    case AddMode::Copy:
        setWindowTitle(QStringLiteral("Copy person ") + FSourceName);
        // The field's maximum length applies to setText too, so a long source name can lose part
        // or all of the added " (copy)".
        FUserName->setText(FSourceName + QStringLiteral(" (copy)"));
        ShowSourceDate(today);
        FNamePanel->setFocus();
        break;
    case AddMode::Edit:
        setWindowTitle(QStringLiteral("Edit person ") + FSourceName);
        // OkBtnClick needs the name the person has in the store, since the field may hold a new
        // one by then.
        FFormerName = FSourceName;
        FUserName->setText(FSourceName);
        ShowSourceDate(today);
        FNamePanel->setFocus();
        break;
    }
    // Called directly because the fields may already hold their final values without any handler
    // having run.
    UpdateContinue();

    FixDialogSize(*this, ClientSize);
    CentreOverOwner(*this);
}

void TAddForm::ShowSourceDate(sys_days today) {
    // A stored date that cannot be read must not lock the person out of the
    // editor, the one place where it can be mended: the fields propose today
    // and the stored text stands above them.
    QString storedText;
    // storedText receives the stored text for the case where no date can be made of it.
    if (const auto birth = FStore.TryReadBirthDate(FSourceName, today, &storedText)) {
        ShowDate(*birth);
        return;
    }
    ShowDate(today);
    FStoredDate->setText(QStringLiteral("Stored date: ") + storedText);
    FStoredDate->show();
}

// The day goes in while the bound is still January's 31, and the bound is narrowed last. For 29
// February 2024 the day is set to 29, the month index to 1, and UpdateDayBound then allows 29, so
// the day survives.
void TAddForm::ShowDate(sys_days date) {
    const year_month_day ymd{date};
    FYear->SetValue(static_cast<int>(ymd.year()));
    FDay->SetValue(static_cast<int>(static_cast<unsigned>(ymd.day())));
    {
        // Keeps monthChange from running in the middle of the update; the call at the end does the
        // work once all three fields agree.
        const QSignalBlocker quiet(FMonth);
        FMonth->setCurrentIndex(static_cast<int>(static_cast<unsigned>(ymd.month())) - 1);
    }
    UpdateDayBound();
}

void TAddForm::UserNameChange() {
    // A name typed too wide for the person labels loses its last character,
    // with a beep, until it fits; the caret goes to the end. Names set by the
    // editor itself (a stored name being edited) are left as they are.
    const QFontMetrics metrics(FLabelFont);
    const int limit = NameWidthLimit(FLabelFont);
    QString name = FUserName->text();
    // One character goes per round, each with its own beep, so a long pasted name beeps several
    // times. The setText inside does not emit textEdited, so this handler is not entered again.
    while (!name.isEmpty() && metrics.horizontalAdvance(name) > limit) {
        name.chop(1);
        FUserName->setText(name);
        FUserName->setCursorPosition(static_cast<int>(name.size()));
        platform::Beep();
    }
}

void TAddForm::monthChange() {
    UpdateDayBound();
    UpdateContinue();
}

void TAddForm::dayChange(bool yearChanged) {
    if (yearChanged) {
        UpdateDayBound();
    }
    UpdateContinue();
}

// Lowers the day when the month or year makes it impossible: 31 January becomes 28 when February
// 2023 is chosen. Going back to January raises the bound to 31 but leaves the day at 28.
void TAddForm::UpdateDayBound() {
    const int bound = model::DaysInMonth(FYear->Value(), FMonth->currentIndex() + 1);
    // Without a usable day count, the former bound stays in force.
    if (bound < 1) {
        return;
    }
    FDay->SetMaxValue(bound);
    if (FDay->Value() > bound) {
        FDay->SetValue(bound);
    }
}

QString TAddForm::Candidate() const {
    // Blanks around a name are never part of it: a name cut at the width
    // limit after a blank, or typed with one, is taken without them.
    return FUserName->text().trimmed();
}

// Tests only what is cheap to check at each keystroke. Whether the name is acceptable or already
// taken is checked on the click, where a message can explain it.
void TAddForm::UpdateContinue() {
    const int dayValue = FDay->Value();
    FOkBtn->setEnabled(!Candidate().isEmpty() && dayValue >= 1 && dayValue <= FDay->MaxValue() &&
                       FYear->Value() >= 1);
}

void TAddForm::OkBtnClick() {
    const QString candidate = Candidate();
    if (const auto problem = storage::PersonNameProblem(candidate)) {
        ShowNameMessage(this, *problem);
        return;
    }
    // When editing, the former name is passed along, because the person being edited already holds
    // it in the store.
    if (FStore.IsNameTaken(candidate, FMode == AddMode::Edit ? FFormerName : QString())) {
        ShowNameMessage(this, ClashMessage(candidate));
        return;
    }
    const year_month_day birth{year{FYear->Value()},
                               month{static_cast<unsigned>(FMonth->currentIndex() + 1)},
                               day{static_cast<unsigned>(FDay->Value())}};
    // ok() refuses days that do not exist, such as 31 April. Years above 9999 need their own test
    // because chrono accepts them.
    if (!birth.ok() || FYear->Value() > 9999) {
        platform::Beep();
        return;
    }
    // The order matters: if the store throws, the lines after it are skipped, so accept() is not
    // reached and the form stays open with what was typed. FStoredName is set before accept()
    // because ExecAddForm reads it once exec() returns.
    platform::Guarded(this, [&] {
        if (FMode == AddMode::Edit) {
            FStore.ChangePerson(FFormerName, candidate, sys_days{birth});
        } else {
            FStore.InsertPerson(candidate, sys_days{birth});
        }
        FStore.ReloadPersons();
        FStoredName = candidate;
        accept();
    });
}

// There is nothing to undo: the store is changed only in OkBtnClick.
void TAddForm::CancelBtnClick() {
    reject();
}

} // namespace pelmora::dialogs
