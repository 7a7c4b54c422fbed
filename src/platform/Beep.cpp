/*
 * Sounds the application's beep and counts each call in one counter.
 */
#include "platform/Beep.h"

#include <QApplication>

namespace pelmora::platform {

namespace {
int beeps = 0;
}

void Beep() {
    ++beeps;
    QApplication::beep();
}

int BeepCount() {
    return beeps;
}

} // namespace pelmora::platform
