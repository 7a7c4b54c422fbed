/*
 * Builds an iCalendar text by appending to a string the caller owns. A calendar opens with
 * BeginCalendar, takes its events from AppendAllDayEvent and closes with EndCalendar; nothing here
 * checks that order. EscapeText, StableTag and StampLine prepare values beforehand, and
 * AppendAllDayEvent writes what it is given unchanged.
 */
#include "texts/ICalendarText.h"

#include <cstdint>

namespace pelmora::texts {

using namespace std::chrono;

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
        // A CRLF pair gives a single \n this way, written for its line feed.
        case '\r':
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string StableTag(std::string_view text) {
    // FNV-1a, 64 bits.
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : text) {
        // Without the cast, bytes above 127 would sign-extend where char is signed, and the tag
        // would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out(16, '0');
    // The low four bits come off first, so the digits fill in from the right; 16 steps use up all
    // 64 bits.
    for (int i = 15; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = Hex[hash & 0xF];
        hash >>= 4;
    }
    return out;
}

std::string StampLine(sys_seconds stamp) {
    std::string line = "DTSTAMP:";
    // floor keeps the time of day non-negative before 1970 too: one second before the epoch gives
    // the previous day and 23:59:59.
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
    // The whole line, property name included, as StampLine returns it.
    AppendContentLine(out, dtstamp);
    // Without a DTEND, an event that starts on a date lasts that one day.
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
