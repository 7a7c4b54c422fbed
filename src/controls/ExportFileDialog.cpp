/*
 * Puts a check in front of QFileDialog's own accept, which is what closes the dialog with a
 * result.
 */
#include "controls/ExportFileDialog.h"

#include "platform/MessageBox.h"
#include "storage/ExportTarget.h"

namespace pelmora::controls {

ExportFileDialog::ExportFileDialog(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter)
    : QFileDialog(parent, caption, folder, filter) {
    setAcceptMode(QFileDialog::AcceptSave);
}

void ExportFileDialog::accept() {
    const QStringList chosen = selectedFiles();
    if (!chosen.isEmpty()) {
        if (const std::optional<QString> problem = storage::ExportTargetProblem(chosen.front())) {
            platform::ShowMessage(this, {windowTitle(), *problem, QMessageBox::Warning});
            // Returning without the base call keeps the dialog open and skips Qt's question about
            // replacing the file.
            return;
        }
    }
    QFileDialog::accept();
}

} // namespace pelmora::controls
