#include "texts/SearchExport.h"
#include "model/Classification.h"
#include "model/PersonMonth.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelmora::texts {
namespace {

using namespace std::chrono;
using namespace pelmora::model;

const SearchSubject Someone{
    sys_days{1975y / 8 / 2}, {80, 40, 50, 100}, {{true, true, true, true}, true}};

SearchResult Search(const SearchSubject& s, int month, int year, int years, int best, int worst) {
    SearchInputs in;
    in.startMonth = month;
    in.startYear = year;
    in.yearsForward = years;
    in.scores = s.scores;
    in.average = s.average;
    SearchHooks hooks;
    hooks.readBirthDate = [&] { return s.birth; };
    hooks.bestThreshold = [best] { return best; };
    hooks.worstThreshold = [worst] { return worst; };
    return SearchBestWorstDays(in, hooks);
}

// Both lists merged in calendar order, each day with the percent of its own
// Average, which lies on the side of the threshold that listed it.
TEST(CollectFoundDaysTest, MergesBothListsInCalendarOrderWithTheirPercents) {
    const SearchSubject& s = Someone;
    const SearchResult r = Search(s, 11, 2000, 2, 60, 40);
    const std::vector<FoundDay> days = CollectFoundDays(r.bestDays, r.worstDays, s);
    ASSERT_EQ(days.size(), r.bestDays.size() + r.worstDays.size());
    ASSERT_FALSE(r.bestDays.empty());
    ASSERT_FALSE(r.worstDays.empty());
    std::size_t best = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(sys_days{days[i - 1].date}, sys_days{days[i].date});
        }
        const FoundDay& d = days[i];
        const PersonMonth person(s.birth, s.scores, sys_days{d.date.year() / d.date.month() / 1},
                                 ShapeMode::Enhanced, s.average);
        EXPECT_EQ(d.percent, ShownPercent(person.Average(unsigned(d.date.day()) - 1.0)));
        if (d.best) {
            EXPECT_EQ(d.date, r.bestDays[best++]);
            EXPECT_GE(d.percent, 60);
        } else {
            EXPECT_LE(d.percent, 40);
        }
    }
    EXPECT_EQ(best, r.bestDays.size());
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos) {
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

TEST(FoundDaysCsvTest, HeaderThenOneIsoRowPerDay) {
    const std::vector<FoundDay> days = {
        {999y / 9 / 10, true, 93}, {2000y / 1 / 5, false, 0}, {9999y / 12 / 31, true, 100}};
    EXPECT_EQ(Lines(FoundDaysCsv(days)),
              (std::vector<std::string>{"Date,Kind,Average percent", "0999-09-10,Best,93",
                                        "2000-01-05,Worst,0", "9999-12-31,Best,100"}));
    EXPECT_EQ(FoundDaysCsv({}), "Date,Kind,Average percent\r\n");
}

// Unfolds the content lines of an iCalendar text (a line starting with a blank
// continues the one before).
std::vector<std::string> Unfolded(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == ' ' && !out.empty()) {
            out.back() += line.substr(1);
        } else {
            out.push_back(line);
        }
    }
    return out;
}

TEST(FoundDaysICalendarTest, OneAllDayEventPerDay) {
    const std::vector<FoundDay> days = {{999y / 9 / 10, true, 93}, {2000y / 1 / 5, false, 7}};
    const sys_seconds stamp = sys_days{2026y / 12 / 15} + hours{11} + minutes{2} + seconds{3};
    const std::vector<std::string> lines = Unfolded(Lines(FoundDaysICalendar(days, "Anna", stamp)));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "VERSION:2.0"), lines.end());
    std::vector<std::vector<std::string>> events;
    bool inEvent = false;
    for (const std::string& line : lines) {
        if (line == "BEGIN:VEVENT") {
            events.emplace_back();
            inEvent = true;
        } else if (line == "END:VEVENT") {
            inEvent = false;
        } else if (inEvent) {
            events.back().push_back(line);
        }
    }
    ASSERT_EQ(events.size(), 2u);
    const auto has = [](const std::vector<std::string>& event, const std::string& line) {
        return std::find(event.begin(), event.end(), line) != event.end();
    };
    EXPECT_TRUE(has(events[0], "DTSTART;VALUE=DATE:09990910"));
    EXPECT_TRUE(has(events[0], "SUMMARY:Best day for Anna (Average 93%)"));
    EXPECT_TRUE(has(events[0], "DTSTAMP:20261215T110203Z"));
    EXPECT_TRUE(has(events[1], "DTSTART;VALUE=DATE:20000105"));
    EXPECT_TRUE(has(events[1], "SUMMARY:Worst day for Anna (Average 7%)"));
    // Every event has its own UID, the same in every export of the same days.
    std::string uid0;
    std::string uid1;
    for (const std::string& line : events[0]) {
        uid0 = line.rfind("UID:", 0) == 0 ? line : uid0;
    }
    for (const std::string& line : events[1]) {
        uid1 = line.rfind("UID:", 0) == 0 ? line : uid1;
    }
    EXPECT_FALSE(uid0.empty());
    EXPECT_NE(uid0, uid1);
    EXPECT_NE(FoundDaysICalendar(days, "Anna", stamp).find(uid0), std::string::npos);
    EXPECT_EQ(FoundDaysICalendar(days, "Bob", stamp).find(uid0), std::string::npos);
}

