#include "dialogs/DayListModel.h"

#include "storage/ModelText.h"

namespace pelmora::dialogs {

TDayListModel::TDayListModel(QObject* parent) : QAbstractListModel(parent) {}

void TDayListModel::SetDays(model::DayTextList days) {
    beginResetModel();
    FDays = std::move(days);
    endResetModel();
}

void TDayListModel::Clear() {
    if (FDays.empty()) {
        return;
    }
    beginResetModel();
    FDays.clear();
    endResetModel();
}

int TDayListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FDays.size());
}

QVariant TDayListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    return storage::TextOf(FDays[static_cast<std::size_t>(index.row())]);
}

} // namespace pelmora::dialogs
