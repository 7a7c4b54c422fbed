/*
 * Checks how persons are listed, read, added, changed and removed in pelmora.dat, and how the
 * history in pelmora.ini follows a rename or a removal. The fixture writes both files, and a
 * PersonStore works on them through two ProfileFile objects; many tests then compare the exact
 * bytes left in the folder. Some put other bytes in place before they build the store, or let a
 * second ProfileFile play another running program. Tests without the fixture cover a long list of
 * persons and the free functions for history texts, valid names, names of copies and case folding.
 */
#include "storage/PersonStore.h"
#include "StorageTestUtil.h"
#include "model/Errors.h"
#include "model/Questionnaire.h"
#include "storage/DateText.h"
#include "storage/PersonName.h"
#include "storage/ProfileFile.h"

#include <algorithm>

namespace pelmora::storage {
namespace {

using namespace std::chrono;
using model::ComponentKind;
using testing::TempFolder;

constexpr sys_days Today = sys_days{year{1999} / 9 / 7};

// Anna has the four results, Carl has none, and Dora has one that is not a number, which covers
// the ways a result can be read.
const QByteArray ThreePersons = "[Anna]\r\n"
                                "BIRTHDAY=05.01.1970\r\n"
                                "Emotional=62\r\n"
                                "Physical=71\r\n"
                                "Intellectual=45\r\n"
                                "Intuitional=70\r\n"
                                "[Carl]\r\n"
                                "BIRTHDAY=12.12.1950\r\n"
                                "[Dora]\r\n"
                                "BIRTHDAY=01.02.2001\r\n"
                                "Physical=abc\r\n";

// Fixture that gives a test its own folder with both files. Its members are built before SetUp
// runs, so the ProfileFile objects exist before the files do. Tests that loop over cases call
// SetUp again to get the first contents back.
class PersonStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Put("pelmora.dat", ThreePersons);
        // Annabel begins with Anna, which would show a match on part of a name. The section after
        // the history shows whether a change there reaches beyond it.
        folder.Put("pelmora.ini", "[Persons]\r\nPerson1=Anna\r\n"
                                  "[HistoryList]\r\n0=x\tAnna\tBob\r\n1=y\tCarl\r\n"
                                  "2=z\tAnnabel\r\n[TRAY]\r\nHideApp=0\r\n");
    }

    TempFolder folder;
    ProfileFile persons{folder.Path("pelmora.dat")};
    ProfileFile settings{folder.Path("pelmora.ini")};
};

TEST_F(PersonStoreTest, ReadsPersonsWithDefaults) {
    PersonStore store(persons, settings);
    EXPECT_EQ(store.ListPersons(), QStringList({"Anna", "Carl", "Dora"}));
    EXPECT_EQ(store.ReadBirthDate("anna", Today), sys_days{year{1970} / 1 / 5});
    EXPECT_EQ(store.ReadBirthDate("Nobody", Today), Today);
    EXPECT_EQ(store.ReadTestResult("Anna", ComponentKind::Physical), 71);
    EXPECT_EQ(store.ReadTestResult("Anna", ComponentKind::Intuitional), 70);
    for (auto kind : {ComponentKind::Physical, ComponentKind::Emotional,
                      ComponentKind::Intellectual, ComponentKind::Intuitional}) {
        EXPECT_EQ(store.ReadTestResult("Carl", kind), 50);
    }
    EXPECT_EQ(store.ReadTestResult("Dora", ComponentKind::Physical), 50); // not a number
}

