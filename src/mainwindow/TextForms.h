#pragma once

#include "storage/ModelText.h"

namespace pelmora::mainwindow {

using storage::TextOf;

} // namespace pelmora::mainwindow
