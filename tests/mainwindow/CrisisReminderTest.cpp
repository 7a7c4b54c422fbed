// Crisis-day reminders end to end: a real notification service shows each
// reminder once, and its action opens the window on the day.
#include "MainWindowFixture.h"
#include "NotificationServer.h"

#include "desktop/DesktopNotifications.h"
#include "dialogs/RemindersDialog.h"
#include "dialogs/TickLists.h"
#include "platform/DateWatch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSystemTrayIcon>

namespace pelmora::mainwindow::testing {
namespace {

using namespace std::chrono;

// Anna's 644th day falls on the fixed today, 7 September 1999: a crisis of
// Physical (28 * 23) and Emotional (23 * 28). Her next is Intuitional on the
// 9th (646 = 17 * 38).
const QByteArray AnnaInCrisis = "[Anna]\r\nBIRTHDAY=02.12.1997\r\n";
const QByteArray ShowAnnaRemindDayBefore =
    "[Persons]\r\nPerson1=Anna\r\n[Reminders]\r\nDayBefore=1\r\n";

class CrisisReminderTest : public MainWindowTest {
protected:
    void TearDown() override {
        MainWindowTest::TearDown();
        desktop::UseNotificationBus(QString());
    }

    void MoveClock(sys_days day) {
        SetToday(day);
        Find<platform::DateWatch>("DateWatch")->Check();
    }

    // The entries of every notification dunst has shown and closed.
    static QJsonArray HistoryEntries(const NotificationServer& server) {
        return QJsonDocument::fromJson(server.Dunstctl({"history"}).toUtf8())
            .object()["data"]
            .toArray()
            .at(0)
            .toArray();
    }

    // The expiry of each, in dunst's microseconds; 0 for one that stays
    // until dismissed.
    static QList<qint64> Timeouts(const NotificationServer& server) {
        QList<qint64> timeouts;
        for (const auto& entry : HistoryEntries(server)) {
            timeouts.append(entry.toObject()["timeout"].toObject()["data"].toInteger(-1));
        }
        return timeouts;
    }

    // Whether the tray icon shows the crisis mark, a red disc in its lower
    // right quarter.
    bool TrayMarked() const {
        const QImage shown = Find<QSystemTrayIcon>("TrayIcon")
                                 ->icon()
                                 .pixmap(32, 32)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        int red = 0;
        for (int y = shown.height() / 2; y < shown.height(); ++y) {
            for (int x = shown.width() / 2; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                red += c.alpha() > 200 && c.red() > 180 && c.green() < 60 && c.blue() < 60 ? 1 : 0;
            }
        }
        return red > shown.width() * shown.height() / 32;
    }

    // Summary and body of every notification dunst has shown and closed.
    static QStringList History(const NotificationServer& server) {
        QStringList shown;
        for (const auto& entry : HistoryEntries(server)) {
            const QJsonObject fields = entry.toObject();
            shown.append(fields["appname"].toObject()["data"].toString() + " | " +
                         fields["summary"].toObject()["data"].toString() + " | " +
                         fields["body"].toObject()["data"].toString());
        }
        shown.sort();
        return shown;
    }
};

TEST_F(CrisisReminderTest, ArrivesOnceAndItsActionOpensTheDay) {
    if (const QString missing = NotificationServer::MissingTool(); !missing.isEmpty()) {
        GTEST_SKIP() << missing.toStdString();
    }
    NotificationServer server;
    ASSERT_TRUE(server.Start()) << server.Error().toStdString();
    desktop::UseNotificationBus(server.BusAddress());
    WriteFiles(AnnaInCrisis, ShowAnnaRemindDayBefore);

    OpenActive();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.Displayed() == 1; }));
    EXPECT_TRUE(ReadHomeFile("pelmora.ini").contains("Sent1=07.09.1999,day,Anna\r\n"));
    // Delivered, today's crisis still stands in the tray: the mark and the tip.
    auto* icon = Find<QSystemTrayIcon>("TrayIcon");
    EXPECT_TRUE(TrayMarked());
    EXPECT_TRUE(icon->toolTip().endsWith(
        "\nCrisis day for Anna: Physical and Emotional are in crisis today"));

    // The user has moved on and put the window away; the notification's
    // action brings it back on the day.
    Press(Qt::Key_PageDown);
    ASSERT_EQ(Label("ExDate")->Caption(), "October 1999");
    window->hide();
    server.Dunstctl({"action", "0"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }));
    EXPECT_EQ(Label("ExDate")->Caption(), "September 1999");
    EXPECT_EQ(Grid()->Column(), 7);
    EXPECT_EQ(Label("DayLabel")->Caption(), "Day info - Tuesday, September 07, 1999");

    // The next date: the day before Intuitional's crisis.
    MoveClock(sys_days{year{1999} / September / 8});
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.Displayed() == 2; }));
    // The next day is no crisis day: the mark and the line are gone.
    EXPECT_FALSE(TrayMarked());
    EXPECT_FALSE(icon->toolTip().contains('\n'));
    server.Dunstctl({"close-all"});
    // Both stayed until closed, not the service's default of seconds.
    EXPECT_EQ(Timeouts(server), QList<qint64>({0, 0}));
    const QStringList expected = {
        "Pelmora | Crisis day for Anna | Intuitional is in crisis tomorrow",
        "Pelmora | Crisis day for Anna | Physical and Emotional are in crisis today"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return History(server) == expected; }))
        << History(server).join('\n').toStdString();

    // Started again on the same day, Pelmora has nothing new to say.
    window.reset();
    Open();
    QTest::qWait(300);
    EXPECT_EQ(server.Displayed(), 0);
    EXPECT_EQ(History(server), expected);
}

