#include "desktop/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace pelmora::desktop {

namespace {

// The pipe between the signal handler and the event loop: [0] read, [1] write.
int terminatePipe[2] = {-1, -1};

// The signals that end the program from outside: SIGTERM (kill, a service
// manager, a shutdown), SIGINT (Ctrl+C in the terminal that started it) and
// SIGHUP (that terminal closed). Each ends it as "Exit" does.
constexpr int EndSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int EndSignalCount = sizeof EndSignals / sizeof EndSignals[0];

// What each of them did before ours was installed: given back when the
// watch ends, and still called from ours, so that a handler set up before
// the window (a harness that runs the program, a library) keeps hearing it.
struct sigaction earlierActions[EndSignalCount] = {};

extern "C" void OnTerminate(int signalNumber, siginfo_t* info, void* context) {
    const int saved = errno;
    const char byte = 1;
    // Nothing else is safe in a signal handler. A full pipe already holds a
    // pending request.
    [[maybe_unused]] const ssize_t written = ::write(terminatePipe[1], &byte, 1);
    errno = saved;
    for (int i = 0; i < EndSignalCount; ++i) {
        if (EndSignals[i] != signalNumber) {
            continue;
        }
        const struct sigaction& earlier = earlierActions[i];
        if ((earlier.sa_flags & SA_SIGINFO) != 0) {
            earlier.sa_sigaction(signalNumber, info, context);
        } else if (earlier.sa_handler != SIG_DFL && earlier.sa_handler != SIG_IGN) {
            earlier.sa_handler(signalNumber);
        }
    }
}

bool OpenPipe() {
    if (::pipe2(terminatePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        terminatePipe[0] = terminatePipe[1] = -1;
        return false;
    }
    return true;
}

void ClosePipe() {
    for (int& fd : terminatePipe) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
}

bool InstallHandler() {
    struct sigaction action {};
    action.sa_sigaction = &OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_SIGINFO;
    bool installed = true;
    for (int i = 0; i < EndSignalCount; ++i) {
        installed = ::sigaction(EndSignals[i], &action, &earlierActions[i]) == 0 && installed;
    }
    return installed;
}

void RestoreEarlierHandlers() {
    for (int i = 0; i < EndSignalCount; ++i) {
        ::sigaction(EndSignals[i], &earlierActions[i], nullptr);
    }
}

} // namespace

SessionEnd::SessionEnd(QObject* parent) : QObject(parent) {
    if (terminatePipe[0] < 0 && OpenPipe()) {
        if (InstallHandler()) {
            notifier_ = new QSocketNotifier(terminatePipe[0], QSocketNotifier::Read, this);
            connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::TerminateArrived);
        } else {
            RestoreEarlierHandlers();
            ClosePipe();
        }
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // The session manager expects its data saved before the signal
        // returns, hence the direct connection.
        connect(app, &QGuiApplication::commitDataRequest, this, &SessionEnd::CommitData,
                Qt::DirectConnection);
    }
}

SessionEnd::~SessionEnd() {
    if (notifier_ != nullptr) {
        RestoreEarlierHandlers();
        delete notifier_;
        ClosePipe();
    }
}

void SessionEnd::TerminateArrived() {
    char bytes[16];
    while (::read(terminatePipe[0], bytes, sizeof bytes) > 0) {
    }
    RequestEnd();
}

void SessionEnd::CommitData(QSessionManager&) {
    RequestEnd();
}

void SessionEnd::RequestEnd() {
    if (!requested_) {
        requested_ = true;
        emit endRequested();
    }
}

} // namespace pelmora::desktop
