#include "storage/ProfileFile.h"
#include "StorageTestUtil.h"
#include "model/Errors.h"
#include "storage/IniText.h"
#include "storage/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace pelmora::storage {
namespace {

using testing::TempFolder;

using testing::ExpectUnableToWrite;

TEST(ParseIniInt, Forms) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> expected;
    };
    const Case cases[] = {
        {"0x1F", 31},
        {"0X1f", 31},
        {"$1F", 31},
        {"-$1F", -31},
        {" 42 ", 42},
        {"\t-7", -7},
        {"+5", 5},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$FFFFFFFF", -1},
        {"0x80000000", INT32_MIN},
        {"12abc", {}},
        {"", {}},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"$100000000", {}},
        {"0x", {}},
        {"$", {}},
        {"-", {}},
        {"4 2", {}},
        {"yes", {}},
        {"0x-1", {}},
        {"1.5", {}},
        {"--1", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseIniInt(c.text), c.expected) << c.text;
    }
}

TEST(ProfileFile, ReadsValuesKeysAndSections) {
    TempFolder folder;
    folder.Put("a.ini", "junk before any section\r\n"
                        "[Main]\r\n"
                        "hex=0x1F\r\n"
                        "dollar=$1F\r\n"
                        "bad=12abc\r\n"
                        "empty=\r\n"
                        "  spaced  =   42   \r\n"
                        "two=2\r\n"
                        "zero=0\r\n"
                        "yes=yes\r\n"
                        "dq=\"quoted text\"\r\n"
                        "sq='x'\r\n"
                        "half=\"open\r\n"
                        "mixed=\"abc'\r\n"
                        "Dup=first\r\n"
                        "dup=second\r\n"
                        "a garbage line\r\n"
                        "; comment=not a key\r\n"
                        "eq=a=b\r\n"
                        "[Other]\r\n"
                        "k=v\r\n"
                        "[main]\r\n"
                        "late=hidden\r\n");
    const ProfileFile file(folder.Path("a.ini"));
    EXPECT_EQ(file.ReadInt("Main", "hex", 0), 31);
    EXPECT_EQ(file.ReadInt("Main", "dollar", 0), 31);
    EXPECT_EQ(file.ReadInt("Main", "bad", -1), -1);
    EXPECT_EQ(file.ReadInt("Main", "empty", -1), -1);
    EXPECT_EQ(file.ReadInt("MAIN", "SPACED", 0), 42);
    EXPECT_TRUE(file.ReadFlag("Main", "two", false));
    EXPECT_FALSE(file.ReadFlag("Main", "zero", true));
    EXPECT_TRUE(file.ReadFlag("Main", "yes", true));
    EXPECT_FALSE(file.ReadFlag("Main", "yes", false));
    EXPECT_EQ(file.ReadText("Main", "dq", ""), "quoted text");
    EXPECT_EQ(file.ReadText("Main", "sq", ""), "x");
    EXPECT_EQ(file.ReadText("Main", "half", ""), "\"open");
    EXPECT_EQ(file.ReadText("Main", "mixed", ""), "\"abc'"); // quotes of two kinds
    EXPECT_EQ(file.ReadText("main", "DUP", ""), "first");
    EXPECT_EQ(file.ReadText("Main", "eq", ""), "a=b");
    EXPECT_EQ(file.ReadText("Main", "late", "default"), "default"); // first [Main] only
    EXPECT_EQ(file.ReadText("Main", "missing", "default"), "default");
    EXPECT_EQ(file.ReadText("Nowhere", "k", "default"), "default");
    EXPECT_EQ(file.SectionNames(), QStringList({"Main", "Other", "main"}));
    EXPECT_EQ(file.SectionKeys("main"),
              QStringList({"hex", "dollar", "bad", "empty", "spaced", "two", "zero", "yes", "dq",
                           "sq", "half", "mixed", "Dup", "dup", "eq"}));
    EXPECT_EQ(file.SectionEntries("Other"), QStringList({"k=v"}));
    EXPECT_TRUE(file.SectionKeys("Nowhere").isEmpty());
}

