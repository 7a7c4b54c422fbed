#include "platform/MenuBarHeight.h"

#include <QMenuBar>
#include <QWidget>

namespace pelmora::platform {

int MenuBarHeight(const QWidget* widget) {
    // The style decides margins, panel width and item spacing; a one-item bar
    // in the right font and style gives the height every style agrees with.
    QMenuBar bar;
    if (widget != nullptr) {
        bar.setStyle(widget->style());
        bar.setFont(widget->font());
    }
    bar.addMenu(QStringLiteral("File"));
    return bar.sizeHint().height();
}

} // namespace pelmora::platform