// A stored birth date that cannot be read: an error for ReadBirthDate, no
// date but the stored text for TryReadBirthDate, and the text as stored.
TEST_F(PersonStoreTest, BadBirthdayIsADateError) {
    folder.Put("pelmora.dat", "[Eve]\r\nBIRTHDAY=31.02.2000\r\n[Ann]\r\nBIRTHDAY=05.01.1970\r\n");
    PersonStore store(persons, settings);
    try {
        store.ReadBirthDate("Eve", Today);
        ADD_FAILURE() << "no error";
    } catch (const model::PelmoraError& error) {
        EXPECT_STREQ(error.what(), "'31.02.2000' is not a valid date");
    }
    // The marker shows whether the call wrote to the pointer: it does for a date it cannot read,
    // and leaves the text alone for Ann below, whose date is good.
    QString stored = "untouched";
    EXPECT_EQ(store.TryReadBirthDate("Eve", Today, &stored), std::nullopt);
    EXPECT_EQ(stored, "31.02.2000");
    EXPECT_EQ(store.ReadBirthDateText("Eve", Today), "31.02.2000");
    stored = "untouched";
    EXPECT_EQ(store.TryReadBirthDate("Ann", Today, &stored), sys_days{year{1970} / 1 / 5});
    EXPECT_EQ(store.TryReadBirthDate("Nobody", Today), Today);
    EXPECT_EQ(stored, "untouched");
    EXPECT_EQ(store.ReadBirthDateText("Nobody", Today), DateToText(Today));
    EXPECT_EQ(store.ReadBirthDateTexts({"Ann", "Nobody", "eve"}, Today),
              (QStringList{"05.01.1970", DateToText(Today), "31.02.2000"}));
    EXPECT_EQ(UnreadableBirthDateMessage("Eve", "31.02.2000"),
              "'31.02.2000' is not a valid date\nThe date of birth of Eve cannot be read; open "
              "Edit person to correct it.");
}

// The store's own lists (and copies of them) are read in one pass through
// the file; any other list name by name. Both give each name its own texts,
// past sections that are no persons (a name a person cannot have, a later
// section of a name in another case), with quoted values, non-ASCII names,
// names of the longest length, and missing keys. After another program changed
// the file, a list read before gives what the file holds now.
TEST_F(PersonStoreTest, ListsReadInOnePassGiveEachNameItsOwnTexts) {
    const QString longName = QString(MaxPersonNameLength, u'L');
    // Here [a[b] cannot be a person because of its bracket, [zoe] is hidden by the earlier [Zoe],
    // Émile has no birthday, the long name has a quoted one and Bob has a result that is not a
    // number.
    folder.Put("pelmora.dat", "[Zoe]\r\nBIRTHDAY=01.01.1901\r\nPhysical=11\r\n"
                              "[a[b]\r\nBIRTHDAY=02.02.1902\r\n"
                              "[\xC3\x89mile]\r\nEmotional=22\r\n"
                              "[zoe]\r\nBIRTHDAY=03.03.1903\r\n"
                              "[" +
                                  longName.toLatin1() +
                                  "]\r\nBIRTHDAY=\"04.04.1904\"\r\n"
                                  "[Bob]\r\nIntuitional=x\r\nBIRTHDAY=05.05.1905\r\n");
    PersonStore store(persons, settings);
    ASSERT_EQ(store.ListPersons(),
              (QStringList{"Zoe", QString::fromUtf8("\xC3\x89mile"), longName, "Bob"}));
    const auto byName = [&](const QStringList& names) {
        QStringList texts;
        for (const QString& name : names) {
            texts.append(store.ReadBirthDateText(name, Today));
        }
        return texts;
    };
    const auto expectOwnTexts = [&](const QStringList& names) {
        EXPECT_EQ(store.ReadBirthDateTexts(names, Today), byName(names))
            << names.join(',').toStdString();
        const std::vector<StoredPerson> stored = store.ReadStoredPersons(names, Today);
        ASSERT_EQ(stored.size(), static_cast<std::size_t>(names.size()));
        for (qsizetype i = 0; i < names.size(); ++i) {
            const auto& person = stored[static_cast<std::size_t>(i)];
            EXPECT_EQ(person.birthDate, store.ReadBirthDate(names[i], Today));
            const int physical = store.ReadTestResult(names[i], ComponentKind::Physical);
            // The list call leaves a missing result empty, whereas ReadTestResult gives 50 for it;
            // value_or(50) makes the two comparable.
            EXPECT_EQ(
                person.testResults[model::ComponentIndex(ComponentKind::Physical)].value_or(50),
                physical)
                << names[i].toStdString();
        }
    };
    // Same names, but in neither of the store's two orders, so that this list is read name by
    // name.
    QStringList reversed = store.ListPersonsByName();
    std::reverse(reversed.begin(), reversed.end());
    for (const QStringList& names : {store.ListPersons(), store.ListPersonsByName(), reversed}) {
        expectOwnTexts(names);
    }
    // Fixed texts as well, because the comparison above would not notice if both ways of reading
    // were wrong alike.
    EXPECT_EQ(store.ReadBirthDateTexts(store.ListPersons(), Today),
              (QStringList{"01.01.1901", DateToText(Today), "04.04.1904", "05.05.1905"}));

    ProfileFile otherProgram(folder.Path("pelmora.dat"));
    otherProgram.EraseSection("Zoe"); // the later "zoe" is read from now on
    otherProgram.WriteText("Bob", "BIRTHDAY", "06.06.1906");
    for (const QStringList& names : {store.ListPersons(), store.ListPersonsByName()}) {
        expectOwnTexts(names);
    }
    // The list has not been read anew: Zoe keeps the first place although [zoe] stands behind
    // Émile in the file, and now gets the date of 1903 from there.
    EXPECT_EQ(store.ReadBirthDateTexts(store.ListPersons(), Today),
              (QStringList{"03.03.1903", DateToText(Today), "04.04.1904", "06.06.1906"}));
}

