#include "dialogs/PersonEditor.h"
#include "storage/ModelText.h"

#include "controls/LabelButton.h"
#include "controls/MonthComboBox.h"
#include "controls/WrappingSpinBox.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/StaleChange.h"
#include "model/Calendar.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/ErrorGuard.h"
#include "platform/MessageBox.h"
#include "storage/PersonName.h"
#include "storage/PersonStore.h"
#include "texts/ShownWords.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace pelmora::dialogs {

using namespace std::chrono;

namespace {

const QSize ClientSize(190, 129);
QString ClashMessage(const QString& name) {
    //: %1 the person's name
    return texts::FillIn(
        QCoreApplication::translate("PersonEditor",
                                    "Person %1 already exists. Please, choose another name."),
        {name});
}

void ShowNameMessage(QWidget* parent, const QString& text) {
    platform::ShowMessage(
        parent, {QCoreApplication::translate("PersonEditor", "Please, choose another name"), text,
                 QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok});
}

// Takes the font of the parent's top-level window, not of the parent itself, which may have its
// own. Without a parent the application font stands in.
QFont PersonLabelFont(const QWidget* parent) {
    return parent != nullptr ? parent->window()->font() : QApplication::font();
}

} // namespace

bool EditPerson(QWidget* parent, AddMode mode, const QString& sourceName,
                storage::PersonStore& store, QString* storedName) {
    // Set only after exec has returned Accepted, so any other way out of the guarded block leaves
    // the result false and *storedName untouched.
    bool stored = false;
    platform::Guarded(parent, [&] {
        PersonEditor form(parent, mode, sourceName, store, platform::Today());
        if (form.exec() == QDialog::Accepted) {
            stored = true;
            if (storedName != nullptr) {
                *storedName = form.StoredName();
            }
        }
    });
    return stored;
}

PersonEditor::PersonEditor(QWidget* parent, AddMode mode, const QString& sourceName,
                           storage::PersonStore& store, sys_days today)
    : QDialog(parent), mode_(mode), sourceName_(sourceName), store_(store),
      labelFont_(PersonLabelFont(parent)) {
    BuildControls();
    SetUpAtStart(today);
}

int PersonEditor::NameWidthLimit(const QFont& labelFont) {
    // The person labels were laid out for names of at most 105 pixels in an
    // 11-pixel font whose "n" is 6 pixels wide: 17.5 widths of "n".
    const QFontMetrics metrics(labelFont);
    // The limit scales with the font: an "n" of 8 pixels gives 140. Halves go to the even number
    // in the default rounding mode, so 7 pixels give 122.5 and a limit of 122.
    return static_cast<int>(std::nearbyint(17.5 * metrics.horizontalAdvance(QLatin1Char('n'))));
}

void PersonEditor::BuildControls() {
    SetDialogBorder(*this);

    namePanel_ = new QFrame(this);
    namePanel_->setFocusPolicy(Qt::ClickFocus);
    auto* nameHeading = new QLabel(tr("Name"), namePanel_);
    nameField_ = new QLineEdit(namePanel_);
    nameField_->setMaxLength(storage::MaxPersonNameLength);
    nameField_->setAccessibleName(tr("Name"));
    auto* nameLayout = new QVBoxLayout(namePanel_);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    nameLayout->setSpacing(2);
    nameLayout->addWidget(nameHeading);
    nameLayout->addWidget(nameField_);

    auto* dateHeading = new QLabel(tr("Date of birth"), this);
    storedDate_ = new QLabel(this);
    storedDate_->setTextFormat(Qt::PlainText);
    storedDate_->hide();
    month_ = new controls::MonthComboBox(tr("Month"), this);
    day_ = new controls::WrappingSpinBox(this);
    day_->setAccessibleName(tr("Day"));
    day_->setMaxLength(2);
    day_->SetMinValue(1);
    day_->SetMaxValue(31);
    day_->SetValue(1);
    year_ = new controls::WrappingSpinBox(this);
    year_->setAccessibleName(tr("Year"));
    year_->setMaxLength(4);
    year_->SetMinValue(model::FirstYear);
    year_->SetMaxValue(model::LastYear);
    // Room for the digits, the spin buttons and the frame.
    const int extra = day_->UpButton()->width() + 12;
    day_->setFixedWidth(day_->fontMetrics().horizontalAdvance(QStringLiteral("00")) + extra);
    year_->setFixedWidth(year_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + extra);
    auto* dateRow = new QHBoxLayout;
    dateRow->setSpacing(4);
    dateRow->addWidget(month_, 1);
    dateRow->addWidget(day_);
    dateRow->addWidget(year_);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(8, 6, 8, 8);
    content->setSpacing(2);
    content->addWidget(namePanel_);
    content->addSpacing(6);
    content->addWidget(dateHeading);
    content->addWidget(storedDate_);
    content->addLayout(dateRow);
    content->addStretch(1);

    cancelButton_ = MakeDialogButton(tr("Cancel"), this);
    okButton_ = MakeDialogButton(tr("Continue"), this);
    LayOutWithButtonBar(*this, content, cancelButton_, okButton_);
    SetDefaultButton(*this, okButton_);
}

