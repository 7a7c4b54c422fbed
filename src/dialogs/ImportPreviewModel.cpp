/*
 * Presents an ImportPreview as a flat table of name, birth date and action, and hands ticks and
 * changed names back to it. The model keeps no row data of its own: texts, colours and what may be
 * ticked or renamed are asked of the preview each time. SetPreview replaces the whole preview,
 * setData changes one row in it, and both end with countsChanged so that a listener can read the
 * totals anew.
 */
#include "dialogs/ImportPreviewModel.h"

#include "storage/DateText.h"

#include <QBrush>
#include <QColor>

namespace pelmora::dialogs {

using contacts::ImportDecision;

// Starts with an empty preview so that preview_ can be used without a null test, even by a view
// attached before SetPreview.
ImportPreviewModel::ImportPreviewModel(QObject* parent)
    : QAbstractTableModel(parent), preview_(std::make_unique<contacts::ImportPreview>(
                                       std::vector<contacts::ContactEntry>{}, QStringList{})) {}

// Takes ownership and must not be given null. The swap lies between the reset calls because the
// row count changes with it; countsChanged follows last, when listeners already see the new rows.
// References into the old preview end here.
void ImportPreviewModel::SetPreview(std::unique_ptr<contacts::ImportPreview> preview) {
    beginResetModel();
    preview_ = std::move(preview);
    endResetModel();
    emit countsChanged();
}

// A valid parent is a cell, and cells have no children in a table.
int ImportPreviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : preview_->RowCount();
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString ImportPreviewModel::BirthText(int row) const {
    const contacts::ContactEntry& entry = preview_->Entry(row);
    if (entry.birthday.date) {
        return storage::DateToText(*entry.birthday.date);
    }
    // Without a date the entry's own text is shown, so the user can see what the file held.
    return entry.birthdayText;
}

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const int row = index.row();
    const contacts::PreviewRow& shown = preview_->Row(row);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
        // Only the displayed text is flattened; the edit role gives the name unchanged. Each
        // character is replaced singly, so "\r\n" becomes two spaces.
        if (index.column() == NameColumn) {
            // A name left out may hold line breaks: shown on one line.
            return shown.decision == ImportDecision::LeftOut && role == Qt::DisplayRole
                       ? QString(shown.name).replace(u'\n', u' ').replace(u'\r', u' ')
                       : shown.name;
        }
        if (index.column() == BirthColumn) {
            return BirthText(row);
        }
        // A problem takes the place of the decision, since it has to be solved before the import.
        if (const QString problem = preview_->Problem(row); !problem.isEmpty()) {
            return problem;
        }
        return contacts::DecisionText(shown);
    case Qt::CheckStateRole:
        // An empty value means no check box is drawn at all, unlike Unchecked, which draws an
        // empty one.
        if (index.column() == NameColumn && preview_->CanChoose(row)) {
            return shown.chosen ? Qt::Checked : Qt::Unchecked;
        }
        return {};
    case Qt::ForegroundRole:
        if (index.column() == ActionColumn && !preview_->Problem(row).isEmpty()) {
            return QBrush(QColor(Qt::darkRed));
        }
        // A row left out is grey throughout; a row merely unticked keeps its action text in the
        // normal colour.
        if (shown.decision == ImportDecision::LeftOut ||
            (!shown.chosen && index.column() != ActionColumn)) {
            return QBrush(QColor(Qt::darkGray));
        }
        return {};
    default:
        return {};
    }
}

// Accepts a tick or a new name in the name column only. Anything else gives false and emits
// nothing.
bool ImportPreviewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != NameColumn) {
        return false;
    }
    const int row = index.row();
    if (role == Qt::CheckStateRole && preview_->CanChoose(row)) {
        preview_->SetChosen(row, value.value<Qt::CheckState>() == Qt::Checked);
    } else if (role == Qt::EditRole && preview_->CanRename(row)) {
        preview_->SetName(row, value.toString());
    } else {
        return false;
    }
    // A tick or a name may end or start a clash with any other row.
    emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, ColumnCount - 1));
    // The dialog's totals and its Import button hang on this signal, not on dataChanged.
    emit countsChanged();
    return true;
}

// Uses the same CanChoose and CanRename tests as setData, so the view offers only what setData
// accepts. Keep the two in step.
Qt::ItemFlags ImportPreviewModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == NameColumn) {
        if (preview_->CanChoose(index.row())) {
            flags |= Qt::ItemIsUserCheckable;
        }
        if (preview_->CanRename(index.row())) {
            flags |= Qt::ItemIsEditable;
        }
    }
    return flags;
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        // Rows are numbered from one: row 0 is headed 1.
        return section + 1;
    }
    switch (section) {
    case NameColumn:
        return tr("Name");
    case BirthColumn:
        return tr("Date of birth");
    case ActionColumn:
        return tr("What happens");
    default:
        return {};
    }
}

} // namespace pelmora::dialogs
