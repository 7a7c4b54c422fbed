#pragma once

#include <QObject>

class QSessionManager;
class QSocketNotifier;

namespace pelmora::desktop {

// Tells the program that it is being ended from outside: a SIGTERM (from
// `kill`, a service manager, a shutdown), a SIGINT (Ctrl+C in the terminal
// that started it), a SIGHUP (that terminal closed) or the desktop session's
// request to save its data before logging out. All arrive as endRequested()
// on the event loop, so the program can end as "Exit" ends it, saving what it
// keeps.
//
// The signal handler itself only writes a byte into a pipe; a socket
// notifier reads it on the event loop. A handler that was there before is
// still called. One instance at a time; its destruction gives the three
// signals back what they had before.
class SessionEnd : public QObject {
    Q_OBJECT

public:
    explicit SessionEnd(QObject* parent = nullptr);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    // False when the pipe or the handler could not be set up; the signals then
    // keep what they had.
    bool WatchesTerminate() const { return notifier_ != nullptr; }

signals:
    // Emitted once, at the first of the signals or request of the session.
    void endRequested();

private:
    void TerminateArrived();
    void CommitData(QSessionManager& manager);
    void RequestEnd();

    QSocketNotifier* notifier_ = nullptr;
    bool requested_ = false;
};

} // namespace pelmora::desktop
