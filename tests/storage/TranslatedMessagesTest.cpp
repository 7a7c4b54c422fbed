// The messages of the data files reach the user in the shown language: each
// goes through translation whole, and the paths, names and stored texts it
// names come out exactly as they are.
#include "MarkedTexts.h"
#include "StorageTestUtil.h"
#include "storage/DataFolder.h"
#include "storage/DataLock.h"
#include "storage/DateText.h"
#include "storage/ExportTarget.h"
#include "storage/FillIn.h"
#include "storage/PersonName.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"

#include <QDir>
#include <sys/stat.h>

namespace pelmora::storage {
namespace {

using testing::TempFolder;

template <typename Body> QString ErrorOf(Body&& body) {
    try {
        body();
    } catch (const model::PelmoraError& error) {
        return QString::fromUtf8(error.what());
    }
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

TEST(TranslatedMessagesTest, EveryMessageIsTranslatedAroundWhatItNames) {
    const testing::MarkingLanguage marking;

    TempFolder folder;
    folder.Put("plain", "x");
    folder.Put("pelmora.dat", "[Anna]\r\nBIRTHDAY=05.01.1970\r\n");
    folder.Put("pelmora.ini", "");
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.Path("fifo")).constData(), 0600), 0);
    // A folder whose name holds "%2": filled in once, never as a placeholder.
    ASSERT_TRUE(QDir(folder.Dir().path()).mkdir("data %2"));
    const QString data = folder.Path("data %2");
    const QString below = folder.Path("plain") + "/below";
    const QString ini = folder.Path("pelmora.ini");

    ProfileFile persons(folder.Path("pelmora.dat"));
    ProfileFile settings(ini);
    PersonStore store(persons, settings);
    const PersonStamp anna = store.StampPerson("Anna");
    // Another program changes Anna (the file grows, so the change shows).
    folder.Put("pelmora.dat", "[Anna]\r\nBIRTHDAY=06.01.1970\r\nPhysical=60\r\n");

    const struct {
        const char* what;
        QString message;
        QStringList named; // each must appear exactly
    } cases[] = {
        {"write refused",
         ErrorOf([&] { ProfileFile(below + "/pelmora.ini").WriteText("S", "k", "v"); }),
         {below + "/pelmora.ini"}},
        {"cannot store", CannotStoreMessage(" x", data), {" x", data}},
        {"unreadable", UnableToReadMessage(data, "why"), {data, "why"}},
        {"not a regular file", ProfileFile(folder.Path("fifo")).UnreadableReason(), {}},
        {"held elsewhere",
         HeldElsewhereMessage(data + "/pelmora.dat"),
         {data + ".", data + "/pelmora.dat"}},
        {"data folder",
         DataFolderProblemMessage(below, DataFolderProblem(below).value_or("")),
         {below, folder.Path("plain")}},
        {"invalid date", InvalidDateMessage("31.02.1990"), {"31.02.1990"}},
        {"unreadable birth date", UnreadableBirthDateMessage("Anna", "x1"), {"Anna", "x1"}},
        {"export refused",
         ExportTargetProblemIn(ini, folder.Dir().path()).value_or(""),
         {ini, "pelmora.ini"}},
        {"invalid name", InvalidPersonNameMessage(), {}},
        {"name taken", ErrorOf([] { throw NameTakenError("Anna %1"); }), {"Anna %1"}},
        {"changed meanwhile", ErrorOf([&] { store.CheckUnchanged(anna); }), {"Anna", "06.01.1970"}},
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.what);
        EXPECT_TRUE(shown.message.startsWith(u'[')) << shown.message.toStdString();
        for (const QString& word : shown.named) {
            EXPECT_TRUE(shown.message.contains(word)) << shown.message.toStdString();
        }
        EXPECT_EQ(testsupport::UnmarkedLetters(shown.message, shown.named).toStdString(), "")
            << shown.message.toStdString();
    }
}

// The one-pass filling the messages rely on.
TEST(TranslatedMessagesTest, FillInFillsEachPlaceholderOnce) {
    const struct {
        const char* pattern;
        QStringList values;
        const char* filled;
    } cases[] = {
        {"%1 to %2", {"a%2", "b"}, "a%2 to b"}, // a value's "%2" stays
        {"%2 from %1", {"a", "b"}, "b from a"}, // a translation's own order
        {"only %2", {"a", "b"}, "only b"},      // a value left out
        {"%1 of %3", {"a"}, "a of %3"},         // a number without a value
        {"100%% of %1", {"a"}, "100%% of a"},   // "%%" stays
    };
    for (const auto& fill : cases) {
        EXPECT_EQ(FillIn(QString::fromUtf8(fill.pattern), fill.values), fill.filled)
            << fill.pattern;
    }
}

} // namespace
} // namespace pelmora::storage
