#pragma once

#include <QString>

class QFrame;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace pelmora::controls {
class TProLabel;
}

namespace pelmora::mainwindow {

// A full-width strip in the button-face colour.
QFrame* MakeBand(const QString& name, QWidget* parent);
// Gives an existing frame the band's look.
void StyleAsBand(QFrame* band, const QString& name);

// A label button of the window's bars: black text, centred vertically.
controls::TProLabel* MakeBarLabel(const QString& name, const QString& caption, QWidget* parent);

// Row and column layouts without margins or spacing.
QHBoxLayout* RowLayout(QWidget* widget);
QVBoxLayout* ColumnLayout(QWidget* widget);

} // namespace pelmora::mainwindow