TEST_F(PersonStoreTest, InsertAppendsASectionWithTheBirthdayOnly) {
    PersonStore store(persons, settings);
    store.InsertPerson("Bob", sys_days{year{1985} / 3 / 3});
    EXPECT_EQ(folder.Get("pelmora.dat"), ThreePersons + "[Bob]\r\nBIRTHDAY=03.03.1985\r\n");
    EXPECT_EQ(store.ListPersons().last(), "Bob");
    // The four values go by component, Physical 10, Emotional 77, Intellectual 30 and Intuitional
    // 40, while the last argument sets the order of the lines, which puts Emotional first.
    // Different values make a mix-up visible.
    store.WriteTestResults("Bob", {10, 77, 30, 40}, model::TestResultWriteOrder);
    EXPECT_EQ(folder.Get("pelmora.dat"), ThreePersons + "[Bob]\r\nBIRTHDAY=03.03.1985\r\n"
                                                        "Emotional=77\r\nPhysical=10\r\n"
                                                        "Intellectual=30\r\nIntuitional=40\r\n");
    EXPECT_EQ(store.ReadTestResult("Bob", ComponentKind::Physical), 10);
    EXPECT_EQ(store.ReadTestResult("Bob", ComponentKind::Emotional), 77);
    EXPECT_EQ(store.ReadTestResult("Bob", ComponentKind::Intuitional), 40);
}

// The name order is kept between calls and follows every change of the list.
TEST_F(PersonStoreTest, TheNameOrderFollowsTheList) {
    // A section without keys is still a person. Comparing by character code would put bob behind
    // Zoe.
    folder.Put("pelmora.dat", "[Zoe]\r\n[bob]\r\n[Emil]\r\n[Anna]\r\n");
    PersonStore store(persons, settings);
    EXPECT_EQ(store.ListPersonsByName(), (QStringList{"Anna", "bob", "Emil", "Zoe"}));
    store.InsertPerson("Carl", Today);
    EXPECT_EQ(store.ListPersonsByName(), (QStringList{"Anna", "bob", "Carl", "Emil", "Zoe"}));
    store.RemovePerson("bob");
    // Written past the store, as another program would do; ReloadPersons then makes the store take
    // Adam up.
    folder.Put("pelmora.dat", folder.Get("pelmora.dat") + "[Adam]\r\n");
    store.ReloadPersons();
    EXPECT_EQ(store.ListPersonsByName(), (QStringList{"Adam", "Anna", "Carl", "Emil", "Zoe"}));
}

TEST_F(PersonStoreTest, NameClashesIgnoreCaseButNotOwnName) {
    PersonStore store(persons, settings);
    EXPECT_TRUE(store.IsNameTaken("ANNA"));
    // The second argument is the name the person has now, so that changing just its upper and
    // lower case is no clash.
    EXPECT_FALSE(store.IsNameTaken("ANNA", "Anna"));
    EXPECT_TRUE(store.IsNameTaken("carl", "Anna"));
    EXPECT_FALSE(store.IsNameTaken("Zoe"));
}

