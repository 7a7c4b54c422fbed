/*
 * A repeating half-minute timer, a single-shot midnight timer and the application becoming active
 * all lead to Check, which compares the current date with the last one seen and emits the signal
 * only when they differ. Both timers are children of the watch and are destroyed with it.
 */
#include "platform/DateWatch.h"

#include "platform/Clock.h"

#include <QGuiApplication>
#include <QTimeZone>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace pelmora::platform {

namespace {

constexpr int HalfMinute = 30 * 1000;
constexpr qint64 PastMidnight = 1000;

} // namespace

qint64 MillisecondsPastNextMidnight(const QDateTime& now) {
    // On a day whose midnight the clock jumps over, the next day starts at
    // the first moment that exists; should that not be found, the half-minute
    // look finds the new date all the same.
    const QDateTime midnight = now.date().addDays(1).startOfDay(now.timeZone());
    // At 23:59:50 this gives 10000 + 1000 = 11000 ms. An invalid midnight counts as 0 and so falls
    // back to 30000 ms.
    const qint64 untilMidnight = midnight.isValid() ? now.msecsTo(midnight) : 0;
    return untilMidnight > 0 ? untilMidnight + PastMidnight : HalfMinute;
}

DateWatch::DateWatch(QObject* parent) : QObject(parent), today_(platform::Today()) {
    setObjectName("DateWatch");
    halfMinute_ = new QTimer(this);
    halfMinute_->setInterval(HalfMinute);
    connect(halfMinute_, &QTimer::timeout, this, &DateWatch::Check);
    halfMinute_->start();
    midnight_ = new QTimer(this);
    midnight_->setSingleShot(true);
    midnight_->setTimerType(Qt::PreciseTimer);
    connect(midnight_, &QTimer::timeout, this, &DateWatch::Check);
    ScheduleMidnight();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive) {
                        Check();
                    }
                });
    }
}

void DateWatch::Check() {
    // Comes before the early return, because the single-shot timer needs a new start even when the
    // date has not moved.
    ScheduleMidnight();
    const std::chrono::sys_days now = platform::Today();
    if (now == today_) {
        return;
    }
    const std::chrono::sys_days previous = today_;
    // Stored before the signal, so a slot that calls Check again finds no difference and raises no
    // second signal.
    today_ = now;
    emit dateChanged(previous, now);
}

void DateWatch::ScheduleMidnight() {
    midnight_->start(static_cast<int>(
        std::min<qint64>(MillisecondsPastNextMidnight(QDateTime::currentDateTime()),
                         std::numeric_limits<int>::max())));
}

} // namespace pelmora::platform
