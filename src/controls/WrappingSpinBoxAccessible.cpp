/*
 * Presents the spin box to assistive software as one control by answering Qt's accessibility
 * queries from the live widget. A factory, registered once, makes the interface object when Qt
 * asks for one; after that, queries and actions go to the widget's own methods, so no value is
 * cached here and steps wrap as they do for the keys.
 */
#include "controls/WrappingSpinBoxAccessible.h"

#include "controls/WrappingSpinBox.h"

namespace pelmora::controls {

namespace {

// Returning null tells Qt that this factory does not handle the object, so it goes on looking
// elsewhere.
QAccessibleInterface* WrappingSpinBoxFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(WrappingSpinBox::staticMetaObject.className())) {
        if (auto* spin = qobject_cast<WrappingSpinBox*>(object)) {
            return new WrappingSpinBoxAccessible(spin);
        }
    }
    return nullptr;
}

} // namespace

WrappingSpinBoxAccessible::WrappingSpinBoxAccessible(WrappingSpinBox* spin)
    : QAccessibleWidget(spin, QAccessible::SpinBox) {}

WrappingSpinBox* WrappingSpinBoxAccessible::Spin() const {
    // The cast holds because the constructor takes nothing but a WrappingSpinBox.
    return static_cast<WrappingSpinBox*>(widget());
}

void* WrappingSpinBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        // The value interface is the second base class, so its address differs from that of the
        // first. The cast adjusts the pointer before it turns into void*.
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// Value is given as the text on screen, so an empty field reads as empty here while currentValue
// reports minValue_.
QString WrappingSpinBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return Spin()->text();
    }
    return QAccessibleWidget::text(t);
}

QStringList WrappingSpinBoxAccessible::actionNames() const {
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

void WrappingSpinBoxAccessible::doAction(const QString& actionName) {
    if (actionName == increaseAction()) {
        Spin()->StepUp();
    } else if (actionName == decreaseAction()) {
        Spin()->StepDown();
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

QVariant WrappingSpinBoxAccessible::currentValue() const {
    return Spin()->Value();
}

// A variant that does not convert to a number counts as 0 and is then bounded, so with bounds
// 1..31 it sets 1.
void WrappingSpinBoxAccessible::setCurrentValue(const QVariant& value) {
    Spin()->SetValue(Spin()->CheckValue(value.toInt()));
}

QVariant WrappingSpinBoxAccessible::maximumValue() const {
    return Spin()->MaxValue();
}

QVariant WrappingSpinBoxAccessible::minimumValue() const {
    return Spin()->MinValue();
}

QVariant WrappingSpinBoxAccessible::minimumStepSize() const {
    return Spin()->Increment();
}

void InstallWrappingSpinBoxAccessible() {
    // A static local is initialised once, so the calls from later spin boxes register nothing
    // more.
    static const bool Installed = [] {
        QAccessible::installFactory(&WrappingSpinBoxFactory);
        return true;
    }();
    (void)Installed;
}

} // namespace pelmora::controls
