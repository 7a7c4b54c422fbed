/*
 * Builds the digits, dates and folded lines of the text formats by appending to a string the
 * caller owns, so that a long output grows in one buffer. The date functions rest on AppendNumber
 * for their leading zeros.
 */
#include "storage/ExportText.h"

namespace pelmora::storage {

using namespace std::chrono;

void AppendNumber(std::string& out, int n, int width) {
    char digits[12];
    int count = 0;
    // Digits come out lowest first and are copied backwards below. The body runs once even for 0,
    // which so gives "0".
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    for (int i = count; i < width; ++i) {
        out += '0';
    }
    while (count > 0) {
        out += digits[--count];
    }
}

void AppendDate(std::string& out, year_month_day date, bool dashes) {
    AppendNumber(out, int(date.year()), 4);
    if (dashes) {
        out += '-';
    }
    AppendNumber(out, int(unsigned(date.month())), 2);
    if (dashes) {
        out += '-';
    }
    AppendNumber(out, int(unsigned(date.day())), 2);
}

std::string IsoDate(year_month_day date) {
    std::string out;
    AppendDate(out, date, true);
    return out;
}

void AppendContentLine(std::string& out, std::string_view line) {
    constexpr std::size_t MaxOctets = 75;
    std::size_t limit = MaxOctets;
    while (line.size() > limit) {
        // When byte 75 continues a character that starts at byte 74, cut steps back to 74 and the
        // whole character moves to the next line.
        std::size_t cut = limit;
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) {
            --cut; // a continuation byte: the character starts before
        }
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        limit = MaxOctets - 1; // the blank takes one octet of the next line
    }
    out.append(line);
    out += "\r\n";
}

} // namespace pelmora::storage
