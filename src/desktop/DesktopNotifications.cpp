#include "desktop/DesktopNotifications.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>

namespace pelmora::desktop {

namespace {

constexpr char Service[] = "org.freedesktop.Notifications";
constexpr char Path[] = "/org/freedesktop/Notifications";
constexpr char Interface[] = "org.freedesktop.Notifications";
// The icon and the desktop file the program installs.
constexpr char IconName[] = "pelmora";
constexpr char DesktopEntry[] = "org.pelmora.Pelmora";
constexpr char DefaultAction[] = "default";
// A service that does not answer within this time is taken as absent; the
// window waits no longer.
constexpr int CallTimeoutMilliseconds = 3000;

QString& BusAddress() {
    static QString address;
    return address;
}

constexpr char PrivateBusName[] = "pelmora-notifications";

} // namespace

QDBusConnection NotificationBus() {
    if (BusAddress().isEmpty()) {
        return QDBusConnection::sessionBus();
    }
    return QDBusConnection::connectToBus(BusAddress(), PrivateBusName);
}

void UseNotificationBus(const QString& address) {
    if (!BusAddress().isEmpty()) {
        // Qt keeps connections by name and hands back the open one for a name in use. Without this
        // step a new address would still lead to the old bus.
        QDBusConnection::disconnectFromBus(PrivateBusName);
    }
    BusAddress() = address;
}

DesktopNotifications::DesktopNotifications(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), bus_(bus) {
    setObjectName("DesktopNotifications");
    bus_.connect(Service, Path, Interface, "ActionInvoked", this,
                 SLOT(OnActionInvoked(uint, QString)));
}

// A service that reads markup in the body would take "<" or "&" in a person's
// name as markup; the body is escaped for it.
bool DesktopNotifications::BodyTakesMarkup() {
    const QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, "GetCapabilities");
    const QDBusReply<QStringList> reply = bus_.call(call, QDBus::Block, CallTimeoutMilliseconds);
    // An error or a timeout counts as no markup, and the body is then sent unescaped.
    return reply.isValid() && reply.value().contains("body-markup");
}

namespace {
constexpr int StaysUntilDismissed = 0;
} // namespace

bool DesktopNotifications::Show(const QString& summary, const QString& body,
                                std::chrono::sys_days day) {
    if (!bus_.isConnected()) {
        return false;
    }
    const QString shownBody = BodyTakesMarkup() ? body.toHtmlEscaped() : body;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, "Notify");
    const QVariantMap hints{{"desktop-entry", QString(DesktopEntry)}};
    // An expiry of 0: the reminder stays, action and all, until the user
    // dismisses it, whatever the service's own timeout for notifications.
    call << QString("Pelmora") << uint(0) << QString(IconName) << summary << shownBody
         << QStringList{DefaultAction,
                        QCoreApplication::translate("DesktopNotifications", ShowDayActionCaption)}
         << hints << StaysUntilDismissed;
    const QDBusReply<uint> reply = bus_.call(call, QDBus::Block, CallTimeoutMilliseconds);
    if (!reply.isValid()) {
        return false;
    }
    shown_[reply.value()] = day;
    return true;
}

void DesktopNotifications::OnActionInvoked(uint id, const QString& actionKey) {
    const auto found = shown_.find(id);
    // The signal can also arrive for notifications of other programs, whose ids are not in shown_.
    if (found == shown_.end() || actionKey != DefaultAction) {
        return;
    }
    emit dayRequested(found->second);
}

} // namespace pelmora::desktop
