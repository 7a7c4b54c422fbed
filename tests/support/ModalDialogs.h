#pragma once

#include <QWidget>
#include <chrono>
#include <functional>

namespace pelmora::testing {

// How long a guard watches: the dialog must open within it, and every modal
// window that is still open when it runs out is closed.
inline constexpr std::chrono::milliseconds ModalGuardTime{15000};

// Guards the next modal window that meta describes (itself or a subclass):
// act runs on it once it is shown. The guard then keeps watching until its
// time runs out or the test ends. A window that never opened fails the test;
// a modal window still open at the end of the guard's time (the acted-on one
// or one opened by the action, such as a question asked inside accept()) is
// named in a failure and closed, so that no test can hang on it. Windows that
// another guard acts on or waits for are left to that guard.
void GuardModal(const QMetaObject& meta, std::function<void(QWidget*)> act,
                std::chrono::milliseconds limit = ModalGuardTime);

// The same for a dialog class: WhenModal<QFileDialog>([](QFileDialog* d) {...}).
template <typename T>
void WhenModal(std::function<void(T*)> act, std::chrono::milliseconds limit = ModalGuardTime) {
    GuardModal(
        T::staticMetaObject,
        [act = std::move(act)](QWidget* window) { act(static_cast<T*>(window)); }, limit);
}

// Called when a test ends: a guard whose window never came fails the test,
// and every guard stops watching.
void EndModalGuards();

// The title and the texts of a window, for failure messages.
QString DescribeWindow(const QWidget* window);

} // namespace pelmora::testing
