#include "controls/ScrollingMenu.h"

#include <QApplication>
#include <QMenu>
#include <QProxyStyle>

namespace pelmora::controls {
namespace {

class ScrollingMenuStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_Menu_Scrollable) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void MakeMenuScroll(QMenu& menu) {
    // A style of the application's kind of its own (the proxy owns it), owned
    // by the menu.
    auto* style = new ScrollingMenuStyle(QApplication::style()->name());
    style->setParent(&menu);
    menu.setStyle(style);
}

} // namespace pelmora::controls
