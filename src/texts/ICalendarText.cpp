/*
 * Builds iCalendar text by appending to a string the caller owns. A caller opens the calendar,
 * appends events that carry a stamp line, and closes it; keeping that order is up to the caller.
 * Whole lines go through AppendContentLine, which adds folding and line ends, so the helpers that
 * fill a line leave those out. Values must have passed through EscapeText before they are put into
 * a line.
 */
#include "texts/ICalendarText.h"

#include <cstdint>

namespace pelmora::texts {

using namespace std::chrono;

// Division yields the lowest digit first, so the digits are buffered and written backwards after
// the padding. The body runs once even for 0, which therefore still gives a digit. With width 2, 7
// becomes "07" and 123 keeps its three digits.
void AppendNumber(std::string& out, int n, int width) {
    char digits[12];
    int count = 0;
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

std::string EscapeText(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\':
        case ';':
        case ',':
            out += '\\';
            out += c;
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            break;
        default:
            out += c;
        }
    }
    return out;
}

void AppendContentLine(std::string& out, std::string_view line) {
    constexpr std::size_t MaxOctets = 75;
    std::size_t limit = MaxOctets;
    // 200 ASCII octets leave as pieces of 75, 74 and 51.
    while (line.size() > limit) {
        std::size_t cut = limit;
        // line[cut] would open the next piece; while it is a continuation byte (10xxxxxx), the cut
        // moves back towards the character's lead byte.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        limit = MaxOctets - 1; // the blank takes one octet of the next line
    }
    out.append(line);
    out += "\r\n";
}

std::string StableTag(std::string_view text) {
    // FNV-1a, 64 bits.
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : text) {
        // The cast prevents sign extension where char is signed, so the tag is the same on every
        // platform.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = Hex[hash & 0xF];
        hash >>= 4;
    }
    return out;
}

std::string StampLine(sys_seconds stamp) {
    std::string line = "DTSTAMP:";
    // floor, unlike truncation, keeps the time of day non-negative before 1970. A stamp of 90061
    // seconds gives 19700102T010101Z.
    const sys_days stampDay = floor<std::chrono::days>(stamp);
    AppendDate(line, year_month_day{stampDay}, false);
    const hh_mm_ss<seconds> time{stamp - stampDay};
    line += 'T';
    AppendNumber(line, int(time.hours().count()), 2);
    AppendNumber(line, int(time.minutes().count()), 2);
    AppendNumber(line, int(time.seconds().count()), 2);
    line += 'Z';
    return line;
}

void BeginCalendar(std::string& out, std::string_view product) {
    AppendContentLine(out, "BEGIN:VCALENDAR");
    AppendContentLine(out, "VERSION:2.0");
    std::string prodid = "PRODID:-//Pelmora//";
    prodid.append(product).append("//EN");
    AppendContentLine(out, prodid);
    AppendContentLine(out, "CALSCALE:GREGORIAN");
}

void EndCalendar(std::string& out) {
    AppendContentLine(out, "END:VCALENDAR");
}

void AppendAllDayEvent(std::string& out, std::string_view uid, std::string_view dtstamp,
                       std::chrono::year_month_day date, std::string_view summary,
                       std::string_view categories) {
    AppendContentLine(out, "BEGIN:VEVENT");
    // Built by appending: gcc 12 at -O3 warns wrongly (-Wrestrict) about a
    // literal + std::string.
    std::string line = "UID:";
    line.append(uid);
    AppendContentLine(out, line);
    // Must be a finished line as StampLine returns it, property name included.
    AppendContentLine(out, dtstamp);
    // No DTEND follows: by RFC 5545 an event with a DATE start then lasts one day.
    line = "DTSTART;VALUE=DATE:";
    AppendDate(line, date, false);
    AppendContentLine(out, line);
    line = "SUMMARY:";
    line.append(summary);
    AppendContentLine(out, line);
    if (!categories.empty()) {
        line = "CATEGORIES:";
        line.append(categories);
        AppendContentLine(out, line);
    }
    AppendContentLine(out, "TRANSP:TRANSPARENT");
    AppendContentLine(out, "END:VEVENT");
}

} // namespace pelmora::texts
