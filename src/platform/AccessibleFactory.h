#pragma once

#include <QAccessible>

namespace pelmora::platform {

// Registers a factory of accessible interfaces with Qt once per program run,
// however often it is asked: each control that brings its own interface asks
// when one of it is made.
void InstallAccessibleFactory(QAccessible::InterfaceFactory factory);

} // namespace pelmora::platform
