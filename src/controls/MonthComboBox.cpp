/*
 * Fills a combo box with the translated month names and describes it to assistive tools. The
 * constructor installs a factory through which Qt obtains the box's accessible interface. That
 * interface keeps no state of its own: it reads the box and its popup view at each call.
 */
#include "controls/MonthComboBox.h"

#include "model/Calendar.h"
#include "platform/AccessibleFactory.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <string>

namespace pelmora::controls {

namespace {

QAccessibleInterface* MonthComboBoxFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(MonthComboBox::staticMetaObject.className())) {
        if (auto* box = qobject_cast<MonthComboBox*>(object)) {
            return new MonthComboBoxAccessible(box);
        }
    }
    // Null lets Qt go on to its other factories, so other widgets keep their usual interfaces.
    return nullptr;
}

} // namespace

MonthComboBox::MonthComboBox(const QString& accessibleName, QWidget* parent) : QComboBox(parent) {
    platform::InstallAccessibleFactory(&MonthComboBoxFactory);
    setAccessibleName(accessibleName);
    setMaxVisibleItems(12);
    // The model marks the month names for translation under "ShownWords",
    // the context texts::MonthWords translates them with; controls sit
    // below texts/ and translate them here the same way.
    for (const std::string_view name : model::MonthNames) {
        // A string_view need not end in a null character, which translate() relies on; the
        // temporary std::string supplies it and lives until the call returns.
        addItem(QCoreApplication::translate("ShownWords", std::string(name).c_str()));
    }
}

MonthComboBoxAccessible::MonthComboBoxAccessible(MonthComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox) {}

// The cast holds because the constructor accepts only a MonthComboBox.
MonthComboBox* MonthComboBoxAccessible::Box() const {
    return static_cast<MonthComboBox*>(widget());
}

QString MonthComboBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return Box()->currentText();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State MonthComboBoxAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = Box()->view()->isVisible();
    s.collapsed = !s.expanded;
    return s;
}

QAccessibleInterface* MonthComboBoxAccessible::child(int index) const {
    return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
}

// Mirrors child(): the popup's view gives 0, anything else, null included, gives -1.
int MonthComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child != nullptr && child->object() == Box()->view() ? 0 : -1;
}

QStringList MonthComboBoxAccessible::actionNames() const {
    return {showMenuAction(), pressAction()};
}

void MonthComboBoxAccessible::doAction(const QString& actionName) {
    if (actionName != showMenuAction() && actionName != pressAction()) {
        return;
    }
    // Both actions toggle: either one closes an open list and opens a closed one.
    if (Box()->view()->isVisible()) {
        Box()->hidePopup();
    } else {
        Box()->showPopup();
    }
}

} // namespace pelmora::controls
