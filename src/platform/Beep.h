#pragma once

namespace pelmora::platform {

// The default beep, for refused input.
void Beep();

// How many beeps have sounded since the start; tests read it.
int BeepCount();

} // namespace pelmora::platform