// Two running Pelmoras: the second one's list is older than the file. Its
// add, copy or rename to a case twin of the first one's new person is a clash
// found under the lock, and the first one's person stays as it was stored.
TEST_F(PersonStoreTest, ClashesAreFoundInTheFileNotInAnOldList) {
    const std::function<void(PersonStore&)> secondWrites[] = {
        [](PersonStore& s) { s.InsertPerson("zed", sys_days{year{1999} / 1 / 1}); },
        [](PersonStore& s) { s.ChangePerson("Carl", "ZED", sys_days{year{1999} / 1 / 1}); },
    };
    for (const auto& write : secondWrites) {
        SetUp();
        // Built before the first store adds Zed, and with other ProfileFile objects, so that the
        // two share nothing but the files.
        PersonStore second(persons, settings);
        ProfileFile otherPersons(folder.Path("pelmora.dat"));
        ProfileFile otherSettings(folder.Path("pelmora.ini"));
        PersonStore first(otherPersons, otherSettings);
        first.InsertPerson("Zed", sys_days{year{1980} / 1 / 1});
        const QByteArray stored = folder.Get("pelmora.dat");

        EXPECT_TRUE(second.IsNameTaken("zed"));
        EXPECT_THROW(write(second), NameTakenError);
        // A refused write leaves the file as it was: after the failed rename, Carl must still be
        // there under his old name.
        EXPECT_EQ(folder.Get("pelmora.dat"), stored);
        EXPECT_EQ(first.ReadBirthDate("Zed", Today), sys_days{year{1980} / 1 / 1});
    }
}

TEST_F(PersonStoreTest, ChangeMovesTheSectionToTheEndWithAllKeys) {
    PersonStore store(persons, settings);
    store.ChangePerson("Anna", "Ann", sys_days{year{1971} / 2 / 6});
    EXPECT_EQ(store.ListPersons(), QStringList({"Carl", "Dora", "Ann"}));
    EXPECT_EQ(folder.Get("pelmora.dat"), "[Carl]\r\nBIRTHDAY=12.12.1950\r\n"
                                         "[Dora]\r\nBIRTHDAY=01.02.2001\r\nPhysical=abc\r\n"
                                         "[Ann]\r\nBIRTHDAY=06.02.1971\r\nEmotional=62\r\n"
                                         "Physical=71\r\nIntellectual=45\r\nIntuitional=70\r\n");
    // Only the date changes: the person still moves to the end.
    store.ChangePerson("Carl", "Carl", sys_days{year{1950} / 12 / 13});
    EXPECT_EQ(store.ListPersons(), QStringList({"Dora", "Ann", "Carl"}));
    EXPECT_EQ(store.ReadBirthDate("Carl", Today), sys_days{year{1950} / 12 / 13});
}

TEST_F(PersonStoreTest, ChangeCarriesUnknownKeysAndQuotedValues) {
    // Reading a value strips its quotes, so writing Note back from its value would lose them. The
    // line is carried as it stands.
    folder.Put("pelmora.dat", "[P]\r\nBIRTHDAY=01.01.2000\r\nNote='kept as is'\r\n");
    PersonStore store(persons, settings);
    store.ChangePerson("P", "Q", sys_days{year{2000} / 1 / 2});
    EXPECT_EQ(folder.Get("pelmora.dat"), "[Q]\r\nBIRTHDAY=02.01.2000\r\nNote='kept as is'\r\n");
}

TEST_F(PersonStoreTest, HistoryFollowsRenameAndDelete) {
    struct Case {
        const char* name;
        std::function<void(PersonStore&)> act;
        QByteArray history;
    };
    // Bob is in the history but is no person in the file, so his cases call the history functions
    // directly. Dropping an entry closes the gap: without entry 0, Carl moves from 1 to 0 and
    // Annabel from 2 to 1.
    const Case cases[] = {
        {"rename Anna to Zoe",
         [](PersonStore& s) { s.ChangePerson("Anna", "Zoe", sys_days{year{1970} / 1 / 5}); },
         "[HistoryList]\r\n0=x\tZoe\tBob\r\n1=y\tCarl\r\n2=z\tAnnabel\r\n"},
        {"delete Bob", [](PersonStore& s) { s.DropFromHistory("Bob"); },
         "[HistoryList]\r\n0=y\tCarl\r\n1=z\tAnnabel\r\n"},
        {"rename Bob, the last field", [](PersonStore& s) { s.RenameInHistory("Bob", "Robert"); },
         "[HistoryList]\r\n0=x\tAnna\tRobert\r\n1=y\tCarl\r\n2=z\tAnnabel\r\n"},
        {"rename Ann: Annabel untouched", [](PersonStore& s) { s.RenameInHistory("Ann", "A"); },
         "[HistoryList]\r\n0=x\tAnna\tBob\r\n1=y\tCarl\r\n2=z\tAnnabel\r\n"},
        {"delete Ann: Annabel kept", [](PersonStore& s) { s.DropFromHistory("Ann"); },
         "[HistoryList]\r\n0=x\tAnna\tBob\r\n1=y\tCarl\r\n2=z\tAnnabel\r\n"},
        {"delete Anna", [](PersonStore& s) { s.RemovePerson("Anna"); },
         "[HistoryList]\r\n0=y\tCarl\r\n1=z\tAnnabel\r\n"},
    };
    for (const Case& c : cases) {
        SetUp();
        PersonStore store(persons, settings);
        c.act(store);
        // Entries change in place; the rest of the file stays as it was.
        EXPECT_EQ(folder.Get("pelmora.ini"),
                  "[Persons]\r\nPerson1=Anna\r\n" + c.history + "[TRAY]\r\nHideApp=0\r\n")
            << c.name;
    }
}

