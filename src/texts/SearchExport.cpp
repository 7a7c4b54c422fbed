#include "texts/SearchExport.h"

#include "model/Classification.h"
#include "model/DayWaves.h"

#include <cstdint>

namespace pelmora::texts {

using namespace std::chrono;

namespace {

// Average percents of found days, from the day values the search used.
class DayAverages {
public:
    explicit DayAverages(const SearchSubject& subject)
        : birth_(subject.birth),
          weights_(model::MakeAverageWeights(subject.scores, subject.average)),
          waves_(subject.scores) {}

    int Percent(year_month_day date) {
        const year_month month = date.year() / date.month();
        if (!known_ || month != month_) {
            known_ = true;
            month_ = month;
            firstPhases_ = model::FirstPhases(sys_days{month / 1}, birth_);
        }
        model::CyclePhases phases = firstPhases_;
        const int x = int(unsigned(date.day())) - 1;
        for (model::ComponentKind cycle : model::Cycles) {
            int& phase = phases[model::CycleIndex(cycle)];
            phase = (phase + x) % model::CyclePeriod(cycle);
        }
        return model::ShownPercent(waves_.Average(phases, weights_));
    }

private:
    sys_days birth_;
    model::AverageWeights weights_;
    model::DayWaves waves_;
    bool known_ = false;
    year_month month_{};
    model::CyclePhases firstPhases_{};
};

// Appends n with at least `width` digits (leading zeros).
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

// TEXT value escaping of iCalendar: backslash, semicolon, comma, line break.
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

// Appends one content line, folded after at most 75 octets with CR LF and a
// blank; a fold never splits a UTF-8 sequence.
void AppendLine(std::string& out, std::string_view line) {
    constexpr std::size_t MaxOctets = 75;
    std::size_t limit = MaxOctets;
    while (line.size() > limit) {
        std::size_t cut = limit;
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

std::string HexOfHash(std::string_view text) {
    // FNV-1a, 64 bits: a short stable tag for the person in the UIDs.
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : text) {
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

} // namespace

std::vector<FoundDay> CollectFoundDays(const std::vector<year_month_day>& bestDays,
                                       const std::vector<year_month_day>& worstDays,
                                       const SearchSubject& subject) {
    std::vector<FoundDay> days;
    days.reserve(bestDays.size() + worstDays.size());
    DayAverages averages(subject);
    auto best = bestDays.begin();
    auto worst = worstDays.begin();
    while (best != bestDays.end() || worst != worstDays.end()) {
        const bool takeBest =
            best != bestDays.end() && (worst == worstDays.end() || *best <= *worst);
        const year_month_day date = takeBest ? *best++ : *worst++;
        days.push_back({date, takeBest, averages.Percent(date)});
    }
    return days;
}

std::string IsoDate(year_month_day date) {
    std::string out;
    AppendDate(out, date, true);
    return out;
}

std::string FoundDaysCsv(const std::vector<FoundDay>& days) {
    std::string out = "Date,Kind,Average percent\r\n";
    // "yyyy-mm-dd,Worst,100\r\n" is at most 23 characters.
    out.reserve(out.size() + days.size() * 23);
    for (const FoundDay& d : days) {
        AppendDate(out, d.date, true);
        out += d.best ? ",Best," : ",Worst,";
        AppendNumber(out, d.percent, 1);
        out += "\r\n";
    }
    return out;
}

std::string FoundDaysICalendar(const std::vector<FoundDay>& days, std::string_view personName,
                               sys_seconds stamp) {
    std::string out;
    out.reserve(days.size() * 200);
    AppendLine(out, "BEGIN:VCALENDAR");
    AppendLine(out, "VERSION:2.0");
    AppendLine(out, "PRODID:-//Pelmora//Best and worst days//EN");
    AppendLine(out, "CALSCALE:GREGORIAN");

    std::string dtstamp = "DTSTAMP:";
    const sys_days stampDay = floor<std::chrono::days>(stamp);
    AppendDate(dtstamp, year_month_day{stampDay}, false);
    const hh_mm_ss<seconds> time{stamp - stampDay};
    dtstamp += 'T';
    AppendNumber(dtstamp, int(time.hours().count()), 2);
    AppendNumber(dtstamp, int(time.minutes().count()), 2);
    AppendNumber(dtstamp, int(time.seconds().count()), 2);
    dtstamp += 'Z';

    const std::string forName =
        personName.empty() ? std::string() : " for " + EscapeText(personName);
    const std::string uidTail =
        (personName.empty() ? std::string() : "-" + HexOfHash(personName)) + "@pelmora";
    std::string line;
    for (const FoundDay& d : days) {
        AppendLine(out, "BEGIN:VEVENT");
        line = "UID:";
        AppendDate(line, d.date, false);
        line += d.best ? "-best" : "-worst";
        line += uidTail;
        AppendLine(out, line);
        AppendLine(out, dtstamp);
        line = "DTSTART;VALUE=DATE:";
        AppendDate(line, d.date, false);
        AppendLine(out, line);
        line = d.best ? "SUMMARY:Best day" : "SUMMARY:Worst day";
        line += forName;
        line += " (Average ";
        AppendNumber(line, d.percent, 1);
        line += "%)";
        AppendLine(out, line);
        AppendLine(out, "TRANSP:TRANSPARENT");
        AppendLine(out, "END:VEVENT");
    }
    AppendLine(out, "END:VCALENDAR");
    return out;
}

} // namespace pelmora::texts
