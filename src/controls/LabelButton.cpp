/*
 * Draws a caption as text that can be rotated, shifted and surrounded by shadow and highlight
 * copies, and lets it act as a button once clicked() has a listener. Setters of the look store a
 * value and ask for a repaint, and where the text size depends on it they refit the label through
 * Adjust(). Painting starts from TextRect(), adds the offsets and sends each copy of the text
 * through DrawCopy(). Mouse clicks are judged by clicks_, while keys and assistive tools go
 * through Click(). Whether the label is a button is read from the live signal connections, and the
 * focus policy is recomputed when those change.
 */
#include "controls/LabelButton.h"

#include "controls/LabelButtonAccessible.h"
#include "platform/FocusFrame.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace pelmora::controls {

using platform::ToQColor;

// Callers multiply the step by a depth in pixels. A diagonal moves a full pixel on both axes, so
// DownRight at depth 2 gives (2, 2).
QPoint DirectionStep(Direction direction) {
    switch (direction) {
    case Direction::None:
        return {0, 0};
    case Direction::Up:
        return {0, -1};
    case Direction::Down:
        return {0, 1};
    case Direction::Left:
        return {-1, 0};
    case Direction::Right:
        return {1, 0};
    case Direction::UpLeft:
        return {-1, -1};
    case Direction::UpRight:
        return {1, -1};
    case Direction::DownLeft:
        return {-1, 1};
    case Direction::DownRight:
        return {1, 1};
    }
    // Reached only by a value outside the enumerators, which then moves nothing.
    return {0, 0};
}

LabelButton::LabelButton(QWidget* parent) : QLabel(parent) {
    Init();
}

// Init() runs first so that the plain text format is already set when the caption arrives.
LabelButton::LabelButton(const QString& caption, QWidget* parent) : QLabel(parent) {
    Init();
    SetCaption(caption);
}

void LabelButton::Init() {
    InstallLabelButtonAccessible();
    // With the plain format, markup in a caption shows as typed and is not interpreted.
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    Adjust();
}

// Overwrites the accessible name each time, so a name set separately lasts only until the next
// caption change.
void LabelButton::SetCaption(const QString& caption) {
    // A focusable QLabel keeps a rich text control for its text; this label
    // draws its text itself, so the text is set as on a label without focus.
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    setText(caption);
    setFocusPolicy(policy);
    // Blanks that keep captions apart on screen are not part of the name.
    setAccessibleName(caption.trimmed());
    Adjust();
    update();
}

void LabelButton::SetAlignment(Qt::Alignment alignment) {
    // Vertical bits are dropped because TextFlags() always aligns to the top and vertical
    // placement is kept in verticalAlignment_. No refit is needed, as sizeHint() ignores the
    // horizontal alignment.
    alignment_ = alignment & Qt::AlignHorizontal_Mask;
    update();
}

// Switching it on resizes the label at once; switching it off keeps the current size.
void LabelButton::SetAutoSize(bool value) {
    autoSize_ = value;
    Adjust();
}

void LabelButton::SetWordWrap(bool value) {
    setWordWrap(value);
    Adjust();
    update();
}

void LabelButton::SetTransparent(bool value) {
    transparent_ = value;
    update();
}

void LabelButton::SetColor(Colour value) {
    color_ = value;
    update();
}

// A marker "&" takes up no width while mnemonics are on, so the size has to be worked out again.
void LabelButton::SetShowAccelChar(bool value) {
    showAccelChar_ = value;
    Adjust();
    update();
}

void LabelButton::SetFontColor(Colour value) {
    fontColor_ = value;
    update();
}

// Both sides are resolved to RGB first, so two different colour values that resolve to the same
// RGB count as equal.
bool LabelButton::HiddenByFaceColour() const {
    return platform::ColorToRGB(fontColor_) == platform::ColorToRGB(platform::clBtnFace);
}

