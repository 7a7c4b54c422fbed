#pragma once

#include <optional>

namespace pelmora::output {

// The number of colours the default printer prints: two for a printer that
// prints black and white only, many (1 << 24) for a colour printer. Without a
// printer, printing goes to a PDF file, which holds colours.
int DefaultPrinterColourCount();

// Makes DefaultPrinterColourCount answer count instead of asking the print
// system (tests give a black-and-white printer so); std::nullopt asks again.
void SetFixedPrinterColourCount(std::optional<int> count);

} // namespace pelmora::output
