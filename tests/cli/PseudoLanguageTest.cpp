// The command line under the test language: every text it writes for a
// person (help, messages, text forms) comes through translation, and the
// JSON that scripts read stays byte for byte the English.
#include "support/PseudoLanguage.h"
#include "CliTestData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace pelmora::cli {
namespace {

using testing::FixtureEnvironment;
using testing::FixtureFolder;

// What is not Pelmora's text: the fixture's names and dates as given, the
// words typed as they are (commands, options and their value names, forms
// of output), and the program's name as the help's usage line shows it.
QStringList DataWords(const QStringList& more = {}) {
    QStringList words{QCoreApplication::arguments().value(0),
                      QStringLiteral("Zoë, Jr."),
                      QStringLiteral("Broken"),
                      QStringLiteral("Ann"),
                      QStringLiteral("Bob"),
                      QStringLiteral("Zed"),
                      QStringLiteral("<standard|enhanced>"),
                      QStringLiteral("<YYYY-MM-DD>"),
                      QStringLiteral("<YYYY-MM>"),
                      QStringLiteral("<N>"),
                      QStringLiteral("<B>"),
                      QStringLiteral("<W>"),
                      QStringLiteral("pelmora")};
    for (const char* option : {"--person", "--with", "--date", "--month", "--shape", "--json",
                               "--from", "--years", "--best", "--worst", "--csv", "--ics", "--days",
                               "--months", "--help", "--version", "--bogus", "-h,", "-v,"}) {
        words << QString::fromLatin1(option);
    }
    for (const char* command :
         {"day", "month", "compat", "search", "crisis", "command", "dya", "extra"}) {
        // A command name stands alone in the help's list and usage line.
        words << QStringLiteral("  %1 ").arg(QLatin1String(command))
              << QStringLiteral(" %1\n").arg(QLatin1String(command))
              << QStringLiteral("'%1'").arg(QLatin1String(command));
    }
    words += more;
    // The longest first, so that "--month" does not leave the "s" of "--months".
    std::sort(words.begin(), words.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return words;
}

struct Shown {
    const char* what;
    QStringList arguments;
    int exitCode;
};

void ExpectAllTranslated(const Shown& shown) {
    SCOPED_TRACE(shown.what);
    const CommandResult result = RunCommandLine(shown.arguments, FixtureEnvironment());
    EXPECT_EQ(result.exitCode, shown.exitCode);
    const QString written = QString::fromStdString(result.out + result.err);
    EXPECT_FALSE(written.isEmpty());
    EXPECT_EQ(testsupport::UnmarkedLetters(written, DataWords({QStringLiteral("31.02.1990")}))
                  .toStdString(),
              "")
        << written.toStdString();
}

// The help of each command and errors of each kind: of the command line
// itself, of Qt's parser, of a value and of the data.
TEST(PseudoLanguageTest, EveryHelpAndMessageIsTranslated) {
    const Shown cases[] = {
        {"main help", {"--help"}, ExitOk},
        {"day help", {"day", "--help"}, ExitOk},
        {"month help", {"month", "--help"}, ExitOk},
        {"compat help", {"compat", "--help"}, ExitOk},
        {"search help", {"search", "--help"}, ExitOk},
        {"crisis help", {"crisis", "--help"}, ExitOk},
        {"no command", {}, ExitUsageError},
        {"unknown command", {"dya"}, ExitUsageError},
        {"unknown option", {"day", "--bogus"}, ExitUsageError},
        {"missing value", {"day", "--date"}, ExitUsageError},
        {"extra argument", {"day", "extra"}, ExitUsageError},
        {"bad date", {"day", "--date", "2024-02-30"}, ExitUsageError},
        {"bad month", {"month", "--month", "2024-13"}, ExitUsageError},
        {"bad shape", {"day", "--shape", "round"}, ExitUsageError},
        {"bad number", {"search", "--years", "1000"}, ExitUsageError},
        {"options exclude", {"search", "--csv", "--ics"}, ExitUsageError},
        {"option missing", {"compat", "--person", "Ann"}, ExitUsageError},
        {"search span", {"search", "--from", "9999-01", "--years", "2"}, ExitUsageError},
        {"crisis span", {"crisis", "--from", "9999-12-30", "--days", "5"}, ExitUsageError},
        {"unknown person", {"day", "--person", "Zed"}, ExitDataError},
        {"unreadable birth date", {"day", "--person", "Broken"}, ExitDataError},
    };
    const testsupport::ScopedPseudoLanguage pseudo;
    for (const Shown& shown : cases) {
        ExpectAllTranslated(shown);
    }
}

// The plain-text form of each command, in each of its shapes and modes.
TEST(PseudoLanguageTest, EveryTextFormIsTranslated) {
    const Shown cases[] = {
        {"day", {"day", "--date", "2024-03-10"}, ExitOk},
        {"day before birth", {"day", "--person", "Zoë, Jr.", "--date", "1999-12-31"}, ExitOk},
        {"month standard", {"month", "--month", "2024-03"}, ExitOk},
        {"month enhanced", {"month", "--month", "2024-02", "--shape", "enhanced"}, ExitOk},
        {"compat", {"compat", "--person", "Ann", "--with", "Zoë, Jr."}, ExitOk},
        {"compat enhanced",
         {"compat", "--person", "Ann", "--with", "Bob", "--shape", "enhanced"},
         ExitOk},
        {"search", {"search", "--from", "2024-01", "--years", "1"}, ExitOk},
        {"crisis", {"crisis", "--person", "Ann", "--person", "Zoë, Jr.", "--days", "20"}, ExitOk},
    };
    const testsupport::ScopedPseudoLanguage pseudo;
    for (const Shown& shown : cases) {
        ExpectAllTranslated(shown);
    }
}

// The messages about the data folder and its files name their paths exactly.
TEST(PseudoLanguageTest, DataFolderMessagesAreTranslatedAroundTheirPaths) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString settings = home.filePath(QStringLiteral("pelmora.ini"));
    ASSERT_TRUE(QFile::copy(FixtureFolder() + QStringLiteral("/pelmora.ini"), settings));
    // A person file that is no regular file is never read.
    const QString persons = home.filePath(QStringLiteral("pelmora.dat"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(persons).constData(), 0600), 0);
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());