TEST_F(CrisisReminderTest, WithoutAServiceTheTrayTipCarriesTheReminder) {
    desktop::UseNotificationBus("unix:path=/nonexistent/pelmora-test-bus");
    WriteFiles(AnnaInCrisis, "[Persons]\r\nPerson1=Anna\r\n");
    Open();
    auto* icon = Find<QSystemTrayIcon>("TrayIcon");
    EXPECT_TRUE(QTest::qWaitFor([&] { return icon->toolTip().contains('\n'); }));
    EXPECT_EQ(icon->toolTip(),
              "Pelmora - Anna: Physical Crisis, Emotional Crisis, Intellectual Negative, "
              "Intuitional Negative\n"
              "Crisis day for Anna: Physical and Emotional are in crisis today");
    EXPECT_FALSE(ReadHomeFile("pelmora.ini").contains("Reminders sent"));
    // A new date without a crisis: the tip shows the new day's phases only.
    MoveClock(sys_days{year{1999} / September / 8});
    EXPECT_FALSE(icon->toolTip().contains('\n'));
    EXPECT_TRUE(icon->toolTip().startsWith("Pelmora - Anna: Physical Positive"));
    EXPECT_TRUE(shownMessages.empty());
}

TEST_F(CrisisReminderTest, TheRemindersDialogChoosesWhomToWatch) {
    desktop::UseNotificationBus("unix:path=/nonexistent/pelmora-test-bus");
    // Bob, shown first, is in an Intuitional crisis today (5301 = 139.5 * 38).
    WriteFiles(AnnaInCrisis + "[Bob]\r\nBIRTHDAY=03.03.1985\r\n", "[Persons]\r\nPerson1=Bob\r\n");
    Open();
    auto* icon = Find<QSystemTrayIcon>("TrayIcon");
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return icon->toolTip().endsWith("Crisis day for Bob: Intuitional is in crisis today");
    }));
    WhenModal<dialogs::RemindersDialog>([](dialogs::RemindersDialog* form) {
        // Bob, the first shown, is watched and stands on top.
        EXPECT_EQ(pelmora::testing::ListedNames(form->PersonList()), (QStringList{"Bob", "Anna"}));
        EXPECT_EQ(form->PersonList()->Ticked(), QStringList{"Bob"});
        pelmora::testing::TogglePerson(form->PersonList(), "Anna");
        pelmora::testing::TogglePerson(form->PersonList(), "Bob");
        QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    });
    MenuEntry("OptionsMenu", "Reminders ...")->trigger();
    EXPECT_TRUE(
        ReadHomeFile("pelmora.ini").contains("[Reminders]\r\nPersons=1\r\nPerson1=Anna\r\n"));
    // The tip still shows Bob's phases, and now Anna's reminder.
    EXPECT_TRUE(icon->toolTip().startsWith("Pelmora - Bob: "));
    EXPECT_TRUE(icon->toolTip().endsWith(
        "\nCrisis day for Anna: Physical and Emotional are in crisis today"));
    EXPECT_FALSE(icon->toolTip().contains("Crisis day for Bob"));
}

} // namespace
} // namespace pelmora::mainwindow::testing
