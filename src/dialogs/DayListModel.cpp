/*
 * Feeds found dates to a Qt list view and turns a date into text in data(), when the view asks for
 * that row. Both setters replace the whole list inside a model reset.
 */
#include "dialogs/DayListModel.h"

#include "texts/ShownWords.h"

namespace pelmora::dialogs {

DayListModel::DayListModel(QObject* parent) : QAbstractListModel(parent) {}

void DayListModel::SetDays(std::vector<std::chrono::year_month_day> days) {
    beginResetModel();
    days_ = std::move(days);
    endResetModel();
}

void DayListModel::Clear() {
    // An already empty list sends no reset to its views.
    if (days_.empty()) {
        return;
    }
    beginResetModel();
    days_.clear();
    endResetModel();
}

int DayListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(days_.size());
}

QVariant DayListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    return texts::SearchDayText(days_[static_cast<std::size_t>(index.row())]);
}

} // namespace pelmora::dialogs
