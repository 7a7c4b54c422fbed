/*
 * Counts the finished steps of long work and runs pending events after each, so that a click on
 * Cancel can arrive while the work holds the thread.
 */
#include "dialogs/WorkProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace pelmora::dialogs {

WorkProgress::WorkProgress(QWidget* parent, const QString& label, int steps) {
    if (steps <= 1) {
        return;
    }
    bar_ = std::make_unique<QProgressDialog>(
        label, QCoreApplication::translate("WorkProgress", "Cancel"), 0, steps, parent);
    bar_->setObjectName(QStringLiteral("WorkProgress"));
    bar_->setWindowTitle(QStringLiteral("Pelmora"));
    bar_->setWindowModality(Qt::WindowModal);
    // With either left on, the dialog would reset or close itself at the last step.
    bar_->setAutoReset(false);
    bar_->setAutoClose(false);
    bar_->setMinimumDuration(0);
    bar_->setValue(0);
    bar_->show();
    QCoreApplication::processEvents();
}

WorkProgress::~WorkProgress() = default;

bool WorkProgress::Advance() {
    ++done_;
    if (!bar_) {
        return true;
    }
    if (!bar_->wasCanceled()) {
        bar_->setValue(done_);
        QCoreApplication::processEvents();
    }
    // Asked again because processEvents may just have delivered the cancel.
    return !bar_->wasCanceled();
}

} // namespace pelmora::dialogs
