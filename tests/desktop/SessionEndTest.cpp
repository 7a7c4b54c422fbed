#include "desktop/SessionEnd.h"

#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

namespace pelmora::desktop {
namespace {

// SIGTERM, SIGINT (Ctrl+C in the terminal) and SIGHUP (the terminal closed)
// all end the program the same way.
TEST(SessionEndTest, EachEndSignalArrivesOnceOnTheEventLoop) {
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        SessionEnd end;
        ASSERT_TRUE(end.WatchesTerminate());
        QSignalSpy ended(&end, &SessionEnd::endRequested);
        ASSERT_EQ(std::raise(signalNumber), 0);
        // The handler only wrote into the pipe; the event loop delivers it.
        EXPECT_EQ(ended.count(), 0);
        ASSERT_TRUE(ended.wait(2000));
        ASSERT_EQ(std::raise(signalNumber), 0);
        QTest::qWait(50);
        EXPECT_EQ(ended.count(), 1);
    }
}

TEST(SessionEndTest, AfterItGoesSigtermHasItsDefaultActionAgainAndANewWatchWorks) {
    {
        SessionEnd first;
        ASSERT_TRUE(first.WatchesTerminate());
    }
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction current {};
        ASSERT_EQ(sigaction(signalNumber, nullptr, &current), 0);
        EXPECT_EQ(current.sa_handler, SIG_DFL) << signalNumber;
    }

    SessionEnd second;
    ASSERT_TRUE(second.WatchesTerminate());
    QSignalSpy ended(&second, &SessionEnd::endRequested);
    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_TRUE(ended.wait(2000));
}

} // namespace
} // namespace pelmora::desktop
