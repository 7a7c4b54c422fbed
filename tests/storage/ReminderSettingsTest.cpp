/*
 * Checks how the reminder settings and the records of sent reminders go to and from pelmora.ini.
 * Each test has its own temporary folder, fills the file with raw bytes or through the save
 * functions, and compares what the load functions return. Where a save must keep or drop
 * particular lines, the bytes of the file are compared too.
 */
#include "storage/ReminderSettings.h"

#include "StorageTestUtil.h"
#include "storage/AppSettings.h"
#include "storage/ProfileFile.h"

namespace pelmora::storage {
namespace {

using namespace std::chrono;
using testing::TempFolder;

TEST(ReminderSettingsTest, MissingSectionGivesTheDefaults) {
    TempFolder folder;
    folder.Put("pelmora.ini", "[Pelmora]\r\nTray=0\r\n");
    const ProfileFile file(folder.Path("pelmora.ini"));
    EXPECT_EQ(LoadReminderSettings(file), ReminderSettings{});
    // Stated apart from the comparison above, which would still pass if the default itself held a
    // list.
    EXPECT_FALSE(LoadReminderSettings(file).persons.has_value());
    EXPECT_TRUE(LoadSentReminders(file).empty());
}

TEST(ReminderSettingsTest, SavedSettingsReadBackAndLeaveTheRestOfTheFile) {
    TempFolder folder;
    const QByteArray before = "; kept\r\n[Pelmora]\r\nTray=1\r\n[Unknown]\r\nA=b\r\n";
    folder.Put("pelmora.ini", before);
    ProfileFile file(folder.Path("pelmora.ini"));
    ReminderSettings settings;
    // The second name holds a comma and an equals sign, so it reads back only if neither cuts a
    // stored name short.
    settings.persons = QStringList{"Anna", "Bob, jr. = x"};
    settings.cycles = {true, false, false, true};
    settings.onTheDay = false;
    settings.dayBefore = true;
    SaveReminderSettings(file, settings);
    EXPECT_EQ(LoadReminderSettings(file), settings);
    // The old bytes must come first and unchanged, comment and unknown section included; the new
    // section may only follow them.
    EXPECT_TRUE(folder.Get("pelmora.ini").startsWith(before));
    // Chosen to watch nobody is kept apart from never chosen.
    settings.persons = QStringList();
    SaveReminderSettings(file, settings);
    EXPECT_EQ(LoadReminderSettings(file).persons, QStringList());
}

TEST(ReminderSettingsTest, SentRecordsReadBackAndBadLinesAreLeftOut) {
    TempFolder folder;
    // Only Sent1 and Sent2 load. The name is all that follows the second comma, so "Bob, jr."
    // stays whole. Sent3 has no fields, Sent4 a day that does not exist, Sent5 an unknown word,
    // Sent6 no name and Sent7 a date without leading zeros.
    folder.Put("pelmora.ini", "[Reminders sent]\r\nSent1=01.01.2027,day,Anna\r\n"
                              "Sent2=02.01.2027,before,Bob, jr.\r\nSent3=garbage\r\n"
                              "Sent4=31.02.2027,day,Anna\r\nSent5=01.01.2027,later,Anna\r\n"
                              "Sent6=01.01.2027,day,\r\nSent7=1.1.2027,day,Anna\r\n");
    ProfileFile file(folder.Path("pelmora.ini"));
    const std::vector<SentReminder> expected = {{"Anna", sys_days{2027y / 1 / 1}, false},
                                                {"Bob, jr.", sys_days{2027y / 1 / 2}, true}};
    EXPECT_EQ(LoadSentReminders(file), expected);
    // A save replaces the whole list: the record read from Sent2 is written as Sent1, and the bad
    // lines go.
    SaveSentReminders(file, {expected[1]});
    EXPECT_EQ(LoadSentReminders(file), std::vector<SentReminder>{expected[1]});
    EXPECT_EQ(folder.Get("pelmora.ini"),
              "[Reminders sent]\r\nSent1=02.01.2027,before,Bob, jr.\r\n");
}

// A person named twice is watched once; an empty name is nobody.
TEST(ReminderSettingsTest, EachWatchedPersonOnce) {
    TempFolder folder;
    folder.Put("pelmora.ini", "[Reminders]\r\nPersons=4\r\nPerson1=Anna\r\nPerson2=Bob\r\n"
                              "Person3=Anna\r\nPerson4=\r\n");
    EXPECT_EQ(LoadReminderSettings(ProfileFile(folder.Path("pelmora.ini"))).persons,
              (QStringList{"Anna", "Bob"}));
}

TEST(ReminderSettingsTest, TheMainSettingsSaveLeavesTheRemindersAlone) {
    TempFolder folder;
    ProfileFile file(folder.Path("pelmora.ini"));
    ReminderSettings settings;
    settings.persons = QStringList{"Anna"};
    SaveReminderSettings(file, settings);
    SaveSentReminders(file, {{"Anna", sys_days{2027y / 1 / 1}, false}});
    // Runs last, so that both loads below would show a reminder section it had dropped or changed.
    SaveSettings(file, AppSettings{}, 300);
    EXPECT_EQ(LoadReminderSettings(file), settings);
    EXPECT_EQ(LoadSentReminders(file).size(), 1U);
}

} // namespace
} // namespace pelmora::storage