// Several keys of many sections in one read: each as ReadText gives it.
TEST(ProfileFile, ReadsSeveralKeysOfManySectionsAsReadTextDoes) {
    TempFolder folder;
    folder.Put("a.ini", "[Ann]\r\n"
                        "; a note\r\n"
                        "B=\"quoted\"\r\n"
                        "a=1\r\n"
                        "A=second a\r\n"
                        "[bob]\r\n"
                        "b=\r\n"
                        "[Ann]\r\n"
                        "a=shadowed\r\n");
    const ProfileFile file(folder.Path("a.ini"));
    const QStringList sections{"ann", "Bob", "Carl"};
    const QStringList keys{"a", "b", "c"};
    const std::vector<QStringList> texts = file.ReadTexts(sections, keys, {"-a", "-b", "-c"});
    ASSERT_EQ(texts.size(), 3U);
    for (qsizetype s = 0; s < sections.size(); ++s) {
        for (qsizetype k = 0; k < keys.size(); ++k) {
            EXPECT_EQ(texts[static_cast<std::size_t>(k)][s],
                      file.ReadText(sections[s], keys[k], "-" + keys[k]))
                << sections[s].toStdString() << " " << keys[k].toStdString();
        }
    }
    EXPECT_EQ(texts[0], (QStringList{"1", "-a", "-a"}));
    EXPECT_EQ(texts[1], (QStringList{"quoted", "", "-b"}));
}

TEST(ProfileFile, MissingFileReadsEmptyAndIsNotCreated) {
    TempFolder folder;
    const ProfileFile file(folder.Path("none.ini"));
    EXPECT_EQ(file.ReadText("S", "k", "d"), "d");
    EXPECT_TRUE(file.SectionNames().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.Path("none.ini")));
}

// What stands in a data file's place but is no file to read: a FIFO (would
// wait for a writer for ever), a link to /dev/zero (would never end) and a
// file past the size limit. Each reads as empty at once, says why, and is
// left alone by writes.
TEST(ProfileFile, ReadsOnlyRegularFilesUpToTheSizeLimit) {
    TempFolder folder;
    const QString fifo = folder.Path("fifo.dat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = folder.Path("zero.dat");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    const QString large = folder.Path("large.dat");
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(MaxDataFileSize + 1)); // sparse: no disk used
    }
    struct Case {
        QString path;
        const char* reason;
    };
    const Case cases[] = {
        {fifo, "not a regular file"}, {zero, "not a regular file"}, {large, "larger than 64 MiB"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // A reader stuck on the FIFO is set free after three seconds by
        // opening its other end (again and again, for every open), so the
        // test ends either way.
        std::atomic<bool> done{false};
        std::thread release([&] {
            for (int i = 0; !done; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                const int fd =
                    i < 30 ? -1
                           : ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ::close(fd);
                }
            }
        });
        const auto start = std::chrono::steady_clock::now();
        ProfileFile file(c.path);
        EXPECT_EQ(file.ReadText("S", "k", "default"), "default");
        EXPECT_EQ(file.UnreadableReason(), c.reason);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        testing::ExpectUnableToWrite(file.Path(), [&] { file.WriteText("S", "k", "v"); });
        done = true;
        release.join();
    }
    EXPECT_TRUE(QFileInfo(zero).isSymLink());
    EXPECT_EQ(QFileInfo(large).size(), MaxDataFileSize + 1);
}

TEST(ProfileFile, ReadsLfCrLfAndWindows1252) {
    TempFolder folder;
    folder.Put("lf.ini", "[S]\nname=Ren\xC3\xA9\nlast=1");
    folder.Put("cp.ini", "[S]\r\nname=Ren\xE9 \x80\r\n[G\xFC]\r\nk=1\r\n");
    folder.Put("bom.ini", "\xEF\xBB\xBF[S]\r\nname=x\r\n");
    EXPECT_EQ(ProfileFile(folder.Path("lf.ini")).ReadText("S", "name", ""), u"René");
    EXPECT_EQ(ProfileFile(folder.Path("lf.ini")).ReadInt("S", "last", 0), 1);
    const ProfileFile cp(folder.Path("cp.ini"));
    EXPECT_EQ(cp.ReadText("S", "name", ""), u"René €");
    EXPECT_EQ(cp.SectionNames(), QStringList({"S", u"Gü"_qs}));
    EXPECT_EQ(ProfileFile(folder.Path("bom.ini")).SectionNames(), QStringList({"S"}));
    // Two marks: the section still counts, and a rewrite keeps it.
    folder.Put("bom2.ini", "\xEF\xBB\xBF\xEF\xBB\xBF[S]\r\nname=x\r\n");
    ProfileFile twice(folder.Path("bom2.ini"));
    EXPECT_EQ(twice.ReadText("S", "name", ""), "x");
    twice.WriteText("S", "name", "y");
    EXPECT_EQ(folder.Get("bom2.ini"), "[S]\r\nname=y\r\n");
}

