#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QWidget>
#include <vector>

class QLineEdit;
class QListView;

namespace pelmora::dialogs {

// The persons of a tick list, one row each: the persons ticked at first
// stand on top, then the others, each group in the order given (name order,
// PersonStore::ListPersonsByName), and the order stays as it is while the
// user ticks. A filter keeps only the persons whose names
// hold its text (case ignored), as the persons menu filters. Every person is
// a name and a flag, never an item object, so a list of any length costs
// its flags and the given list shared, and the view draws only the rows it
// shows.
class PersonTickModel : public QAbstractListModel {
    Q_OBJECT

public:
    // persons: in name order; ticked: compared without regard to case, as
    // person names are.
    PersonTickModel(const QStringList& persons, const QStringList& ticked,
                    QObject* parent = nullptr);

    // The ticked persons in the list's order, filtered or not.
    QStringList Ticked() const;
    int TickedCount() const { return tickedCount_; }
    void SetFilter(const QString& text);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void tickedChanged();

private:
    // The place in names_ of the person in the row (of all rows).
    qsizetype PlaceOf(qsizetype row) const;
    // fn(row, name) for every row, in row order.
    template <typename Fn> void ForEachRow(Fn fn) const;

    // The persons as given (shared with the caller's list, not copied), and
    // the places in it of those ticked at first, which stand on top.
    QStringList names_;
    std::vector<qsizetype> top_;
    std::vector<bool> ticked_; // by row
    int tickedCount_ = 0;
    // The rows shown: rows of all, all of them without a filter.
    std::vector<qsizetype> shown_;
    bool filtered_ = false;
};

// A filter field above a list of persons with a check box each.
class PersonTickList : public QWidget {
    Q_OBJECT

public:
    PersonTickList(const QStringList& persons, const QStringList& ticked, QWidget* parent);

    QStringList Ticked() const { return model_->Ticked(); }
    int TickedCount() const { return model_->TickedCount(); }
    QLineEdit* FilterField() const { return filter_; }
    QListView* View() const { return view_; }
    PersonTickModel* Model() const { return model_; }

signals:
    void tickedChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PersonTickModel* model_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QListView* view_ = nullptr;
};

} // namespace pelmora::dialogs