void LabelButton::SetChecked(std::optional<bool> checked) {
    if (checked == checked_) {
        return;
    }
    checked_ = checked;
    // The flags in the event say which states changed, not their new values, so checked is set
    // here even when the label was just switched off. The new value is read from Checked() by the
    // accessible interface.
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checkable = true;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

// No refit or repaint is asked for here: a changed font comes back as a FontChange event, and
// changeEvent() refits the label.
void LabelButton::SetFontUnderline(bool value) {
    QFont f = font();
    f.setUnderline(value);
    setFont(f);
}

void LabelButton::SetFontBold(bool value) {
    QFont f = font();
    f.setBold(value);
    setFont(f);
}

void LabelButton::SetAngle(int value) {
    value %= 360;
    // The remainder keeps the sign of the dividend: -90 stays -90 and becomes 270 here, while 450
    // has already become 90.
    if (value < 0) {
        value += 360;
    }
    if (value == angle_) {
        return;
    }
    angle_ = value;
    const double radians = angle_ * std::numbers::pi / 180.0;
    // Kept for RotatedBox(), which needs both on each paint. They must change together with
    // angle_.
    cosine_ = std::cos(radians);
    sine_ = std::sin(radians);
    // sizeHint() measures unrotated text, so automatic sizing would give a turned caption the
    // wrong box. Going back to angle 0 does not switch it on again.
    if (angle_ > 0) {
        autoSize_ = false;
    }
    update();
}

void LabelButton::SetOffsetX(int value) {
    offsetX_ = value;
    // An automatic size leaves no room for shifted text. Zero and negative offsets leave autoSize_
    // as it is.
    if (value > 0) {
        autoSize_ = false;
    }
    update();
}

void LabelButton::SetOffsetY(int value) {
    offsetY_ = value;
    if (value > 0) {
        autoSize_ = false;
    }
    update();
}

// Shared end of the shadow and highlight setters. While SetShadowStyle() feeds a preset through
// them, applyingPreset_ keeps the style from turning into Custom.
void LabelButton::ShadowChanged() {
    if (!applyingPreset_) {
        shadowStyle_ = ShadowKind::Custom;
    }
    update();
}

void LabelButton::SetShadowDirection(Direction value) {
    shadowDirection_ = value;
    ShadowChanged();
}

void LabelButton::SetShadowDepth(int value) {
    shadowDepth_ = std::clamp(value, 0, 5);
    ShadowChanged();
}

void LabelButton::SetShadowSize(int value) {
    // The painter draws one copy per unit, so the limit also caps a shadow at five copies of the
    // text.
    shadowSize_ = std::clamp(value, 0, 5);
    ShadowChanged();
}

void LabelButton::SetShadowColor(Colour value) {
    shadowColor_ = value;
    ShadowChanged();
}

void LabelButton::SetHighlightDirection(Direction value) {
    highlightDirection_ = value;
    ShadowChanged();
}

void LabelButton::SetHighlightDepth(int value) {
    // Stored without a limit, unlike the shadow depth; a negative value puts the copy on the side
    // opposite to the direction.
    highlightDepth_ = value;
    ShadowChanged();
}

void LabelButton::SetHighlightColor(Colour value) {
    highlightColor_ = value;
    ShadowChanged();
}

namespace {

// The values a style stands for. With buttonFaceText the caption itself also takes the button face
// colour, so that its copies give it its outline.
struct ShadowPreset {
    Direction highlightDirection;
    int highlightDepth;
    Direction shadowDirection;
    int shadowDepth;
    int shadowSize;
    bool buttonFaceText;
};

// Raised styles have the highlight up-left and any shadow down-right; recessed styles swap the two
// sides. None and Custom share the empty result, but SetShadowStyle() does not ask for Custom.
ShadowPreset PresetOf(ShadowKind style) {
    using enum Direction;
    switch (style) {
    case ShadowKind::Raised:
        return {UpLeft, 1, None, 0, 0, false};
    case ShadowKind::RaisedColor:
        return {UpLeft, 1, DownRight, 1, 1, true};
    case ShadowKind::RaisedShadow:
        return {UpLeft, 1, DownRight, 1, 1, false};
    case ShadowKind::RaisedThickShadow:
        return {UpLeft, 1, DownRight, 1, 4, false};
    case ShadowKind::Recessed:
        return {DownRight, 1, None, 0, 0, false};
    case ShadowKind::RecessedColor:
        return {DownRight, 1, UpLeft, 1, 1, true};
    case ShadowKind::RecessedShadow:
        return {DownRight, 1, UpLeft, 1, 1, false};
    case ShadowKind::Shadow:
        // One copy at (2, 2), detached from the text, whereas the thick shadow below lays four
        // copies from (1, 1) to (4, 4).
        return {None, 0, DownRight, 2, 1, false};
    case ShadowKind::ThickShadow:
        return {None, 0, DownRight, 1, 4, false};
    case ShadowKind::None:
    case ShadowKind::Custom:
        break;
    }
    return {None, 0, None, 0, 0, false};
}

} // namespace

// Choosing the current style again does nothing. Custom keeps all the values as they are, while
// None resets them through its empty preset.
void LabelButton::SetShadowStyle(ShadowKind value) {
    if (value == shadowStyle_) {
        return;
    }
    shadowStyle_ = value;
    if (value != ShadowKind::Custom) {
        const ShadowPreset preset = PresetOf(value);
        // Must stay set until the last setter below has run, or ShadowChanged() would replace the
        // style just chosen with Custom.
        applyingPreset_ = true;
        SetHighlightDirection(preset.highlightDirection);
        SetHighlightDepth(preset.highlightDepth);
        SetShadowDirection(preset.shadowDirection);
        SetShadowDepth(preset.shadowDepth);
        SetShadowSize(preset.shadowSize);
        SetHighlightColor(platform::clBtnHighlight);
        SetShadowColor(platform::clBtnShadow);
        // Only these presets touch the font colour; a later style without this flag leaves it as
        // it finds it.
        if (preset.buttonFaceText) {
            SetFontColor(platform::clBtnFace);
        }
        applyingPreset_ = false;
    }
    update();
}

void LabelButton::SetVerticalAlignment(VerticalPlacement value) {
    verticalAlignment_ = value;
    update();
}

// --- geometry -------------------------------------------------------------

int LabelButton::TextFlags() const {
    // The text always sits at the top of its rectangle; TextRect() places it vertically by moving
    // the rectangle.
    int flags = static_cast<int>(alignment_) | Qt::AlignTop | Qt::TextExpandTabs;
    if (wordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    if (showAccelChar_) {
        flags |= Qt::TextShowMnemonic;
    }
    return flags;
}

QString LabelButton::ShownText() const {
    return text();
}

QSize LabelButton::sizeHint() const {
    const QFontMetrics metrics(font());
    // With wrapping, the height depends on the current width. Without it, or before the label has
    // a width, the text is measured against a practically unlimited one.
    const int wrapWidth = wordWrap() && width() > 0 ? width() : 0x3FFFFFFF;
    const QRect box = metrics.boundingRect(QRect(0, 0, wrapWidth, 0x3FFFFFFF),
                                           TextFlags() & ~Qt::AlignHorizontal_Mask, ShownText());
    // An empty caption still gets one pixel of width and the height of one line.
    return QSize(std::max(box.width(), 1), std::max(box.height(), metrics.height()));
}

QSize LabelButton::minimumSizeHint() const {
    // A wrapped label may be squeezed by its layout, since its text can flow into more lines;
    // otherwise the whole text is the minimum.
    return wordWrap() ? QSize(1, 1) : sizeHint();
}

// Layouts are told about the new hint even when automatic sizing is off. With wrapping the width
// is kept and only the height follows the text.
void LabelButton::Adjust() {
    updateGeometry();
    if (autoSize_) {
        resize(wordWrap() ? QSize(width(), sizeHint().height()) : sizeHint());
    }
}

// Finds the box around the turned text, aligns it in the label and derives the point where the
// text starts. For text 100 wide and 20 high at 90 degrees, wc and hc are 0, ws is 100 and hs is
// 20: the box is 20 by 100 and the text starts at its bottom-left corner, reading upwards. The
// start pointer must not be null.
QRect LabelButton::RotatedBox(QPoint* start) const {
    const QFontMetrics metrics(font());
    // Rotated text is measured and drawn as a single line; word wrap and mnemonics do not apply to
    // it.
    const int tw = metrics.horizontalAdvance(ShownText());
    const int th = metrics.height();
    const int wc = static_cast<int>(std::trunc(tw * cosine_));
    const int ws = static_cast<int>(std::trunc(tw * sine_));
    const int hc = static_cast<int>(std::trunc(th * cosine_));
    const int hs = static_cast<int>(std::trunc(th * sine_));
    int bw = 0;
    int bh = 0;
    // Cosine and sine change sign by quadrant, so each branch picks the signs that add up to a
    // positive size. At 180 degrees the same text has wc = -100 and hc = -20, which gives 100 by
    // 20.
    if (angle_ < 90) {
        bw = wc + hs;
        bh = ws + hc;
    } else if (angle_ < 180) {
        bw = hs - wc;
        bh = ws - hc;
    } else if (angle_ < 270) {
        bw = -wc - hs;
        bh = -ws - hc;
    } else {
        bw = wc - hs;
        bh = hc - ws;
    }
    // Limited to the label so that the alignment offsets below cannot become negative.
    bw = std::min(bw, width());
    bh = std::min(bh, height());
    QPoint topLeft(0, 0);
    if (alignment_ & Qt::AlignHCenter) {
        topLeft.rx() += (width() - bw) / 2;
    } else if (alignment_ & Qt::AlignRight) {
        topLeft.rx() += width() - bw;
    }
    if (verticalAlignment_ == VerticalPlacement::Center) {
        topLeft.ry() += (height() - bh) / 2;
    } else if (verticalAlignment_ == VerticalPlacement::Bottom) {
        topLeft.ry() += height() - bh;
    }
    // Where the text starts inside its box, by quadrant.
    QPoint from = topLeft;
    if (angle_ < 90) {
        from.ry() += ws;
    } else if (angle_ < 180) {
        from += QPoint(-wc, bh);
    } else if (angle_ < 270) {
        from += QPoint(bw, -hc);
    } else {
        from.rx() += -hs;
    }
    *start = from;
    // The corner of this rectangle is the start of the text, not the corner of the box; DrawCopy()
    // turns the text about it.
    return QRect(from, QSize(bw, bh));
}

QRect LabelButton::TextRect() const {
    if (angle_ != 0) {
        QPoint start;
        return RotatedBox(&start);
    }
    QRect r(0, 0, width(), height());
    // The painter aligns to the top, so the rectangle is cut to the text height and moved down.
    // With a label 40 high and text 16 high, room is 24: Center moves it by 12, Bottom by 24.
    if (verticalAlignment_ != VerticalPlacement::Top) {
        const QFontMetrics metrics(font());
        const int textHeight = metrics.boundingRect(r, TextFlags(), ShownText()).height();
        r.setHeight(textHeight);
        const int room = height() - (r.top() + textHeight);
        r.translate(0, verticalAlignment_ == VerticalPlacement::Center ? room / 2 : room);
    }
    return r;
}

// --- painting -------------------------------------------------------------

void LabelButton::DrawCopy(QPainter& painter, const QRect& r, Colour color) const {
    painter.setPen(ToQColor(color));
    if (angle_ == 0) {
        painter.drawText(r, TextFlags(), ShownText());
        return;
    }
    // Rotated about the text's start point (its top-left corner).
    painter.save();
    painter.translate(r.topLeft());
    // QPainter turns clockwise for positive angles, while angle_ counts counter-clockwise.
    painter.rotate(-angle_);
    // Drawing at a point places the baseline there, so the ascent brings the top of the text to
    // the origin.
    painter.drawText(QPoint(0, painter.fontMetrics().ascent()), ShownText());
    painter.restore();
}

// A disabled label is engraved: a copy in the button highlight colour one
// pixel down and right, the text in the button shadow colour over it. That
// copy only shows on a face darker than the highlight; on a light face (the
// usual light palettes, where the face is nearly white) it vanishes and a
// disabled button looks like any grey caption, e.g. a switched-off curve
// item. There the two colours trade places and the text stands raised in the
// highlight colour over a copy in the shadow colour.
std::pair<Colour, Colour> LabelButton::DisabledColours() const {
    constexpr double VisibleContrast = 1.5;
    // The same condition as for the fill in paintEvent(): without a fill, the palette's window
    // colour stands in for what shows behind the text.
    const QColor face = !transparent_ && color_ != platform::clNone
                            ? ToQColor(color_)
                            : palette().color(QPalette::Window);
    if (platform::ContrastRatio(ToQColor(platform::clBtnHighlight), face) >= VisibleContrast) {
        return {platform::clBtnHighlight, platform::clBtnShadow};
    }
    return {platform::clBtnShadow, platform::clBtnHighlight};
}

void LabelButton::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter painter(this);
    painter.setFont(font());
    if (!transparent_ && color_ != platform::clNone) {
        painter.fillRect(rect(), ToQColor(color_));
    }
    QRect r = TextRect().translated(offsetX_, offsetY_);
    // A disabled label ignores the shadow style, the font colour and the focus frame; only the
    // offsets still count.
    if (!isEnabled()) {
        const auto [copyColour, textColour] = DisabledColours();
        DrawCopy(painter, r.translated(1, 1), copyColour);
        DrawCopy(painter, r, textColour);
        return;
    }
    // Later copies cover earlier ones, so the order is shadow, highlight, text.
    if (shadowStyle_ != ShadowKind::None) {
        const QPoint shadowStep = DirectionStep(shadowDirection_);
        QRect copy = r.translated(shadowStep * shadowDepth_);
        // The first copy lies shadowDepth_ steps away and each further one a step beyond. Depth 1
        // and size 4 towards DownRight give offsets (1, 1) to (4, 4); size 0 draws none.
        for (int i = 0; i < shadowSize_; ++i) {
            DrawCopy(painter, copy, shadowColor_);
            copy.translate(shadowStep);
        }
        // Drawn for each style but None. At depth 0 it lies exactly under the text, which then
        // covers it.
        DrawCopy(painter, r.translated(DirectionStep(highlightDirection_) * highlightDepth_),
                 highlightColor_);
    }
    DrawCopy(painter, r, fontColor_);
    if (hasFocus()) {
        platform::DrawFocusFrame(painter, *this);
    }
}

// QLabel builds a text control for a label that is polished with a focus
// policy or takes the focus; this label paints its text and handles its keys
// itself, so those events go past QLabel on purpose (hence the calls to
// QFrame, which the parent-call check would otherwise point at QLabel).
bool LabelButton::event(QEvent* event) {
    if (event->type() == QEvent::Polish) {
        return QFrame::event(event); // NOLINT(bugprone-parent-virtual-call)
    }
    return QLabel::event(event);
}

void LabelButton::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void LabelButton::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void LabelButton::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // The text size follows the font, so this also serves SetFontBold(), SetFontUnderline() and
    // fonts inherited from a parent.
    if (event->type() == QEvent::FontChange) {
        Adjust();
    }
}

