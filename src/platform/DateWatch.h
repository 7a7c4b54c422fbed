#pragma once

#include <QDateTime>
#include <QObject>
#include <chrono>

class QTimer;

namespace pelmora::platform {

// Tells when today's date (Today()) has changed. The program lives in the
// tray for days, and neither a suspended machine nor a clock or time-zone
// change says so; the watch therefore looks at the clock every half minute,
// just after each local midnight, and whenever the program becomes active.
// It speaks only when the date really moved, so nothing is recomputed in
// between.
class DateWatch : public QObject {
    Q_OBJECT

public:
    explicit DateWatch(QObject* parent);

    // The date the watch last saw.
    std::chrono::sys_days Today() const { return today_; }

    // Looks at the clock now: raises dateChanged() when the date moved since
    // the last look, and sets the timer for the next midnight anew (a clock
    // change moves it).
    void Check();

signals:
    void dateChanged(std::chrono::sys_days previous, std::chrono::sys_days today);

private:
    void ScheduleMidnight();

    QTimer* halfMinute_ = nullptr;
    QTimer* midnight_ = nullptr;
    std::chrono::sys_days today_{};
};

// Milliseconds from `now` until a second after the next local midnight, so
// that the look at the clock falls safely into the new day.
qint64 MillisecondsPastNextMidnight(const QDateTime& now);

} // namespace pelmora::platform
