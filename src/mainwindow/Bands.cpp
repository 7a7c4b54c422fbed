/*
 * Small helpers that give the window's bars a common look and layout. The widgets and layouts they
 * create belong to the widget passed in, through Qt's parent ownership.
 */
#include "mainwindow/Bands.h"

#include "controls/LabelButton.h"
#include "platform/Colors.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace pelmora::mainwindow {

void StyleAsBand(QFrame* band, const QString& name) {
    band->setObjectName(name);
    // Without this a plain child frame lets its parent's background show through, and the palette
    // colour set below would not appear.
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, platform::ToQColor(platform::clBtnFace));
    band->setPalette(palette);
}

QFrame* MakeBand(const QString& name, QWidget* parent) {
    auto* band = new QFrame(parent);
    StyleAsBand(band, name);
    return band;
}

controls::LabelButton* MakeBarLabel(const QString& name, const QString& caption, QWidget* parent) {
    auto* label = new controls::LabelButton(caption, parent);
    label->setObjectName(name);
    label->SetVerticalAlignment(controls::VerticalPlacement::Center);
    label->SetFontColor(platform::clBlack);
    return label;
}

// The font colour is more than decoration: ComponentBar::IsOn reads it back as the switch's state,
// so change the colours in both places.
void ShowSwitchOn(controls::LabelButton& label, bool on) {
    label.SetFontColor(on ? platform::clBlack : platform::clGray);
    label.SetChecked(on);
}

// Leaves the menu unmarked when it has no enabled entry.
void ChooseFirstEntry(QMenu& menu) {
    for (QAction* action : menu.actions()) {
        if (action->isEnabled() && !action->isSeparator()) {
            menu.setActiveAction(action);
            return;
        }
    }
}

QHBoxLayout* RowLayout(QWidget* widget) {
    auto* row = new QHBoxLayout(widget);
    // The style's default margins and spacing would otherwise leave gaps around and between the
    // widgets.
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

QVBoxLayout* ColumnLayout(QWidget* widget) {
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

} // namespace pelmora::mainwindow
