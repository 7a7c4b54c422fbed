#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace pelmora::testing {

// Runs act on the next modal dialog of type T once it is shown. A dialog that
// does not come within five seconds fails the test, and whatever modal window
// is open then is closed, so the run cannot hang.
template <typename T> void WhenModal(std::function<void(T*)> act) {
    auto* poll = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, act] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        } else if (clock->elapsed() > 5000) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "the dialog " << T::staticMetaObject.className() << " did not open";
            if (QWidget* other = QApplication::activeModalWidget()) {
                other->close();
            }
        }
    });
    poll->start(10);
}

} // namespace pelmora::testing
