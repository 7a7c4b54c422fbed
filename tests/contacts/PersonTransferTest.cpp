// Persons into the person file and out of it: the one write of an import,
// all or nothing, and an export that imports back to the same persons.
#include "ContactsTestUtil.h"
#include "StorageTestUtil.h"
#include "contacts/CsvReader.h"
#include "contacts/ImportPreview.h"
#include "contacts/PersonExport.h"
#include "contacts/VCardReader.h"
#include "storage/ProfileFile.h"

#include <QDir>
#include <csignal>
#include <sys/resource.h>

namespace pelmora::contacts {
namespace {

using namespace std::chrono;
using storage::ImportedPerson;
using storage::StoredTestResults;
using storage::testing::TempFolder;

using fixtures::Today;
using fixtures::Ymd;

const QByteArray Persons = "[Anna]\r\n; kept\r\nBIRTHDAY=05.01.1970\r\nPhysical=71\r\n"
                           "[Carl]\r\nBIRTHDAY=12.12.1950\r\n";

struct Files {
    explicit Files(const TempFolder& folder)
        : dat(folder.Path("pelmora.dat")), ini(folder.Path("pelmora.ini")), store(dat, ini) {}
    storage::ProfileFile dat;
    storage::ProfileFile ini;
    storage::PersonStore store;
};

TEST(PersonImport, AllChosenPersonsInOneWrite) {
    TempFolder folder;
    folder.Put("pelmora.dat", Persons);
    Files files(folder);
    const storage::ImportCount count = files.store.ImportPersons({
        {"Bob", Ymd(1985, 3, 3), {}, false},
        {"ANNA", Ymd(1971, 2, 2), {std::nullopt, 60, std::nullopt, std::nullopt}, true},
        {"Dora", Ymd(1990, 9, 9), {1, 2, 3, 4}, false},
    });
    EXPECT_EQ(count.added, 2);
    EXPECT_EQ(count.updated, 1);
    // Anna keeps her spelling, her place and her other lines; a new person
    // without results has none stored.
    EXPECT_EQ(folder.Get("pelmora.dat"),
              "[Anna]\r\n; kept\r\nBIRTHDAY=02.02.1971\r\nPhysical=71\r\nEmotional=60\r\n"
              "[Carl]\r\nBIRTHDAY=12.12.1950\r\n"
              "[Bob]\r\nBIRTHDAY=03.03.1985\r\n"
              "[Dora]\r\nBIRTHDAY=09.09.1990\r\nPhysical=1\r\nEmotional=2\r\nIntellectual=3\r\n"
              "Intuitional=4\r\n");
    EXPECT_EQ(files.store.ListPersons(), QStringList({"Anna", "Carl", "Bob", "Dora"}));
    EXPECT_EQ(files.store.ReadTestResult("Bob", model::ComponentKind::Physical), 50);
}

// Whatever stops the write, nothing of the import is there afterwards.
TEST(PersonImport, NothingIsAddedWhenTheWriteFails) {
    TempFolder folder;
    folder.Put("pelmora.dat", Persons);
    Files files(folder);
    std::vector<ImportedPerson> many;
    for (int i = 0; i < 100; ++i) {
        many.push_back({QStringLiteral("Person %1").arg(i), Ymd(1980, 1, 1), {}, false});
    }
    // A disk that fills up part-way: room for the old file and a few of the
    // new persons (a file size limit, which works for root as well).
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = static_cast<rlim_t>(Persons.size() + 200);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    storage::testing::ExpectUnableToWrite(folder.Path("pelmora.dat"),
                                          [&] { files.store.ImportPersons(many); });
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(folder.Get("pelmora.dat"), Persons);
    EXPECT_EQ(QDir(folder.Path("")).entryList(QDir::Files), QStringList({"pelmora.dat"}));
    EXPECT_EQ(files.store.ListPersons(), QStringList({"Anna", "Carl"}));

    // A name that another running Pelmora took after the preview was made:
    // checked again under the lock, and the whole import is refused.
    storage::ProfileFile otherDat(folder.Path("pelmora.dat"));
    otherDat.WriteText("Person 50", "BIRTHDAY", "01.01.2000");
    const QByteArray withOther = folder.Get("pelmora.dat");
    EXPECT_THROW(files.store.ImportPersons(many), storage::NameTakenError);
    EXPECT_EQ(folder.Get("pelmora.dat"), withOther);

    // Two persons of one import that clash with each other, and a name that
    // is not a person's name.
    EXPECT_THROW(files.store.ImportPersons(
                     {{"Eve", Ymd(1980, 1, 1), {}, false}, {"EVE", Ymd(1980, 1, 1), {}, false}}),
                 storage::NameTakenError);
    EXPECT_THROW(files.store.ImportPersons(
                     {{"Eve", Ymd(1980, 1, 1), {}, false}, {"[Eve]", Ymd(1980, 1, 1), {}, false}}),
                 model::PelmoraError);
    EXPECT_EQ(folder.Get("pelmora.dat"), withOther);
}

// The persons of a store in file order, with all that an export carries.
struct Stored {
    QString name;
    sys_days birth;
    StoredTestResults results;
    bool operator==(const Stored&) const = default;
};

std::vector<Stored> Contents(const storage::PersonStore& store) {
    std::vector<Stored> persons;
    for (const ExportedPerson& person : CollectPersons(store, store.ListPersons(), Today)) {
        persons.push_back({person.name, person.birthDate, person.testResults});
    }
    return persons;
}

void PrintTo(const Stored& s, std::ostream* os) {
    *os << s.name.toStdString() << " " << static_cast<int>(year_month_day{s.birth}.year());
}

TEST(PersonExport, AnExportImportsBackUnchanged) {
    TempFolder source;
    source.Put("pelmora.dat",
               QByteArray("[Anna]\r\nBIRTHDAY=05.01.1970\r\nPhysical=71\r\nEmotional=62\r\n"
                          "Intellectual=45\r\nIntuitional=70\r\n"
                          "[Zo\xC3\xAB, Jr.; \"x\"]\r\nBIRTHDAY=07.03.0065\r\n"
                          "[Long name with \\ 20]\r\nBIRTHDAY=29.02.2000\r\nIntuitional=0\r\n"
                          "[\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x99\xF0\x9F\x98\x80]\r\n"
                          "BIRTHDAY=31.12.9999\r\n"));
    Files from(source);
    const std::vector<Stored> before = Contents(from.store);
    ASSERT_EQ(before.size(), 4u);
    const std::vector<ExportedPerson> exported =
        CollectPersons(from.store, from.store.ListPersons(), Today);

    const auto importInto = [&](const std::vector<ContactEntry>& entries) {
        TempFolder target;
        Files to(target);
        const ImportPreview preview(entries, to.store.ListPersons());
        EXPECT_EQ(preview.Counts().added, 4);
        const storage::ImportCount count = to.store.ImportPersons(preview.ChosenPersons());
        EXPECT_EQ(count.added, 4);
        return Contents(to.store);
    };
    EXPECT_EQ(importInto(ReadVCards(PersonsVCard(exported), Today)), before);
    const CsvTable table = ReadCsv(PersonsCsv(exported));
    EXPECT_EQ(importInto(CsvEntries(table, GuessCsvColumns(table, Today), Today)), before);
}

TEST(PersonExport, TheVCardAsWritten) {
    const QByteArray card = PersonsVCard(std::vector<ExportedPerson>{
        {QString::fromUtf8("Zoë, Jr.;"), Ymd(1985, 4, 12), {71, std::nullopt, std::nullopt, 0}}});
    const QList<QByteArray> lines = card.split('\n');
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], "BEGIN:VCARD\r");
    EXPECT_EQ(lines[1], "VERSION:4.0\r");
    EXPECT_TRUE(lines[2].startsWith("UID:urn:uuid:"));
    EXPECT_EQ(lines[3], "FN:Zo\xC3\xAB\\, Jr.\\;\r");
    EXPECT_EQ(lines[4], "BDAY:19850412\r");
    EXPECT_EQ(lines[5], "X-PELMORA-PHYSICAL:71\r");
    EXPECT_EQ(lines[6], "X-PELMORA-INTUITIONAL:0\r");
    EXPECT_EQ(lines[7], "END:VCARD\r");
    // The same name, the same card.
    EXPECT_EQ(PersonsVCard(std::vector<ExportedPerson>{
                               {QString::fromUtf8("Zoë, Jr.;"), Ymd(2000, 1, 1), {}}})
                  .split('\n')[2],
              lines[2]);
    // A line longer than 75 bytes is folded, never inside a character.
    const QString wide = QString::fromUtf8("😀😀😀😀😀😀😀😀😀😀");
    for (const QString& name : {wide + wide, QString(100, u'x')}) {
        const QByteArray folded =
            PersonsVCard(std::vector<ExportedPerson>{{name, Ymd(1985, 4, 12), {}}});
        for (const QByteArray& line : folded.split('\n')) {
            EXPECT_LE(line.size(), 76) << line.toStdString(); // with its CR
            EXPECT_TRUE(QString::fromUtf8(line).toUtf8() == line);
        }
        EXPECT_EQ(ReadVCards(folded, Today).at(0).name, name);
    }
}

