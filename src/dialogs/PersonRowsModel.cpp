/*
 * Keeps the persons' names with a cache of date texts beside them, and lets one column at a time
 * be shown as a list. A PersonColumnModel holds no texts of its own: it passes each question on to
 * the PersonRowsModel it refers to, whose signals drive its begin and end calls, so both change in
 * step. names_ and dates_ have one entry a row and must change together, between those calls.
 */
#include "dialogs/PersonRowsModel.h"

#include <utility>

namespace pelmora::dialogs {

PersonRowsModel::PersonRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

void PersonRowsModel::SetRows(QStringList names, QStringList dates) {
    beginResetModel();
    names_ = std::move(names);
    readDate_ = nullptr;
    dates_.assign(static_cast<std::size_t>(names_.size()), std::nullopt);
    // A row without a date in the list stays unread; with no reader set, Date() then gives it an
    // empty text.
    for (qsizetype row = 0; row < names_.size() && row < dates.size(); ++row) {
        dates_[static_cast<std::size_t>(row)] = std::move(dates[row]);
    }
    endResetModel();
}

void PersonRowsModel::SetRows(QStringList names, DateReader readDate) {
    beginResetModel();
    names_ = std::move(names);
    readDate_ = std::move(readDate);
    dates_.assign(static_cast<std::size_t>(names_.size()), std::nullopt);
    endResetModel();
}

QString PersonRowsModel::Date(int row) const {
    // dates_ is mutable so that this const method can fill it. An empty text is kept too, as only
    // nullopt means unread. The reader must not replace or remove rows, because this reference
    // points into dates_ while it runs.
    std::optional<QString>& date = dates_[static_cast<std::size_t>(row)];
    if (!date) {
        date = readDate_ ? readDate_(names_[row]) : QString();
    }
    return *date;
}

void PersonRowsModel::RemoveRow(int row) {
    if (row < 0 || row >= Count()) {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    names_.removeAt(row);
    dates_.erase(dates_.begin() + row);
    endRemoveRows();
}

int PersonRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

int PersonRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant PersonRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return {};
    }
    return index.column() == NameColumn ? names_[index.row()] : Date(index.row());
}

Qt::ItemFlags PersonRowsModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

PersonColumnModel::PersonColumnModel(const PersonRowsModel& rows, int column, QObject* parent)
    : QAbstractListModel(parent), rows_(rows), column_(column) {
    // The signals sent before a change arrive while Count() still gives the old number, which is
    // when the begin calls must be made. rows is held by reference and must outlive this model's
    // use.
    connect(&rows, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&rows, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
    connect(&rows, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                beginRemoveRows(QModelIndex(), first, last);
            });
    connect(&rows, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(&rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                // The column is dropped: a change in either column is passed on for the same rows.
                emit dataChanged(index(from.row()), index(to.row()));
            });
}

int PersonColumnModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_.Count();
}

QVariant PersonColumnModel::data(const QModelIndex& index, int role) const {
    return index.isValid() ? rows_.data(rows_.index(index.row(), column_), role) : QVariant();
}

Qt::ItemFlags PersonColumnModel::flags(const QModelIndex& index) const {
    return rows_.flags(index.isValid() ? rows_.index(index.row(), column_) : QModelIndex());
}

} // namespace pelmora::dialogs
