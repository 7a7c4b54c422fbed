/*
 * Paints a label by hand, with alignment, rotation and shadow copies, and makes it act as a button
 * once something is connected to clicked(). Setters typically store a value and ask for a repaint,
 * and those that change the measured text also call Adjust. paintEvent gets the text's place from
 * TextRect and draws it through DrawCopy, once per copy and last for the text itself. Mouse clicks
 * are decided by FClicks, key presses go through Click, and hovering changes colour and underline
 * through the label's own setters.
 */
#include "controls/ProCtrls.h"

#include "controls/ProLabelAccessible.h"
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

// Screen y grows downwards, so up is -1. paintEvent multiplies the step by a depth: drDownRight at
// depth 2 moves a copy by 2 pixels on both axes.
QPoint DirectionStep(TDirection direction) {
    switch (direction) {
    case TDirection::drNone:
        return {0, 0};
    case TDirection::drUp:
        return {0, -1};
    case TDirection::drDown:
        return {0, 1};
    case TDirection::drLeft:
        return {-1, 0};
    case TDirection::drRight:
        return {1, 0};
    case TDirection::drUpLeft:
        return {-1, -1};
    case TDirection::drUpRight:
        return {1, -1};
    case TDirection::drDownLeft:
        return {-1, 1};
    case TDirection::drDownRight:
        return {1, 1};
    }
    return {0, 0};
}

TProLabel::TProLabel(QWidget* parent) : QLabel(parent) {
    Init();
}

TProLabel::TProLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
    Init();
    SetCaption(caption);
}

void TProLabel::Init() {
    InstallProLabelAccessible();
    // With automatic format detection QLabel could take a caption that contains tags for rich
    // text.
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    Adjust();
}

void TProLabel::SetCaption(const QString& caption) {
    // A focusable QLabel keeps a rich text control for its text; this label
    // draws its text itself, so the text is set as on a label without focus.
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    setText(caption);
    // A label already connected to clicked() has Qt::TabFocus, which must survive a change of
    // caption.
    setFocusPolicy(policy);
    // Blanks that keep captions apart on screen are not part of the name.
    setAccessibleName(caption.trimmed());
    Adjust();
    update();
}