// A name with a separator of any kind is quoted, so that a spreadsheet that
// splits at ";" keeps it in one cell.
TEST(PersonExport, TheCsvAsWritten) {
    EXPECT_EQ(PersonsCsv(std::vector<ExportedPerson>{
                  {"Doe; Jane", Ymd(1985, 4, 12), {71, std::nullopt, std::nullopt, 0}},
                  {"Say \"hi\", Bo", Ymd(65, 3, 7), {}},
                  {"Plain", Ymd(2000, 2, 29), {}}}),
              "Name,Birth date,Physical,Emotional,Intellectual,Intuitional\r\n"
              "\"Doe; Jane\",1985-04-12,71,,,0\r\n"
              "\"Say \"\"hi\"\", Bo\",0065-03-07,,,,\r\n"
              "Plain,2000-02-29,,,,\r\n");
}

TEST(PersonExport, AnUnreadableDateStopsTheExportWithTheReason) {
    TempFolder folder;
    folder.Put("pelmora.dat", "[Anna]\r\nBIRTHDAY=soon\r\n");
    Files files(folder);
    try {
        CollectPersons(files.store, {"Anna"}, Today);
        ADD_FAILURE() << "no error";
    } catch (const model::PelmoraError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith("'soon' is not a valid date"));
    }
}

} // namespace
} // namespace pelmora::contacts
