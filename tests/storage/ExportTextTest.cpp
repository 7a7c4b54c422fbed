#include "storage/ExportText.h"

#include <gtest/gtest.h>

namespace pelmora::storage {
namespace {

using namespace std::chrono;

// Lines of vCard and iCalendar alike: at most 75 octets before each CR LF,
// a folded line goes on after a blank, and a fold never splits a character.
TEST(ExportTextTest, ContentLinesFoldAfter75Octets) {
    const std::string x75(75, 'x');
    const std::string e = "\xC3\xA9"; // é, two octets
    const struct {
        const char* what;
        std::string line;
        std::string written;
    } cases[] = {
        {"exactly 75", x75, x75 + "\r\n"},
        {"76", x75 + "y", x75 + "\r\n y\r\n"},
        {"a character across the limit", std::string(74, 'x') + e,
         std::string(74, 'x') + "\r\n " + e + "\r\n"},
        {"the next line holds 74 after its blank", x75 + std::string(75, 'z'),
         x75 + "\r\n " + std::string(74, 'z') + "\r\n z\r\n"},
        {"empty", "", "\r\n"},
    };
    for (const auto& c : cases) {
        std::string out;
        AppendContentLine(out, c.line);
        EXPECT_EQ(out, c.written) << c.what;
    }
}

TEST(ExportTextTest, DatesAndNumbersAsDigits) {
    std::string out;
    AppendDate(out, 65y / 3 / 7, false);
    out += ' ';
    AppendNumber(out, 7, 3);
    out += ' ';
    AppendNumber(out, 1234, 2);
    EXPECT_EQ(out, "00650307 007 1234");
    EXPECT_EQ(IsoDate(9999y / 12 / 31), "9999-12-31");
}

} // namespace
} // namespace pelmora::storage
