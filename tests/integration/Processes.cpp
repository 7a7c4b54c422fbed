/*
 * Runs a program as a child with its stdout in a pipe, and lists or backdates the files left in a
 * folder. WaitForOutput and Output drain the same pipe into output_, so text read by the first is
 * still in what the second returns. The child is reaped once: Kill goes through Wait, and a
 * non-negative status_ turns later calls, the destructor's too, into no-ops.
 */
#include "Processes.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace pelmora::integration {

Child::Child(const QString& program, const QStringList& arguments) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return;
    }
    // args owns the bytes argv points into. Both are built before the fork, so the child only
    // makes calls that are allowed between fork and exec.
    std::vector<QByteArray> args{QFile::encodeName(program)};
    for (const QString& a : arguments) {
        args.push_back(QFile::encodeName(a));
    }
    std::vector<char*> argv;
    for (QByteArray& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent, and Wait then returns 127.
        _exit(127);
    }
    // With this copy of the write end open, reads would never see end of file after the child is
    // gone.
    close(fds[1]);
    out_ = fds[0];
    if (pid_ < 0) {
        ADD_FAILURE() << "cannot start " << program.toStdString();
    }
}

Child::~Child() {
    if (pid_ > 0 && status_ < 0) {
        Kill();
    }
    if (out_ >= 0) {
        close(out_);
    }
}

void Child::Kill() {
    if (pid_ > 0 && status_ < 0) {
        kill(pid_, SIGKILL);
        Wait();
    }
}

int Child::Wait() {
    if (pid_ > 0 && status_ < 0) {
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        // A child ended by SIGKILL (9) gives 137.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return status_;
}

bool Child::WaitForOutput(const QByteArray& text, std::chrono::milliseconds timeout) {
    // One deadline for the whole wait, so output arriving in small pieces does not extend it.
    const auto end = std::chrono::steady_clock::now() + timeout;
    char buffer[4096];
    // Searches all output so far: text split over two reads is found, and text already read needs
    // no poll.
    while (out_ >= 0 && !output_.contains(text)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        pollfd ready{out_, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        const ssize_t n = read(out_, buffer, sizeof(buffer));
        if (n <= 0) {
            return false;
        }
        output_.append(buffer, n);
    }
    return output_.contains(text);
}

QByteArray Child::Output() {
    char buffer[4096];
    ssize_t n = 0;
    // Blocks until the pipe's write end is closed, so call it once the child has ended.
    while (out_ >= 0 && (n = read(out_, buffer, sizeof(buffer))) > 0) {
        output_.append(buffer, n);
    }
    return output_;
}

QString WorkerPath() {
    return QStringLiteral(PELMORA_STORAGE_WORKER);
}

QStringList FilesIn(const QString& folder) {
    // Hidden files are listed too, so a leftover starting with a dot still counts.
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    files.removeAll(QStringLiteral(".pelmora.lock"));
    return files;
}

void AgeTemporaryFiles(const QString& folder) {
    const timespec old{time(nullptr) - 120, 0};
    const timespec times[2] = {old, old};
    for (const QString& name : FilesIn(folder)) {
        if (name.endsWith(".pelmora-new")) {
            utimensat(AT_FDCWD, QFile::encodeName(folder + "/" + name).constData(), times, 0);
        }
    }
}

} // namespace pelmora::integration