TEST(ProfileFile, WritesInPlaceAndAppends) {
    TempFolder folder;
    folder.Put("w.ini", "; kept comment\n[A]\nKey=old\nother=1\n\n[B]\nx=1\n");
    ProfileFile file(folder.Path("w.ini"));
    file.WriteText("a", "KEY", "new"); // another case: replaced in place
    file.WriteText("A", "added", "v"); // new key at the end of its section
    file.WriteFlag("C", "flag", true); // new section at the end of the file
    file.WriteInt("C", "n", -42);
    EXPECT_EQ(folder.Get("w.ini"), "; kept comment\r\n[A]\r\nKey=new\r\nother=1\r\nadded=v\r\n\r\n"
                                   "[B]\r\nx=1\r\n[C]\r\nflag=1\r\nn=-42\r\n");
    EXPECT_EQ(file.ReadText("C", "flag", ""), "1");
    EXPECT_EQ(file.SectionNames().last(), "C");
    file.WriteFlag("C", "flag", false);
    EXPECT_EQ(file.ReadText("C", "flag", ""), "0");

    file.EraseSection("a");
    EXPECT_EQ(folder.Get("w.ini"), "; kept comment\r\n[B]\r\nx=1\r\n[C]\r\nflag=0\r\nn=-42\r\n");
}

TEST(ProfileFile, AfterAnEraseTheFirstOfTwoEqualSectionsIsStillRead) {
    TempFolder folder;
    folder.Put("e.ini", "[A]\r\nk=a\r\n[B]\r\nk=first\r\n[C]\r\nk=c\r\n[b]\r\nk=second\r\n");
    ProfileFile file(folder.Path("e.ini"));
    file.EraseSection("A"); // the sections behind it move up
    EXPECT_EQ(file.ReadText("B", "k", ""), "first");
    EXPECT_EQ(file.ReadText("C", "k", ""), "c");
    file.EraseSection("B"); // the first one goes: the second one is read now
    EXPECT_EQ(file.ReadText("B", "k", ""), "second");
    EXPECT_EQ(folder.Get("e.ini"), "[C]\r\nk=c\r\n[b]\r\nk=second\r\n");
}

// An export (CSV, iCalendar, picture, PDF) typed into a folder that does not
// exist is refused, and no folder is made on the way; the data files still
// make their own folder.
TEST(WholeFile, AMissingFolderIsRefusedNotMade) {
    TempFolder folder;
    const QString path = folder.Path("no/such/days.csv");
    testing::ExpectUnableToWrite(path, [&] { ReplaceWholeFile(path, "a;b\r\n"); });
    EXPECT_FALSE(QFileInfo::exists(folder.Path("no")));
}

