/*
 * Presents label widgets to screen readers through Qt's accessibility framework. Once the factory
 * is registered, Qt asks it for an interface when a label is queried. That interface keeps no
 * state of its own: role, name, state and actions are read from the label at each call, so they
 * follow its current settings. A press from an assistive tool goes back into the label's own
 * Click().
 */
#include "controls/ProLabelAccessible.h"

#include "controls/ProCtrls.h"

#include <optional>

namespace pelmora::controls {

namespace {

// Returns nullptr for other classes, which leaves Qt free to try its other factories. Qt asks
// again with each base class name, so a subclass of the label also ends up here.
QAccessibleInterface* ProLabelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(TProLabel::staticMetaObject.className())) {
        if (auto* label = qobject_cast<TProLabel*>(object)) {
            return new TProLabelAccessible(label);
        }
    }
    return nullptr;
}

} // namespace

TProLabelAccessible::TProLabelAccessible(TProLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

TProLabel* TProLabelAccessible::Label() const {
    // The cast holds because the constructor accepts nothing but a TProLabel.
    return static_cast<TProLabel*>(widget());
}

QAccessible::Role TProLabelAccessible::role() const {
    const TProLabel* label = Label();
    // Tested first, so a decoration stays a graphic even when something is connected to clicked().
    if (label->Decoration()) {
        return QAccessible::Graphic;
    }
    if (!label->IsClickable()) {
        return QAccessible::StaticText;
    }
    // As Qt exposes a checkable button: a check box, or a radio button when
    // it is one of a group of which exactly one is on.
    if (label->Checked()) {
        // The enclosing test asks whether a value is present, not whether it is true: Checked()
        // holding false still gives a check box or radio button.
        return label->Exclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    }
    return QAccessible::Button;
}

QString TProLabelAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        if (Label()->Decoration()) {
            return QString();
        }
        const QString name = Label()->accessibleName();
        return name.isEmpty() ? Label()->Caption().trimmed() : name;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State TProLabelAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // Text in the panel's colour shows nothing unless copies in other colours
    // are drawn around it (a shadow style, or the disabled look).
    const TProLabel* label = Label();
    if (label->HiddenByFaceColour() && label->isEnabled() &&
        label->ShadowStyle() == TShadowStyle::ssNone) {
        s.invisible = true;
    }
    if (const std::optional<bool> checked = label->Checked()) {
        s.checkable = true;
        s.checked = *checked;
    }
    return s;
}

QStringList TProLabelAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (Label()->IsClickable() && Label()->isEnabled()) {
        names.prepend(pressAction());
    }
    return names;
}

void TProLabelAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        Label()->Click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList TProLabelAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction() && Label()->IsClickable()) {
        return {QStringLiteral("Space")};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void InstallProLabelAccessible() {
    // The static initialiser runs once, so repeated calls register the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(&ProLabelFactory);
        return true;
    }();
    (void)installed;
}

} // namespace pelmora::controls
