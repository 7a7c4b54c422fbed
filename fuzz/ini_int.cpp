// ParseIniInt against a second, plainer reading of the same forms: decimal
// with a sign inside the 32-bit range, "$" and hexadecimal digits (also after
// a sign), "0x"/"0X" and hexadecimal digits when longer than two characters;
// blanks and tabs around the number are ignored.
#include "storage/IniText.h"

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

using namespace pelmora::storage;

namespace {

// Reads the whole string as digits of the base; an empty string, a foreign character or a value
// above the limit gives nullopt.
std::optional<std::uint64_t> Digits(const std::string& s, int base, std::uint64_t limit) {
    if (s.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : s) {
        int d = -1;
        if (c >= '0' && c <= '9') {
            d = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            d = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            d = c - 'A' + 10;
        }
        if (d < 0) {
            return std::nullopt;
        }
        // The value is at most the limit before this step, and the callers' limits fit 32 bits, so
        // one more digit cannot overflow 64 bits.
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

// Blanks are dropped at the two ends only, so "- 5" is refused by the digit reader.
std::optional<std::int32_t> Reference(std::string s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.erase(0, 1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.pop_back();
    }
    // A bare "0x" and a signed "-0x1F" both miss this branch and fail later as decimal, at the
    // "x".
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        const auto hex = Digits(s.substr(2), 16, 0xFFFFFFFFu);
        return hex ? std::optional<std::int32_t>(static_cast<std::int32_t>(*hex)) : std::nullopt;
    }
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.erase(0, 1);
    }
    if (!s.empty() && s[0] == '$') {
        const auto hex = Digits(s.substr(1), 16, 0xFFFFFFFFu);
        if (!hex) {
            return std::nullopt;
        }
        // The digits are a 32-bit pattern and the sign negates it modulo 2^32: "$FFFFFFFF" gives
        // -1 and "-$FFFFFFFF" gives 1.
        const std::uint32_t bits = static_cast<std::uint32_t>(*hex);
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    // The negative side reaches one further, to 2147483648. That number does not fit an int32, so
    // the negation below is done in 64 bits.
    const auto dec = Digits(s, 10, negative ? 0x80000000u : 0x7FFFFFFFu);
    if (!dec) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(*dec)
                                              : static_cast<std::int64_t>(*dec));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 256) {
        return 0;
    }
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto parsed =
        ParseIniInt(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(size)));
    // Compares optionals, so both readings must also agree on what they refuse. Latin-1 makes one
    // character of one byte, so both see the same text.
    if (parsed != Reference(bytes)) {
        std::abort();
    }
    if (parsed && ParseIniInt(QString::number(*parsed)) != parsed) {
        std::abort();
    }
    return 0;
}