// Whole files up to the limit, one byte past it for anything larger; a file
// that says it is empty but is not (as files in /proc do, and as one that
// grows after its size was taken looks) is read on to the same bound.
TEST(WholeFile, ReadWithinStopsOneBytePastTheLimit) {
    constexpr qint64 Limit = 16;
    TempFolder folder;
    for (const qint64 size : {qint64{0}, qint64{5}, Limit, Limit + 1, Limit + 40}) {
        SCOPED_TRACE(size);
        const QString path = folder.Path("f.txt");
        const QByteArray content(size, 'x');
        ReplaceWholeFile(path, content);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(ReadWithin(file, Limit), content.left(Limit + 1));
    }
    QFile status(QStringLiteral("/proc/self/status"));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    ASSERT_EQ(status.size(), 0);
    EXPECT_EQ(ReadWithin(status, Limit).size(), Limit + 1);
    QFile again(QStringLiteral("/proc/self/status"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    const QByteArray whole = ReadWithin(again, MaxDataFileSize);
    EXPECT_TRUE(whole.startsWith("Name:")) << whole.left(40).toStdString();
    EXPECT_TRUE(whole.endsWith('\n'));
}

TEST(ProfileFile, TextsReadBackAsWritten) {
    TempFolder folder;
    ProfileFile file(folder.Path("sub/dir/t.ini")); // missing folders are created
    const QString texts[] = {"plain",   "'quoted'", "\"dq\"",    " lead",
                             "trail\t", "",         "\"",        "\"abc'",
                             "a\tb",    "x=y",      u"Zoë 😀"_qs, QString(5000, u'v')};
    int n = 0;
    for (const QString& text : texts) {
        file.WriteText("T", QString::number(n++), text);
    }
    const ProfileFile fresh(folder.Path("sub/dir/t.ini"));
    n = 0;
    for (const QString& text : texts) {
        EXPECT_EQ(fresh.ReadText("T", QString::number(n++), "default"), text);
    }
}

// A key that starts with the character of a byte order mark (its line held
// two marks; reading drops the first) keeps it through a rewrite of its
// line, in this run and the next.
TEST(ProfileFile, AKeyStartingWithAByteOrderMarkKeepsIt) {
    TempFolder folder;
    folder.Put("m.ini", "[S]\r\n\xEF\xBB\xBF\xEF\xBB\xBFKey=1\r\n");
    ProfileFile file(folder.Path("m.ini"));
    const QString key = QChar(0xFEFF) + QStringLiteral("Key");
    ASSERT_EQ(file.SectionKeys("S"), QStringList{key});
    file.WriteText("S", key, "2");
    EXPECT_EQ(file.SectionKeys("S"), QStringList{key});
    const ProfileFile fresh(folder.Path("m.ini"));
    EXPECT_EQ(fresh.SectionKeys("S"), QStringList{key});
    EXPECT_EQ(fresh.ReadText("S", key, "default"), "2");
}

TEST(ProfileFile, RefusesWhatWouldReadBackDifferently) {
    TempFolder folder;
    const QByteArray before = "[S]\r\nk=v\r\n";
    folder.Put("r.ini", before);
    ProfileFile file(folder.Path("r.ini"));
    const QString path = folder.Path("r.ini");
    struct Case {
        QString section, key, value;
    };
    const Case cases[] = {{"a]b", "k", "v"},  {"[a", "k", "v"},     {" s", "k", "v"},
                          {"", "k", "v"},     {"S", "a=b", "v"},    {"S", "[k", "v"},
                          {"S", ";k", "v"},   {"S", "k ", "v"},     {"S", "", "v"},
                          {"S", "k", "a\nb"}, {"S", "k", "a\r[x]"}, {"a\nb", "k", "v"}};
    // The message names the text refused, not the disk.
    for (const Case& c : cases) {
        const QString refused = c.section != "S" ? c.section : c.key != "k" ? c.key : c.value;
        try {
            file.WriteText(c.section, c.key, c.value);
            ADD_FAILURE() << "stored " << refused.toStdString();
        } catch (const model::PelmoraError& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), CannotStoreMessage(refused, path));
        }
    }
    EXPECT_TRUE(CannotStoreMessage("a]b", path).startsWith("'a]b' cannot be stored in " + path));
    EXPECT_EQ(folder.Get("r.ini"), before);
    EXPECT_EQ(file.ReadText("S", "k", ""), "v");
}

TEST(ProfileFile, SeesChangesMadeByOthers) {
    TempFolder folder;
    folder.Put("c.ini", "[S]\r\nk=1\r\n");
    ProfileFile file(folder.Path("c.ini"));
    EXPECT_EQ(file.ReadInt("S", "k", 0), 1);
    folder.Put("c.ini", "[S]\r\nk=2\r\n"); // same size, in place
    EXPECT_EQ(file.ReadInt("S", "k", 0), 2);
    ProfileFile other(folder.Path("c.ini"));
    other.WriteInt("S", "k", 3);
    EXPECT_EQ(file.ReadInt("S", "k", 0), 3);
    QFile::remove(folder.Path("c.ini"));
    EXPECT_EQ(file.ReadInt("S", "k", 0), 0);
}