void TProLabel::SetAlignment(Qt::Alignment alignment) {
    // Only the horizontal part is kept; the vertical place comes from FVerticalAlignment, and
    // TextFlags adds AlignTop itself.
    FAlignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void TProLabel::SetAutoSize(bool value) {
    FAutoSize = value;
    Adjust();
}

void TProLabel::SetWordWrap(bool value) {
    setWordWrap(value);
    Adjust();
    update();
}

void TProLabel::SetTransparent(bool value) {
    FTransparent = value;
    update();
}

void TProLabel::SetColor(TColor value) {
    FColor = value;
    update();
}

void TProLabel::SetShowAccelChar(bool value) {
    FShowAccelChar = value;
    Adjust();
    update();
}

void TProLabel::SetFontColor(TColor value) {
    FFontColor = value;
    update();
}

bool TProLabel::HiddenByFaceColour() const {
    // The colours are compared after ColorToRGB, so two different TColor values that resolve to
    // the same colour count as equal.
    return platform::ColorToRGB(FFontColor) == platform::ColorToRGB(platform::clBtnFace);
}

void TProLabel::SetChecked(std::optional<bool> checked) {
    // No value and false are different here, so a change from one to the other is also announced.
    if (checked == FChecked) {
        return;
    }
    FChecked = checked;
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        // Both flags are named as changed, since a move between no value and a value can alter
        // either. FChecked is stored before, so code that reads it during the event finds the new
        // state.
        changed.checkable = true;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void TProLabel::SetFontUnderline(bool value) {
    QFont f = font();
    f.setUnderline(value);
    setFont(f);
}

void TProLabel::SetFontBold(bool value) {
    QFont f = font();
    f.setBold(value);
    setFont(f);
}

void TProLabel::SetAngle(int value) {
    // The remainder keeps the sign of the value: -90 stays -90 and becomes 270 below, while 450
    // becomes 90.
    value %= 360;
    if (value < 0) {
        value += 360;
    }
    if (value == FAngle) {
        return;
    }
    FAngle = value;
    const double radians = FAngle * std::numbers::pi / 180.0;
    FCos = std::cos(radians);
    FSin = std::sin(radians);
    // sizeHint measures the text unturned, so a turned label keeps the size it was given. Going
    // back to angle 0 does not switch automatic sizing on again.
    if (FAngle > 0) {
        FAutoSize = false;
    }
    update();
}

void TProLabel::SetOffsetX(int value) {
    FOffsetX = value;
    // A shift to the right would push the text out of a label fitted to it, so automatic sizing
    // ends here.
    if (value > 0) {
        FAutoSize = false;
    }
    update();
}

void TProLabel::SetOffsetY(int value) {
    FOffsetY = value;
    if (value > 0) {
        FAutoSize = false;
    }
    update();
}

void TProLabel::ShadowChanged() {
    // A single value changed from outside makes the style ssCustom. SetShadowStyle runs these same
    // setters under FApplyingPreset; without the flag the first of them would replace the style
    // just chosen.
    if (!FApplyingPreset) {
        FShadowStyle = TShadowStyle::ssCustom;
    }
    update();
}

void TProLabel::SetShadowDirection(TDirection value) {
    FShadowDirection = value;
    ShadowChanged();
}

void TProLabel::SetShadowDepth(int value) {
    // The depth is the distance of the first copy from the text; the size, set below, is the
    // number of copies.
    FShadowDepth = std::clamp(value, 0, 5);
    ShadowChanged();
}

void TProLabel::SetShadowSize(int value) {
    FShadowSize = std::clamp(value, 0, 5);
    ShadowChanged();
}

void TProLabel::SetShadowColor(TColor value) {
    FShadowColor = value;
    ShadowChanged();
}

void TProLabel::SetHighlightDirection(TDirection value) {
    FHighlightDirection = value;
    ShadowChanged();
}

void TProLabel::SetHighlightDepth(int value) {
    FHighlightDepth = value;
    ShadowChanged();
}

void TProLabel::SetHighlightColor(TColor value) {
    FHighlightColor = value;
    ShadowChanged();
}

namespace {

// One set of values for SetShadowStyle. PresetOf fills the fields by position, so their order must
// match its rows; swapping the two adjacent ints for depth and size would still compile.
struct ShadowPreset {
    TDirection highlightDirection;
    int highlightDepth;
    TDirection shadowDirection;
    int shadowDepth;
    int shadowSize;
    // The text takes the button face colour, so on such a face only its highlight and shadow edges
    // stand out.
    bool buttonFaceText;
};

ShadowPreset PresetOf(TShadowStyle style) {
    using enum TDirection;
    switch (style) {
    case TShadowStyle::ssRaised:
        return {drUpLeft, 1, drNone, 0, 0, false};
    case TShadowStyle::ssRaisedColor:
        return {drUpLeft, 1, drDownRight, 1, 1, true};
    case TShadowStyle::ssRaisedShadow:
        return {drUpLeft, 1, drDownRight, 1, 1, false};
    case TShadowStyle::ssRaisedThickShadow:
        return {drUpLeft, 1, drDownRight, 1, 4, false};
    case TShadowStyle::ssRecessed:
        return {drDownRight, 1, drNone, 0, 0, false};
    case TShadowStyle::ssRecessedColor:
        return {drDownRight, 1, drUpLeft, 1, 1, true};
    case TShadowStyle::ssRecessedShadow:
        return {drDownRight, 1, drUpLeft, 1, 1, false};
    case TShadowStyle::ssShadow:
        return {drNone, 0, drDownRight, 2, 1, false};
    case TShadowStyle::ssThickShadow:
        return {drNone, 0, drDownRight, 1, 4, false};
    case TShadowStyle::ssNone:
    case TShadowStyle::ssCustom:
        break;
    }
    // ssNone gets no copies; SetShadowStyle does not ask for ssCustom, which keeps the values it
    // finds.
    return {drNone, 0, drNone, 0, 0, false};
}

} // namespace

void TProLabel::SetShadowStyle(TShadowStyle value) {
    if (value == FShadowStyle) {
        return;
    }
    FShadowStyle = value;
    if (value != TShadowStyle::ssCustom) {
        const ShadowPreset preset = PresetOf(value);
        FApplyingPreset = true;
        SetHighlightDirection(preset.highlightDirection);
        SetHighlightDepth(preset.highlightDepth);
        SetShadowDirection(preset.shadowDirection);
        SetShadowDepth(preset.shadowDepth);
        SetShadowSize(preset.shadowSize);
        SetHighlightColor(platform::clBtnHighlight);
        SetShadowColor(platform::clBtnShadow);
        // Only the two colour styles touch the font colour. A later switch to ssRaised, for
        // example, leaves it at clBtnFace until SetFontColor is called.
        if (preset.buttonFaceText) {
            SetFontColor(platform::clBtnFace);
        }
        FApplyingPreset = false;
    }
    update();
}

void TProLabel::SetVerticalAlignment(TVerticalAlignment value) {
    FVerticalAlignment = value;
    update();
}

// --- geometry -------------------------------------------------------------

int TProLabel::TextFlags() const {
    int flags = static_cast<int>(FAlignment) | Qt::AlignTop | Qt::TextExpandTabs;
    if (wordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    if (FShowAccelChar) {
        flags |= Qt::TextShowMnemonic;
    }
    return flags;
}

QString TProLabel::ShownText() const {
    return text();
}

QSize TProLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    // Without wrapping the box is wide enough to leave lines unbroken. With wrapping the present
    // width decides, and a label that has no width yet is measured unwrapped.
    const int wrapWidth = wordWrap() && width() > 0 ? width() : 0x3FFFFFFF;
    // Alignment is left out because only the size matters; right-aligned text would be measured at
    // the far edge of this huge box.
    const QRect box = metrics.boundingRect(QRect(0, 0, wrapWidth, 0x3FFFFFFF),
                                           TextFlags() & ~Qt::AlignHorizontal_Mask, ShownText());
    // An empty caption still takes one pixel of width and one line of height.
    return QSize(std::max(box.width(), 1), std::max(box.height(), metrics.height()));
}

QSize TProLabel::minimumSizeHint() const {
    // Wrapped text can break, so a layout may make the label narrower than its caption; unwrapped
    // text asks for its full size.
    return wordWrap() ? QSize(1, 1) : sizeHint();
}

void TProLabel::Adjust() {
    updateGeometry();
    if (FAutoSize) {
        // With wrapping only the height follows the text, because sizeHint works it out from the
        // present width.
        resize(wordWrap() ? QSize(width(), sizeHint().height()) : sizeHint());
    }
}

// Works out the space the turned text takes and places it by the two alignments. The returned
// rectangle starts at the point where the text begins, not at the corner of that space, because
// DrawCopy turns the text about the rectangle's top-left.
QRect TProLabel::RotatedBox(QPoint* start) const {
    const QFontMetrics metrics(font());
    const int tw = metrics.horizontalAdvance(ShownText());
    const int th = metrics.height();
    const int wc = static_cast<int>(std::trunc(tw * FCos));
    const int ws = static_cast<int>(std::trunc(tw * FSin));
    const int hc = static_cast<int>(std::trunc(th * FCos));
    const int hs = static_cast<int>(std::trunc(th * FSin));
    int bw = 0;
    int bh = 0;
    // The space is |tw cos| + |th sin| wide and |tw sin| + |th cos| high; each quadrant writes
    // this with the signs its sine and cosine have.
    if (FAngle < 90) {
        bw = wc + hs;
        bh = ws + hc;
    } else if (FAngle < 180) {
        bw = hs - wc;
        bh = ws - hc;
    } else if (FAngle < 270) {
        bw = -wc - hs;
        bh = -ws - hc;
    } else {
        bw = wc - hs;
        bh = hc - ws;
    }
    // Capped at the label's size, the space never gives a negative alignment offset.
    bw = std::min(bw, width());
    bh = std::min(bh, height());
    QPoint topLeft(0, 0);
    if (FAlignment & Qt::AlignHCenter) {
        topLeft.rx() += (width() - bw) / 2;
    } else if (FAlignment & Qt::AlignRight) {
        topLeft.rx() += width() - bw;
    }
    if (FVerticalAlignment == TVerticalAlignment::vaCenter) {
        topLeft.ry() += (height() - bh) / 2;
    } else if (FVerticalAlignment == TVerticalAlignment::vaBottom) {
        topLeft.ry() += height() - bh;
    }
    // Where the text starts inside its box, by quadrant.
    QPoint from = topLeft;
    // Below 90 degrees the text climbs to the right, so it begins ws under the top. A text of 100
    // by 20 at 90 degrees takes the next branch: its space is 20 by 100 and it begins at the
    // bottom-left corner.
    if (FAngle < 90) {
        from.ry() += ws;
    } else if (FAngle < 180) {
        from += QPoint(-wc, bh);
    } else if (FAngle < 270) {
        from += QPoint(bw, -hc);
    } else {
        from.rx() += -hs;
    }
    *start = from;
    return QRect(from, QSize(bw, bh));
}

QRect TProLabel::TextRect() const {
    if (FAngle != 0) {
        // The returned rectangle already has this point as its top-left, so the separate result is
        // not needed here.
        QPoint start;
        return RotatedBox(&start);
    }
    QRect r(0, 0, width(), height());
    if (FVerticalAlignment != TVerticalAlignment::vaTop) {
        const QFontMetrics metrics(font());
        const int textHeight = metrics.boundingRect(r, TextFlags(), ShownText()).height();
        r.setHeight(textHeight);
        // In a label 50 high, a text of 20 leaves 30: centred it moves down by 15, at the bottom
        // by 30. A text taller than the label gives a negative room and begins above the top edge.
        const int room = height() - (r.top() + textHeight);
        r.translate(0, FVerticalAlignment == TVerticalAlignment::vaCenter ? room / 2 : room);
    }
    return r;
}

// --- painting -------------------------------------------------------------

void TProLabel::DrawCopy(QPainter& painter, const QRect& r, TColor color) const {
    painter.setPen(ToQColor(color));
    if (FAngle == 0) {
        painter.drawText(r, TextFlags(), ShownText());
        return;
    }
    // Rotated about the text's start point (its top-left corner).
    painter.save();
    painter.translate(r.topLeft());
    // QPainter turns clockwise for positive angles, while FAngle counts anticlockwise.
    painter.rotate(-FAngle);
    // This form of drawText takes the baseline, so the ascent brings the top of the text to the
    // start point. It draws a single line: wrapping and accelerator marks do not apply to turned
    // text.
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
std::pair<TColor, TColor> TProLabel::DisabledColours() const {
    constexpr double VisibleContrast = 1.5;
    // The contrast is taken against what lies behind the text: the label's own fill if paintEvent
    // draws one, otherwise the window colour.
    const QColor face = !FTransparent && FColor != platform::clNone
                            ? ToQColor(FColor)
                            : palette().color(QPalette::Window);
    if (platform::ContrastRatio(ToQColor(platform::clBtnHighlight), face) >= VisibleContrast) {
        return {platform::clBtnHighlight, platform::clBtnShadow};
    }
    return {platform::clBtnShadow, platform::clBtnHighlight};
}

void TProLabel::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter painter(this);
    painter.setFont(font());
    if (!FTransparent && FColor != platform::clNone) {
        painter.fillRect(rect(), ToQColor(FColor));
    }
    QRect r = TextRect().translated(FOffsetX, FOffsetY);
    if (!isEnabled()) {
        const auto [copyColour, textColour] = DisabledColours();
        // The copy goes first so that the text covers it. A disabled label ends here, without
        // shadow, highlight or focus frame.
        DrawCopy(painter, r.translated(1, 1), copyColour);
        DrawCopy(painter, r, textColour);
        return;
    }
    if (FShadowStyle != TShadowStyle::ssNone) {
        const QPoint shadowStep = DirectionStep(FShadowDirection);
        // Depth 1 and size 4 put copies at 1, 2, 3 and 4 pixels, which join into one thick shadow;
        // size 0 draws none.
        QRect copy = r.translated(shadowStep * FShadowDepth);
        for (int i = 0; i < FShadowSize; ++i) {
            DrawCopy(painter, copy, FShadowColor);
            copy.translate(shadowStep);
        }
        // With drNone the step is zero, so this copy lies exactly under the text and is covered by
        // it.
        DrawCopy(painter, r.translated(DirectionStep(FHighlightDirection) * FHighlightDepth),
                 FHighlightColor);
    }
    DrawCopy(painter, r, FFontColor);
    if (hasFocus()) {
        platform::DrawFocusFrame(painter, *this);
    }
}

// QLabel builds a text control for a label that is polished with a focus
// policy or takes the focus; this label paints its text and handles its keys
// itself, so those events go past QLabel on purpose (hence the calls to
// QFrame, which the parent-call check would otherwise point at QLabel).
bool TProLabel::event(QEvent* event) {
    if (event->type() == QEvent::Polish) {
        return QFrame::event(event); // NOLINT(bugprone-parent-virtual-call)
    }
    return QLabel::event(event);
}

void TProLabel::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void TProLabel::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void TProLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // SetFontBold and SetFontUnderline reach Adjust this way, since setFont sends this event when
    // the font changes.
    if (event->type() == QEvent::FontChange) {
        Adjust();
    }
}

// --- mouse ----------------------------------------------------------------

bool TProLabel::IsClickable() const {
    // Qt is asked for the live connections each time, so there is no count to keep in step.
    return isSignalConnected(QMetaMethod::fromSignal(&TProLabel::clicked));
}

void TProLabel::Click() {
    if (IsClickable() && isEnabled()) {
        emit clicked();
    }
}

// A label becomes a button for the keyboard as soon as something listens to
// clicked(): Tab reaches it, a mouse press leaves the focus where it was.
void TProLabel::UpdateFocusPolicy() {
    // A focus policy set from outside lasts only until clicked() is next connected or
    // disconnected.
    setFocusPolicy(IsClickable() ? Qt::TabFocus : Qt::NoFocus);
}

void TProLabel::connectNotify(const QMetaMethod& signal) {
    QLabel::connectNotify(signal);
    if (signal == QMetaMethod::fromSignal(&TProLabel::clicked)) {
        UpdateFocusPolicy();
    }
}

void TProLabel::disconnectNotify(const QMetaMethod& signal) {
    QLabel::disconnectNotify(signal);
    // An invalid method stands for "every signal" (a disconnect of all).
    if (!signal.isValid() || signal == QMetaMethod::fromSignal(&TProLabel::clicked)) {
        UpdateFocusPolicy();
    }
}

void TProLabel::keyPressEvent(QKeyEvent* event) {
    const bool pressKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                          event->key() == Qt::Key_Enter;
    // Space with Ctrl, Alt or Shift is not a press; Enter on the number pad carries KeypadModifier
    // and still counts.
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

void TProLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    // The cursor is chosen on entry, so a connection made while the pointer is inside shows at the
    // next entry.
    if (IsClickable()) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
    // The look is set before the signal goes out, so a slot that sets its own colours has the last
    // word.
    ApplyHoverLook(*this, FHoverLook, true);
    emit mouseEntered();
}

void TProLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    ApplyHoverLook(*this, FHoverLook, false);
    emit mouseLeft();
}

