// Holds the INI document against the one it replaced on any file: both read
// the same, write the same bytes, and stay alike through the same changes.
// The first bytes choose the changes, the rest is the file.
#include "legacy/ReaderParity.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) {
        return 0;
    }
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype steps = input.isEmpty() ? 0 : static_cast<unsigned char>(input[0]) % 16;
    const QByteArray choices = input.mid(1, steps);
    const QByteArray file = input.mid(1 + steps);
    const std::string difference = pelmora::legacy::ReaderParity(file, choices);
    if (!difference.empty()) {
        std::fprintf(stderr, "the documents differ: %s\n", difference.c_str());
        std::abort();
    }
    return 0;
}