// --- mouse ----------------------------------------------------------------

bool LabelButton::IsClickable() const {
    // Asked afresh each time and not stored, so role, cursor and key handling follow the
    // connections.
    return isSignalConnected(QMetaMethod::fromSignal(&LabelButton::clicked));
}

// An assistive tool can ask for a press at any time, so both conditions are checked here and
// callers need not do it.
void LabelButton::Click() {
    if (IsClickable() && isEnabled()) {
        emit clicked();
    }
}

// A label becomes a button for the keyboard as soon as something listens to
// clicked(): Tab reaches it, a mouse press leaves the focus where it was.
void LabelButton::UpdateFocusPolicy() {
    // Replaces a policy set from outside whenever the clicked() connections change.
    setFocusPolicy(IsClickable() ? Qt::TabFocus : Qt::NoFocus);
}

// Qt calls this after the connection is made, so IsClickable() already counts it.
void LabelButton::connectNotify(const QMetaMethod& signal) {
    QLabel::connectNotify(signal);
    if (signal == QMetaMethod::fromSignal(&LabelButton::clicked)) {
        UpdateFocusPolicy();
    }
}

void LabelButton::disconnectNotify(const QMetaMethod& signal) {
    QLabel::disconnectNotify(signal);
    // An invalid method stands for "every signal" (a disconnect of all).
    if (!signal.isValid() || signal == QMetaMethod::fromSignal(&LabelButton::clicked)) {
        UpdateFocusPolicy();
    }
}

