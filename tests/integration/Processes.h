#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <sys/types.h>

namespace pelmora::integration {

// A child process whose standard output is collected through a pipe.
class Child {
public:
    // Starts program with the arguments; fails the test when it cannot.
    Child(const QString& program, const QStringList& arguments);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    void Kill(); // SIGKILL, then waits for it
    // Waits for the end; the exit status, or 128 + signal.
    int Wait();
    // Reads its stdout until text has come; false when it has not come
    // within the timeout or the output has ended without it.
    bool WaitForOutput(const QByteArray& text, std::chrono::milliseconds timeout);
    // Everything it wrote to stdout (after the end).
    QByteArray Output();

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = -1;
    QByteArray output_; // read so far
};

// The storage worker built beside the tests.
QString WorkerPath();

// The names of the files in folder, sorted, without the data lock's file
// (which stays once made).
QStringList FilesIn(const QString& folder);

// Backdates the temporary files of unfinished writes in folder by two minutes,
// so the next start takes them for leftovers of an earlier run.
void AgeTemporaryFiles(const QString& folder);

} // namespace pelmora::integration
