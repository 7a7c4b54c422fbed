#include "platform/MenuBarHeight.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace pelmora::platform {

// What a one-item menu bar asks of its style, without building one: a menu
// bar creates its extension button and with it the style's icons, which load
// every image format plugin.
int MenuBarHeight(const QWidget* widget) {
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    const QFont font = widget != nullptr ? widget->font() : QApplication::font("QMenuBar");
    const QFontMetrics metrics(font);

    QStyleOptionMenuItem item;
    item.state = QStyle::State_Enabled;
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.checkType = QStyleOptionMenuItem::NotCheckable;
    item.text = QStringLiteral("File");
    item.font = font;
    item.fontMetrics = metrics;
    item.palette = widget != nullptr ? widget->palette() : QApplication::palette();
    const QSize itemSize = style->sizeFromContents(
        QStyle::CT_MenuBarItem, &item, metrics.size(Qt::TextShowMnemonic, item.text), nullptr);

    // The item sits inside the panel frame and the vertical margins.
    const int frame = style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, nullptr);
    const int margin = style->pixelMetric(QStyle::PM_MenuBarVMargin, nullptr, nullptr);
    QStyleOptionMenuItem bar;
    bar.state = QStyle::State_None;
    bar.menuItemType = QStyleOptionMenuItem::Normal;
    bar.checkType = QStyleOptionMenuItem::NotCheckable;
    bar.palette = item.palette;
    const QSize content(itemSize.width(), itemSize.height() + 2 * (frame + margin));
    return style->sizeFromContents(QStyle::CT_MenuBar, &bar, content, nullptr).height();
}

} // namespace pelmora::platform
