/*
 * Answers from a fixed count when one is set, otherwise from the default printer's supported
 * colour modes, asked afresh on each call.
 */
#include "output/PrinterColours.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace pelmora::output {

namespace {

constexpr int ManyColours = 1 << 24;
constexpr int BlackAndWhite = 2;

// Returned by reference, so the setter writes the same value that the query reads.
std::optional<int>& FixedCount() {
    static std::optional<int> count;
    return count;
}

} // namespace

int DefaultPrinterColourCount() {
    if (FixedCount()) {
        return *FixedCount();
    }
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
        return ManyColours;
    }
    return printer.supportedColorModes().contains(QPrinter::Color) ? ManyColours : BlackAndWhite;
}

void SetFixedPrinterColourCount(std::optional<int> count) {
    FixedCount() = count;
}

} // namespace pelmora::output
