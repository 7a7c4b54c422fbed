#include "mainwindow/WindowAccessible.h"

#include "controls/LabelButton.h"
#include "mainwindow/Legend.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TopBar.h"
#include "platform/AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QSplitter>

namespace pelmora::mainwindow {

namespace {

// A frame whose children are read, less those that only decorate and those
// not seen: hidden (the person and the word "and" of a mode that does not
// show them, the first handle of a splitter, which is never shown) or drawn
// in the colour of the face (the legend's unused places).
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
    // In the order of the screen: a splitter's parts as it places them, its
    // handles between them; other frames' children as they were made.
    QList<QWidget*> Candidates() const {
        QList<QWidget*> candidates;
        if (const auto* splitter = qobject_cast<const QSplitter*>(widget())) {
            for (int i = 0; i < splitter->count(); ++i) {
                candidates << splitter->handle(i) << splitter->widget(i);
            }
            return candidates;
        }
        for (QObject* object : widget()->children()) {
            if (auto* child = qobject_cast<QWidget*>(object)) {
                candidates.append(child);
            }
        }
        return candidates;
    }

    QList<QWidget*> ReadChildren() const {
        QList<QWidget*> children;
        for (QWidget* child : Candidates()) {
            if (child->isWindow() || child->isHidden()) {
                continue;
            }
            if (const auto* label = qobject_cast<controls::LabelButton*>(child);
                label != nullptr && label->Decoration()) {
                continue;
            }
            if (const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child);
                face != nullptr && face->state().invisible) {
                continue;
            }
            children.append(child);
        }
        return children;
    }
};

// Frames and plain widgets that only hold others read as panels (a "frame"
// is a top-level window to a screen reader), a line as a separator, and a
// splitter without its hidden first handle, its other handles as the
// separators they are. Qt's own inner widgets (the
// scroll bars' holders of a text) stay as Qt makes them, and so do windows.
QAccessibleInterface* ContainerAccessible(const QString& className, QWidget& widget) {
    if (className == QLatin1String("QSplitterHandle")) {
        return new QAccessibleWidget(&widget, QAccessible::Separator);
    }
    if (widget.isWindow() || widget.objectName().startsWith(QLatin1String("qt_"))) {
        return nullptr;
    }
    if (className == QLatin1String("QSplitter")) {
        return new ReadFrameAccessible(&widget, QAccessible::Splitter);
    }

    if (className == QLatin1String("QFrame")) {
        const auto shape = static_cast<QFrame&>(widget).frameShape();
        if (shape == QFrame::HLine || shape == QFrame::VLine) {
            return new QAccessibleWidget(&widget, QAccessible::Separator);
        }
        return new ReadFrameAccessible(&widget, QAccessible::Pane);
    }
    const QLatin1String ownClass(widget.metaObject()->className());
    if (className == QLatin1String("QWidget") &&
        (ownClass == QLatin1String("QWidget") || ownClass.startsWith(QLatin1String("pelmora::")))) {
        return new ReadFrameAccessible(&widget, QAccessible::Pane);
    }
    return nullptr;
}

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
    return ContainerAccessible(className, *widget);
}

} // namespace

void InstallWindowAccessible() {
    platform::InstallAccessibleFactory(&WindowAccessibleFactory);
}

} // namespace pelmora::mainwindow
