/*
 * Describes a label button to assistive tools by translating its current state into a role, a
 * name, state flags and a press action. Nothing is cached: each query reads the label again, so
 * connecting to clicked() or changing the checked state shows at the next query. The label's
 * constructors install the factory, through which Qt creates the interface on demand.
 */
#include "controls/LabelButtonAccessible.h"

#include "controls/LabelButton.h"

#include <optional>

namespace pelmora::controls {

namespace {

// Qt tries the class names of an object from the most derived upwards, so subclasses without an
// interface of their own end up here too. A null result lets Qt go on looking.
QAccessibleInterface* LabelButtonFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(LabelButton::staticMetaObject.className())) {
        if (auto* label = qobject_cast<LabelButton*>(object)) {
            return new LabelButtonAccessible(label);
        }
    }
    return nullptr;
}

} // namespace

LabelButtonAccessible::LabelButtonAccessible(LabelButton* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

LabelButton* LabelButtonAccessible::Label() const {
    // The constructor accepts only a LabelButton, so the cast holds.
    return static_cast<LabelButton*>(widget());
}

// The order decides: a decoration stays a graphic even when clickable, and a menu title wins over
// a checked state.
QAccessible::Role LabelButtonAccessible::role() const {
    const LabelButton* label = Label();
    if (label->Decoration()) {
        return QAccessible::Graphic;
    }
    if (!label->IsClickable()) {
        return QAccessible::StaticText;
    }
    if (label->OpensMenu()) {
        return QAccessible::MenuItem;
    }
    // As Qt exposes a checkable button: a check box, or a radio button when
    // it is one of a group of which exactly one is on.
    if (label->Checked()) {
        // The test above asks whether there is a state, not whether it is on: a switched-off item
        // holds false and is still a check box.
        return label->Exclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    }
    return QAccessible::Button;
}

QString LabelButtonAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        if (Label()->Decoration()) {
            return QString();
        }
        const QString name = Label()->accessibleName();
        // The fallback serves labels whose text was set without SetCaption().
        return name.isEmpty() ? Label()->Caption().trimmed() : name;
    }
    // A description set explicitly on the widget wins over the label's own.
    if (t == QAccessible::Description && Label()->accessibleDescription().isEmpty()) {
        return Label()->Description();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State LabelButtonAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // Text in the panel's colour shows nothing unless copies in other colours
    // are drawn around it (a shadow style, or the disabled look).
    const LabelButton* label = Label();
    if (label->HiddenByFaceColour() && label->isEnabled() &&
        label->ShadowStyle() == ShadowKind::None) {
        // Added to the base state, which already covers a widget that is really hidden.
        s.invisible = true;
    }
    if (label->OpensMenu() && label->IsClickable()) {
        s.hasPopup = true;
    }
    if (const std::optional<bool> checked = label->Checked()) {
        s.checkable = true;
        s.checked = *checked;
    }
    return s;
}

QStringList LabelButtonAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (Label()->IsClickable() && Label()->isEnabled()) {
        // Put first so that pressing comes before the actions of the base class.
        names.prepend(pressAction());
    }
    return names;
}

void LabelButtonAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        // Click() checks the conditions itself, so a press on a disabled label does nothing.
        Label()->Click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList LabelButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction() && Label()->IsClickable()) {
        return {QStringLiteral("Space")};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void InstallLabelButtonAccessible() {
    // Each label calls this, but the static initialiser runs once, so the factory is registered a
    // single time.
    static const bool Installed = [] {
        QAccessible::installFactory(&LabelButtonFactory);
        return true;
    }();
    (void)Installed;
}

} // namespace pelmora::controls
