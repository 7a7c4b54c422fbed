// A real address book: khard, with a configuration of its own in a temporary
// folder (never the user's), lists the persons Pelmora exported, and the
// cards khard writes come back into Pelmora.
#include "ContactsTestUtil.h"
#include "contacts/ImportPreview.h"
#include "contacts/PersonExport.h"
#include "contacts/VCardReader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef PELMORA_KHARD

namespace pelmora::contacts {
namespace {

using namespace std::chrono;

using fixtures::Today;
using fixtures::Ymd;

// Gives each test a temporary folder of its own with khard's configuration and one empty address
// book, "book". Put fills files in that folder and Run starts khard on it. GoogleTest builds a new
// fixture for every test, so cards from one test are never seen by another.
class Khard : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running. The folders have to exist before
    // Put is used, because opening a QFile creates the file but not its parent folders.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir().mkpath(Path("config/khard")));
        ASSERT_TRUE(QDir().mkpath(Path("book")));
        // With /bin/false as editor, a command that wants to open one ends at once instead of
        // waiting for a person.
        Put("config/khard/khard.conf",
            "[addressbooks]\n[[pelmora]]\npath = " + Path("book").toUtf8() +
                "\n[general]\neditor = /bin/false\n"
                "merge_editor = /bin/false\n");
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    // The assertion returns only from Put, so a caller goes on after a failure. The QFile closes
    // when it goes out of scope, so khard can read the whole file afterwards.
    void Put(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Runs khard with the private configuration; its standard output.
    QString Run(const QStringList& arguments) const {
        QProcess khard;
        // Starting from the system's environment keeps PATH and the like; only the folders and the
        // locale are replaced.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", Path(""));
        env.insert("XDG_CONFIG_HOME", Path("config"));
        env.insert("XDG_DATA_HOME", Path("data"));
        env.insert("XDG_CACHE_HOME", Path("cache"));
        env.insert("LC_ALL", "C.UTF-8");
        khard.setProcessEnvironment(env);
        // A question khard might ask meets end of input, so the run can't hang on it.
        khard.setStandardInputFile(QProcess::nullDevice());
        khard.start(PELMORA_KHARD, QStringList{"-c", Path("config/khard/khard.conf")} + arguments);
        EXPECT_TRUE(khard.waitForFinished(60000));
        EXPECT_EQ(khard.exitCode(), 0) << khard.readAllStandardError().toStdString();
        return QString::fromUtf8(khard.readAllStandardOutput());
    }

    QTemporaryDir dir_;
};

// khard keeps one card per file, as every folder address book does: the
// export goes in card by card.
TEST_F(Khard, ListsWhatPelmoraExported) {
    const std::vector<ExportedPerson> persons = {
        {QString::fromUtf8("Zoë, Jr."), Ymd(1985, 4, 12), {71, 62, 45, 70}},
        {"Bob; the 2nd", Ymd(1950, 12, 24), {}},
        {QString::fromUtf8("李小龙"), Ymd(1940, 11, 27), {}},
    };
    const QByteArray exported = PersonsVCard(persons);
    int card = 0;
    for (QByteArray rest = exported; !rest.isEmpty(); ++card) {
        // The end marker is 11 bytes long with its CR and LF. Were it missing, indexOf would give
        // -1 and the cut would fall at byte 10: the loop would still end, and the card count below
        // would show the error.
        const qsizetype end = rest.indexOf("END:VCARD\r\n") + 11;
        Put(QStringLiteral("book/card%1.vcf").arg(card), rest.left(end));
        rest = rest.mid(end);
    }
    ASSERT_EQ(card, 3);

    const QStringList listed = Run({"list", "--parsable"}).split(u'\n', Qt::SkipEmptyParts);
    QStringList names;
    for (const QString& line : listed) {
        names << line.section(u'\t', 1, 1);
    }
    // Sorted so that the order khard lists in does not matter.
    names.sort();
    EXPECT_EQ(names, QStringList({"Bob; the 2nd", QString::fromUtf8("Zoë, Jr."),
                                  QString::fromUtf8("李小龙")}));
    const QString birthdays = Run({"birthdays", "--parsable"});
    EXPECT_TRUE(birthdays.contains(QString::fromUtf8("1985.04.12\tZoë, Jr.")))
        << birthdays.toStdString();
    EXPECT_TRUE(birthdays.contains("1950.12.24\tBob; the 2nd")) << birthdays.toStdString();
}

// A card khard made from its own template comes in as a person.
TEST_F(Khard, ItsCardsComeIntoPelmora) {
    Put("new.yaml", "First name : Anna\nLast name : Maria Long\nBirthday : 1970-01-05\n");
    Run({"new", "-a", "pelmora", "-i", Path("new.yaml"), "--vcard-version", "3.0"});
    // A date without a year goes into a version 4.0 card, since that version has a form for it.
    Put("new4.yaml", "First name : Bo\nBirthday : --03-07\n");
    Run({"new", "-a", "pelmora", "-i", Path("new4.yaml"), "--vcard-version", "4.0"});
    std::vector<ContactEntry> entries;
    // khard picks the file names, so the folder is searched for them.
    for (const QString& name : QDir(Path("book")).entryList({"*.vcf"}, QDir::Files)) {
        QFile file(Path("book/" + name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (ContactEntry& entry : ReadVCards(file.readAll(), Today)) {
            entries.push_back(entry);
        }
    }
    ASSERT_EQ(entries.size(), 2u);
    // Files come in the order of their names, which says nothing about the persons; sorting puts
    // Anna before Bo.
    std::sort(entries.begin(), entries.end(),
              [](const ContactEntry& a, const ContactEntry& b) { return a.name < b.name; });
    EXPECT_EQ(entries[0].name, "Anna Maria Long");
    EXPECT_EQ(entries[0].birthday.date, Ymd(1970, 1, 5));
    EXPECT_EQ(entries[1].name, "Bo");
    EXPECT_EQ(entries[1].birthday.problem, BirthdayProblem::NoYear);
    // With no persons given, nothing can be already there: Anna is added, and Bo is left out for
    // want of a year.
    const ImportPreview preview(entries, {});
    EXPECT_EQ(preview.Counts().added, 1);
    EXPECT_EQ(preview.Counts().leftOut, 1);
}

} // namespace
} // namespace pelmora::contacts

#endif