TEST(FoundDaysICalendarTest, NamesAreEscapedAndLongLinesFolded) {
    // A 20-character name of 4-octet characters makes the summary longer than
    // 75 octets; iCalendar's separators in a name are escaped.
    std::string wide;
    for (int i = 0; i < 20; ++i) {
        wide += "\xF0\x9F\x98\x80";
    }
    const std::vector<FoundDay> days = {{2000y / 1 / 5, true, 93}};
    const sys_seconds stamp = sys_days{2026y / 12 / 15};
    for (const std::string& name : {wide, std::string("Smith, J; A\\B")}) {
        const std::vector<std::string> raw = Lines(FoundDaysICalendar(days, name, stamp));
        for (const std::string& line : raw) {
            EXPECT_LE(line.size(), 75u) << line;
            // No fold splits a UTF-8 sequence: no line starts with a continuation octet
            // after its blank.
            if (line.size() > 1 && line[0] == ' ') {
                EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xC0, 0x80);
            }
        }
        const std::vector<std::string> lines = Unfolded(raw);
        const std::string escaped = name == wide ? wide : "Smith\\, J\\; A\\\\B";
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            "SUMMARY:Best day for " + escaped + " (Average 93%)"),
                  lines.end());
    }
    // Without a name the summary names only the kind.
    const std::vector<std::string> lines = Unfolded(Lines(FoundDaysICalendar(days, "", stamp)));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "SUMMARY:Best day (Average 93%)"), lines.end());
}

// Content lines fold after 75 octets, a continuation line's blank counted,
// and never inside a UTF-8 character. The summary line is
// "SUMMARY:Best day for " (21 octets), the name, " (Average 93%)" (14 octets).
TEST(FoundDaysICalendarTest, FoldsAfter75Octets) {
    // The text comes after a prefix: GCC 12 at -O3 warns falsely
    // (-Wrestrict) on a string literal added in front of a std::string.
    const auto repeat = [](std::string_view text, int times, std::string_view prefix = {}) {
        std::string out(prefix);
        for (int i = 0; i < times; ++i) {
            out += text;
        }
        return out;
    };
    const std::string_view eAcute = "\xC3\xA9"; // two octets
    struct Case {
        std::string name;
        std::vector<std::size_t> octets; // of the summary line and its continuations
    };
    const Case cases[] = {
        {repeat(eAcute, 20), {75}},            // 75 octets stay whole
        {repeat(eAcute, 20, "a"), {75, 2}},    // 76 fold after 75
        {repeat(eAcute, 26, "abc"), {74, 17}}, // a character on octets 75 and 76 moves on
        {std::string(115, 'x'), {75, 75, 2}},  // 150: 75, then a blank and 74 each
    };
    const std::vector<FoundDay> days = {{2000y / 1 / 5, true, 93}};
    for (const Case& c : cases) {
        const std::vector<std::string> raw =
            Lines(FoundDaysICalendar(days, c.name, sys_days{2026y / 12 / 15}));
        auto line = std::find_if(raw.begin(), raw.end(),
                                 [](const std::string& l) { return l.rfind("SUMMARY:", 0) == 0; });
        ASSERT_NE(line, raw.end()) << c.name;
        std::vector<std::size_t> octets = {line->size()};
        for (++line; line != raw.end() && !line->empty() && (*line)[0] == ' '; ++line) {
            octets.push_back(line->size());
        }
        EXPECT_EQ(octets, c.octets) << c.name;
        const std::vector<std::string> lines = Unfolded(raw);
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            "SUMMARY:Best day for " + c.name + " (Average 93%)"),
                  lines.end())
            << c.name;
    }
}

} // namespace
} // namespace pelmora::texts
