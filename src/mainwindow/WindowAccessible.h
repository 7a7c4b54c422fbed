#pragma once

namespace pelmora::mainwindow {

// Registers, once per program run, what a screen reader sees of the main
// window's own frames: the window is a frame named by its title, the top
// bar a menu bar (its titles are menu items with a popup), and the legend
// holds the curves' names without the line samples, which only repeat them
// in colour.
void InstallWindowAccessible();

} // namespace pelmora::mainwindow
