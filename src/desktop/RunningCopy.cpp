/*
 * Lets one process per data folder own a D-Bus name derived from the folder's path. HandOver
 * exports this object and claims the name; the copy that gets it answers Show until it is
 * destroyed, while a copy that doesn't withdraws its object and calls Show on the owner. The bool
 * returned there travels back as the reply and becomes Shown or Busy.
 */
#include "desktop/RunningCopy.h"

#include "storage/FileFolders.h"

#include <QCryptographicHash>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>

namespace pelmora::desktop {

namespace {

constexpr char ObjectPath[] = "/org/pelmora/Pelmora";
constexpr char Interface[] = "org.pelmora.Pelmora";
// A running copy that is busy (a modal loop still answers) replies within
// this; one that hangs is not waited for longer.
constexpr int CallTimeoutMilliseconds = 5000;

} // namespace

QString RunningCopy::ServiceName(const QString& dataFolder) {
    // Made absolute and cleaned before hashing, so that "data", "./data" and "data/" from one
    // working directory give the same name.
    const QByteArray path = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath()).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex();
    // 16 hex digits are the first 8 bytes of the digest. They follow "Folder" directly because an
    // element of a bus name may not begin with a digit.
    return QStringLiteral("org.pelmora.Pelmora.Folder") + QString::fromLatin1(hash.left(16));
}

RunningCopy::RunningCopy(const QDBusConnection& bus, const QString& dataFolder, QObject* parent)
    : QObject(parent), bus_(bus), service_(ServiceName(dataFolder)) {}

RunningCopy::~RunningCopy() {
    if (registered_) {
        bus_.unregisterService(service_);
        bus_.unregisterObject(QString::fromLatin1(ObjectPath));
    }
}

RunningCopy::Outcome RunningCopy::HandOver(const QStringList& files) {
    if (!bus_.isConnected() || bus_.interface() == nullptr) {
        return Outcome::ThisCopyRuns;
    }
    // The object first, so that a start that finds the name finds it too.
    if (!bus_.registerObject(QString::fromLatin1(ObjectPath), this,
                             QDBusConnection::ExportScriptableSlots)) {
        return Outcome::ThisCopyRuns;
    }
    // Without queueing, a name already held is refused at once instead of being passed to this
    // copy later.
    const auto claimed =
        bus_.interface()->registerService(service_, QDBusConnectionInterface::DontQueueService,
                                          QDBusConnectionInterface::DontAllowReplacement);
    if (claimed.isValid() && claimed.value() == QDBusConnectionInterface::ServiceRegistered) {
        registered_ = true;
        return Outcome::ThisCopyRuns;
    }
    bus_.unregisterObject(QString::fromLatin1(ObjectPath));
    QDBusMessage call =
        QDBusMessage::createMethodCall(service_, QString::fromLatin1(ObjectPath),
                                       QString::fromLatin1(Interface), QStringLiteral("Show"));
    call << files;
    const QDBusMessage reply = bus_.call(call, QDBus::Block, CallTimeoutMilliseconds);
    // An error or a timeout counts as no owner: this copy runs without the name, and registered_
    // stays false so the destructor leaves the name alone.
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return Outcome::ThisCopyRuns;
    }
    return reply.arguments().value(0).toBool() ? Outcome::Shown : Outcome::Busy;
}

QStringList RunningCopy::AddressBookFiles(const QStringList& arguments) {
    QStringList files;
    for (const QString& argument : arguments) {
        if (!argument.startsWith(QLatin1Char('-')) && storage::IsAddressBookFile(argument)) {
            // Absolute, because the running copy that opens the file may have another working
            // directory.
            files.append(QFileInfo(argument).absoluteFilePath());
        }
    }
    return files;
}

bool RunningCopy::Show(const QStringList& files) {
    // With no handler set, the caller is told true, which it reads as Shown.
    return handler_ ? handler_(files) : true;
}

} // namespace pelmora::desktop
