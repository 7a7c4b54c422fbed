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

} // namespace pelmora::platform
