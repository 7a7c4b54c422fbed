/*
 * Checks the iCalendar text that CrisisDaysICalendar builds from the days CollectCrisisDays
 * returns for the same persons. One test reads the UIDs out of two exports and compares them as
 * sets, the other looks at the raw bytes of one export. Both pass a fixed time stamp, so the
 * result does not hang on the clock.
 */
#include "texts/CrisisCalendar.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace pelmora::texts {
namespace {

using namespace std::chrono;

// Duplicates collapse in the set, so its size equals the number of events only when every UID
// differs.
std::set<std::string> Uids(const std::string& calendar) {
    std::set<std::string> uids;
    std::size_t at = 0;
    while ((at = calendar.find("\r\nUID:", at)) != std::string::npos) {
        // Skips the six characters of the match, CR LF and "UID:", to stand on the value.
        at += 6;
        uids.insert(calendar.substr(at, calendar.find("\r\n", at) - at));
    }
    return uids;
}

// A calendar imported again must update its events: a UID depends on the
// day, the cycle and the person only, not on the moment, the span or the
// other persons of the export.
TEST(CrisisCalendarTest, UidsStayTheSameFromOneExportToTheNext) {
    const CrisisPerson ann{"Ann", sys_days{year{1965} / 3 / 7}};
    const CrisisPerson bob{"Bob", sys_days{year{1990} / 11 / 23}};
    const sys_days first{year{2024} / 3 / 1};
    const sys_days last{year{2024} / 3 / 31};
    const std::vector<CrisisPerson> both{ann, bob};
    const std::vector<CrisisPerson> annOnly{ann};
    const std::string march = CrisisDaysICalendar(both, CollectCrisisDays(both, first, last),
                                                  sys_seconds{sys_days{year{2024} / 1 / 1}});
    const std::string laterAndLonger =
        CrisisDaysICalendar(annOnly, CollectCrisisDays(annOnly, first - days{10}, last + days{30}),
                            sys_seconds{sys_days{year{2024} / 2 / 9}} + hours{13});
    const std::set<std::string> all = Uids(march);
    const std::set<std::string> annsAgain = Uids(laterAndLonger);
    // Every crisis day of each person is one event with a UID of its own.
    EXPECT_EQ(all.size(), CollectCrisisDays(both, first, last).size());
    // Keeps the comparisons from passing on two empty exports.
    EXPECT_GT(all.size(), 10u);
    std::size_t annsInMarch = 0;
    for (const std::string& uid : all) {
        annsInMarch += annsAgain.count(uid);
    }
    EXPECT_EQ(annsInMarch, CollectCrisisDays(annOnly, first, last).size());
}

TEST(CrisisCalendarTest, LongNamesAreEscapedAndFolded) {
    const std::vector<CrisisPerson> persons{
        {"Zoë; née Müller, called \"Z\" by her friends and colleagues",
         sys_days{year{2000} / 2 / 29}}};
    const std::string calendar = CrisisDaysICalendar(
        persons,
        CollectCrisisDays(persons, sys_days{year{2024} / 3 / 12}, sys_days{year{2024} / 3 / 12}),
        sys_seconds{});
    // The first line ends after exactly 75 bytes, though it has 72 characters: ë, é and ü take two
    // bytes each in UTF-8. The blank after CR LF marks the continuation.
    EXPECT_NE(calendar.find("SUMMARY:Emotional crisis for Zoë\\; née Müller\\, called \"Z\" by "
                            "her friend\r\n s and colleagues\r\n"),
              std::string::npos)
        << calendar;
    EXPECT_NE(calendar.find("CATEGORIES:Emotional\r\n"), std::string::npos);
    std::size_t start = 0;
    while (start < calendar.size()) {
        const std::size_t end = calendar.find("\r\n", start);
        // The last line needs its CR LF too, or the test stops here.
        ASSERT_NE(end, std::string::npos);
        EXPECT_LE(end - start, 75u);
        start = end + 2;
    }
}

} // namespace
} // namespace pelmora::texts
