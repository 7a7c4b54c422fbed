// Reading a few sections of a long file before the rest: what the sections
// found alone give must be what the whole file gives.
#include "StorageTestUtil.h"
#include "storage/IniDocument.h"
#include "storage/PersonNameOrder.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"

namespace pelmora::storage {
namespace {

using testing::TempFolder;

// Files that make finding a section by its header hard: marks at the start,
// twins that differ in case, blanks before a header and text after it, a "["
// inside values, LF and CR LF, a line in Windows-1252, a name that folds to
// ASCII (the Kelvin sign), a last section without a line end.
const QByteArray Tricky = "\xEF\xBB\xBF\xEF\xBB\xBF[Anna]\r\n"
                          "BIRTHDAY=05.01.1970\r\n"
                          "note=[Bob] in a value\r\n"
                          "[Bob] trailing text\n"
                          "BIRTHDAY=03.03.1985\n"
                          "  [bob]\r\n"
                          "BIRTHDAY=01.01.2000\r\n"
                          "  \t[ Carl ]  \r\n"
                          "; [Dora]\r\n"
                          "k=v\r\n"
                          "[Kelvin \xE2\x84\xAA]\r\n"
                          "x=1\r\n"
                          "[J\xFCrgen]\r\n"
                          "BIRTHDAY=02.02.1962\r\n"
                          "[Erik\r\n"
                          "y=2\r\n"
                          "[Last]\r\n"
                          "BIRTHDAY=09.09.1999";

const QStringList Names = {"Anna",   "BOB",           "carl",  "Dora", "kelvin k",
                           "Jürgen", "Kelvin \u212A", "[Erik", "Last", "Nobody"};

QStringList Folded(const QStringList& names) {
    QStringList folded;
    for (const QString& name : names) {
        folded.append(name.toCaseFolded());
    }
    return folded;
}

// What a document tells of a section, all of it.
QString Described(const IniDocument& doc, const QString& section) {
    QString text = doc.StoredSectionName(section).value_or("(none)") + "|";
    for (const QString& key : doc.SectionKeys(section)) {
        text += key + "=" + doc.StoredValue(section, key).value_or("?") + ";";
    }
    const auto stored = doc.FindStoredSection(section);
    return text + (stored ? QString::fromUtf8(stored->lines) : QString("(no lines)"));
}

TEST(SectionPicker, FindsEachSectionAsTheWholeFileHasItInPiecesOfAnyLines) {
    const IniDocument whole = IniDocument::Parse(Tricky);
    QList<qsizetype> lineEnds;
    for (qsizetype i = 0; i < Tricky.size(); ++i) {
        if (Tricky[i] == '\n') {
            lineEnds.append(i + 1);
        }
    }
    // Every place between lines where the file may be cut into two pieces,
    // and the file in one piece, and one line a piece.
    std::vector<std::vector<QByteArrayView>> feeds;
    feeds.push_back({QByteArrayView(Tricky)});
    for (const qsizetype cut : lineEnds) {
        feeds.push_back({QByteArrayView(Tricky).first(cut), QByteArrayView(Tricky).sliced(cut)});
    }
    std::vector<QByteArrayView> lines;
    qsizetype from = 0;
    for (const qsizetype end : lineEnds) {
        lines.push_back(QByteArrayView(Tricky).sliced(from, end - from));
        from = end;
    }
    lines.push_back(QByteArrayView(Tricky).sliced(from));
    feeds.push_back(lines);
    for (std::size_t f = 0; f < feeds.size(); ++f) {
        IniDocument::SectionPicker picker(Folded(Names));
        for (const QByteArrayView piece : feeds[f]) {
            picker.Feed(piece);
        }
        const IniDocument picked = picker.Take();
        for (const QString& name : Names) {
            EXPECT_EQ(Described(picked, name), Described(whole, name))
                << name.toStdString() << ", feed " << f;
        }
        // Nothing but the sections asked for.
        EXPECT_EQ(picked.SectionNames(),
                  QStringList({"Anna", "Bob", "Carl", "Kelvin \u212A", "Jürgen", "Last"}));
    }
}

TEST(SectionPicker, IsDoneOnceTheLastSectionAskedForHasEnded) {
    IniDocument::SectionPicker picker({"a", "b"});
    picker.Feed("[A]\r\nk=1\r\n[B]\r\nk=2\r\n");
    EXPECT_FALSE(picker.Done()); // B may go on in the next piece
    picker.Feed("more=3\r\n[C]\r\n");
    EXPECT_TRUE(picker.Done());
    EXPECT_EQ(picker.Take().SectionKeys("b"), QStringList({"k", "more"}));
}

// A file far larger than the pieces it is read in, with the sections asked
// for at its start, across the end of a piece, behind a line longer than a
// piece, and at its very end.
QByteArray LargeFile() {
    QByteArray file;
    for (int i = 0; i < 4000; ++i) {
        file += "[Person " + QByteArray::number(i) +
                "]\r\nBIRTHDAY=01.01.1970\r\nPhysical=" + QByteArray::number(i % 100) + "\r\n";
        if (i == 2000) {
            file += "long=" + QByteArray(700 * 1024, 'x') + "\r\n";
        }
    }
    return file + "[Tail]\r\nk=end";
}

TEST(ProfileFile, ReadFirstOnlyReadsTheSectionsAsTheWholeFileDoes) {
    TempFolder folder;
    QStringList names{"Person 0", "person 2000", "PERSON 2001", "Tail", "Nobody"};
    // The section that holds the end of the first piece (256 KiB).
    const QByteArray large = LargeFile();
    const qsizetype header = large.lastIndexOf("\n[", 256 * 1024) + 2;
    names.append(QString::fromLatin1(large.mid(header, large.indexOf(']', header) - header)));
    for (const QByteArray& content : {Tricky, large}) {
        folder.Put("pelmora.dat", content);
        const QStringList asked = content == Tricky ? Names : names;
        ProfileFile whole(folder.Path("pelmora.dat"));
        ProfileFile first(folder.Path("pelmora.dat"));
        first.ReadFirstOnly(asked);
        for (const QString& name : asked) {
            EXPECT_EQ(first.StoredSectionName(name), whole.StoredSectionName(name));
            EXPECT_EQ(first.SectionEntries(name), whole.SectionEntries(name));
            EXPECT_EQ(first.ReadInt(name, "Physical", -1), whole.ReadInt(name, "Physical", -1));
            EXPECT_EQ(first.ReadTexts({name}, {"BIRTHDAY", "k"}, {"-", "-"}),
                      whole.ReadTexts({name}, {"BIRTHDAY", "k"}, {"-", "-"}));
        }
        EXPECT_TRUE(first.UnreadableReason().isEmpty());
        // Any other read is of the whole file.
        EXPECT_EQ(first.SectionNames(), whole.SectionNames());
    }
}

TEST(ProfileFile, AfterReadFirstOnlyChangesAreSeenAndWritesKeepEveryLine) {
    TempFolder folder;
    folder.Put("pelmora.dat", Tricky);
    ProfileFile file(folder.Path("pelmora.dat"));
    file.ReadFirstOnly({"Anna", "Bob"});
    EXPECT_EQ(file.ReadText("bob", "BIRTHDAY", ""), "03.03.1985");
    // Another program's change of the file is read, as any read sees it.
    ProfileFile other(folder.Path("pelmora.dat"));
    other.WriteText("Bob", "BIRTHDAY", "04.04.1984");
    EXPECT_EQ(file.ReadText("Bob", "BIRTHDAY", ""), "04.04.1984");
    // A write goes through the whole file: only the line written changes.
    file.WriteText("Anna", "BIRTHDAY", "06.06.1966");
    QByteArray expected = Tricky;
    expected.replace("\n", "\r\n").replace("\r\r\n", "\r\n");
    expected.replace("BIRTHDAY=05.01.1970", "BIRTHDAY=06.06.1966");
    expected.replace("BIRTHDAY=03.03.1985", "BIRTHDAY=04.04.1984");
    expected.remove(0, 6); // the marks at the start go, as at every write
    expected += "\r\n";
    EXPECT_EQ(folder.Get("pelmora.dat"), expected);
}

// Whether the store holds a person, asked before it read its list, is what
// its list says once read: case twins, a section no person can have, a name
// only in another case.
TEST(PersonStore, HasPersonBeforeTheListIsReadAgreesWithTheList) {
    TempFolder folder;
    folder.Put("pelmora.dat", "[Anna]\r\n[anna]\r\n[ Bad ]\r\n[Carl]\r\n[J\xFCrgen]\r\n"
                              "[Name longer than twenty]\r\n");
    ProfileFile settings(folder.Path("pelmora.ini"));
    const QStringList asked{"Anna",
                            "anna",
                            "ANNA",
                            "Bad",
                            " Bad ",
                            "Carl",
                            "carl",
                            "Jürgen",
                            "jürgen",
                            "Dora",
                            "Name longer than twenty"};
    ProfileFile listed(folder.Path("pelmora.dat"));
    const PersonStore reference(listed, settings);
    const QStringList list = reference.ListPersons();
    for (const bool firstOnly : {false, true}) {
        ProfileFile persons(folder.Path("pelmora.dat"));
        if (firstOnly) {
            persons.ReadFirstOnly(asked);
        }
        const PersonStore store(persons, settings);
        for (const QString& name : asked) {
            for (const auto cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
                EXPECT_EQ(store.HasPerson(name, cs), list.contains(name, cs))
                    << name.toStdString() << (cs == Qt::CaseSensitive ? " exact" : " any case");
            }
        }
        EXPECT_TRUE(store.HasAnyPerson({"Carl"}));
        EXPECT_EQ(store.ListPersons(), list);
    }
}

// Enough persons that the name order is made on another thread.
QByteArray ManyPersons() {
    QByteArray file;
    for (int i = 0; i < 1500; ++i) {
        const int n = (i * 7) % 1500;
        file += "[" + QByteArray(n % 3 == 0 ? "person " : "Person ") + QByteArray::number(n) +
                "]\r\nBIRTHDAY=" + QByteArray::number(10 + n % 18) + ".01.1970\r\n";
    }
    return file + "[Zoë]\r\n[ Bad ]\r\n[PERSON 3]\r\n";
}

// The list and the name order read ahead on another thread are those read
// at once; a file that changed after the read ahead is read anew.
TEST(PersonStore, AListReadAheadIsTheListOfTheFileAsItIsWhenTaken) {
    TempFolder folder;
    folder.Put("pelmora.dat", ManyPersons());
    ProfileFile settings(folder.Path("pelmora.ini"));
    ProfileFile direct(folder.Path("pelmora.dat"));
    const QStringList list = PersonStore(direct, settings).ListPersons();
    ASSERT_EQ(list.size(), 1502);
    for (const bool changed : {false, true}) {
        ProfileFile persons(folder.Path("pelmora.dat"));
        PersonStore store(persons, settings);
        store.ReadAhead();
        QStringList expected = list;
        if (changed) {
            ProfileFile other(folder.Path("pelmora.dat"));
            PersonStore(other, settings).InsertPerson("Added", std::chrono::sys_days{});
            expected.append("Added");
        }
        EXPECT_EQ(store.ListPersons(), expected);
        EXPECT_EQ(store.ListPersonsByName(), SortByName(expected));
        // Each person's own date, read through the list taken.
        const QStringList texts =
            store.ReadBirthDateTexts(store.ListPersonsByName(), std::chrono::sys_days{});
        for (qsizetype i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i], store.ReadBirthDateText(store.ListPersonsByName()[i],
                                                        std::chrono::sys_days{}));
        }
    }
}

// After every change the name order is the order of the list read then.
TEST(PersonStore, TheNameOrderMadeAfterAChangeIsOfTheListAsChanged) {
    TempFolder folder;
    folder.Put("pelmora.dat", ManyPersons());
    ProfileFile settings(folder.Path("pelmora.ini"));
    ProfileFile persons(folder.Path("pelmora.dat"));
    PersonStore store(persons, settings);
    store.ReadAhead();
    ASSERT_EQ(store.ListPersonsByName(), SortByName(store.ListPersons()));
    store.InsertPerson("aaa first", std::chrono::sys_days{});
    store.ChangePerson("Person 7", "zzz last", std::chrono::sys_days{});
    store.RemovePerson("person 9");
    // A second change before the first order was asked for.
    store.InsertPerson("Middle", std::chrono::sys_days{});
    const QStringList byName = store.ListPersonsByName();
    EXPECT_EQ(byName, SortByName(store.ListPersons()));
    EXPECT_EQ(byName.first(), "aaa first");
    EXPECT_TRUE(byName.contains("Middle"));
    EXPECT_FALSE(byName.contains("person 9"));
}

} // namespace
} // namespace pelmora::storage
