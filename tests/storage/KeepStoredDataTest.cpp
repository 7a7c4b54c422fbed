// Hostile but real files: each row is a pair of files as users have them and
// an operation that once lost or blocked what the user had stored.
#include "StorageTestUtil.h"
#include "model/Cycles.h"
#include "storage/AppSettings.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"

#include <QDir>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <ostream>
#include <string>
#include <sys/stat.h>

namespace pelmora::storage {
namespace {

using namespace std::chrono;
using model::ComponentKind;
using testing::ExpectUnableToWrite;
using testing::TempFolder;

constexpr sys_days Today = sys_days{year{2026} / 12 / 15};
// The new birth date the rows pass when they add or change a person; it shows up in the expected
// bytes as BIRTHDAY=01.06.1980, day before month.
constexpr sys_days Born = sys_days{year{1980} / 6 / 1};

// The folder has to be declared first: the two initialisers after it call folder.Path, and members
// are destroyed in reverse order, so the folder outlives the ProfileFile objects that point into
// it.
struct Files {
    TempFolder folder;
    ProfileFile dat{folder.Path("pelmora.dat")};
    ProfileFile ini{folder.Path("pelmora.ini")};
};

struct Row {
    // The row's test name: what the operation keeps.
    const char* name;
    // What happened to users' data before.
    const char* story;
    // Empty means that the test puts no such file into the folder, so a row cannot ask for a file
    // of zero bytes this way.
    QByteArray dat;
    QByteArray ini;
    // Runs before the files are opened (permissions, leftovers, owners).
    std::function<void(Files&)> prepare;
    // The operation and what must hold after it.
    std::function<void(Files&)> check;
    // Set by rows that rely on permission bits, because root can read a file whatever its mode. It
    // comes last with a default so that other rows can leave it out.
    bool asNobody = false;
};

// A row in a failure message: its name and story, not its bytes.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name << " (" << row.story << ")";
}

// One line of a file as C would write it: a carriage return, a NUL and every
// other byte outside printable ASCII as an escape, so that a stray byte shows.
std::string Escaped(const QByteArray& line) {
    std::string text;
    for (const char c : line) {
        // Plain char may be signed. Without the cast the byte E9 would be negative, count as
        // smaller than 0x20 and be printed with leading FFs.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            text += "\\r";
        } else if (byte < 0x20 || byte >= 0x7F || c == '\\') {
            // An escape takes four characters and the closing NUL, as in \xE9. A backslash goes
            // the same way, as \x5C, so that text in the file cannot pass for an escape.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            text += escape;
        } else {
            text += c;
        }
    }
    return text;
}

// The lines of a file, numbered from 1, one per row of the message.
std::string Listing(const QByteArray& bytes) {
    std::string text;
    // Splitting at the line feed leaves the carriage return at the end of its line, where Escaped
    // shows it. A file that ends in a line feed gives one more, empty line.
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        text += "  " + std::to_string(i + 1) + ": " + Escaped(lines[i]) + "\n";
    }
    return text;
}

// A file's bytes against the expected ones; a difference is reported by the
// first line that differs, found and expected.
::testing::AssertionResult SameFile(const char* fileText, const char* expectedText,
                                    const QByteArray& file, const QByteArray& expected) {
    if (file == expected) {
        return ::testing::AssertionSuccess();
    }
    const QList<QByteArray> found = file.split('\n');
    const QList<QByteArray> wanted = expected.split('\n');
    qsizetype line = 0;
    // Both bounds are tested before the lines are compared. If one list of lines is the beginning
    // of the other, the loop ends with the shorter list, and shown prints (no line) for that side.
    while (line < found.size() && line < wanted.size() && found[line] == wanted[line]) {
        ++line;
    }
    const auto shown = [line](const QList<QByteArray>& lines) {
        if (line >= lines.size()) {
            return std::string("(no line)");
        }
        // Appended in place: GCC 12 at -O3 warns falsely (-Wrestrict) on a
        // string literal added in front of a std::string.
        std::string quoted(1, '"');
        quoted.append(Escaped(lines[line])).push_back('"');
        return quoted;
    };
    return ::testing::AssertionFailure()
           << fileText << " differs from " << expectedText << " first in line " << line + 1
           << "\n  found:    " << shown(found) << "\n  expected: " << shown(wanted);
}

