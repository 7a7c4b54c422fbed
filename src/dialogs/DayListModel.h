#pragma once

#include "model/Search.h"

#include <QAbstractListModel>
#include <chrono>
#include <vector>

namespace pelmora::dialogs {

// The found days of one list of the search dialog, for a list view. The days
// stay dates; a row's text is made only when the view shows the row, so a
// search over centuries, which finds hundreds of thousands of days, makes no
// text or item object per day.
class DayListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit DayListModel(QObject* parent = nullptr);

    void SetDays(std::vector<std::chrono::year_month_day> days);
    void Clear();
    const std::vector<std::chrono::year_month_day>& Days() const { return days_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<std::chrono::year_month_day> days_;
};

} // namespace pelmora::dialogs
