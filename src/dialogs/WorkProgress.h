#pragma once

#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace pelmora::dialogs {

// Long work on the window's thread, done in steps of about a frame each.
// Work of more than one step shows a progress bar with Cancel over parent
// from the start, and after each step the pending events run, so the
// windows keep painting (the bar is modal: nothing else can be started
// meanwhile). Work of one step shows nothing.
class WorkProgress {
public:
    WorkProgress(QWidget* parent, const QString& label, int steps);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // One step is done. False once the user cancelled: the caller stops and
    // leaves everything as it was.
    bool Advance();

private:
    std::unique_ptr<QProgressDialog> bar_;
    int done_ = 0;
};

} // namespace pelmora::dialogs
