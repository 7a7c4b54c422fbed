#pragma once

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace pelmora::dialogs {

// The rows of the Persons dialog for its two list views: column 0 the names,
// column 1 the stored dates of birth, row by row. The rows are replaced in
// one step, so a list of any length costs a list of names and no item object
// per person. The views ask only for the rows they show, so the date of a
// row is read when it is first asked for and then kept, unless all dates
// came with the rows (as after a sort by date, which reads them all).
class PersonRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int NameColumn = 0;
    static constexpr int DateColumn = 1;

    explicit PersonRowsModel(QObject* parent = nullptr);

    // Reads the stored date text of a person, by name.
    using DateReader = std::function<QString(const QString& name)>;

    // names and dates have the same length.
    void SetRows(QStringList names, QStringList dates);
    // The dates are read by readDate, row by row, as they are asked for.
    void SetRows(QStringList names, DateReader readDate);
    void RemoveRow(int row);
    const QStringList& Names() const { return names_; }
    QString Name(int row) const { return names_.value(row); }
    int Count() const { return static_cast<int>(names_.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString Date(int row) const;

    QStringList names_;
    DateReader readDate_;
    // The date texts read so far, one place a row.
    mutable std::vector<std::optional<QString>> dates_;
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
