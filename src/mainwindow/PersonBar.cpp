/*
 * Shows one or two persons by name, with a switch for the mode at the left and one for the curve
 * shape at the right, and reports what the user asks for by signals. The names are kept in names_,
 * where a fixed marker text stands for nobody. Two modes are held apart: captionMode_ belongs to
 * the switch's caption and is changed by SetCaptionMode, while shownMode_ follows ShowMode, which
 * hides or shows the second label. A label's font colour records whether it is hidden, and the
 * handlers for clicks, hints and popups ask for that first.
 */
#include "mainwindow/PersonBar.h"

#include "controls/LabelButton.h"
#include "controls/TypeAheadMenu.h"
#include "mainwindow/Bands.h"
#include "platform/Clock.h"
#include "platform/ErrorGuard.h"
#include "storage/AppSettings.h"
#include "storage/ModelText.h"
#include "storage/PersonStore.h"
#include "texts/ShownWords.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace pelmora::mainwindow {

using controls::HoverLook;
using controls::LabelButton;
using texts::PersonsMode;

namespace {

QString SelectHint() {
    return PersonBar::tr("Click to select the person");
}

// A label's caption: the name, or "(select the person)" in the shown
// language for nobody.
QString ShownName(const QString& name) {
    // The marker is compared in its stored form and translated only for display, so the test for
    // nobody does not depend on the shown language.
    return name == QLatin1String(storage::NoPersonCaption) ? texts::NoPersonText() : name;
}

} // namespace

PersonBar::PersonBar(storage::PersonStore& store, QWidget* parent) : QFrame(parent), store_(store) {
    StyleAsBand(this, "PersonBar");
    QHBoxLayout* row = RowLayout(this);
    // Filled before the labels are made, because their first captions are taken from these names.
    names_[0] = names_[1] = QString::fromLatin1(storage::NoPersonCaption);
    bioModeLabel_ = MakeBarLabel("BioModeLabel", PersonBar::tr(ToCompatibilityCaption), this);
    bioModeLabel_->SetHoverLook(HoverLook::Button);
    //: Before the first person's name: "Biorhythms for Anna and Boris"
    forLabel_ = MakeBarLabel("ForLabel", tr("Biorhythms for "), this);
    user1Label_ = MakeBarLabel("User1Label", ShownName(names_[0]), this);
    //: Between the two persons' names: "Biorhythms for Anna and Boris"
    andLabel_ = MakeBarLabel("AndLabel", tr(" and "), this);
    user2Label_ = MakeBarLabel("User2Label", ShownName(names_[1]), this);
    switchItem_ = MakeBarLabel("SwitchItem", PersonBar::tr(ToEnhancedCaption), this);
    switchItem_->SetHoverLook(HoverLook::Button);
    row->addSpacing(4);
    row->addWidget(bioModeLabel_);
    row->addSpacing(12);
    // No spacing is added between these four; the blanks inside "Biorhythms for " and " and "
    // separate the words.
    for (LabelButton* label : {forLabel_, user1Label_, andLabel_, user2Label_}) {
        row->addWidget(label);
    }
    row->addStretch(1);
    row->addWidget(switchItem_);
    row->addSpacing(4);

    usersMenu_ = new controls::TypeAheadMenu(this);
    usersMenu_->setObjectName("UsersMenu");
    connect(usersMenu_, &controls::TypeAheadMenu::entryChosen, this, [this](const QString& name) {
        // The persons are numbered 1 and 2, so 0 means that no label has asked for the menu and
        // the choice is dropped. Otherwise the name is set before the signal, so that a listener
        // already reads the new one.
        if (usersMenuPerson_ == 0) {
            return;
        }
        SetPersonName(usersMenuPerson_, name);
        emit personChosen(usersMenuPerson_);
    });
    userPopupMenu_ = new QMenu(this);
    userPopupMenu_->setObjectName("UserPopupMenu");
    // One popup serves both labels: its actions read popupPerson_ when they are triggered, not
    // when they are connected here.
    connect(userPopupMenu_->addAction(tr("Edit person")), &QAction::triggered, this,
            [this] { emit editPersonRequested(popupPerson_); });
    connect(userPopupMenu_->addAction(tr("Pass the test")), &QAction::triggered, this,
            [this] { emit passTestRequested(popupPerson_); });
    connect(userPopupMenu_->addAction(tr("View/Edit test results")), &QAction::triggered, this,
            [this] { emit testResultsRequested(popupPerson_); });

    connect(bioModeLabel_, &LabelButton::clicked, this, &PersonBar::modeSwitchClicked);
    connect(switchItem_, &LabelButton::clicked, this, &PersonBar::shapeSwitchClicked);
    // The connections outlive the loop, so each lambda holds its own copy of the person's number.
    for (int person : {1, 2}) {
        LabelButton* label = Label(person);
        label->SetFontColor(platform::clPurple);
        label->setToolTip(SelectHint());
        label->SetDescriber([this, person] { return Description(person); });
        label->SetHoverLook(HoverLook::PersonName);
        connect(label, &LabelButton::clicked, this,
                [this, person] { platform::Guarded(this, [&] { UserLabelClick(person); }); });
        connect(label, &LabelButton::mouseEntered, this,
                [this, person] { platform::Guarded(this, [&] { UserLabelMouseEnter(person); }); });
        connect(label, &LabelButton::mouseReleased, this,
                [this, person](QMouseEvent* event) { UserLabelMouseUp(person, event); });
        label->installEventFilter(this);
    }
}

