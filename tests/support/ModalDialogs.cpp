#include "support/ModalDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace pelmora::testing {

namespace {

// One guard: waits for its window, acts on it, then watches until its time
// runs out. Guards live until the test ends, so that a guard whose action is
// still on the stack (inside a nested loop) is never deleted.
class ModalGuard {
public:
    ModalGuard(const QMetaObject& meta, std::function<void(QWidget*)> act,
               std::chrono::milliseconds limit)
        : meta_(meta), act_(std::move(act)), limit_(limit) {
        clock_.start();
        QObject::connect(&waitPoll_, &QTimer::timeout, [this] { Wait(); });
        QObject::connect(&watchPoll_, &QTimer::timeout, [this] { Watch(); });
        waitPoll_.start(10);
    }

    bool Watching() const { return !finished_; }
    bool Acted() const { return acted_; }
    const char* TypeName() const { return meta_.className(); }

    // Whether window is this guard's to handle: the one it acted on, or one
    // of the type it still waits for.
    bool Owns(const QWidget* window) const {
        if (finished_ || window == nullptr) {
            return false;
        }
        return acted_ ? target_ == window : meta_.cast(const_cast<QWidget*>(window)) != nullptr;
    }

    void Finish() {
        finished_ = true;
        waitPoll_.stop();
        watchPoll_.stop();
    }

private:
    void Wait();
    void Watch();
    bool Late() const { return clock_.elapsed() > limit_.count(); }
    void CloseLeftOpen();

    const QMetaObject& meta_;
    std::function<void(QWidget*)> act_;
    std::chrono::milliseconds limit_;
    QElapsedTimer clock_;
    // Qt never delivers a timer again while its own timeout is still being
    // handled, so the watch after the action, which may run a nested event
    // loop, needs a timer of its own.
    QTimer waitPoll_;
    QTimer watchPoll_;
    QPointer<QWidget> target_;
    bool acted_ = false;
    bool finished_ = false;
};

std::vector<std::unique_ptr<ModalGuard>>& Guards() {
    static std::vector<std::unique_ptr<ModalGuard>> guards;
    return guards;
}

bool OwnedByAnother(const ModalGuard* self, const QWidget* window) {
    for (const auto& guard : Guards()) {
        if (guard.get() != self && guard->Owns(window)) {
            return true;
        }
    }
    return false;
}

// Ends a modal window as its Cancel or close button would; one that refuses
// (a message box without an escape button) is hidden, which ends its loop.
void ForceClose(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->reject();
    } else {
        window->close();
    }
    if (window->isVisible()) {
        window->hide();
    }
}

void ModalGuard::Wait() {
    if (finished_ || acted_) {
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && meta_.cast(modal) != nullptr && !OwnedByAnother(this, modal)) {
        acted_ = true;
        target_ = modal;
        waitPoll_.stop();
        watchPoll_.start(10);
        const std::function<void(QWidget*)> act = act_;
        act(modal);
        return;
    }
    if (Late()) {
        ADD_FAILURE() << "the dialog " << meta_.className() << " did not open within "
                      << limit_.count() << " ms";
        CloseLeftOpen();
        Finish();
    }
}

void ModalGuard::Watch() {
    if (!finished_ && Late()) {
        CloseLeftOpen();
        Finish();
    }
}

void ModalGuard::CloseLeftOpen() {
    // A bounded number of rounds: each closes the topmost modal window.
    for (int round = 0; round < 16; ++round) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || OwnedByAnother(this, modal)) {
            return;
        }
        ADD_FAILURE() << "a modal window was still open after " << limit_.count()
                      << " ms and was closed: " << DescribeWindow(modal).toStdString();
        ForceClose(modal);
    }
}

} // namespace

void GuardModal(const QMetaObject& meta, std::function<void(QWidget*)> act,
                std::chrono::milliseconds limit) {
    Guards().push_back(std::make_unique<ModalGuard>(meta, std::move(act), limit));
}

void EndModalGuards() {
    for (const auto& guard : Guards()) {
        if (guard->Watching() && !guard->Acted()) {
            ADD_FAILURE() << "the dialog " << guard->TypeName() << " never opened";
        }
        guard->Finish();
    }
    Guards().clear();
}

QString DescribeWindow(const QWidget* window) {
    QString text =
        QStringLiteral("\"%1\" (%2)").arg(window->windowTitle(), window->metaObject()->className());
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            text += QStringLiteral(": ") + label->text();
        }
    }
    return text;
}

} // namespace pelmora::testing
