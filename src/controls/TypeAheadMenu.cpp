#include "controls/TypeAheadMenu.h"

#include "controls/ScrollingMenu.h"

#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QWidgetAction>
#include <algorithm>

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
    names_ = names;
    filter_ = nullptr;
    filterAction_ = nullptr;
    moreNote_ = nullptr;
    listed_.clear();
    if (names.size() <= FilterAbove) {
        for (const QString& name : names) {
            AddEntry(name);
        }
        return;
    }
    filter_ = new QLineEdit(this);
    filter_->setPlaceholderText(tr("Type to filter"));
    filter_->setAccessibleName(tr("Filter"));
    // The menu keeps the keyboard; it passes the letters on.
    filter_->setFocusPolicy(Qt::NoFocus);
    filterAction_ = new QWidgetAction(this);
    filterAction_->setDefaultWidget(filter_);
    addAction(filterAction_);
    addSeparator();
    // Only what is listed is an entry; each filter fills them anew.
    listed_.append(AddEntry(names.first()));
    const qsizetype listed = std::min<qsizetype>(names.size(), ListedAtMost());
    for (qsizetype i = 1; i < listed; ++i) {
        listed_.append(AddEntry(names[i]));
    }
    moreNote_ = addAction(QString());
    moreNote_->setEnabled(false);
    ApplyFilter(QString());
}

QAction* TypeAheadMenu::AddEntry(const QString& name) {
    QAction* entry = addAction(EntryText(name));
    entry->setData(name);
    connect(entry, &QAction::triggered, this,
            [this, entry] { emit entryChosen(entry->data().toString()); });
    return entry;
}

int TypeAheadMenu::ListedAtMost() const {
    const QWidget* anchor = parentWidget() != nullptr ? parentWidget() : this;
    const QScreen* screen = anchor->screen();
    const int height = screen != nullptr ? screen->availableGeometry().height() : 0;
    // The height of an entry as the menu lays it out; the filter field, the
    // line below it, the note and the frame take about three more.
    const int row = std::max(1, actionGeometry(listed_.first()).height());
    const int room = height - filter_->sizeHint().height() - 3 * row;
    return std::max(ListedAtLeast, room / row);
}

QList<QAction*> TypeAheadMenu::Entries() const {
    QList<QAction*> entries;
    for (QAction* action : actions()) {
        if (action != filterAction_ && action != moreNote_ && !action->isSeparator()) {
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

void TypeAheadMenu::actionEvent(QActionEvent* event) {
    if (renaming_ && event->type() == QEvent::ActionChanged) {
        renamed_ = event->action();
        return;
    }
    QMenu::actionEvent(event);
}

void TypeAheadMenu::ApplyFilter(const QString& text) {
    renaming_ = true;
    renamed_ = nullptr;
    // Every name is looked at, so the note can say how many are not listed;
    // the entries only take the first ones that hold the text.
    qsizetype matching = 0;
    for (const QString& name : names_) {
        if (!text.isEmpty() && !name.contains(text, Qt::CaseInsensitive)) {
            continue;
        }
        if (matching < listed_.size()) {
            QAction* entry = listed_[matching];
            entry->setText(EntryText(name));
            entry->setData(name);
            entry->setVisible(true);
        }
        ++matching;
    }
    for (qsizetype i = matching; i < listed_.size(); ++i) {
        listed_[i]->setVisible(false);
    }
    const qsizetype more = matching - listed_.size();
    //: %1 the number of names not listed
    moreNote_->setText(tr("%1 more: type to narrow the list").arg(more));
    moreNote_->setVisible(more > 0);
    renaming_ = false;
    if (renamed_ != nullptr) {
        // One change stands for them all: the menu measures every entry.
        QActionEvent changed(QEvent::ActionChanged, renamed_);
        QMenu::actionEvent(&changed);
    }
    if (matching > 0 && !text.isEmpty()) {
        setActiveAction(listed_.first());
    }
}

} // namespace pelmora::controls
