// The person bar: the mode and shape switches, the two person labels with
// their menus and hints, and the window caption.
#include "mainwindow/MainUnit.h"

#include "mainwindow/TextForms.h"
#include "mainwindow/ViewBusy.h"
#include "model/Calendar.h"
#include "platform/Clock.h"
#include "storage/PersonStore.h"

#include <QMenu>
#include <QMouseEvent>

namespace pelmora::mainwindow {

using controls::HoverLook;
using model::ComponentKind;

namespace {

// A menu entry shows its text as it is: "&" is not an accelerator mark.
QString MenuText(const QString& name) {
    // QString::replace changes the string itself, hence the copy. "A&B" becomes "A&&B", which a
    // menu shows as "A&B".
    QString text = name;
    return text.replace('&', "&&");
}

// Ordinals count from 1 and the name table from 0, so the name at index 0 yields ordinal 1. The
// match is exact, and an unknown name gives nullopt.
std::optional<ComponentKind> ComponentNamed(const QString& name) {
    for (int ordinal = 1; ordinal <= model::ComponentCount; ++ordinal) {
        if (name == TextOf(model::ComponentNames[static_cast<std::size_t>(ordinal - 1)])) {
            return static_cast<ComponentKind>(ordinal);
        }
    }
    return std::nullopt;
}

} // namespace

// ApplyPersonsMode sets this colour on the second label in Personal mode, so the answer is current
// only after it has run.
bool TMainForm::IsHidden(const TProLabel* label) const {
    return label->FontColor() == platform::clBtnFace;
}

bool TMainForm::ShowsPerson(const TProLabel* label) const {
    return label->Caption() != storage::NoPersonCaption;
}

// This is the mode the caption stands for; personsMode_ takes it over only in ApplyPersonsMode.
PersonsMode TMainForm::CaptionMode() const {
    return BioModeLabel->Caption() == ToCompatibilityCaption ? PersonsMode::Personal
                                                             : PersonsMode::Compatibility;
}

void TMainForm::BioModeLabelClick() {
    SetModeCaption(CaptionMode() == PersonsMode::Personal ? PersonsMode::Compatibility
                                                          : PersonsMode::Personal);
    const QStringList& names = store_->ListPersons();
    // Clears names no longer stored before the labels are compared and moved. If the first person
    // is gone and the second is still stored, the second moves up and leaves its own label empty.
    for (TProLabel* label : {User1Label, User2Label}) {
        if (!names.contains(label->Caption())) {
            label->SetCaption(storage::NoPersonCaption);
        }
    }
    if (User2Label->Caption().compare(User1Label->Caption(), Qt::CaseInsensitive) == 0) {
        User2Label->SetCaption(storage::NoPersonCaption);
    }
    if (!ShowsPerson(User1Label) && ShowsPerson(User2Label)) {
        User1Label->SetCaption(User2Label->Caption());
        User2Label->SetCaption(storage::NoPersonCaption);
    }
    // Runs after the captions are settled, because it reads the mode and the presence of a first
    // person from them. The refresh then works with the new set of curves.
    ApplyPersonsMode();
    RefreshMainWindow();
}

void TMainForm::SwitchItemClick() {
    if (!viewIdle_) {
        return;
    }
    ViewBusy busy(viewIdle_);
    // The caption names the mode a click leads to. Any text but ToEnhancedCaption therefore means
    // Enhanced is on, and the click returns to the simple chart. Caption and chart mode must
    // change together, or the label would offer the mode already shown.
    if (SwitchItem->Caption() != ToEnhancedCaption) {
        SwitchItem->SetCaption(ToEnhancedCaption);
        MathGrid1->SetMode(chart::TMathGridMode::smSimple);
    } else {
        SwitchItem->SetCaption(ToStandardCaption);
        MathGrid1->SetMode(chart::TMathGridMode::smAdvanced);
    }
    RefreshMainWindow();
}

void TMainForm::ApplyPersonsMode() {
    personsMode_ = CaptionMode();
    const bool personal = personsMode_ == PersonsMode::Personal;
    AndLabel->SetFontColor(personal ? platform::clBtnFace : platform::clBlack);
    User2Label->SetFontColor(personal ? platform::clBtnFace : platform::clPurple);
    User2Label->setToolTip(personal ? QString() : QStringLiteral("Click to select the person"));
    // Copies the first label's cursor when the second comes back, undoing the arrow that
    // UserLabelMouseEnter gives a hidden label.
    User2Label->setCursor(personal ? Qt::ArrowCursor : User1Label->cursor().shape());

    // Only the first label decides: without a person there, the navigation and the component items
    // are disabled, even if the second label has a name.
    const bool person = ShowsPerson(User1Label);
    for (TProLabel* control : {PrevYearBtn, PrevMonthBtn, NextMonthBtn, NextYearBtn, ExDate}) {
        control->setEnabled(person);
    }
    // All items turn gray first; those whose curve is drawn are set to black further down.
    for (TProLabel* item : ComponentItems) {
        item->setEnabled(person);
        item->SetFontColor(platform::clGray);
    }
    visibleCurves_.Clear();
    if (personal) {
        for (int i = 0; i < model::ComponentCount; ++i) {
            // Only the value 1 switches a curve on. Index 0 belongs to the component with ordinal
            // 1, hence i + 1.
            if (settings_.personalItems[static_cast<std::size_t>(i)] == 1) {
                visibleCurves_.Insert(static_cast<ComponentKind>(i + 1));
                ComponentItems[static_cast<std::size_t>(i)]->SetFontColor(platform::clBlack);
            }
        }
        // The stored tab is activated in Enhanced mode only; if no tab has the stored caption,
        // none is clicked.
        if (Shape() == model::ShapeMode::Enhanced) {
            for (TProLabel* tab : TabLabels) {
                if (tab->Caption() == settings_.personalActiveItem) {
                    TabClick(tab);
                }
            }
        }
    } else {
        // Compatibility mode draws exactly one component; a stored name that
        // names none falls back to Physical.
        const ComponentKind kind =
            ComponentNamed(settings_.dualActiveItem).value_or(ComponentKind::Physical);
        visibleCurves_.Insert(kind);
        ComponentItems[static_cast<std::size_t>(model::Ordinal(kind) - 1)]->SetFontColor(
            platform::clBlack);
    }
}

void TMainForm::UserLabelClick(TProLabel* label) {
    if (IsHidden(label)) {
        return;
    }
    const auto n = store_->ListPersons().size();
    const bool empty = !ShowsPerson(label);
    // Decides between choosing and adding. In Compatibility mode with two stored persons, an empty
    // label opens the menu, while a click on a filled one leads to AddPersonFlow.
    const bool menu = personsMode_ == PersonsMode::Personal ? (n >= 2 || (n == 1 && empty))
                                                            : (n >= 3 || (n == 2 && empty));
    if (!menu) {
        AddPersonFlow(label);
        return;
    }
    // SelectPersonFromMenu writes the chosen name to this label, so it must be set before the
    // popup opens.
    usersMenuLabel_ = label;
    UpdateUsersMenu();
    UsersMenu->popup(Panel2->mapToGlobal(QPoint(label->x(), Panel2->height())));
}

void TMainForm::UpdateUsersMenu() {
    // The menu is rebuilt for each click, since its content depends on the stored names and on
    // both captions.
    UsersMenu->clear();
    for (const QString& name : store_->ListPersons()) {
        if (name == User1Label->Caption() ||
            (!IsHidden(User2Label) && name == User2Label->Caption())) {
            continue;
        }
        QAction* entry = UsersMenu->addAction(MenuText(name));
        // The handler captures the plain name by value: the entry's own text may hold doubled "&"
        // marks and would not match the stored name, and the loop's reference must not be used
        // after the loop.
        connect(entry, &QAction::triggered, this,
                [this, name] { Handle([this, name] { SelectPersonFromMenu(name); }); });
    }
}

void TMainForm::SelectPersonFromMenu(const QString& name) {
    if (usersMenuLabel_ == nullptr) {
        return;
    }
    usersMenuLabel_->SetCaption(name);
    // A name on a first label that was empty makes the navigation and component items usable, so
    // the mode is applied again before the refresh.
    ApplyPersonsMode();
    RefreshMainWindow();
}

void TMainForm::UserLabelMouseEnter(TProLabel* label) {
    if (IsHidden(label)) {
        // A hidden label is no button: no hand over it.
        label->setCursor(Qt::ArrowCursor);
        return;
    }
    if (!ShowsPerson(label)) {
        label->setToolTip("Click to select the person");
        return;
    }
    // Reached only with a real name on the label, as the empty caption has already returned above.
    const auto birth = store_->ReadBirthDate(label->Caption(), platform::Today());
    label->setToolTip("born on " + TextOf(model::FormatLongDate(birth)));
}

void TMainForm::UserLabelMouseUp(TProLabel* label, QMouseEvent* event) {
    if (event->button() != Qt::RightButton || IsHidden(label) || !ShowsPerson(label)) {
        return;
    }
    // The popup is shared by both labels, so the one it was opened for is noted before it appears.
    popupLabel_ = label;
    UserPopupMenu->popup(event->globalPosition().toPoint());
}

// Joins two independent choices, giving for example "Personal biorhythms in Standard mode" after
// the prefix. The first part follows personsMode_, so ApplyPersonsMode must have run after a mode
// change.
void TMainForm::UpdateCaption() {
    QString caption = "Pelmora - ";
    caption += personsMode_ == PersonsMode::Personal ? "Personal biorhythms "
                                                     : "Biorhythms Compatibility ";
    caption += Shape() == model::ShapeMode::Standard ? "in Standard mode" : "in Enhanced mode";
    setWindowTitle(caption);
}

void TMainForm::WirePersonBar() {
    connect(BioModeLabel, &TProLabel::clicked, this,
            [this] { Handle([this] { BioModeLabelClick(); }); });
    connect(SwitchItem, &TProLabel::clicked, this,
            [this] { Handle([this] { SwitchItemClick(); }); });
    // Each handler captures its label by value, because the loop variable is gone by the time a
    // signal arrives.
    for (TProLabel* label : {User1Label, User2Label}) {
        label->SetHoverLook(HoverLook::PersonName);
        connect(label, &TProLabel::clicked, this,
                [this, label] { Handle([this, label] { UserLabelClick(label); }); });
        connect(label, &TProLabel::mouseEntered, this,
                [this, label] { Handle([this, label] { UserLabelMouseEnter(label); }); });
        connect(label, &TProLabel::mouseReleased, this,
                [this, label](QMouseEvent* event) { UserLabelMouseUp(label, event); });
    }
}

} // namespace pelmora::mainwindow
