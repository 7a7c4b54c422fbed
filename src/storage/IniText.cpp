/*
 * Turns the text of an integer into a 32-bit value, or into nothing when a character does not fit
 * the form. ParseIniInt strips blanks and picks the form from the prefix, then hands the bare
 * digits to ParseHex or ParseDecimal. Those two accumulate in 64 bits and check the limit after
 * each digit, so the value cannot wrap before it is refused.
 */
#include "storage/IniText.h"

namespace pelmora::storage {
namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

// Hexadecimal digits as a 32-bit pattern; empty or wider than 32 bits fails.
std::optional<std::uint32_t> ParseHex(QStringView digits) {
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (QChar c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFFFFFFull) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

std::optional<std::uint64_t> ParseDecimal(QStringView digits) {
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c.unicode() - u'0');
        // The limit is one above the largest positive 32-bit integer so that -2147483648 gets
        // through; ParseIniInt, which knows the sign, refuses 2147483648 without a minus.
        if (value > 0x80000000ull) {
            return std::nullopt;
        }
    }
    return value;
}

} // namespace

std::optional<std::int32_t> ParseIniInt(const QString& text) {
    QStringView view(text);
    while (!view.isEmpty() && IsBlank(view.front())) {
        view = view.mid(1);
    }
    while (!view.isEmpty() && IsBlank(view.back())) {
        view.chop(1);
    }
    // Tested before a sign is taken off, so "-0x10" is not seen as hexadecimal and fails in
    // ParseDecimal at the "x", as does a bare "0x".
    if (view.size() > 2 && view[0] == u'0' && (view[1] == u'x' || view[1] == u'X')) {
        const auto hex = ParseHex(view.mid(2));
        if (!hex) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(*hex);
    }
    bool negative = false;
    if (!view.isEmpty() && (view.front() == u'+' || view.front() == u'-')) {
        negative = view.front() == u'-';
        view = view.mid(1);
    }
    if (!view.isEmpty() && view.front() == u'$') {
        const auto hex = ParseHex(view.mid(1));
        if (!hex) {
            return std::nullopt;
        }
        // Unsigned subtraction negates modulo 2^32 without signed overflow: "-$1" gives
        // 0xFFFFFFFF, which is -1, and "-$FFFFFFFF" gives 1.
        const std::uint32_t bits = negative ? 0u - *hex : *hex;
        return static_cast<std::int32_t>(bits);
    }
    const auto magnitude = ParseDecimal(view);
    if (!magnitude || (!negative && *magnitude > 0x7FFFFFFFull)) {
        return std::nullopt;
    }
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(*magnitude) : static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(value);
}

} // namespace pelmora::storage
