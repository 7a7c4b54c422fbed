#include "controls/ProLabelAccessible.h"

#include "controls/ProCtrls.h"

namespace pelmora::controls {

namespace {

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
    return static_cast<TProLabel*>(widget());
}

QAccessible::Role TProLabelAccessible::role() const {
    return Label()->IsClickable() ? QAccessible::Button : QAccessible::StaticText;
}

QString TProLabelAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        const QString name = Label()->accessibleName();
        return name.isEmpty() ? Label()->Caption() : name;
    }
    return QAccessibleWidget::text(t);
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
    static const bool installed = [] {
        QAccessible::installFactory(&ProLabelFactory);
        return true;
    }();
    (void)installed;
}

} // namespace pelmora::controls
