#pragma once

#include "controls/ClickTracker.h"
#include "platform/Colors.h"

#include <QLabel>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace pelmora::controls {

using platform::Colour;

enum class ShadowKind {
    None,
    Custom,
    Raised,
    RaisedColor,
    RaisedShadow,
    RaisedThickShadow,
    Recessed,
    RecessedColor,
    RecessedShadow,
    Shadow,
    ThickShadow,
};

enum class Direction {
    None,
    Up,
    Down,
    Left,
    Right,
    UpLeft,
    UpRight,
    DownLeft,
    DownRight,
};

// The unit step of a direction (y grows downwards).
QPoint DirectionStep(Direction direction);

enum class VerticalPlacement { Top, Center, Bottom };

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
// Colours are colour values (platform::Colour). Color is the background:
// clNone (the default) leaves the parent's background showing, like a label
// that takes its parent's colour; Transparent also suppresses the fill.
class LabelButton : public QLabel {
    Q_OBJECT

public:
    explicit LabelButton(QWidget* parent = nullptr);
    explicit LabelButton(const QString& caption, QWidget* parent = nullptr);

    // The text, shown as plain text; also the accessible name. With AutoSize
    // the label takes the size of its text.
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

    // Horizontal alignment: Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter.
    Qt::Alignment Alignment() const { return alignment_; }
    void SetAlignment(Qt::Alignment alignment);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    void SetWordWrap(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    Colour Color() const { return color_; }
    void SetColor(Colour value);
    // Off (the default, so that names from the person file show as typed):
    // "&" is shown as it is. On: "&x" shows an underlined x.
    void SetShowAccelChar(bool value);

    // The text colour (the font colour); initially clWindowText.
    Colour FontColor() const { return fontColor_; }
    void SetFontColor(Colour value);
    // A form hides a label by painting its text in the colour of the panel
    // behind it (the button face colour).
    bool HiddenByFaceColour() const;
    void SetFontUnderline(bool value);
    bool FontUnderline() const { return font().underline(); }
    void SetFontBold(bool value);

    // Free number to tell labels apart in a shared handler.
    int Tag() const { return tag_; }
    void SetTag(int value) { tag_ = value; }

    // Degrees counter-clockwise; stored modulo 360 in 0..359.
    int Angle() const { return angle_; }
    void SetAngle(int value);
    void SetOffsetX(int value);
    void SetOffsetY(int value);

    // Setting a style applies its preset; setting any of the seven values
    // below by hand turns the style into Custom.
    ShadowKind ShadowStyle() const { return shadowStyle_; }
    void SetShadowStyle(ShadowKind value);
    Direction ShadowDirection() const { return shadowDirection_; }
    void SetShadowDirection(Direction value);
    int ShadowDepth() const { return shadowDepth_; } // 0..5
    void SetShadowDepth(int value);
    int ShadowSize() const { return shadowSize_; } // 0..5
    void SetShadowSize(int value);
    Colour ShadowColor() const { return shadowColor_; }
    void SetShadowColor(Colour value);
    Direction HighlightDirection() const { return highlightDirection_; }
    void SetHighlightDirection(Direction value);
    int HighlightDepth() const { return highlightDepth_; }
    void SetHighlightDepth(int value);
    Colour HighlightColor() const { return highlightColor_; }
    void SetHighlightColor(Colour value);

    VerticalPlacement VerticalAlignment() const { return verticalAlignment_; }
    void SetVerticalAlignment(VerticalPlacement value);

    // True when something is connected to clicked().
    bool IsClickable() const;

    // Presses the label as a key or an assistive tool does: raises clicked()
    // when the label is clickable and enabled.
    void Click();

    // For screen readers. A label button that switches something on and off
    // (a curve item, a tab) says whether it is on; std::nullopt (the default)
    // for a plain button or caption. A decoration (a line sample) only draws
    // and is no text to read.
    std::optional<bool> Checked() const { return checked_; }
    void SetChecked(std::optional<bool> checked);
    // One of a group of which exactly one is on (the day-list tabs).
    bool Exclusive() const { return exclusive_; }
    void SetExclusive(bool value) { exclusive_ = value; }
    bool Decoration() const { return decoration_; }
    void SetDecoration(bool value) { decoration_ = value; }
    // A title of a menu bar: a press opens its menu. Screen readers see a
    // menu item with a popup.
    bool OpensMenu() const { return opensMenu_; }
    void SetOpensMenu(bool value) { opensMenu_ = value; }
    // What a press does now, for screen readers; asked each time it is read,
    // so it follows what the label shows. Unset: the tool tip.
    QString Description() const { return describe_ ? describe_() : toolTip(); }
    void SetDescriber(std::function<QString()> describe) { describe_ = std::move(describe); }

    // How the label looks under the pointer; HoverLook::None by default.
    void SetHoverLook(HoverLook look) { hoverLook_ = look; }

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
    void DrawCopy(QPainter& painter, const QRect& r, Colour color) const;
    // The colours of a disabled label: its copy one pixel down and right, then its text.
    std::pair<Colour, Colour> DisabledColours() const;
    void UpdateFocusPolicy();

    Qt::Alignment alignment_ = Qt::AlignLeft;
    bool autoSize_ = true;
    bool transparent_ = false;
    Colour color_ = platform::clNone;
    bool showAccelChar_ = false;
    Colour fontColor_ = platform::clWindowText;
    std::optional<bool> checked_;
    bool decoration_ = false;
    bool opensMenu_ = false;
    std::function<QString()> describe_;
    bool exclusive_ = false;
    int tag_ = 0;
    int angle_ = 0;
    double cosine_ = 1, sine_ = 0;
    int offsetX_ = 0, offsetY_ = 0;
    ShadowKind shadowStyle_ = ShadowKind::None;
    Direction shadowDirection_ = Direction::None;
    int shadowDepth_ = 0;
    int shadowSize_ = 0;
    Colour shadowColor_ = platform::clBtnShadow;
    Direction highlightDirection_ = Direction::None;
    int highlightDepth_ = 0;
    Colour highlightColor_ = platform::clBtnHighlight;
    VerticalPlacement verticalAlignment_ = VerticalPlacement::Top;
    bool applyingPreset_ = false;
    HoverLook hoverLook_ = HoverLook::None;
    ClickTracker clicks_;
};

// Applies the look for the mouse entering (entering = true) or leaving.
void ApplyHoverLook(LabelButton& label, HoverLook look, bool entering);

} // namespace pelmora::controls