// The Menu key and Shift+F10 on a person label open its popup, below the
// label, as the right button does at the pointer.
bool PersonBar::eventFilter(QObject* watched, QEvent* event) {
    for (int person : {1, 2}) {
        if (watched != Label(person)) {
            continue;
        }
        bool popupKey = false;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            popupKey = key->key() == Qt::Key_Menu ||
                       (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
        } else if (event->type() == QEvent::ContextMenu) {
            // A context menu event caused by the mouse is left out, since the right button already
            // opens the popup through UserLabelMouseUp.
            popupKey =
                static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
        }
        if (popupKey) {
            LabelButton* label = Label(person);
            OpenUserPopup(person, label->mapToGlobal(QPoint(0, label->height())));
            // OpenUserPopup opens nothing for a hidden or empty label, so there may be no menu in
            // which to choose an entry. The key counts as handled all the same.
            if (userPopupMenu_->isVisible()) {
                ChooseFirstEntry(*userPopupMenu_);
            }
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// Every number other than 2 means the first person; NameOf follows the same rule, so label and
// name stay a pair.
LabelButton* PersonBar::Label(int person) const {
    return person == 2 ? user2Label_ : user1Label_;
}

QString& PersonBar::NameOf(int person) {
    return names_[person == 2 ? 1 : 0];
}

const QString& PersonBar::NameOf(int person) const {
    return names_[person == 2 ? 1 : 0];
}

PersonsMode PersonBar::CaptionMode() const {
    return captionMode_;
}

// The caption names the mode a click leads to, not the current one: in Personal mode it offers
// Compatibility. The labels themselves change only with ShowMode.
void PersonBar::SetCaptionMode(PersonsMode mode) {
    captionMode_ = mode;
    bioModeLabel_->SetCaption(
        PersonBar::tr(mode == PersonsMode::Personal ? ToCompatibilityCaption : ToPersonalCaption));
}

model::ShapeMode PersonBar::Shape() const {
    return shape_;
}

// As with the mode, the caption offers the other shape: with Enhanced set it reads as the switch
// to Standard.
void PersonBar::SetShape(model::ShapeMode shape) {
    shape_ = shape;
    switchItem_->SetCaption(
        PersonBar::tr(shape == model::ShapeMode::Enhanced ? ToStandardCaption : ToEnhancedCaption));
}

QString PersonBar::PersonName(int person) const {
    return NameOf(person);
}

// Keeps the name as given and translates only the caption. It emits nothing and does not check the
// store; callers do both where needed.
void PersonBar::SetPersonName(int person, const QString& name) {
    NameOf(person) = name;
    Label(person)->SetCaption(ShownName(name));
}

// Tells whether a name is set, not whether it can be seen: in Personal mode the hidden second
// label can still hold a person.
bool PersonBar::ShowsPerson(int person) const {
    return NameOf(person) != QLatin1String(storage::NoPersonCaption);
}

// A label is hidden by painting its text in the bar's colour.
bool PersonBar::IsHidden(int person) const {
    // ShowMode sets this colour together with the label's visibility, and the two must stay in
    // step, because only the colour is asked here.
    return Label(person)->FontColor() == platform::clBtnFace;
}

// Checks the two names against the store through the callback. Without a first person, or when one
// was moved up, the caption mode falls back to Personal; otherwise it stays as it was. ShowMode is
// not called from here.
void PersonBar::RestorePersons(const QString& first, const QString& second) {
    const storage::StartPersons shown = storage::RestoredPersons(
        [this](const QString& name) { return store_.HasPerson(name); }, first, second);
    SetPersonName(1, shown.first);
    SetPersonName(2, shown.second);
    if (!ShowsPerson(1) || shown.movedUp) {
        SetCaptionMode(PersonsMode::Personal);
    }
}

void PersonBar::ToggleMode() {
    SetCaptionMode(CaptionMode() == PersonsMode::Personal ? PersonsMode::Compatibility
                                                          : PersonsMode::Personal);
    const QString nobody = QString::fromLatin1(storage::NoPersonCaption);
    // Persons may have left the store since their names were set, so such names are cleared before
    // the two are compared.
    for (int person : {1, 2}) {
        if (!store_.HasPerson(PersonName(person))) {
            SetPersonName(person, nobody);
        }
    }
    // The same person cannot be compared with himself. In Personal mode the menu offers the hidden
    // second person too, so both labels can come to hold one name; "Anna" and "ANNA" also count as
    // equal.
    if (PersonName(2).compare(PersonName(1), Qt::CaseInsensitive) == 0) {
        SetPersonName(2, nobody);
    }
    // Comes last because the steps above can empty the first label: if Anna is gone from the store
    // and Boris is not, Boris moves to label 1 and label 2 becomes empty.
    if (!ShowsPerson(1) && ShowsPerson(2)) {
        SetPersonName(1, PersonName(2));
        SetPersonName(2, nobody);
    }
}

void PersonBar::ShowMode(PersonsMode mode) {
    shownMode_ = mode;
    const bool personal = mode == PersonsMode::Personal;
    andLabel_->SetFontColor(personal ? platform::clBtnFace : platform::clBlack);
    user2Label_->SetFontColor(personal ? platform::clBtnFace : platform::clPurple);
    // A hidden label must not offer a selection, so its hint is cleared; the general hint set on
    // its return gives way to the date of birth when the pointer enters.
    user2Label_->setToolTip(personal ? QString() : SelectHint());
    // Out of sight in Personal mode also for the keyboard and screen readers.
    andLabel_->setVisible(!personal);
    user2Label_->setVisible(!personal);
}

void PersonBar::UserLabelClick(int person) {
    if (IsHidden(person)) {
        return;
    }
    const auto n = store_.ListPersons().size();
    const bool empty = !ShowsPerson(person);
    // The menu opens only if it would have an entry to offer. In Personal mode one stored person
    // is enough for an empty label, but two are needed when the label already shows one. In
    // Compatibility mode two persons on two labels leave nobody to choose, so a click asks for a
    // new person; with three there is one left.
    const bool menu = shownMode_ == PersonsMode::Personal ? (n >= 2 || (n == 1 && empty))
                                                          : (n >= 3 || (n == 2 && empty));
    if (!menu) {
        emit addPersonRequested(person);
        return;
    }
    // Set before the menu opens, as the entryChosen handler reads it to know which label gets the
    // name.
    usersMenuPerson_ = person;
    UpdateUsersMenu();
    // The label's x is relative to the bar, so the menu opens at the label's left edge and just
    // below the bar.
    usersMenu_->popup(mapToGlobal(QPoint(Label(person)->x(), height())));
}

// Every stored person except those shown on a label, in file order.
void PersonBar::UpdateUsersMenu() {
    QStringList names;
    for (const QString& name : store_.ListPersons()) {
        // The second name is left out only while its label is visible. With Anna shown and Boris
        // remembered but hidden, the menu still offers Boris.
        if (name != PersonName(1) && (IsHidden(2) || name != PersonName(2))) {
            names.append(name);
        }
    }
    usersMenu_->SetEntries(names);
}

void PersonBar::UserLabelMouseEnter(int person) {
    LabelButton* label = Label(person);
    if (IsHidden(person)) {
        // A hidden label is no button: no hand over it.
        label->setCursor(Qt::ArrowCursor);
        return;
    }
    // Built anew each time the pointer enters, so a date of birth edited in the meantime shows up
    // in the hint.
    label->setToolTip(ShowsPerson(person) ? BirthHint(person) : SelectHint());
}

// If the date cannot be read, the hint becomes a message built from the name and the stored text
// instead.
QString PersonBar::BirthHint(int person) const {
    const QString name = PersonName(person);
    QString storedText;
    const auto birth = store_.TryReadBirthDate(name, platform::Today(), &storedText);
    //: %1 the date of birth, "Tuesday, September 07, 1999"
    return birth ? texts::FillIn(tr("born on %1"), {texts::LongDateText(*birth)})
                 : storage::UnreadableBirthDateMessage(name, storedText);
}

// The hidden test comes first, because a hidden label can still hold a name that should not be
// read out.
QString PersonBar::Description(int person) const {
    if (IsHidden(person)) {
        return QString();
    }
    if (!ShowsPerson(person)) {
        return SelectHint();
    }
    //: Read to a screen reader user. %1 the person's name, %2 "born on <date>"
    return texts::FillIn(tr("Press to choose another person in place of %1, %2"),
                         {PersonName(person), BirthHint(person)});
}

void PersonBar::UserLabelMouseUp(int person, QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        OpenUserPopup(person, event->globalPosition().toPoint());
    }
}

// The popup of a shown person's label; a hidden or empty label has none.
void PersonBar::OpenUserPopup(int person, const QPoint& globalPosition) {
    if (IsHidden(person) || !ShowsPerson(person)) {
        return;
    }
    // Set only once the popup is sure to open; its actions pass this number on in their signals.
    popupPerson_ = person;
    userPopupMenu_->popup(globalPosition);
}

// The second label stays in the list in Personal mode too; being invisible then, it is passed over
// by the Tab key.
QList<QWidget*> PersonBar::TabChain() const {
    return {bioModeLabel_, user1Label_, user2Label_, switchItem_};
}

} // namespace pelmora::mainwindow
