#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace pelmora::controls {

class WrappingSpinBox;

// What a screen reader sees of a wrapping spin box: one spin button with its
// value and range, which the increase and decrease actions and a set value
// change as the arrow keys and typing do. Its up and down buttons are part
// of it, not controls of their own.
class WrappingSpinBoxAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit WrappingSpinBoxAccessible(WrappingSpinBox* spin);

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    WrappingSpinBox* Spin() const;
};

// Registers the interface with Qt's accessibility once per program run.
void InstallWrappingSpinBoxAccessible();

} // namespace pelmora::controls
