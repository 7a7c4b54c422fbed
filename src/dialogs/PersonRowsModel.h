#pragma once

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QStringList>

namespace pelmora::dialogs {

// The rows of the Persons dialog for its two list views: column 0 the names,
// column 1 the stored dates of birth, row by row. The rows are replaced in
// one step, so a list of any length costs two lists of texts and no item
// object per person; the views draw only the rows they show.
class PersonRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int NameColumn = 0;
    static constexpr int DateColumn = 1;

    explicit PersonRowsModel(QObject* parent = nullptr);

    // names and dates have the same length.
    void SetRows(QStringList names, QStringList dates);
    void RemoveRow(int row);
    const QStringList& Names() const { return names_; }
    QString Name(int row) const { return names_.value(row); }
    int Count() const { return static_cast<int>(names_.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList names_;
    QStringList dates_;
};

// One column of the rows as a list of its own, for one list view: a screen
// reader finds in each list its own texts, one item a row, and not the other
// list's column beside them. It follows the rows as they are replaced or
// removed.
class PersonColumnModel : public QAbstractListModel {
public:
    PersonColumnModel(const PersonRowsModel& rows, int column, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const PersonRowsModel& rows_;
    int column_;
};

} // namespace pelmora::dialogs
