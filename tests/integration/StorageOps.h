#pragma once

#include <QString>
#include <cstdint>

namespace pelmora::integration {

// A fixed, seeded sequence of person and settings writes on the two files in
// folder, as a user's session makes them: persons added, changed, renamed,
// removed, test results stored, settings saved. Every step writes exactly one
// of the two files once, so after step k each file is in the state that step
// k left; replaying the same seed on the same starting files gives the same
// states byte for byte.
class StorageOps {
public:
    StorageOps(const QString& folder, std::uint32_t seed);
    ~StorageOps();
    StorageOps(const StorageOps&) = delete;
    StorageOps& operator=(const StorageOps&) = delete;

    void Step();

private:
    struct State;
    State* state_;
};

// The files a session starts from: a few persons with lines Pelmora only
// carries (a comment, a foreign-encoded note), and settings with a history.
void PutStartingFiles(const QString& folder);

} // namespace pelmora::integration
