#include "platform/DateWatch.h"

#include "platform/Clock.h"

#include <QSignalSpy>
#include <QTimeZone>
#include <QTimer>
#include <gtest/gtest.h>

namespace pelmora::platform {
namespace {

using namespace std::chrono;

TEST(DateWatchTest, TheLookAfterMidnightFallsJustIntoTheNewDay) {
    const QTimeZone utc = QTimeZone::utc();
    const QTimeZone berlin("Europe/Berlin");
    const QTimeZone santiago("America/Santiago");
    ASSERT_TRUE(berlin.isValid() && santiago.isValid());
    constexpr qint64 Second = 1000;
    constexpr qint64 Hour = 3600 * Second;
    const struct {
        const char* name;
        QDateTime now;
        qint64 expected;
    } cases[] = {
        {"seconds before", QDateTime(QDate(2026, 12, 31), QTime(23, 59, 52), utc), 9 * Second},
        {"at midnight", QDateTime(QDate(2027, 1, 1), QTime(0, 0), utc), 24 * Hour + Second},
        {"noon", QDateTime(QDate(2027, 1, 1), QTime(12, 0), utc), 12 * Hour + Second},
        // The day the clocks go forward has 23 hours.
        {"a day of 23 hours", QDateTime(QDate(2026, 3, 29), QTime(0, 30), berlin),
         22 * Hour + 30 * 60 * Second + Second},
        // Chile moves its clocks at midnight: 00:00 to 00:59 never happen,
        // the day starts at 01:00, an hour after 23:00.
        {"no midnight", QDateTime(QDate(2026, 9, 5), QTime(23, 0), santiago), Hour + Second},
    };
    for (const auto& c : cases) {
        // The wait runs to the start of the next day plus one second: 23:59:52 leaves 8 s, so 9 s
        // are expected.
        EXPECT_EQ(MillisecondsPastNextMidnight(c.now), c.expected) << c.name;
    }
}

TEST(DateWatchTest, SpeaksOnlyWhenTheDateMoved) {
    // The date is fixed before the watch is made, so that the watch starts out from 31 December.
    SetFixedToday(sys_days{2026y / 12 / 31});
    DateWatch watch(nullptr);
    QSignalSpy changes(&watch, &DateWatch::dateChanged);
    watch.Check();
    EXPECT_EQ(changes.count(), 0);
    SetFixedToday(sys_days{2027y / 1 / 1});
    watch.Check();
    // A second look on the same date must stay silent, which the count of 1 below shows.
    watch.Check();
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].value<sys_days>(), sys_days{2026y / 12 / 31});
    EXPECT_EQ(changes[0][1].value<sys_days>(), sys_days{2027y / 1 / 1});
    EXPECT_EQ(watch.Today(), sys_days{2027y / 1 / 1});
    // The fixed date outlives the watch; left set, it would still hold for later tests in the
    // process.
    SetFixedToday(std::nullopt);
}

// The look after midnight is a single shot: each one arms the next.
TEST(DateWatchTest, EachMidnightArmsTheNext) {
    DateWatch watch(nullptr);
    QTimer* midnight = nullptr;
    for (QTimer* timer : watch.findChildren<QTimer*>()) {
        if (timer->isSingleShot()) {
            midnight = timer;
        }
    }
    ASSERT_NE(midnight, nullptr);
    for (int night = 0; night < 2; ++night) {
        EXPECT_TRUE(midnight->isActive()) << night;
        // As it fires: the single shot is over, then its timeout runs.
        midnight->stop();
        ASSERT_TRUE(QMetaObject::invokeMethod(midnight, "timeout"));
        EXPECT_TRUE(midnight->isActive()) << night;
        EXPECT_GT(midnight->remainingTime(), 0);
        EXPECT_LE(midnight->remainingTime(), 25 * 3600 * 1000);
    }
}

} // namespace
} // namespace pelmora::platform