// A history text with a line break in it cannot be written back as one line.
// Renaming a person it names drops it with a note in its place, instead of
// blocking the rename for good; entries that do not name the person stay.
TEST_F(PersonStoreTest, AHistoryTextThatCannotBeWrittenBackIsDroppedWithANote) {
    folder.Put("pelmora.ini", "[HistoryList]\r\n0=x\tAnna\tB\rob\r\n1=y\tCarl\r\n"
                              "2=z\tC\rarl\r\n");
    PersonStore store(persons, settings);
    store.ChangePerson("Anna", "Anne", sys_days{year{1970} / 1 / 5});
    EXPECT_EQ(store.ListPersons(), QStringList({"Carl", "Dora", "Anne"}));
    // The note gives the old number 0, and the entries after it move up by one. The entry C\rarl
    // has a line break too, but it does not name Anna and keeps its bytes.
    EXPECT_EQ(folder.Get("pelmora.ini"),
              "[HistoryList]\r\n; Pelmora dropped history entry 0 here: its text held a line "
              "break\r\n0=y\tCarl\r\n1=z\tC\rarl\r\n");
}

TEST(HistoryValue, FieldsAreWholeNamesAfterTabs) {
    // One name field is replaced, the first that matches; the second Anna stays.
    EXPECT_EQ(RenameHistoryValue("x\tAnna\tAnna", "Anna", "Zoe"), "x\tZoe\tAnna");
    EXPECT_EQ(RenameHistoryValue("Anna\tBob", "Anna", "Zoe"), "Anna\tBob"); // not after a tab
    EXPECT_EQ(RenameHistoryValue("x\t\tAnna", "Anna", "Zoe"), "x\t\tZoe");
    EXPECT_EQ(RenameHistoryValue("x\tanna", "Anna", "Zoe"), "x\tanna");
    EXPECT_TRUE(HistoryValueNames("\tBob", "Bob"));
    // Bob is the beginning of Bobby, and Bo the beginning of Bob; neither field is the whole name.
    EXPECT_FALSE(HistoryValueNames("x\tBobby\tBo", "Bob"));
}

TEST_F(PersonStoreTest, RemoveErasesTheSection) {
    PersonStore store(persons, settings);
    store.RemovePerson("carl");
    EXPECT_EQ(store.ListPersons(), QStringList({"Anna", "Dora"}));
    EXPECT_FALSE(folder.Get("pelmora.dat").contains("Carl"));
}

// More persons than the old 8192-byte name buffer held are all listed.
TEST(PersonStoreLarge, ListsEveryPerson) {
    TempFolder folder;
    ProfileFile persons(folder.Path("pelmora.dat"));
    ProfileFile settings(folder.Path("pelmora.ini"));
    // Built while the folder is still empty; the insert below must nevertheless find the thousand
    // persons in the file.
    PersonStore store(persons, settings);
    QByteArray content;
    // The names have 15 to 17 characters and together 16890, more than twice 8192.
    for (int i = 0; i < 1000; ++i) {
        content += "[Person number " + QByteArray::number(i) + "]\r\nBIRTHDAY=01.01.1980\r\n";
    }
    folder.Put("pelmora.dat", content);
    store.InsertPerson("Last one", sys_days{year{1990} / 1 / 1});
    EXPECT_EQ(store.ListPersons().size(), 1001);
    EXPECT_EQ(store.ListPersons().last(), "Last one");
}