void TProLabel::mousePressEvent(QMouseEvent* event) {
    FClicks.Press(*event);
    emit mousePressed(event);
}

void TProLabel::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event);
}

void TProLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A listener to both signals gets clicked() before mouseReleased().
    if (FClicks.Release(*event, rect())) {
        emit clicked();
    }
    emit mouseReleased(event);
}

void TProLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (FClicks.DoubleClick(*event)) {
        emit doubleClicked();
    }
    // Qt sends the second press of a double click as this event only, so it is reported as a press
    // here too, after doubleClicked().
    emit mousePressed(event);
}

// --- hover look -----------------------------------------------------------

void ApplyHoverLook(TProLabel& label, HoverLook look, bool entering) {
    if (look == HoverLook::None) {
        return;
    }
    // This look leaves the colour alone, so it needs no test for a hidden label.
    if (look == HoverLook::Selector) {
        label.SetFontUnderline(entering);
        return;
    }
    // A label hidden by painting its text in the panel's colour stays hidden.
    if (look != HoverLook::DialogButton && label.HiddenByFaceColour()) {
        return;
    }
    // The colour from before the hover is not remembered: leaving sets purple for PersonName and
    // black for the other looks, so a different font colour does not outlast a hover.
    if (entering) {
        label.SetFontColor(platform::clBlue);
    } else {
        label.SetFontColor(look == HoverLook::PersonName ? platform::clPurple : platform::clBlack);
    }
    label.SetFontUnderline(entering);
}

} // namespace pelmora::controls
