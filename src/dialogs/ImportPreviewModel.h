#pragma once

#include "contacts/ImportPreview.h"

#include <QAbstractTableModel>
#include <memory>

namespace pelmora::dialogs {

// The rows of an import preview for a table view: a tick and the name to be
// stored (editable for new persons), the birth date, and what happens. Every
// text is plain: names are never read as markup. Changes go into the
// preview; countsChanged() follows each.
class ImportPreviewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn, BirthColumn, ActionColumn, ColumnCount };

    explicit ImportPreviewModel(QObject* parent);

    // Shows another preview (the same file read with other columns, or read
    // again after the persons changed).
    void SetPreview(std::unique_ptr<contacts::ImportPreview> preview);
    const contacts::ImportPreview& Preview() const { return *preview_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void countsChanged();

private:
    QString BirthText(int row) const;

    std::unique_ptr<contacts::ImportPreview> preview_;
};

} // namespace pelmora::dialogs
