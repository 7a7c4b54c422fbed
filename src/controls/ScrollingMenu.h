#pragma once

class QMenu;

namespace pelmora::controls {

// Makes a menu that is taller than its screen scroll within the screen (with
// scroll arrows, the wheel and the arrow keys) instead of opening in columns
// that run off the screen. The menu keeps the application's style otherwise.
void MakeMenuScroll(QMenu& menu);

} // namespace pelmora::controls
