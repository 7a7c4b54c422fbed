// vCard files of any bytes: reading never crashes, and what it reads makes a
// sound preview whose persons export and read back unchanged.
#include "FuzzImport.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 256 * 1024) {
        return 0;
    }
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzzing::CheckImport(pelmora::contacts::ReadVCards(bytes, fuzzing::Today));
    return 0;
}