::testing::AssertionResult FileStartsWith(const char* fileText, const char* startText,
                                          const QByteArray& file, const QByteArray& start) {
    if (file.startsWith(start)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << fileText << " does not start with " << startText << "\nexpected start:\n"
           << Listing(start) << "file:\n"
           << Listing(file);
}

::testing::AssertionResult FileContains(const char* fileText, const char* partText,
                                        const QByteArray& file, const QByteArray& part) {
    if (file.contains(part)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << fileText << " does not contain " << partText << "\nexpected lines:\n"
           << Listing(part) << "file:\n"
           << Listing(file);
}

// The bytes of a literal, NULs included.
template <size_t N> QByteArray Raw(const char (&text)[N]) {
    // N counts the NUL that closes the literal, so one is taken off. The length is passed because
    // QByteArray would otherwise stop at the first NUL and cut Note=a\0b to Note=a.
    return QByteArray(text, N - 1);
}

const QByteArray AnnaAndCarl = "[Anna]\r\nBIRTHDAY=05.01.1970\r\n[Carl]\r\nBIRTHDAY=12.12.1950\r\n";

void MakeUnreadable(Files& f, const char* name) {
    // Mode 0200 takes away reading but leaves writing, so a program that ignored the failed read
    // could still overwrite the file.
    ASSERT_EQ(chmod(QFile::encodeName(f.folder.Path(name)).constData(), 0200), 0);
}

QByteArray ReadableBytes(Files& f, const char* name) {
    // Gives reading back before fetching the bytes. Call it after the operations of the row, as
    // the file is no longer unreadable from then on.
    chmod(QFile::encodeName(f.folder.Path(name)).constData(), 0600);
    return f.folder.Get(name);
}

void SetAge(const QString& path, seconds age) {
    const auto when = system_clock::now() - age;
    const timespec stamp{system_clock::to_time_t(when), 0};
    const timespec times[2] = {stamp, stamp};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// The entries follow the order of Row: name, story, the two files, prepare, check and, for the
// permission rows, asNobody. A nullptr for prepare becomes an empty function, which the test
// skips.
const Row Rows[] = {
    {"UnreadablePersonFile", "an unreadable person file is reported and never rewritten",
     AnnaAndCarl, "", [](Files& f) { MakeUnreadable(f, "pelmora.dat"); },
     [](Files& f) {
         PersonStore store(f.dat, f.ini);
         EXPECT_TRUE(store.ListPersons().isEmpty());
         EXPECT_EQ(f.dat.UnreadableReason(), "Permission denied");
         EXPECT_EQ(f.ini.UnreadableReason(), "");
         ExpectUnableToWrite(f.dat.Path(), [&] { store.InsertPerson("Bob", Born); });
         ExpectUnableToWrite(f.dat.Path(), [&] {
             store.WriteTestResults("Anna", {9, 9, 9, 9}, model::Cycles);
         });
         EXPECT_PRED_FORMAT2(SameFile, ReadableBytes(f, "pelmora.dat"), AnnaAndCarl);
     },
     true},
    {"UnreadableSettingsFile", "an unreadable settings file is not replaced at close", "",
     "[Persons]\r\nPerson1=Anna\r\n", [](Files& f) { MakeUnreadable(f, "pelmora.ini"); },
     [](Files& f) {
         const AppSettings loaded = LoadSettings(f.ini, 2);
         // The file names Anna, but loading falls back to NoPersonCaption. Writing these settings
         // would replace her name with the fallback, which is why the save below must fail.
         EXPECT_EQ(loaded.person1Name, NoPersonCaption);
         EXPECT_EQ(f.ini.UnreadableReason(), "Permission denied");
         ExpectUnableToWrite(f.ini.Path(), [&] { SaveSettings(f.ini, loaded, 100); });
         EXPECT_PRED_FORMAT2(SameFile, ReadableBytes(f, "pelmora.ini"),
                             "[Persons]\r\nPerson1=Anna\r\n");
     },
     true},
    {"LinesThatAreNotKeysInPersonSection",
     "editing a person keeps the lines of its section that are not keys",
     "[Anna]\r\n; Anna's phone 555-1234\r\nBIRTHDAY=05.01.1970\r\n\r\nnot an entry\r\n"
     "Physical=71\r\n[Carl]\r\nBIRTHDAY=12.12.1950\r\n",
     "", nullptr,
     [](Files& f) {
         PersonStore store(f.dat, f.ini);
         store.ChangePerson("Anna", "Ann", Born);
         EXPECT_PRED_FORMAT2(SameFile, f.folder.Get("pelmora.dat"),
                             "[Carl]\r\nBIRTHDAY=12.12.1950\r\n[Ann]\r\n; Anna's phone 555-1234\r\n"
                             "BIRTHDAY=01.06.1980\r\n\r\nnot an entry\r\nPhysical=71\r\n");
     }},
    {"SectionDifferingOnlyInCase",
     "a section differing only in case is listed once and never touched",
     "[Anna]\r\nBIRTHDAY=05.01.1970\r\n[ANNA]\r\nBIRTHDAY=07.07.1977\r\nPhysical=12\r\n", "",
     nullptr,
     [](Files& f) {
         PersonStore store(f.dat, f.ini);
         EXPECT_EQ(store.ListPersons(), QStringList({"Anna"}));
         // Names are matched without regard to case and the first match wins, so asking for ANNA
         // gives the 1970 date of [Anna], not the one of 1977.
         EXPECT_EQ(store.ReadBirthDate("ANNA", Today), sys_days{year{1970} / 1 / 5});
         store.ChangePerson("Anna", "Ann", Born);
         EXPECT_PRED_FORMAT2(
             SameFile, f.folder.Get("pelmora.dat"),
             "[ANNA]\r\nBIRTHDAY=07.07.1977\r\nPhysical=12\r\n[Ann]\r\nBIRTHDAY=01.06.1980\r\n");
         // With [Anna] renamed, nothing stands before [ANNA] under that name any more, so the
         // second section becomes a person of its own.
         EXPECT_EQ(store.ListPersons(), QStringList({"ANNA", "Ann"}));
         store.RemovePerson("Ann");
         EXPECT_PRED_FORMAT2(SameFile, f.folder.Get("pelmora.dat"),
                             "[ANNA]\r\nBIRTHDAY=07.07.1977\r\nPhysical=12\r\n");
     }},
    {"FirstOfTwoSectionsDifferingInCase",
     "changing the first of two such sections keeps it the one read",
     "[Anna]\r\nBIRTHDAY=05.01.1970\r\n[ANNA]\r\nBIRTHDAY=07.07.1977\r\n", "", nullptr,
     [](Files& f) {
         PersonStore store(f.dat, f.ini);
         // A changed person otherwise moves to the end of the file. Moving [Anna] behind [ANNA]
         // would make the 1977 section the first match, and the date just stored could not be
         // read.
         store.ChangePerson("Anna", "Anna", Born);
         EXPECT_EQ(store.ListPersons(), QStringList({"Anna"}));
         EXPECT_EQ(store.ReadBirthDate("Anna", Today), Born);
         EXPECT_PRED_FORMAT2(FileContains, f.folder.Get("pelmora.dat"),
                             "[ANNA]\r\nBIRTHDAY=07.07.1977\r\n");
     }},
    {"LineNotInUtf8BesideUtf8Names", "one line that is not UTF-8 does not spoil the UTF-8 names",
     "[Zo\xC3\xAB]\r\nBIRTHDAY=01.01.1990\r\nNote=caf\xE9\r\n[\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x99]"
     "\r\nBIRTHDAY=27.11.1940\r\n",
     "[Persons]\r\nPerson1=Zo\xC3\xAB\r\nPerson2=Jos\xE9\r\n", nullptr,
     [](Files& f) {
         PersonStore store(f.dat, f.ini);
         EXPECT_EQ(store.ListPersons(), QStringList({u"Zoë"_qs, u"李小龙"_qs}));
         // The single byte E9 is not valid UTF-8 and is read as é, while the names in the same
         // file are decoded as UTF-8; the choice is thus not made once for the whole file.
         EXPECT_EQ(f.dat.ReadText(u"Zoë"_qs, "Note", ""), u"café"_qs);
         AppSettings s = LoadSettings(f.ini, 2);
         EXPECT_EQ(s.person1Name, u"Zoë"_qs);
         EXPECT_EQ(s.person2Name, u"José"_qs);
         store.WriteTestResults(u"Zoë"_qs, {60, 50, 50, 50}, model::Cycles);
         SaveSettings(f.ini, s, 0);
         // The carried line keeps its bytes, what Pelmora writes is UTF-8.
         EXPECT_PRED_FORMAT2(FileStartsWith, f.folder.Get("pelmora.dat"),
                             "[Zo\xC3\xAB]\r\nBIRTHDAY=01.01.1990\r\nNote=caf\xE9\r\n"
                             "Physical=60\r\n");
         // Unlike the carried Note line, Person2 is written from the loaded settings, so its one
         // byte E9 becomes the two bytes C3 A9.
         EXPECT_PRED_FORMAT2(FileStartsWith, f.folder.Get("pelmora.ini"),
                             "[Persons]\r\nPerson1=Zo\xC3\xAB\r\nPerson2=Jos\xC3\xA9\r\n");
     }},
    {"ValuesThatCannotBeWrittenBack",
     "values that cannot be written back are cleaned on load; carried lines are not refused",
     Raw("[Anna]\r\nBIRTHDAY=05.01.1970\r\nNote=a\0b\r\nOdd=x\ry\r\n"),
     Raw("[Fonts]\r\nPrintFontName=Ar\rial\r\n[DualModeItem]\r\nActiveItem=Phys\0ical\r\n"
         "[PersModeItem]\r\nActiveItem=Average\r\n[Persons]\r\nPerson1=A\0\r\n"),
     nullptr,
     [](Files& f) {
         const AppSettings s = LoadSettings(f.ini, 2);
         // The carriage return in Ar\rial and the NUL in Phys\0ical are dropped and the rest is
         // kept.
         EXPECT_EQ(s.printFontName, "Arial");
         EXPECT_EQ(s.dualActiveItem, "Physical");
         EXPECT_EQ(s.personalActiveItem, "Average");
         // A name with a NUL is not shortened to A, which could be another person; NoPersonCaption
         // takes its place.
         EXPECT_EQ(s.person1Name, NoPersonCaption);
         SaveSettings(f.ini, s, 0);
         EXPECT_PRED_FORMAT2(FileContains, f.folder.Get("pelmora.ini"), "PrintFontName=Arial\r\n");
         PersonStore store(f.dat, f.ini);
         store.ChangePerson("Anna", "Ann", Born);
         // The section is carried without cleaning its values, so the NUL and the carriage return
         // inside a line survive the rename.
         EXPECT_PRED_FORMAT2(SameFile, f.folder.Get("pelmora.dat"),
                             Raw("[Ann]\r\nBIRTHDAY=01.06.1980\r\nNote=a\0b\r\nOdd=x\ry\r\n"));
     }},
    {"OnlyLeftoverTemporaryFilesGo",
     "temporary files left by an interrupted write go at the next start", AnnaAndCarl, "",
     [](Files& f) {
         f.folder.Put("pelmora.dat.AbC123.pelmora-new", "[Half");
         f.folder.Put("pelmora.ini.x9Y8z7.pelmora-new", "[Half");
         f.folder.Put("pelmora.dat.Fresh1.pelmora-new", "another Pelmora is writing this");
         f.folder.Put("pelmora.dat.backup", "the user's own file");
         f.folder.Put("pelmora.dat.Old.pelmora-new", "not of Pelmora's pattern");
         for (const char* name :
              {"pelmora.dat.AbC123.pelmora-new", "pelmora.ini.x9Y8z7.pelmora-new",
               "pelmora.dat.backup", "pelmora.dat.Old.pelmora-new"}) {
             // The backup and Old are aged too, so that they stay because of their names and not
             // because of their age.
             SetAge(f.folder.Path(name), minutes(2));
         }
     },
     [](Files& f) {
         // The ProfileFile objects were built before prepare put the leftovers down, so these are
         // removed by what happens from here on.
         PersonStore store(f.dat, f.ini);
         LoadSettings(f.ini, 2);
         // Sorting by name puts capitals first, so Fresh1 and Old come before backup. No
         // pelmora.ini appears, because the row made none and loading does not create it.
         EXPECT_EQ(QDir(f.folder.Path("")).entryList(QDir::Files, QDir::Name),
                   QStringList({"pelmora.dat", "pelmora.dat.Fresh1.pelmora-new",
                                "pelmora.dat.Old.pelmora-new", "pelmora.dat.backup"}));
     }},
    {"OwnerGroupAndModeOfARewrittenFile", "a rewrite keeps the owner, group and mode of the file",
     AnnaAndCarl, "",
     [](Files& f) {
         const QByteArray path = QFile::encodeName(f.folder.Path("pelmora.dat"));
         // Giving a file away needs root. For other users the file keeps its own owner, and the
         // mode is the part of the check that says most.
         if (geteuid() == 0) {
             const passwd* nobody = getpwnam("nobody");
             ASSERT_NE(nobody, nullptr);
             ASSERT_EQ(chown(path.constData(), nobody->pw_uid, nobody->pw_gid), 0);
         }
         ASSERT_EQ(chmod(path.constData(), 0640), 0);
     },
     [](Files& f) {
         struct stat before {};
         const QByteArray path = QFile::encodeName(f.folder.Path("pelmora.dat"));
         ASSERT_EQ(stat(path.constData(), &before), 0);
         PersonStore store(f.dat, f.ini);
         store.InsertPerson("Bob", Born);
         struct stat after {};
         ASSERT_EQ(stat(path.constData(), &after), 0);
         // Writing in place would keep the inode, and owner, group and mode would then hold
         // without having been copied.
         EXPECT_NE(after.st_ino, before.st_ino); // really replaced
         EXPECT_EQ(after.st_uid, before.st_uid);
         EXPECT_EQ(after.st_gid, before.st_gid);
         EXPECT_EQ(after.st_mode & 07777, 0640u);
     }},
    {"SectionsThatAreNoPersonNames",
     "sections that fail the name rule are not persons and stay in the file",
     "[]\r\nBIRTHDAY=01.01.2000\r\n[ ]\r\nx=1\r\n[A name much longer than twenty]\r\n"
     "BIRTHDAY=02.02.2002\r\n[Anna]\r\nBIRTHDAY=05.01.1970\r\n",
     "", nullptr,
     [](Files& f) {
         PersonStore store(f.dat, f.ini);
         EXPECT_EQ(store.ListPersons(), QStringList({"Anna"}));
         store.InsertPerson("Bob", Born);
         EXPECT_EQ(store.ListPersons(), QStringList({"Anna", "Bob"}));
         EXPECT_PRED_FORMAT2(FileStartsWith, f.folder.Get("pelmora.dat"),
                             "[]\r\nBIRTHDAY=01.01.2000\r\n[ ]\r\nx=1\r\n[A name much");
     }},
};

class KeepStoredData : public ::testing::TestWithParam<Row> {};

// Runs one row: the files are put down, prepare alters them from outside, then check works with
// the ProfileFile objects, which were built while the folder was still empty.
TEST_P(KeepStoredData, Row) {
    const Row& row = GetParam();
    // Comes before Files is built, so that the folder and its files belong to the user who runs
    // the row.
    if (row.asNobody) {
        PELMORA_RUN_AS_NOBODY_WHEN_ROOT();
    }
    Files f;
    if (!row.dat.isEmpty()) {
        f.folder.Put("pelmora.dat", row.dat);
    }
    if (!row.ini.isEmpty()) {
        f.folder.Put("pelmora.ini", row.ini);
    }
    if (row.prepare) {
        row.prepare(f);
    }
    row.check(f);
}

INSTANTIATE_TEST_SUITE_P(Files, KeepStoredData, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // GoogleTest accepts letters, digits and underscores in these names
                             // and wants them unique, so the names in Rows have to follow that.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace pelmora::storage
