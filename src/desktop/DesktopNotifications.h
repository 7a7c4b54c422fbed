#pragma once

#include <QCoreApplication>
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <chrono>
#include <map>

namespace pelmora::desktop {

// The caption of the action that opens Pelmora on the day of a notification.
// In English; the notification shows it translated (context
// "DesktopNotifications").
inline constexpr char ShowDayActionCaption[] =
    QT_TRANSLATE_NOOP("DesktopNotifications", "Show the day");

// The bus Pelmora's notifications go to: the session bus, unless
// UseNotificationBus named another (tests use a private bus).
QDBusConnection NotificationBus();
// address: a D-Bus address; empty returns to the session bus.
void UseNotificationBus(const QString& address);

// Desktop notifications through the session's notification service
// (org.freedesktop.Notifications over D-Bus). Each notification is about
// one day and carries an action that asks to show that day.
class DesktopNotifications : public QObject {
    Q_OBJECT

public:
    // bus: the session bus, or a private one in tests.
    DesktopNotifications(const QDBusConnection& bus, QObject* parent);

    // Shows a notification with the program's icon; summary and body are
    // plain text. False when no notification service took it.
    bool Show(const QString& summary, const QString& body, std::chrono::sys_days day);

signals:
    // The action of the notification about `day` was invoked.
    void dayRequested(std::chrono::sys_days day);

private slots:
    void OnActionInvoked(uint id, const QString& actionKey);

private:
    bool BodyTakesMarkup();

    QDBusConnection bus_;
    // The day of each notification shown. Kept after a notification closes:
    // a service may show it again from its history, action and all. A few
    // a day at most.
    std::map<uint, std::chrono::sys_days> shown_;
};

} // namespace pelmora::desktop
