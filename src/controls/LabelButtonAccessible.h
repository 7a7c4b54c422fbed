#pragma once

#include <QAccessibleWidget>

namespace pelmora::controls {

class LabelButton;

// What a screen reader sees of a label button: a push button named by its
// caption with a press action when something listens to its clicks, static
// text otherwise; a button that switches something on and off is a check
// box (a radio button when exactly one of its group is on), checked while
// on; a title of a menu bar is a menu item with a popup; a decoration is
// an unnamed graphic. A hidden label,
// also one a form hides by painting it in the panel's colour, reports the
// invisible state.
class LabelButtonAccessible : public QAccessibleWidget {
public:
    explicit LabelButtonAccessible(LabelButton* label);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    LabelButton* Label() const;
};

// Registers the interface with Qt's accessibility once per program run.
void InstallLabelButtonAccessible();

} // namespace pelmora::controls