    const testsupport::ScopedPseudoLanguage pseudo;
    const struct {
        QString folder;
        QString path; // what the message must name
    } cases[] = {
        {home.path(), persons},
        {settings, settings},                            // a file as the data folder
        {settings + QStringLiteral("/below"), settings}, // a folder below a file
        {empty.path(), {}},                              // no person stored
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.folder.toStdString());
        const CommandResult result =
            RunCommandLine({QStringLiteral("day")}, FixtureEnvironment(bad.folder));
        EXPECT_EQ(result.exitCode, ExitDataError);
        EXPECT_EQ(result.out, "");
        const QString err = QString::fromStdString(result.err);
        if (!bad.path.isEmpty()) {
            EXPECT_TRUE(err.contains(bad.path)) << result.err;
        }
        EXPECT_EQ(
            testsupport::UnmarkedLetters(err, DataWords({bad.folder, bad.path})).toStdString(), "")
            << result.err;
    }
}

// Scripts read the JSON whatever the language: keys, component and phase
// names and dates stay the English ones.
TEST(PseudoLanguageTest, JsonStaysTheEnglishOne) {
    const QStringList jsonCommands[] = {
        {"day", "--json", "--date", "1999-12-31", "--person", "Zoë, Jr."},
        {"month", "--month", "2024-02", "--shape", "enhanced", "--json"},
        {"compat", "--person", "Ann", "--with", "Bob", "--json"},
        {"search", "--from", "2024-01", "--years", "1", "--json"},
        {"crisis", "--person", "Ann", "--days", "40", "--json"},
    };
    for (const QStringList& arguments : jsonCommands) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CommandResult english = RunCommandLine(arguments, FixtureEnvironment());
        ASSERT_EQ(english.exitCode, ExitOk) << english.err;
        const testsupport::ScopedPseudoLanguage pseudo;
        const CommandResult shown = RunCommandLine(arguments, FixtureEnvironment());
        EXPECT_EQ(shown.exitCode, ExitOk);
        EXPECT_EQ(shown.out, english.out);
    }
}

} // namespace
} // namespace pelmora::cli
