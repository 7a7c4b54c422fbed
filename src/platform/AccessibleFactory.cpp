/*
 * Remembers in a static list which factories Qt already has, so that asking again installs nothing
 * twice.
 */
#include "platform/AccessibleFactory.h"

#include <QList>

namespace pelmora::platform {

void InstallAccessibleFactory(QAccessible::InterfaceFactory factory) {
    static QList<QAccessible::InterfaceFactory> installed;
    if (!installed.contains(factory)) {
        installed.append(factory);
        QAccessible::installFactory(factory);
    }
}

} // namespace pelmora::platform
