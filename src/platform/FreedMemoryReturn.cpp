#include "platform/FreedMemoryReturn.h"

#include <QCoreApplication>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pelmora::platform {
namespace {

// Whether a return is waiting for the event loop already.
bool& ReturnPending() {
    static bool pending = false;
    return pending;
}

// Hands the memory that is free in the heap back to the system now.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

void MergeFreedMemoryAtOnce() {
#if defined(__GLIBC__)
    mallopt(M_MXFAST, 0);
#endif
}

FreedMemoryReturn::~FreedMemoryReturn() {
    // The window's own objects go after its members: the return waits until
    // they are gone as well.
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || ReturnPending()) {
        return;
    }
    ReturnPending() = true;
    QTimer::singleShot(0, app, [] {
        ReturnPending() = false;
        ReturnFreedMemory();
    });
}

} // namespace pelmora::platform
