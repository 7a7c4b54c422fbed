#include "controls/TypeAheadMenu.h"

#include "controls/ScrollingMenu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidgetAction>

namespace pelmora::controls {

namespace {

// A menu entry shows its text as it is: "&" is not an accelerator mark.
QString EntryText(const QString& name) {
    QString text = name;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

bool IsTypedText(const QKeyEvent& event) {
    const QString text = event.text();
    return !text.isEmpty() && text.front().isPrint() &&
           (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
}

} // namespace

TypeAheadMenu::TypeAheadMenu(QWidget* parent) : QMenu(parent) {
    // Hundreds of entries scroll within the screen.
    MakeMenuScroll(*this);
    connect(this, &QMenu::aboutToShow, this, [this] {
        typed_.clear();
        if (filter_ != nullptr) {
            filter_->clear();
            ApplyFilter(QString());
        }
    });
}

void TypeAheadMenu::SetEntries(const QStringList& names) {
    clear(); // deletes the entries and the filter action with its field
    filter_ = nullptr;
    filterAction_ = nullptr;
    if (names.size() > FilterAbove) {
        filter_ = new QLineEdit(this);
        filter_->setPlaceholderText(QStringLiteral("Type to filter"));
        filter_->setAccessibleName(QStringLiteral("Filter"));
        // The menu keeps the keyboard; it passes the letters on.
        filter_->setFocusPolicy(Qt::NoFocus);
        filterAction_ = new QWidgetAction(this);
        filterAction_->setDefaultWidget(filter_);
        addAction(filterAction_);
        addSeparator();
    }
    for (const QString& name : names) {
        QAction* entry = addAction(EntryText(name));
        entry->setData(name);
        connect(entry, &QAction::triggered, this, [this, name] { emit entryChosen(name); });
    }
}

QList<QAction*> TypeAheadMenu::Entries() const {
    QList<QAction*> entries;
    for (QAction* action : actions()) {
        if (action != filterAction_ && !action->isSeparator()) {
            entries.append(action);
        }
    }
    return entries;
}

void TypeAheadMenu::keyPressEvent(QKeyEvent* event) {
    if (filter_ != nullptr && (IsTypedText(*event) || event->key() == Qt::Key_Backspace)) {
        QString text = filter_->text();
        if (event->key() == Qt::Key_Backspace) {
            text.chop(1);
        } else {
            text += event->text();
        }
        filter_->setText(text);
        ApplyFilter(text);
        event->accept();
        return;
    }
    if (filter_ == nullptr && IsTypedText(*event) && TypeAhead(event->text())) {
        event->accept();
        return;
    }
    QMenu::keyPressEvent(event);
}

bool TypeAheadMenu::TypeAhead(const QString& typed) {
    if (!typedAt_.isValid() || typedAt_.elapsed() > QApplication::keyboardInputInterval()) {
        typed_.clear();
    }
    typedAt_.start();
    if (typed_.size() != 1 || typed_.compare(typed, Qt::CaseInsensitive) != 0) {
        typed_ += typed;
    }
    const QList<QAction*> entries = Entries();
    const auto starts = [this](const QAction* entry) {
        return entry->data().toString().startsWith(typed_, Qt::CaseInsensitive);
    };
    const qsizetype active = entries.indexOf(activeAction());
    const qsizetype start =
        typed_.size() == 1 && active >= 0 && starts(entries[active]) ? active + 1 : 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QAction* entry = entries[(start + i) % entries.size()];
        if (starts(entry)) {
            setActiveAction(entry);
            return true;
        }
    }
    return false;
}

void TypeAheadMenu::ApplyFilter(const QString& text) {
    QAction* first = nullptr;
    for (QAction* entry : Entries()) {
        const bool shown = entry->data().toString().contains(text, Qt::CaseInsensitive);
        entry->setVisible(shown);
        if (shown && first == nullptr) {
            first = entry;
        }
    }
    if (first != nullptr && !text.isEmpty()) {
        setActiveAction(first);
    }
}

} // namespace pelmora::controls