void PersonEditor::SetUpAtStart(sys_days today) {
    // Centring comes last, once the size is known.
    month_->setCurrentIndex(0);
    okButton_->setEnabled(false);

    connect(nameField_, &QLineEdit::textEdited, this, &PersonEditor::UserNameChange);
    connect(nameField_, &QLineEdit::textChanged, this, &PersonEditor::UpdateContinue);
    connect(month_, &QComboBox::currentIndexChanged, this, &PersonEditor::MonthChosen);
    day_->onChange = [this](controls::WrappingSpinBox*) { DayOrYearChanged(false); };
    year_->onChange = [this](controls::WrappingSpinBox*) { DayOrYearChanged(true); };
    connect(okButton_, &controls::LabelButton::clicked, this, &PersonEditor::AcceptChoices);
    connect(cancelButton_, &controls::LabelButton::clicked, this, &PersonEditor::DiscardChoices);

    switch (mode_) {
    case AddMode::Add:
        setWindowTitle(tr("Add person"));
        year_->SetValue(static_cast<int>(year_month_day{today}.year()));
        nameField_->setFocus();
        break;
    case AddMode::Copy:
        //: %1 the name of the person copied
        setWindowTitle(texts::FillIn(tr("Copy person %1"), {sourceName_}));
        nameField_->setText(storage::ProposeCopyName(
            sourceName_, [this](const QString& name) { return store_.IsNameTaken(name); }));
        ShowSourceDate(today);
        namePanel_->setFocus();
        break;
    case AddMode::Edit:
        //: %1 the person's name
        setWindowTitle(texts::FillIn(tr("Edit person %1"), {sourceName_}));
        formerName_ = sourceName_;
        nameField_->setText(sourceName_);
        ShowSourceDate(today);
        namePanel_->setFocus();
        break;
    }
    UpdateContinue();

    FixDialogSize(*this, ClientSize);
    CentreOverOwner(*this);
}

void PersonEditor::ShowSourceDate(sys_days today) {
    // A stored date that cannot be read must not lock the person out of the
    // editor, the one place where it can be mended: the fields propose today
    // and the stored text stands above them.
    source_ = store_.StampPerson(sourceName_);
    QString storedText;
    if (const auto birth = store_.TryReadBirthDate(sourceName_, today, &storedText)) {
        ShowDate(*birth);
        return;
    }
    ShowDate(today);
    //: %1 the birth date as the person file holds it, which cannot be read
    storedDate_->setText(texts::FillIn(tr("Stored date: %1"), {storedText}));
    storedDate_->show();
}

void PersonEditor::ShowDate(sys_days date) {
    const year_month_day ymd{date};
    year_->SetValue(static_cast<int>(ymd.year()));
    day_->SetValue(static_cast<int>(static_cast<unsigned>(ymd.day())));
    askedDay_ = day_->Value();
    {
        const QSignalBlocker quiet(month_);
        month_->setCurrentIndex(static_cast<int>(static_cast<unsigned>(ymd.month())) - 1);
    }
    UpdateDayBound();
}

