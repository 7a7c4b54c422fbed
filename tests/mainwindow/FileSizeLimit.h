#pragma once

#include <csignal>
#include <sys/resource.h>

namespace pelmora::mainwindow::testing {

// A soft file-size limit for the life of the value, with SIGXFSZ ignored as
// the window program ignores it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        earlier_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, earlier_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*earlier_)(int) = SIG_DFL;
};

} // namespace pelmora::mainwindow::testing
