#pragma once

#include <QString>
#include <chrono>

namespace pelmora::storage {

// The hidden file in the data folder that the lock is taken on.
inline constexpr char LockFileName[] = ".pelmora.lock";

// How long a write waits for another program's lock on the data files.
inline constexpr std::chrono::milliseconds DataLockWait{2000};

// The lock every write of a data file holds while it reads, changes and
// replaces the file, so that two running Pelmoras never write over each
// other's change made in between. It is a write lock on the hidden file
// ".pelmora.lock" in the folder, opened for writing, taken both as an fcntl
// lock and as a flock(2) lock, so that a script holding either kind (such as
// `flock .pelmora.lock cp ...`) holds the writes off and is held off by
// them. A program that may only read the folder cannot open the file for
// writing to take the fcntl lock, and so cannot stop Pelmora's writes.
//
// The lock is waited for at most `wait`; meanwhile the program's pending
// events are served (without user input), so its windows stay painted. When
// it is still held then, Held() is false and the caller gives up with
// HeldElsewhereMessage. Where the lock file cannot be opened, see Missing().
class DataLock {
public:
    explicit DataLock(const QString& folder, std::chrono::milliseconds wait = DataLockWait);
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;

    bool Held() const { return held_; }
    // The lock file could not be opened in a folder this program may write
    // to (a lock file of another user that it may not open, no file
    // descriptors left): a write would go on unprotected, so the caller
    // refuses it with "Unable to write to <LockFilePath>". In a folder it may
    // not write to, no write of it can succeed: there is nobody to lock out,
    // Held() is true, and the write goes on to fail with its own error.
    bool Missing() const { return missing_; }

private:
    int fd_ = -1;
    bool held_ = false;
    bool missing_ = false;
};

// The lock file of the data files in folder.
QString LockFilePath(const QString& folder);

// "Another program holds the data files in <folder>. Nothing was saved to
// <file>; try again in a moment." for the file whose write gave up.
QString HeldElsewhereMessage(const QString& file);

} // namespace pelmora::storage
