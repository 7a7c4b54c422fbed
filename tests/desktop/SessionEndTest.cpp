#include "desktop/SessionEnd.h"

#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <vector>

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

// What a signal did before the watch (a default action, a handler of whoever
// runs the program) is what it does after the watch, and an earlier handler
// hears the signal during the watch too.
volatile std::sig_atomic_t earlierHeard = 0;
extern "C" void EarlierHandler(int signalNumber) {
    earlierHeard = signalNumber;
}

void* HandlerOf(int signalNumber) {
    struct sigaction current {};
    EXPECT_EQ(sigaction(signalNumber, nullptr, &current), 0);
    return (current.sa_flags & SA_SIGINFO) != 0 ? reinterpret_cast<void*>(current.sa_sigaction)
                                                : reinterpret_cast<void*>(current.sa_handler);
}

TEST(SessionEndTest, AfterItGoesEachSignalDoesWhatItDidBeforeAndANewWatchWorks) {
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGHUP, nullptr, &before), 0);
    struct sigaction earlier {};
    earlier.sa_handler = &EarlierHandler;
    sigemptyset(&earlier.sa_mask);
    ASSERT_EQ(sigaction(SIGHUP, &earlier, nullptr), 0);

    std::vector<void*> handlers;
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        handlers.push_back(HandlerOf(signalNumber));
    }
    {
        SessionEnd first;
        ASSERT_TRUE(first.WatchesTerminate());
        EXPECT_NE(HandlerOf(SIGHUP), reinterpret_cast<void*>(&EarlierHandler));
        QSignalSpy ended(&first, &SessionEnd::endRequested);
        ASSERT_EQ(std::raise(SIGHUP), 0);
        EXPECT_EQ(earlierHeard, SIGHUP);
        EXPECT_TRUE(ended.wait(2000));
    }
    int i = 0;
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        EXPECT_EQ(HandlerOf(signalNumber), handlers[i++]) << signalNumber;
    }
    ASSERT_EQ(sigaction(SIGHUP, &before, nullptr), 0);

    SessionEnd second;
    ASSERT_TRUE(second.WatchesTerminate());
    QSignalSpy ended(&second, &SessionEnd::endRequested);
    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_TRUE(ended.wait(2000));
}

} // namespace
} // namespace pelmora::desktop
