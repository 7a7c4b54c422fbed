#pragma once

#include <QAccessibleWidget>
#include <QComboBox>

namespace pelmora::controls {

// The drop-down list of the twelve month names, January first, with its
// label as accessible name. Qt's own combo box gives a screen reader on
// Linux only its value ("January") as name, so the field was read without
// saying what it is; this one is read as "Month, January".
class MonthComboBox : public QComboBox {
    Q_OBJECT

public:
    MonthComboBox(const QString& accessibleName, QWidget* parent);
};

// What a screen reader sees of a month box: a combo box named by its label,
// the shown month as its value, the list of months as its one child, and
// the actions that open and close that list.
class MonthComboBoxAccessible : public QAccessibleWidget {
public:
    explicit MonthComboBoxAccessible(MonthComboBox* box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    MonthComboBox* Box() const;
};

} // namespace pelmora::controls
