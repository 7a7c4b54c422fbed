#pragma once

namespace pelmora::platform {

// A member of a window that holds long lists (a row per person): when the
// window is gone, the memory its lists took is handed back to the system at
// the next turn of the event loop. The C library keeps freed memory for
// later use as long as anything stays above it in the heap, so without this
// every such window would leave the program larger by what it took. Several
// windows closed together hand it back once.
class FreedMemoryReturn {
public:
    FreedMemoryReturn() = default;
    ~FreedMemoryReturn();
    FreedMemoryReturn(const FreedMemoryReturn&) = delete;
    FreedMemoryReturn& operator=(const FreedMemoryReturn&) = delete;
};

// Called once at the start of a program that shows such windows: a small
// block is merged with the free memory beside it as soon as it is freed,
// while it is still in the processor's cache, instead of being set aside
// for reuse as it is. Set aside, the blocks of a list of 100,000 names that
// was read again (and the sort keys of its name order) stay where they are
// until the next hand-back above, which then has to merge several hundred
// thousand of them out of cold memory: about 10 ms in one turn of the event
// loop. Small allocations are still served from the C library's per-thread
// caches.
void MergeFreedMemoryAtOnce();

} // namespace pelmora::platform
