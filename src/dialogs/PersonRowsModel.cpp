#include "dialogs/PersonRowsModel.h"

#include <utility>

namespace pelmora::dialogs {

PersonRowsModel::PersonRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

void PersonRowsModel::SetRows(QStringList names, QStringList dates) {
    beginResetModel();
    names_ = std::move(names);
    dates_ = std::move(dates);
    endResetModel();
}

void PersonRowsModel::RemoveRow(int row) {
    if (row < 0 || row >= Count()) {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    names_.removeAt(row);
    dates_.removeAt(row);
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
    return index.column() == NameColumn ? names_[index.row()] : dates_.value(index.row());
}

Qt::ItemFlags PersonRowsModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

} // namespace pelmora::dialogs
