#pragma once

#include <QFileDialog>

namespace pelmora::controls {

// The save dialog of every export. A file that the data folder needs
// (storage::ExportTargetProblem) is refused when the user presses Save,
// before the dialog asks whether to replace it: a message says why and the
// dialog stays open for another choice.
class ExportFileDialog : public QFileDialog {
    Q_OBJECT

public:
    ExportFileDialog(QWidget* parent, const QString& caption, const QString& folder,
                     const QString& filter = QString());

    void accept() override;
};

} // namespace pelmora::controls
