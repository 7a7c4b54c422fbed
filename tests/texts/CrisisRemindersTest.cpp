/*
 * Checks the steps of a crisis reminder with fixed dates: whom to watch, what is due today, its
 * wording, the record of what was sent and the tray tip. DueReminders takes the persons, the
 * settings, today and the records of earlier reminders, and leaves out what a record already
 * covers. SentRecord turns a reminder into such a record and KeptRecords drops the old ones. Most
 * expectations rest on Anna's days since birth, listed below.
 */
#include "texts/CrisisReminders.h"

#include <gtest/gtest.h>

namespace pelmora::texts {
namespace {

using namespace std::chrono;
using model::ComponentKind;
using storage::ReminderSettings;
using storage::SentReminder;

// Crisis days after the birth date: 0 all four cycles, 14 Emotional, 19
// Intuitional, 23 Physical, 28 Emotional, 33 Intellectual; none on days 1 to
// 13.
const sys_days AnnaBirth{1990y / 5 / 17};
const WatchedPerson Anna{"Anna", AnnaBirth};
// Born a day later: Anna's crisis day 14 is Bob's day 13, none.
const WatchedPerson Bob{"Bob", AnnaBirth + days{1}};

// Each case is one call of DueReminders. A reminder carries the day of the crisis, not the day it
// is shown: on day 13 the reminder for the day before holds day 14 and the flag true.
TEST(CrisisRemindersTest, DueRemindersFollowTheSettings) {
    constexpr auto P = ComponentKind::Physical;
    constexpr auto E = ComponentKind::Emotional;
    constexpr auto Ic = ComponentKind::Intellectual;
    constexpr auto It = ComponentKind::Intuitional;
    const sys_days day14 = AnnaBirth + days{14};
    ReminderSettings onlyBefore;
    onlyBefore.onTheDay = false;
    onlyBefore.dayBefore = true;
    ReminderSettings both = onlyBefore;
    both.onTheDay = true;
    // Cycles are indexed Physical, Emotional, Intellectual, Intuitional, so the second flag turns
    // Emotional off. Day 14 then gives no reminder at all, while the birth day still gives one
    // with the other three.
    ReminderSettings noEmotional;
    noEmotional.cycles = {true, false, true, true};
    ReminderSettings nothing;
    nothing.onTheDay = false;
    // Empty settings stand for the defaults: a reminder on the day, none the day before. The case
    // "no crisis" relies on it, as its today is day 13 and the next day is a crisis. In the case
    // for two persons today is Anna's day 19 and Bob's day 18, so Anna is told of today and Bob of
    // tomorrow.
    const struct {
        const char* name;
        std::vector<WatchedPerson> persons;
        ReminderSettings settings;
        sys_days today;
        // A record blocks a reminder when name, day and flag all agree. The one sent the day
        // before therefore leaves the one on the day due.
        std::vector<SentReminder> sent;
        std::vector<CrisisReminder> due;
    } cases[] = {
        {"on the day", {Anna}, {}, day14, {}, {{"Anna", day14, false, {E}}}},
        {"no crisis", {Anna}, {}, day14 - days{1}, {}, {}},
        {"the birth day, every cycle",
         {Anna},
         {},
         AnnaBirth,
         {},
         {{"Anna", AnnaBirth, false, {P, E, Ic, It}}}},
        {"the day before only",
         {Anna},
         onlyBefore,
         day14 - days{1},
         {},
         {{"Anna", day14, true, {E}}}},
        {"the day before is not the day", {Anna}, onlyBefore, day14, {}, {}},
        {"both on one date, person by person",
         {Anna, Bob},
         both,
         AnnaBirth + days{19},
         {},
         {{"Anna", AnnaBirth + days{19}, false, {It}}, {"Bob", AnnaBirth + days{20}, true, {It}}}},
        {"a cycle not watched", {Anna}, noEmotional, day14, {}, {}},
        {"a cycle not watched among others",
         {Anna},
         noEmotional,
         AnnaBirth,
         {},
         {{"Anna", AnnaBirth, false, {P, Ic, It}}}},
        {"reminders off", {Anna}, nothing, day14, {}, {}},
        {"sent already", {Anna}, {}, day14, {{"Anna", day14, false}}, {}},
        {"sent the day before, due on the day",
         {Anna},
         both,
         day14,
         {{"Anna", day14, true}},
         {{"Anna", day14, false, {E}}}},
        {"another person's record",
         {Anna},
         {},
         day14,
         {{"Bob", day14, false}},
         {{"Anna", day14, false, {E}}}},
        {"before the birth", {Anna}, both, AnnaBirth - days{5}, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DueReminders(c.persons, c.settings, c.today, c.sent), c.due) << c.name;
    }
}

// One cycle takes "is", several take "are", with "and" before the last and no comma in front of
// it. The name "Bob %1 <b>" must come through unchanged: a later QString::arg call on a text that
// already holds the name would take its %1 for a place marker.
TEST(CrisisRemindersTest, TextsNameThePersonAndTheCycles) {
    const sys_days day{2027y / 1 / 1};
    const struct {
        CrisisReminder reminder;
        const char* summary;
        const char* body;
    } cases[] = {
        {{"Anna", day, false, {ComponentKind::Physical}},
         "Crisis day for Anna",
         "Physical is in crisis today"},
        {{"Anna", day, false, {ComponentKind::Physical, ComponentKind::Emotional}},
         "Crisis day for Anna",
         "Physical and Emotional are in crisis today"},
        {{"Bob %1 <b>",
          day,
          true,
          {ComponentKind::Emotional, ComponentKind::Intellectual, ComponentKind::Intuitional}},
         "Crisis day for Bob %1 <b>",
         "Emotional, Intellectual and Intuitional are in crisis tomorrow"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReminderSummary(c.reminder), c.summary);
        EXPECT_EQ(ReminderBody(c.reminder), c.body);
    }
}

TEST(CrisisRemindersTest, WatchedAreTheChosenPersonsOrTheFirstShown) {
    // With no choice stored, the first shown person is watched, or nobody when that name is empty.
    // A stored list wins over the shown person even when it is empty, so unset and empty must stay
    // distinct.
    ReminderSettings settings;
    EXPECT_EQ(WatchedNames(settings, "Anna"), QStringList{"Anna"});
    EXPECT_EQ(WatchedNames(settings, QString()), QStringList());
    settings.persons = QStringList{"Bob", "Carl"};
    EXPECT_EQ(WatchedNames(settings, "Anna"), (QStringList{"Bob", "Carl"}));
    // Chosen to watch nobody stays nobody.
    settings.persons = QStringList();
    EXPECT_EQ(WatchedNames(settings, "Anna"), QStringList());
}

TEST(CrisisRemindersTest, RecordsOfPastDaysAreDropped) {
    const sys_days today{2027y / 1 / 1};
    const std::vector<SentReminder> sent = {
        {"Anna", today - days{1}, false}, {"Anna", today, false}, {"Anna", today + days{1}, true}};
    // Today's record has to stay, or the same reminder would be due again at the next check.
    // Tomorrow's stays as well, since it stands for a reminder given the day before.
    EXPECT_EQ(KeptRecords(sent, today), (std::vector<SentReminder>{sent[1], sent[2]}));
    // The cycles are not part of the record; name, day and flag identify it.
    EXPECT_EQ(SentRecord({"Anna", today, true, {ComponentKind::Physical}}),
              (SentReminder{"Anna", today, true}));
}

TEST(CrisisRemindersTest, TrayTipShowsTodaysPhasesAndWhatWasNotDelivered) {
    const sys_days day14 = AnnaBirth + days{14};
    EXPECT_EQ(TrayTipText(std::nullopt, day14, {}), "Pelmora");
    // A person born tomorrow is treated like no person: the tip is the bare program name.
    EXPECT_EQ(TrayTipText(WatchedPerson{"Anna", day14 + days{1}}, day14, {}), "Pelmora");
    // On day 14 Physical is past its half of 11.5 days, Emotional is exactly at its half of 14,
    // and Intellectual and Intuitional are still before theirs of 16.5 and 19.
    EXPECT_EQ(TrayTipText(Anna, day14, {}),
              "Pelmora - Anna: Physical Negative, Emotional Crisis, Intellectual Positive, "
              "Intuitional Positive");
    // Each undelivered reminder adds a line made of its summary, a colon and its body, in the
    // order given and also for persons other than the one shown.
    EXPECT_EQ(TrayTipText(Anna, day14,
                          {{"Anna", day14, false, {ComponentKind::Emotional}},
                           {"Bob", day14 + days{1}, true, {ComponentKind::Physical}}}),
              "Pelmora - Anna: Physical Negative, Emotional Crisis, Intellectual Positive, "
              "Intuitional Positive\n"
              "Crisis day for Anna: Emotional is in crisis today\n"
              "Crisis day for Bob: Physical is in crisis tomorrow");
}

} // namespace
} // namespace pelmora::texts
