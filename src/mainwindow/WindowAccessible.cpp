#include "mainwindow/WindowAccessible.h"

#include "controls/LabelButton.h"
#include "mainwindow/Legend.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TopBar.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace pelmora::mainwindow {

namespace {

// A frame whose children are read, less those that only decorate.
class ReadFrameAccessible : public QAccessibleWidget {
public:
    ReadFrameAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(ReadChildren().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = ReadChildren();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr ? static_cast<int>(ReadChildren().indexOf(child->object())) : -1;
    }

private:
    QList<QWidget*> ReadChildren() const {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child == nullptr || child->isWindow()) {
                continue;
            }
            if (const auto* label = qobject_cast<controls::LabelButton*>(child);
                label != nullptr && label->Decoration()) {
                continue;
            }
            children.append(child);
        }
        return children;
    }
};

QAccessibleInterface* WindowAccessibleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (className == QLatin1String(MainWindow::staticMetaObject.className())) {
        return new ReadFrameAccessible(widget, QAccessible::Window);
    }
    if (className == QLatin1String(TopBar::staticMetaObject.className())) {
        return new ReadFrameAccessible(widget, QAccessible::MenuBar);
    }
    if (className == QLatin1String(Legend::staticMetaObject.className())) {
        return new ReadFrameAccessible(widget, QAccessible::Pane);
    }
    return nullptr;
}

} // namespace

void InstallWindowAccessible() {
    static const bool Installed = [] {
        QAccessible::installFactory(&WindowAccessibleFactory);
        return true;
    }();
    (void)Installed;
}

} // namespace pelmora::mainwindow