TEST(PersonName, Rule) {
    // Twenty characters is the longest name allowed. Signs with a meaning elsewhere in the file
    // are fine, as they stand inside the brackets of a header.
    const QString valid[] = {"Anna",         "A",   "Anna-Lena O'Neil", QString(20, u'x'),
                             u"Zoë Ünal"_qs, "a b", "semi;colon",       "equal=sign",
                             "\"quoted\""};
    for (const QString& name : valid) {
        EXPECT_TRUE(IsValidPersonName(name)) << name.toStdString();
    }
    // A closing bracket could end the header too early, and the line separator U+2028 and the next
    // line sign U+0085 are refused like CR and LF. The NUL is joined on as a QChar because a
    // literal would end at it.
    const QString invalid[] = {"",
                               QString(21, u'x'),
                               " Anna",
                               "Anna ",
                               "An\nna",
                               "An\rna",
                               "An\tna",
                               "[Anna]",
                               "An]na",
                               "An[na",
                               u"A\u2028B"_qs,
                               QString("A") + QChar(0) + "B",
                               u"A\u0085B"_qs};
    for (const QString& name : invalid) {
        EXPECT_EQ(PersonNameProblem(name), InvalidPersonNameMessage()) << name.toStdString();
    }
}

// A copy's proposed name fits into 20 characters without a blank at its end,
// is a valid name and never one that is taken (the source's own above all).
TEST(PersonName, CopyNamesFitAndDoNotClash) {
    struct Case {
        QString source;
        QStringList taken;
        QString proposed;
    };
    // The suffix counts towards the 20 characters: " (copy)" takes 7 and leaves 13, so Maximilian
    // Alexande becomes Maximilian Al. For Anne Mariela Smith the cut falls behind a blank, which
    // is dropped too. If the first proposal is taken, " (copy 2)" takes 9 and leaves 11.
    const Case cases[] = {
        {"Anna", {"Anna"}, "Anna (copy)"},
        {"Anna", {"Anna", "anna (COPY)"}, "Anna (copy 2)"},
        {"Maximilian Alexande", {"Maximilian Alexande"}, "Maximilian Al (copy)"},
        {"Maximilian Alexander", {"Maximilian Alexander"}, "Maximilian Al (copy)"},
        {"Anne Mariela Smith", {"Anne Mariela Smith"}, "Anne Mariela (copy)"},
        {QString(20, u'x'),
         {QString(20, u'x'), QString(13, u'x') + " (copy)"},
         QString(11, u'x') + " (copy 2)"},
    };
    for (const Case& c : cases) {
        const QString proposed = ProposeCopyName(c.source, [&](const QString& name) {
            // Ignores case as IsNameTaken does, so anna (COPY) blocks Anna (copy).
            return c.taken.contains(name, Qt::CaseInsensitive);
        });
        EXPECT_EQ(proposed, c.proposed) << c.source.toStdString();
        EXPECT_TRUE(IsValidPersonName(proposed)) << proposed.toStdString();
    }
}

// Every name the rule accepts can be stored and read back unchanged.
TEST(PersonName, ValidNamesRoundTrip) {
    TempFolder folder;
    ProfileFile persons(folder.Path("pelmora.dat"));
    ProfileFile settings(folder.Path("pelmora.ini"));
    PersonStore store(persons, settings);
    // At the start of a line a semicolon or a hash sign would begin a comment, and an equals sign
    // would split key from value; inside a section header they are part of the name.
    const QStringList names = {"O'Neil", "'quoted'", "\"dq\"", "x=y", ";semi", "#hash", "Zoë"};
    for (const QString& name : names) {
        ASSERT_TRUE(IsValidPersonName(name));
        store.InsertPerson(name, sys_days{year{1980} / 1 / 1});
    }
    // A new ProfileFile reads the names from the disk instead of from what the store remembers, in
    // the order they were added.
    EXPECT_EQ(ProfileFile(folder.Path("pelmora.dat")).SectionNames(), names);
}

// The quick fold of ASCII names gives what Qt's folding gives, and names
// with other letters go through Qt's folding.
TEST(PersonName, CaseFoldingAsQtFolds) {
    const QStringList names = {"",        "anna",   "ANNA Maria", "O'Brien-Smith 2",
                               "[Z]@`{",  "Straße", "ÄRGER Öl",   "Ǆemal",
                               "ΣΊΣΥΦΟΣ", "Zoë",    "İlhan",      "Mc\u0130ntyre"};
    for (const QString& name : names) {
        EXPECT_EQ(CaseFoldedName(name), name.toCaseFolded()) << name.toStdString();
    }
}

} // namespace
} // namespace pelmora::storage
