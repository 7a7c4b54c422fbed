#pragma once

#include "model/Search.h"

#include <QAbstractListModel>

namespace pelmora::dialogs {

// The found days of one list of the search dialog, for a list view. The
// texts stay in the search's own compact list: a search over centuries finds
// hundreds of thousands of days, and no item object is made per day.
class DayListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit DayListModel(QObject* parent = nullptr);

    void SetDays(model::DayTextList days);
    void Clear();
    const model::DayTextList& Days() const { return days_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    model::DayTextList days_;
};

} // namespace pelmora::dialogs
