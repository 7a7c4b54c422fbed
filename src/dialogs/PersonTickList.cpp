/*
 * Shows the persons as a list with ticks under a filter line, those ticked at the start on top.
 * The names stay in their given order and are never moved: top_ holds the places of the ones shown
 * first. Three numberings meet here: the view's row, the row in the unfiltered list (which indexes
 * ticked_ and is stored in shown_), and the place in names_. Typing resets the model through
 * SetFilter, but ticks survive because they don't depend on the view's rows.
 */
#include "dialogs/PersonTickList.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QSet>
#include <QVBoxLayout>
#include <algorithm>

namespace pelmora::dialogs {

PersonTickModel::PersonTickModel(const QStringList& persons, const QStringList& ticked,
                                 QObject* parent)
    : QAbstractListModel(parent), names_(persons) {
    // Only a name as long as a ticked one can be one: most names are never
    // case-folded.
    QSet<QString> wanted;
    QSet<qsizetype> lengths;
    for (const QString& name : ticked) {
        wanted.insert(name.toCaseFolded());
        lengths.insert(name.size());
    }
    for (qsizetype i = 0; i < names_.size(); ++i) {
        const QString& name = names_[i];
        if (lengths.contains(name.size()) && wanted.contains(name.toCaseFolded())) {
            // Going through names_ in order leaves top_ ascending, which PlaceOf and ForEachRow
            // rely on. A ticked name that matches no person gets no row.
            top_.push_back(i);
        }
    }
    tickedCount_ = static_cast<int>(top_.size());
    ticked_.assign(static_cast<std::size_t>(names_.size()), false);
    // The persons on top have the rows 0 to tickedCount_ - 1, so the first entries are the ticked
    // ones. Later ticks change only these flags and the count; no row moves.
    std::fill_n(ticked_.begin(), tickedCount_, true);
}

qsizetype PersonTickModel::PlaceOf(qsizetype row) const {
    const auto top = static_cast<qsizetype>(top_.size());
    if (row < top) {
        return top_[static_cast<std::size_t>(row)];
    }
    // The (row - top)-th place that is not on top: top_ is in ascending order.
    qsizetype place = row - top;
    // Each top place at or before the current one pushes it on by one. With five names and top_ =
    // {1, 3}, rows 0 and 1 are places 1 and 3. Row 4 starts at place 2, passes 1 to become 3,
    // passes 3 to become 4, and so is the last name.
    for (const qsizetype t : top_) {
        if (t <= place) {
            ++place;
        } else {
            break;
        }
    }
    return place;
}

template <typename Fn> void PersonTickModel::ForEachRow(Fn fn) const {
    qsizetype row = 0;
    for (const qsizetype t : top_) {
        fn(row++, names_[t]);
    }
    // One iterator moving along with i is enough to skip the places already visited, so all rows
    // take a single pass, where PlaceOf would walk top_ again for each row.
    auto next = top_.begin();
    for (qsizetype i = 0; i < names_.size(); ++i) {
        if (next != top_.end() && *next == i) {
            ++next;
            continue;
        }
        fn(row++, names_[i]);
    }
}

QStringList PersonTickModel::Ticked() const {
    QStringList names;
    // Goes through the unfiltered rows, so ticked persons hidden by the filter are included. Those
    // on top come first.
    ForEachRow([&](qsizetype row, const QString& name) {
        if (ticked_[static_cast<std::size_t>(row)]) {
            names.append(name);
        }
    });
    return names;
}

void PersonTickModel::SetFilter(const QString& text) {
    beginResetModel();
    shown_.clear();
    // Kept apart from shown_, so that a filter matching nobody gives an empty list and not the
    // full one.
    filtered_ = !text.isEmpty();
    if (filtered_) {
        ForEachRow([&](qsizetype row, const QString& name) {
            if (name.contains(text, Qt::CaseInsensitive)) {
                shown_.push_back(row);
            }
        });
    }
    endResetModel();
}

int PersonTickModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return static_cast<int>(filtered_ ? static_cast<qsizetype>(shown_.size()) : names_.size());
}

QVariant PersonTickModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    // With shown_ = {2, 4}, view row 1 is unfiltered row 4: its tick is ticked_[4] and its name is
    // found through PlaceOf(4).
    const qsizetype i = filtered_ ? shown_[static_cast<std::size_t>(index.row())] : index.row();
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        return names_[PlaceOf(i)];
    }
    if (role == Qt::CheckStateRole) {
        return ticked_[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked;
    }
    return {};
}

bool PersonTickModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= rowCount()) {
        return false;
    }
    const qsizetype i = filtered_ ? shown_[static_cast<std::size_t>(index.row())] : index.row();
    const bool tick = value.value<Qt::CheckState>() == Qt::Checked;
    auto slot = ticked_.begin() + i;
    // Setting the state a row already has succeeds without a signal and leaves the count alone, so
    // tickedCount_ stays the number of set flags.
    if (*slot == tick) {
        return true;
    }
    *slot = tick;
    tickedCount_ += tick ? 1 : -1;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit tickedChanged();
    return true;
}

Qt::ItemFlags PersonTickModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
           Qt::ItemNeverHasChildren;
}

PersonTickList::PersonTickList(const QStringList& persons, const QStringList& ticked,
                               QWidget* parent)
    : QWidget(parent) {
    model_ = new PersonTickModel(persons, ticked, this);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("PersonFilter"));
    filter_->setPlaceholderText(tr("Type to filter"));
    filter_->setAccessibleName(tr("Filter"));
    filter_->setClearButtonEnabled(true);
    view_ = new QListView(this);
    view_->setObjectName(QStringLiteral("PersonTicks"));
    // Every row is one line of text: the view need not measure 100,000 rows.
    view_->setUniformItemSizes(true);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setModel(model_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(filter_);
    column->addWidget(view_, 1);
    setFocusProxy(filter_);
    // Down from the filter goes on to the list, whose space key ticks.
    filter_->installEventFilter(this);

    connect(filter_, &QLineEdit::textChanged, model_, &PersonTickModel::SetFilter);
    connect(model_, &PersonTickModel::tickedChanged, this, &PersonTickList::tickedChanged);
}

bool PersonTickList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filter_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && model_->rowCount() > 0) {
        view_->setFocus(Qt::TabFocusReason);
        // After a reset the view has no current row, and the space key needs one to act on. A
        // current row that is still valid is kept.
        if (!view_->currentIndex().isValid()) {
            view_->setCurrentIndex(model_->index(0));
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pelmora::dialogs
