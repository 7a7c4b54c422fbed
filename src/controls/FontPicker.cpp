#include "controls/FontPicker.h"

#include "platform/Canvas.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <array>
#include <cmath>

namespace pelmora::controls {

namespace {

constexpr int VisibleEntries = 16;
constexpr int MarkSize = 12;
constexpr int MarkOffset = 2;
constexpr int ListTextIndent = 16;

// One letter T of the mark at (a, b): each stroke runs through its points,
// the last point itself left out.
void DrawMarkLetter(platform::Canvas& canvas, int a, int b, platform::Colour color) {
    canvas.SetPenColor(color);
    const std::array<QPoint, 3> topBar = {QPoint(a, b), QPoint(a + 7, b), QPoint(a + 7, b + 3)};
    canvas.Polyline(topBar);
    const std::array<std::array<QPoint, 2>, 6> strokes = {{
        {QPoint(a, b), QPoint(a, b + 3)},             // left serif
        {QPoint(a + 1, b), QPoint(a + 1, b + 1)},     // left bar thickening
        {QPoint(a + 6, b), QPoint(a + 6, b + 1)},     // right bar thickening
        {QPoint(a + 3, b), QPoint(a + 3, b + 8)},     // stem, left column
        {QPoint(a + 4, b), QPoint(a + 4, b + 8)},     // stem, right column
        {QPoint(a + 1, b + 8), QPoint(a + 6, b + 8)}, // foot
    }};
    for (const auto& stroke : strokes) {
        canvas.Polyline(stroke);
    }
}

} // namespace

FontPicker::FontPicker(QWidget* parent) : OwnerDrawComboBox(parent) {
    setMaxVisibleItems(VisibleEntries);
    AdjustItemHeight();
    connect(this, &QComboBox::activated, this, &FontPicker::SelectionChanged);
    LoadFonts();
}

void FontPicker::SetScalableOnly(bool value) {
    scalableOnly_ = value;
    LoadFonts();
}

void FontPicker::SetUseItemFont(bool value) {
    useItemFont_ = value;
    LoadFonts();
}

bool FontPicker::IsTrueTypeFont(int index) const {
    if (index < 0 || index >= count()) {
        return false;
    }
    return QFontDatabase::isSmoothlyScalable(itemText(index));
}

QString FontPicker::FamilyName(const QString& entry) {
    // Qt names a family that several foundries provide "Family [Foundry]";
    // the desktop's font dialogs, and the printer, know it by its name.
    const qsizetype tag = entry.lastIndexOf(QLatin1String(" ["));
    return tag > 0 && entry.endsWith(QLatin1Char(']')) ? entry.left(tag) : entry;
}

QString FontPicker::SubstituteFamily(const QString& family) {
    // The family the system's font matching (fontconfig) gives a font of
    // that name, the one a page printed with it actually shows.
    QFont wanted(family);
    return FamilyName(QFontInfo(wanted).family());
}

FontPicker::Match FontPicker::SelectFamily(const QString& family) {
    if (family.isEmpty()) {
        setCurrentIndex(-1);
        return Match::None;
    }
    int index = findText(family, Qt::MatchFixedString);
    if (index >= 0) {
        setCurrentIndex(index);
        return Match::Exact;
    }
    index = findText(SubstituteFamily(family), Qt::MatchFixedString);
    setCurrentIndex(index);
    return index >= 0 ? Match::Substitute : Match::None;
}

// The filter of ScalableOnly applies to every load: a box that promises outline
// fonts only never lists another, whatever caused the load.
void FontPicker::LoadFonts() {
    QStringList names;
    for (const QString& family : QFontDatabase::families()) {
        if (family == QLatin1String("Default") || QFontDatabase::isPrivateFamily(family)) {
            continue;
        }
        if (scalableOnly_ && !QFontDatabase::isSmoothlyScalable(family)) {
            continue;
        }
        names.append(FamilyName(family));
    }
    names.sort(Qt::CaseInsensitive);
    names.removeDuplicates();
    clear();
    addItems(names);
    setCurrentIndex(names.isEmpty() ? -1 : 0);
}

void FontPicker::AdjustItemHeight() {
    // Twice the point size, but never less than the font's line height, so
    // that no entry is clipped on a screen of high resolution.
    const int twicePoints = static_cast<int>(std::nearbyint(2 * QFontInfo(font()).pointSizeF()));
    SetItemHeight(std::max(twicePoints, QFontMetrics(font()).height() + 2));
}

void FontPicker::changeEvent(QEvent* event) {
    OwnerDrawComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        AdjustItemHeight();
    }
}

void FontPicker::SelectionChanged() {
    if (!updateAllForms_ || currentIndex() < 0) {
        return;
    }
    const QString family = currentText();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QFont font = window->font();
        font.setFamilies({family});
        window->setFont(font);
    }
}

QImage FontPicker::TrueTypeMark(const QColor& background) {
    QImage mark(MarkSize, MarkSize, QImage::Format_RGB32);
    mark.fill(background);
    platform::Canvas canvas(&mark);
    DrawMarkLetter(canvas, 0, 0, platform::clGray);
    DrawMarkLetter(canvas, 4, 3, platform::clBlack);
    return mark;
}

QPoint FontPicker::TextOrigin(const QRect& rect, bool inList) {
    return {rect.left() + (inList ? ListTextIndent : 0), rect.top()};
}

void FontPicker::DrawItem(QPainter& painter, int index, const QRect& rect,
                          const OwnerDrawState& state) const {
    QFont itemFont = font();
    if (useItemFont_) {
        // The control's size and style, the entry's face.
        itemFont.setFamilies({itemText(index)});
    }
    FillBackground(painter, rect, state);
    const QPalette::ColorGroup group = state.enabled ? QPalette::Active : QPalette::Disabled;
    if (state.inList && IsTrueTypeFont(index)) {
        const QColor background =
            palette().color(group, state.selected ? QPalette::Highlight : QPalette::Base);
        painter.drawImage(rect.left() + MarkOffset, rect.top() + MarkOffset,
                          TrueTypeMark(background));
    }
    platform::Canvas canvas(painter);
    canvas.AssignFont(itemFont,
                      platform::FromQColor(palette().color(
                          group, state.selected ? QPalette::HighlightedText : QPalette::Text)));
    const QPoint origin = TextOrigin(rect, state.inList);
    canvas.TextOut(origin.x(), origin.y(), itemText(index));
}

} // namespace pelmora::controls