TEST(ProfileFile, FailedWriteKeepsTheFile) {
    TempFolder folder;
    folder.Put("blocker", "a file, not a folder");
    ProfileFile underFile(folder.Path("blocker/p.ini"));
    ExpectUnableToWrite(folder.Path("blocker/p.ini"), [&] { underFile.WriteText("S", "k", "v"); });

    QDir(folder.Path("")).mkdir("isdir");
    ProfileFile onDir(folder.Path("isdir"));
    ExpectUnableToWrite(folder.Path("isdir"), [&] { onDir.WriteText("S", "k", "v"); });
}

// A full disk, simulated with a file size limit (works for root as well):
// the write fails and the old content stays.
TEST(ProfileFile, FullDiskKeepsTheOldContent) {
    TempFolder folder;
    const QByteArray before = "[S]\r\nk=v\r\n";
    folder.Put("f.ini", before);
    ProfileFile file(folder.Path("f.ini"));
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ExpectUnableToWrite(folder.Path("f.ini"),
                        [&] { file.WriteText("S", "long", QString(100, u'x')); });
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(folder.Get("f.ini"), before);
    EXPECT_EQ(file.ReadText("S", "long", "none"), "none");
    EXPECT_EQ(QDir(folder.Path("")).entryList(QDir::Files), QStringList({"f.ini"}));
}

// A data file that is a link (to a folder the user keeps in sync, say) stays
// a link: the write replaces the file it points to.
TEST(ProfileFile, AWriteThroughALinkReplacesItsTargetAndKeepsTheLink) {
    TempFolder folder;
    ASSERT_TRUE(QDir(folder.Path("")).mkdir("synced"));
    folder.Put("synced/p.dat", "[S]\r\nk=1\r\n");
    ASSERT_EQ(symlink("synced/p.dat", QFile::encodeName(folder.Path("p.dat")).constData()), 0);
    ProfileFile file(folder.Path("p.dat"));
    file.WriteText("S", "k", "2");
    EXPECT_TRUE(QFileInfo(folder.Path("p.dat")).isSymLink());
    EXPECT_EQ(QFileInfo(folder.Path("p.dat")).symLinkTarget(), folder.Path("synced/p.dat"));
    EXPECT_EQ(folder.Get("synced/p.dat"), "[S]\r\nk=2\r\n");
    EXPECT_EQ(QDir(folder.Path("synced")).entryList(QDir::Files), QStringList({"p.dat"}));
}

// Permissions do not stop root, so as root this runs as nobody.
TEST(ProfileFile, ReadOnlyFileOrFolderKeepsTheOldContent) {
    PELMORA_RUN_AS_NOBODY_WHEN_ROOT();
    TempFolder folder;
    const QByteArray before = "[S]\r\nk=v\r\n";
    folder.Put("ro.ini", before);
    QFile::setPermissions(folder.Path("ro.ini"), QFile::ReadOwner);
    ProfileFile file(folder.Path("ro.ini"));
    ExpectUnableToWrite(folder.Path("ro.ini"), [&] { file.WriteText("S", "k", "w"); });
    EXPECT_EQ(folder.Get("ro.ini"), before);

    QDir(folder.Path("")).mkdir("rodir");
    ProfileFile inDir(folder.Path("rodir/p.ini"));
    QFile::setPermissions(folder.Path("rodir"), QFile::ReadOwner | QFile::ExeOwner);
    ExpectUnableToWrite(folder.Path("rodir/p.ini"), [&] { inDir.WriteText("S", "k", "v"); });
    QFile::setPermissions(folder.Path("rodir"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(QFileInfo::exists(folder.Path("rodir/p.ini")));

    // A lock file this user may not open, in a folder it may write to: the
    // write is refused rather than made without the lock.
    folder.Put(".pelmora.lock", "");
    QFile::setPermissions(folder.Path(".pelmora.lock"), QFile::ReadOwner);
    folder.Put("locked.ini", before);
    ProfileFile locked(folder.Path("locked.ini"));
    ExpectUnableToWrite(folder.Path(".pelmora.lock"), [&] { locked.WriteText("S", "k", "w"); });
    EXPECT_EQ(folder.Get("locked.ini"), before);
}

} // namespace
} // namespace pelmora::storage
