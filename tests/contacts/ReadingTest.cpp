// Reading address-book files: vCard 2.1, 3.0 and 4.0 and CSV as spreadsheets
// and address books write them, down to the person each entry gives.
#include "ContactsTestUtil.h"
#include "contacts/BirthdayText.h"
#include "contacts/CsvReader.h"
#include "contacts/VCardReader.h"

#include <gtest/gtest.h>

namespace pelmora::contacts {
namespace {

using namespace std::chrono;

using fixtures::Today;
using fixtures::Ymd;

// What an entry comes to: the name, and the date or the problem.
struct Expected {
    // Compared with the entry's name after unescaping, decoding and unfolding, so a case also pins
    // down how the name is put together.
    QString name;
    std::optional<sys_days> date;
    // Left at None by the rows that give a date. A row with std::nullopt names its problem, since
    // an entry without a date has a reason for it.
    BirthdayProblem problem = BirthdayProblem::None;
};

// Compares entries with expectations one by one, in file order, and puts the case's text into each
// message, since many cases share one test.
void ExpectEntries(const std::vector<ContactEntry>& entries, const std::vector<Expected>& expected,
                   const std::string& what) {
    // Keeps the indexing below within bounds: on a different count this returns from the helper
    // only, so the caller's loop still runs its remaining cases.
    ASSERT_EQ(entries.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // As UTF-8 std::string, names such as "Müller" are printed readably by a failure.
        EXPECT_EQ(entries[i].name.toStdString(), expected[i].name.toStdString())
            << what << " entry " << i;
        EXPECT_EQ(entries[i].birthday.problem, expected[i].problem) << what << " entry " << i;
        EXPECT_EQ(entries[i].birthday.date, expected[i].date) << what << " entry " << i;
    }
}

// One whole file as raw bytes, since the charset is part of what is tested, and the entries it
// must give in file order.
struct VCardCase {
    const char* what;
    QByteArray file;
    std::vector<Expected> expected;
};

// Some results are easy to misread. A fold takes away the line break and just one space or tab, so
// "Ma", " ria" and "\tLong" join to "MariaLong". N holds the family name first, so "M=FCller;J="
// continued by "=FCrgen" becomes "Jürgen Müller": =FC is ü in ISO-8859-1, and the "=" at the line
// end is a soft break. A card nested under AGENT gives no entry, and its birthday does not replace
// the outer card's.
TEST(VCardReading, CardsOfEveryVersion) {
    const VCardCase cases[] = {
        {"4.0, basic date, escapes",
         "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Zo\xC3\xAB\\, Jr.\\; "
         "x\r\nBDAY:19850412\r\nEND:VCARD\r\n",
         {{QString::fromUtf8("Zoë, Jr.; x"), Ymd(1985, 4, 12)}}},
        {"3.0, extended date with a time, LF only",
         "BEGIN:VCARD\nVERSION:3.0\nN:Smith;John;;;\nFN:John Smith\nBDAY:1970-01-05T00:00:00Z\n"
         "END:VCARD\n",
         {{"John Smith", Ymd(1970, 1, 5)}}},
        {"folded lines, a group prefix, a quoted parameter with a colon",
         "BEGIN:VCARD\r\nVERSION:4.0\r\nitem1.FN;X-NOTE=\"a:b\":Anna Ma\r\n ria\r\n\tLong\r\n"
         "BDAY;VALUE=date:1990-\r\n 02-28\r\nEND:VCARD\r\n",
         {{"Anna MariaLong", Ymd(1990, 2, 28)}}},
        {"2.1 quoted-printable with a charset and soft line breaks",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FCller;J="
         "\r\n"
         "=FCrgen\r\nBDAY:19601224\r\nEND:VCARD\r\n",
         {{QString::fromUtf8("Jürgen Müller"), Ymd(1960, 12, 24)}}},
        {"2.1 bare QUOTED-PRINTABLE in UTF-8, and a line break in the name",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;QUOTED-PRINTABLE;CHARSET=UTF-8:Ren=C3=A9e=0D=0AB\r\n"
         "BDAY:1999-09-09\r\nEND:VCARD\r\n",
         {{QString::fromUtf8("Renée\r\nB"), Ymd(1999, 9, 9)}}},
        {"without FN the name is given and family name",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Doe;Jane;Q.;Dr.;\r\nBDAY:2001-03-04\r\nEND:VCARD\r\n",
         {{"Jane Doe", Ymd(2001, 3, 4)}}},
        {"an empty FN falls back to N; an escape ends a quoted-printable value",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:\r\nN:Doe;Jane\r\nBDAY:2001-03-04\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:Ren=C3=A9\r\n"
         "BDAY:19990909\r\nEND:VCARD\r\n",
         {{"Jane Doe", Ymd(2001, 3, 4)}, {QString::fromUtf8("René"), Ymd(1999, 9, 9)}}},
        {"no year, no birthday, Apple's left-out year, text and half dates",
         "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:A\r\nBDAY:--0412\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:B\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:C\r\nBDAY;X-APPLE-OMIT-YEAR=1604:1604-04-12\r\n"
         "END:VCARD\r\n"
         "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:D\r\nBDAY;VALUE=text:circa 1800\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:E\r\nBDAY:1985-04\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:F\r\nBDAY:1985-02-30\r\nEND:VCARD\r\n",
         {{"A", std::nullopt, BirthdayProblem::NoYear},
          {"B", std::nullopt, BirthdayProblem::Missing},
          {"C", std::nullopt, BirthdayProblem::NoYear},
          {"D", std::nullopt, BirthdayProblem::Unreadable},
          {"E", std::nullopt, BirthdayProblem::Unreadable},
          {"F", std::nullopt, BirthdayProblem::Unreadable}}},
        {"a byte order mark, a card inside a card, a card cut off at the end",
         "\xEF\xBB\xBF"
         "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Outer\r\nAGENT:\r\nBEGIN:VCARD\r\n"
         "FN:Inner\r\nBDAY:20000101\r\nEND:VCARD\r\nBDAY:19800101\r\nEND:VCARD\r\n"
         "garbage between cards\r\nBEGIN:VCARD\r\nFN:Cut\r\nBDAY:19750505",
         {{"Outer", Ymd(1980, 1, 1)}, {"Cut", Ymd(1975, 5, 5)}}},
        {"a byte order mark inside a value is a character of it",
         "BEGIN:VCARD\r\nFN:\xEF\xBB\xBFz\r\nBDAY:19640301\r\nEND:VCARD\r\n",
         {{QChar(0xFEFF) + QStringLiteral("z"), Ymd(1964, 3, 1)}}},
        {"Windows-1252 without a charset",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Fran\xE7ois \x80\r\nBDAY:19500101\r\nEND:VCARD\r\n",
         {{QString::fromUtf8("François €"), Ymd(1950, 1, 1)}}},
    };
    for (const VCardCase& c : cases) {
        // Today is a fixed date from the fixtures, so the results do not change with the day the
        // test runs.
        ExpectEntries(ReadVCards(c.file, Today), c.expected, c.what);
    }
}

// A result that cannot be used is left out without losing the card: 101 and "abc" both become
// std::nullopt. Property names match in any case, 0 is a result and not a missing one, and the
// first PHYSICAL line wins, so 71 stays and the later 5 is ignored.
TEST(VCardReading, PelmorasTestResultsAreReadWhenTheyAreResults) {
    const QByteArray file = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Anna\r\nBDAY:19700105\r\n"
                            "X-PELMORA-PHYSICAL:71\r\nx-pelmora-emotional:0\r\n"
                            "X-PELMORA-INTELLECTUAL:101\r\nX-PELMORA-INTUITIONAL:abc\r\n"
                            "X-PELMORA-PHYSICAL:5\r\nEND:VCARD\r\n";
    const std::vector<ContactEntry> entries = ReadVCards(file, Today);
    ASSERT_EQ(entries.size(), 1u);
    // In the order physical, emotional, intellectual, intuitional.
    const storage::StoredTestResults expected{71, 0, std::nullopt, std::nullopt};
    EXPECT_EQ(entries[0].testResults, expected);
}

// Read in pieces, a file gives what it gives read whole, wherever a piece
// ends: inside a folded line, a quoted-printable value with soft breaks, a
// card inside a card, a card cut off by the end of the file.
TEST(VCardReading, InPiecesAsWhole) {
    // The byte order mark is a literal of its own because a hex escape takes in every hex digit
    // after it: the B and E of BEGIN would become part of \xBF. The second card ends its lines
    // with LF alone, and its fold has two spaces, of which one stays as the gap in "Folded Name".
    const QByteArray file = "\xEF\xBB\xBF"
                            "BEGIN:VCARD\r\nVERSION:2.1\r\n"
                            "FN;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:Zo=C3=AB =\r\n"
                            "Mei=\r\n"
                            "er\r\nBDAY:1985-04-12\r\n"
                            "AGENT:\r\nBEGIN:VCARD\r\nFN:Agent\r\nBDAY:1990-01-01\r\nEND:VCARD\r\n"
                            "END:VCARD\r\n"
                            "BEGIN:VCARD\nVERSION:3.0\nFN:Folded\n  Name\nBDAY:19700105\n"
                            "X-PELMORA-PHYSICAL:71\nEND:VCARD\n"
                            "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Cut off\r\nBDAY:--0412";
    // Turns each entry into one line of name, problem number, days since 1970 and physical result,
    // so that whole lists can be compared and printed. For the second card the date part is 4 (5
    // January 1970) and the result 71; "-" and -1 stand for a missing date and result.
    const auto described = [](const std::vector<ContactEntry>& entries) {
        QStringList lines;
        for (const ContactEntry& entry : entries) {
            lines << entry.name + "|" + QString::number(static_cast<int>(entry.birthday.problem)) +
                         "|" +
                         (entry.birthday.date
                              ? QString::number(entry.birthday.date->time_since_epoch().count())
                              : QString("-")) +
                         "|" + QString::number(entry.testResults[0].value_or(-1));
        }
        return lines;
    };
    const QStringList whole = described(ReadVCards(file, Today));
    // Three, not four: the agent's card inside the first one does not count. These checks on the
    // whole reading matter because the loop below only compares against it.
    ASSERT_EQ(whole.size(), 3);
    EXPECT_TRUE(whole[0].startsWith("Zoë Meier|"));
    EXPECT_TRUE(whole[1].startsWith("Folded Name|"));
    // Cut 0 feeds an empty piece first, after which the byte order mark must still be recognised
    // at the start of the second. The cut never reaches file.size(), so the second piece is never
    // empty.
    for (qsizetype cut = 0; cut < file.size(); ++cut) {
        if (cut > 0 && file[cut - 1] != '\n') {
            continue; // pieces end at the end of a line
        }
        // A new stream for each cut, because a stream carries its half-read card from one Feed to
        // the next.
        VCardStream stream(Today);
        // The views point into `file` without copying it, which works because `file` outlives each
        // stream.
        stream.Feed(QByteArrayView(file).first(cut));
        stream.Feed(QByteArrayView(file).sliced(cut));
        // The last card has neither END:VCARD nor a line end, so it is the end of input, told by
        // Finish, that completes it.
        EXPECT_EQ(described(stream.Finish()), whole) << "cut at " << cut;
    }
}

TEST(VCardReading, OnlyVCardsLookLikeThem) {
    // A byte order mark, an empty line, a leading space and lower case together must not hide the
    // start of a card.
    EXPECT_TRUE(LooksLikeVCard("\xEF\xBB\xBF\r\n begin:vcard\r\n"));
    EXPECT_FALSE(LooksLikeVCard("Name,Birthday\r\n"));
    EXPECT_FALSE(LooksLikeVCard(""));
}

// Gives no separator, charset, columns or date order: all of these have to be found from the bytes
// of the file.
struct CsvCase {
    const char* what;
    QByteArray file;
    std::vector<Expected> expected;
};

// The date order is settled for a column, not for each cell: 25/12/1970 makes 01/02/1980 in the
// next row 1 February. In the tab-separated table 04/12/1985 is 12 April, and 13/45/1990, which
// fits no order, is reported as unreadable without upsetting the other rows. Where only some cells
// of a column are dates, as in column b of "a,b,c", the column that is all dates is taken.
TEST(CsvReading, TablesAsSpreadsheetsWriteThem) {
    const CsvCase cases[] = {
        {"quotes, doubled quotes, an embedded line break and separator, ISO dates",
         "Name,Birthday\r\n\"Smith, \"\"Jo\"\"\",1985-04-12\r\n\"Two\r\nLines\",1990-01-02\r\n"
         "\r\nPlain,2000-02-29\r\n",
         {{"Smith, \"Jo\"", Ymd(1985, 4, 12)},
          {"Two\r\nLines", Ymd(1990, 1, 2)},
          {"Plain", Ymd(2000, 2, 29)}}},
        {"a byte order mark, semicolons, day first with dots, a two-digit year",
         "\xEF\xBB\xBF"
         "Vorname;Name;Geburtsdatum\r\nx;M\xC3\xBCller;24.12.1960\r\ny;Kurz;1.2.65\r\n",
         {{QString::fromUtf8("Müller"), Ymd(1960, 12, 24)}, {"Kurz", Ymd(1965, 2, 1)}}},
        {"Windows-1252, tabs, month first, no year, empty and unreadable dates",
         "Display Name\tDate of birth\nJos\xE9\t04/12/1985\nNoYear\t04/12\nEmpty\t\n"
         "Bad\t13/45/1990\n",
         {{QString::fromUtf8("José"), Ymd(1985, 4, 12)},
          {"NoYear", std::nullopt, BirthdayProblem::NoYear},
          {"Empty", std::nullopt, BirthdayProblem::Missing},
          {"Bad", std::nullopt, BirthdayProblem::Unreadable}}},
        {"first and last name put together; a day above 12 tells the order",
         "First Name,Last Name,Birthday\nAnna,Long,25/12/1970\nBo,,01/02/1980\n",
         {{"Anna Long", Ymd(1970, 12, 25)}, {"Bo", Ymd(1980, 2, 1)}}},
        {"headers that tell nothing: the columns are found by their contents",
         "a,b,c\n1,Anna,1970-01-05\n2,Bob,1985-03-03\n",
         {{"Anna", Ymd(1970, 1, 5)}, {"Bob", Ymd(1985, 3, 3)}}},
        {"an address book's birthday in three columns",
         "First Name,Last Name,Display Name,Birth Year,Birth Month,Birth Day\r\n"
         "Anna,Long,Anna Long,1970,1,5\r\nBo,,Bo,,3,7\r\nCy,,Cy,,,\r\n",
         {{"Anna Long", Ymd(1970, 1, 5)},
          {"Bo", std::nullopt, BirthdayProblem::NoYear},
          {"Cy", std::nullopt, BirthdayProblem::Missing}}},
        {"a column only half of dates is not the birthday",
         "a,b,c\nAnna,x,1970-01-05\nBob,1985-03-03,1985-03-03\n",
         {{"Anna", Ymd(1970, 1, 5)}, {"Bob", Ymd(1985, 3, 3)}}},
        {"no line end at the end, a quoted empty last field",
         "Name,Birthday\nAnn,1970-01-05\nCarl,\"\"",
         {{"Ann", Ymd(1970, 1, 5)}, {"Carl", std::nullopt, BirthdayProblem::Missing}}},
    };
    for (const CsvCase& c : cases) {
        const CsvTable table = ReadCsv(c.file);
        // The same three steps as an import: split the file into a table, guess the columns and
        // the date order, then make entries from the rows with that guess.
        ExpectEntries(CsvEntries(table, GuessCsvColumns(table, Today), Today), c.expected, c.what);
    }
}

TEST(CsvReading, TheGuessedColumnsAndOrder) {
    const CsvTable table = ReadCsv("Nr;Full name;Born\n1;Ann;07.03.1965\n2;Bob;31.12.1999\n");
    const CsvColumns columns = GuessCsvColumns(table, Today);
    EXPECT_EQ(table.separator, u';');
    // Columns count from 0, so "Nr" is 0 and "Full name" is 1.
    EXPECT_EQ(columns.name, 1);
    EXPECT_EQ(columns.birthday, 2);
    // 07.03.1965 could be read either way, but the 31 in the second row can only be a day.
    EXPECT_EQ(columns.order, DateOrder::DayMonthYear);
    EXPECT_EQ(table.header, QStringList({"Nr", "Full name", "Born"}));
    // The header line is kept apart and is not one of the rows.
    ASSERT_EQ(table.rows.size(), 2u);
    // As many semicolons as tabs: the semicolon.
    EXPECT_EQ(ReadCsv("Name;Birthday\tNote\n").separator, u';');
}

// The order is given here rather than guessed, so each row tests the reading of one text alone.
// The problem has no default: every row states it.
struct DateCase {
    const char* text;
    DateOrder order;
    std::optional<sys_days> date;
    BirthdayProblem problem;
};

// A time after the date and a dot at its end are accepted, but a fourth number or a stray letter
// is not. With today in 2026, "27" would be 2027, which is still to come, so it becomes 1927. A
// year-first date needs its four digits, and 29.02.1900 fails because 1900 was not a leap year.
TEST(CsvReading, DatesInEachOrder) {
    const DateCase cases[] = {
        {"07.03.1965", DateOrder::DayMonthYear, Ymd(1965, 3, 7), BirthdayProblem::None},
        {"7.3.1965.", DateOrder::DayMonthYear, Ymd(1965, 3, 7), BirthdayProblem::None},
        {"1965-03-07", DateOrder::YearMonthDay, Ymd(1965, 3, 7), BirthdayProblem::None},
        {"19650307", DateOrder::YearMonthDay, Ymd(1965, 3, 7), BirthdayProblem::None},
        {"03/07/1965", DateOrder::MonthDayYear, Ymd(1965, 3, 7), BirthdayProblem::None},
        {"03/07/1965 00:00", DateOrder::MonthDayYear, Ymd(1965, 3, 7), BirthdayProblem::None},
        // two digits: the latest such year not after today's (2026)
        {"01.01.26", DateOrder::DayMonthYear, Ymd(2026, 1, 1), BirthdayProblem::None},
        {"01.01.27", DateOrder::DayMonthYear, Ymd(1927, 1, 1), BirthdayProblem::None},
        {"65-03-07", DateOrder::YearMonthDay, std::nullopt, BirthdayProblem::Unreadable},
        {"29.02.1900", DateOrder::DayMonthYear, std::nullopt, BirthdayProblem::Unreadable},
        {"1965-03-07x", DateOrder::YearMonthDay, std::nullopt, BirthdayProblem::Unreadable},
        {"1.2.3.4", DateOrder::DayMonthYear, std::nullopt, BirthdayProblem::Unreadable},
        {"--03-07", DateOrder::YearMonthDay, std::nullopt, BirthdayProblem::NoYear},
        {"  ", DateOrder::YearMonthDay, std::nullopt, BirthdayProblem::Missing},
    };
    for (const DateCase& c : cases) {
        const Birthday read = ReadTableBirthday(QString::fromLatin1(c.text), c.order, Today);
        EXPECT_EQ(read.date, c.date) << c.text;
        // Checked besides the date because a missing date alone does not tell an empty cell from a
        // left-out year or an unreadable text.
        EXPECT_EQ(read.problem, c.problem) << c.text;
    }
    // 01/02/1980 fits both orders, so the other date decides: 25 cannot be a month, and its place
    // shows where the day is.
    EXPECT_EQ(GuessDateOrder({"01/02/1980", "12/25/1970"}, Today), DateOrder::MonthDayYear);
    EXPECT_EQ(GuessDateOrder({"01/02/1980", "25/12/1970"}, Today), DateOrder::DayMonthYear);
    // No number above 12 helps here; the dots speak for day first.
    EXPECT_EQ(GuessDateOrder({"01.02.1980"}, Today), DateOrder::DayMonthYear);
    EXPECT_EQ(GuessDateOrder({"1980-02-01"}, Today), DateOrder::YearMonthDay);
}

} // namespace
} // namespace pelmora::contacts
