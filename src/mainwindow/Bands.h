#pragma once

#include <QString>

class QFrame;
class QMenu;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace pelmora::controls {
class LabelButton;
}

namespace pelmora::mainwindow {

// A full-width strip in the button-face colour.
QFrame* MakeBand(const QString& name, QWidget* parent);
// Gives an existing frame the band's look.
void StyleAsBand(QFrame* band, const QString& name);

// A label button of the window's bars: black text, centred vertically.
controls::LabelButton* MakeBarLabel(const QString& name, const QString& caption, QWidget* parent);

// Shows a switch of a bar (a curve item, a day-list tab) on in black or off
// in grey, and tells screen readers which.
void ShowSwitchOn(controls::LabelButton& label, bool on);

// Marks the first enabled entry of an open menu, as a menu opened from the
// keyboard shows it, so the arrow keys and Return go on from there.
void ChooseFirstEntry(QMenu& menu);

// Row and column layouts without margins or spacing.
QHBoxLayout* RowLayout(QWidget* widget);
QVBoxLayout* ColumnLayout(QWidget* widget);

} // namespace pelmora::mainwindow