void LabelButton::keyPressEvent(QKeyEvent* event) {
    const bool pressKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                          event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, so that one is allowed; with Ctrl, Alt or Shift
    // the key goes on to QLabel.
    if (!pressKey || !IsClickable() || (event->modifiers() & ~Qt::KeypadModifier) != 0) {
        QLabel::keyPressEvent(event);
        return;
    }
    // Held down, the key presses once: the repeats are swallowed.
    event->accept();
    if (!event->isAutoRepeat()) {
        Click();
    }
}

void LabelButton::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    // Chosen on each entry, so a listener added while the pointer is inside changes the cursor
    // only the next time.
    if (IsClickable()) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
    // Applied before the signal so that a listener can still override the look.
    ApplyHoverLook(*this, hoverLook_, true);
    emit mouseEntered();
}

void LabelButton::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    ApplyHoverLook(*this, hoverLook_, false);
    emit mouseLeft();
}

void LabelButton::mousePressEvent(QMouseEvent* event) {
    // The mouse handlers do not call QLabel, whose default handling could ignore the event and
    // pass it on to the parent.
    clicks_.Press(*event);
    emit mousePressed(event);
}

void LabelButton::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event);
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends no mouse events to a disabled widget, so there is no enabled check as in Click(). A
    // slot on clicked() must leave the label alive, because mouseReleased() is still raised on it.
    if (clicks_.Release(*event, rect())) {
        emit clicked();
    }
    emit mouseReleased(event);
}

void LabelButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (clicks_.DoubleClick(*event)) {
        emit doubleClicked();
    }
    // Qt delivers the second press of a double click as this event instead of a press, so
    // listeners to mousePressed() are told here.
    emit mousePressed(event);
}

// --- hover look -----------------------------------------------------------

void ApplyHoverLook(LabelButton& label, HoverLook look, bool entering) {
    if (look == HoverLook::None) {
        return;
    }
    // Handled before the colour guard, since this look never touches the colour.
    if (look == HoverLook::Selector) {
        label.SetFontUnderline(entering);
        return;
    }
    // A label hidden by painting its text in the panel's colour stays hidden.
    if (look != HoverLook::DialogButton && label.HiddenByFaceColour()) {
        return;
    }
    if (entering) {
        label.SetFontColor(platform::clBlue);
    } else {
        // Leaving sets a fixed colour and does not bring back the one from before, so a label with
        // a colour of its own loses it after the first hover.
        label.SetFontColor(look == HoverLook::PersonName ? platform::clPurple : platform::clBlack);
    }
    label.SetFontUnderline(entering);
}

} // namespace pelmora::controls