void PersonEditor::UserNameChange() {
    // A name typed too wide for the person labels loses its last character,
    // with a beep, until it fits; the caret goes to the end. Names set by the
    // editor itself (a stored name being edited) are left as they are.
    const QFontMetrics metrics(labelFont_);
    const int limit = NameWidthLimit(labelFont_);
    QString name = nameField_->text();
    while (!name.isEmpty() && metrics.horizontalAdvance(name) > limit) {
        name.chop(1);
        // With an "n" 6 pixels wide the limit is 105: eighteen of them measure 108 and lose one,
        // seventeen measure 102 and stay. setText does not emit textEdited, so this handler is not
        // entered again.
        nameField_->setText(name);
        nameField_->setCursorPosition(static_cast<int>(name.size()));
        platform::Beep();
    }
}

void PersonEditor::MonthChosen() {
    UpdateDayBound();
    UpdateContinue();
}

void PersonEditor::DayOrYearChanged(bool yearChanged) {
    if (yearChanged) {
        UpdateDayBound();
    } else if (!boundingDay_) {
        askedDay_ = day_->Value();
    }
    UpdateContinue();
}

void PersonEditor::UpdateDayBound() {
    const int bound = model::DaysInMonth(year_->Value(), month_->currentIndex() + 1);
    if (bound < 1) {
        return;
    }
    day_->SetMaxValue(bound);
    const int shown = std::min(askedDay_, bound);
    if (day_->Value() != shown && askedDay_ >= 1) {
        const QScopedValueRollback bounding(boundingDay_, true);
        day_->SetValue(shown);
    }
}

QString PersonEditor::Candidate() const {
    // Blanks around a name are never part of it: a name cut at the width
    // limit after a blank, or typed with one, is taken without them.
    return nameField_->text().trimmed();
}

void PersonEditor::UpdateContinue() {
    const int dayValue = day_->Value();
    // Compares the day with the field's present maximum, not with the calendar. The upper limit of
    // the year is left to OkBtnClick.
    okButton_->setEnabled(!Candidate().isEmpty() && dayValue >= 1 && dayValue <= day_->MaxValue() &&
                          year_->Value() >= 1);
}

void PersonEditor::AcceptChoices() {
    const QString candidate = Candidate();
    if (const auto problem = storage::PersonNameProblem(candidate)) {
        ShowNameMessage(this, *problem);
        return;
    }
    if (store_.IsNameTaken(candidate, mode_ == AddMode::Edit ? formerName_ : QString())) {
        ShowNameMessage(this, ClashMessage(candidate));
        return;
    }
    const year_month_day birth{year{year_->Value()},
                               month{static_cast<unsigned>(month_->currentIndex() + 1)},
                               day{static_cast<unsigned>(day_->Value())}};
    if (!birth.ok() || year_->Value() > model::LastYear) {
        platform::Beep();
        return;
    }
    platform::Guarded(this, [&] {
        try {
            // An edit or a copy stores nothing when another program has
            // changed the source person since the editor read it: the
            // editor closes and the list shows the persons as they are.
            const bool stored = ChangeUnlessStale(this, [&] {
                if (mode_ == AddMode::Edit) {
                    store_.ChangePerson(source_, candidate, sys_days{birth});
                } else if (mode_ == AddMode::Copy) {
                    store_.CopyPerson(source_, candidate, sys_days{birth});
                } else {
                    store_.InsertPerson(candidate, sys_days{birth});
                }
            });
            if (!stored) {
                reject();
                return;
            }
        } catch (const storage::NameTakenError&) {
            // Another running Pelmora stored the name meanwhile: the same
            // answer as for a name already listed, and the editor stays open.
            store_.ReloadPersons();
            ShowNameMessage(this, ClashMessage(candidate));
            return;
        }
        store_.ReloadPersons();
        storedName_ = candidate;
        accept();
    });
}

void PersonEditor::DiscardChoices() {
    reject();
}

} // namespace pelmora::dialogs
