#pragma once

#include "controls/MouseEvents.h"
#include "platform/Colors.h"

#include <QLabel>
#include <QString>
#include <optional>
#include <utility>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace pelmora::controls {

using platform::TColor;

enum class TShadowStyle {
    ssNone,
    ssCustom,
    ssRaised,
    ssRaisedColor,
    ssRaisedShadow,
    ssRaisedThickShadow,
    ssRecessed,
    ssRecessedColor,
    ssRecessedShadow,
    ssShadow,
    ssThickShadow,
};

enum class TDirection {
    drNone,
    drUp,
    drDown,
    drLeft,
    drRight,
    drUpLeft,
    drUpRight,
    drDownLeft,
    drDownRight,
};

// The unit step of a direction (y grows downwards).
QPoint DirectionStep(TDirection direction);

enum class TVerticalAlignment { vaTop, vaCenter, vaBottom };

// The hover looks of the program's label buttons.
enum class HoverLook {
    None,         // the look does not change under the pointer
    Button,       // blue + underlined / black + plain, unless the text has the button-face colour
    PersonName,   // blue + underlined / purple + plain, with the same guard
    Selector,     // underlined / plain, colour unchanged
    DialogButton, // blue + underlined / black + plain, always
};

// The program's button: a label that draws its text rotated, shifted, with
// shadow and highlight copies, and reports the mouse entering and leaving.
// Its caption is its accessible name.
//
// It raises Qt signals for the mouse; a label something is connected to
// clicked() acts as a button: it shows the pointing-hand cursor, is reached
// with Tab (a mouse press does not take the focus), shows a dotted focus
// frame, and is pressed with Space, Return or Enter. A pure caption takes no
// focus. Its hover look (HoverLook) is applied before mouseEntered() and
// mouseLeft() are raised.
//
// Colours are colour values (platform::TColor). Color is the background:
// clNone (the default) leaves the parent's background showing, like a label
// that takes its parent's colour; Transparent also suppresses the fill.
class TProLabel : public QLabel {
    Q_OBJECT

public:
    explicit TProLabel(QWidget* parent = nullptr);
    explicit TProLabel(const QString& caption, QWidget* parent = nullptr);

    // The text, shown as plain text; also the accessible name. With AutoSize
    // the label takes the size of its text.
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

    // Horizontal alignment: Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter.
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment alignment);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    bool WordWrap() const { return wordWrap(); }
    void SetWordWrap(bool value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    // Off (the default, so that names from the person file show as typed):
    // "&" is shown as it is. On: "&x" shows an underlined x.
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool value);

    // The text colour (the font colour); initially clWindowText.
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor value);
    // A form hides a label by painting its text in the colour of the panel
    // behind it (the button face colour).
    bool HiddenByFaceColour() const;
    void SetFontUnderline(bool value);
    bool FontUnderline() const { return font().underline(); }
    void SetFontBold(bool value);

    // Free number to tell labels apart in a shared handler.
    int Tag() const { return FTag; }
    void SetTag(int value) { FTag = value; }

    // Degrees counter-clockwise; stored modulo 360 in 0..359.
    int Angle() const { return FAngle; }
    void SetAngle(int value);
    int OffsetX() const { return FOffsetX; }
    void SetOffsetX(int value);
    int OffsetY() const { return FOffsetY; }
    void SetOffsetY(int value);

    // Setting a style applies its preset; setting any of the seven values
    // below by hand turns the style into ssCustom.
    TShadowStyle ShadowStyle() const { return FShadowStyle; }
    void SetShadowStyle(TShadowStyle value);
    TDirection ShadowDirection() const { return FShadowDirection; }
    void SetShadowDirection(TDirection value);
    int ShadowDepth() const { return FShadowDepth; } // 0..5
    void SetShadowDepth(int value);
    int ShadowSize() const { return FShadowSize; } // 0..5
    void SetShadowSize(int value);
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor value);
    TDirection HighlightDirection() const { return FHighlightDirection; }
    void SetHighlightDirection(TDirection value);
    int HighlightDepth() const { return FHighlightDepth; }
    void SetHighlightDepth(int value);
    TColor HighlightColor() const { return FHighlightColor; }
    void SetHighlightColor(TColor value);

    TVerticalAlignment VerticalAlignment() const { return FVerticalAlignment; }
    void SetVerticalAlignment(TVerticalAlignment value);

    // True when something is connected to clicked().
    bool IsClickable() const;

    // Presses the label as a key or an assistive tool does: raises clicked()
    // when the label is clickable and enabled.
    void Click();

    // For screen readers. A label button that switches something on and off
    // (a curve item, a tab) says whether it is on; std::nullopt (the default)
    // for a plain button or caption. A decoration (a line sample) only draws
    // and is no text to read.
    std::optional<bool> Checked() const { return FChecked; }
    void SetChecked(std::optional<bool> checked);
    // One of a group of which exactly one is on (the day-list tabs).
    bool Exclusive() const { return FExclusive; }
    void SetExclusive(bool value) { FExclusive = value; }
    bool Decoration() const { return FDecoration; }
    void SetDecoration(bool value) { FDecoration = value; }

    // How the label looks under the pointer; HoverLook::None by default.
    HoverLook GetHoverLook() const { return FHoverLook; }
    void SetHoverLook(HoverLook look) { FHoverLook = look; }

    // Where a copy of the text goes before offsets, shadow and highlight are
    // applied (the top-left corner for rotated text, the format rectangle
    // otherwise). Shared by the painter and tests.
    QRect TextRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A left press and release inside the label, raised before
    // mouseReleased().
    void clicked();
    void doubleClicked();
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void mouseEntered();
    void mouseLeft();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    void Init();
    void ShadowChanged();
    void Adjust();
    int TextFlags() const;
    QString ShownText() const;
    QRect RotatedBox(QPoint* start) const;
    void DrawCopy(QPainter& painter, const QRect& r, TColor color) const;
    // The colours of a disabled label: its copy one pixel down and right, then its text.
    std::pair<TColor, TColor> DisabledColours() const;
    void UpdateFocusPolicy();

    Qt::Alignment FAlignment = Qt::AlignLeft;
    bool FAutoSize = true;
    bool FTransparent = false;
    TColor FColor = platform::clNone;
    bool FShowAccelChar = false;
    TColor FFontColor = platform::clWindowText;
    std::optional<bool> FChecked;
    bool FDecoration = false;
    bool FExclusive = false;
    int FTag = 0;
    int FAngle = 0;
    double FCos = 1, FSin = 0;
    int FOffsetX = 0, FOffsetY = 0;
    TShadowStyle FShadowStyle = TShadowStyle::ssNone;
    TDirection FShadowDirection = TDirection::drNone;
    int FShadowDepth = 0;
    int FShadowSize = 0;
    TColor FShadowColor = platform::clBtnShadow;
    TDirection FHighlightDirection = TDirection::drNone;
    int FHighlightDepth = 0;
    TColor FHighlightColor = platform::clBtnHighlight;
    TVerticalAlignment FVerticalAlignment = TVerticalAlignment::vaTop;
    bool FApplyingPreset = false;
    HoverLook FHoverLook = HoverLook::None;
    TClickTracker FClicks;
};

// Applies the look for the mouse entering (entering = true) or leaving.
void ApplyHoverLook(TProLabel& label, HoverLook look, bool entering);

} // namespace pelmora::controls
