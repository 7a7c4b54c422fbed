#include "storage/ColourText.h"

#include "storage/IniText.h"

#include <array>

namespace pelmora::storage {
namespace {

constexpr std::array<NamedColour, 16 + SystemColourCount + 1> Table = {{
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clScrollBar", SystemColourBase + 0},
    {"clBackground", SystemColourBase + 1},
    {"clActiveCaption", SystemColourBase + 2},
    {"clInactiveCaption", SystemColourBase + 3},
    {"clMenu", SystemColourBase + 4},
    {"clWindow", SystemColourBase + 5},
    {"clWindowFrame", SystemColourBase + 6},
    {"clMenuText", SystemColourBase + 7},
    {"clWindowText", SystemColourBase + 8},
    {"clCaptionText", SystemColourBase + 9},
    {"clActiveBorder", SystemColourBase + 10},
    {"clInactiveBorder", SystemColourBase + 11},
    {"clAppWorkSpace", SystemColourBase + 12},
    {"clHighlight", SystemColourBase + 13},
    {"clHighlightText", SystemColourBase + 14},
    {"clBtnFace", SystemColourBase + 15},
    {"clBtnShadow", SystemColourBase + 16},
    {"clGrayText", SystemColourBase + 17},
    {"clBtnText", SystemColourBase + 18},
    {"clInactiveCaptionText", SystemColourBase + 19},
    {"clBtnHighlight", SystemColourBase + 20},
    {"cl3DDkShadow", SystemColourBase + 21},
    {"cl3DLight", SystemColourBase + 22},
    {"clInfoText", SystemColourBase + 23},
    {"clInfoBk", SystemColourBase + 24},
    {"clNone", clNone},
}};

} // namespace

std::span<const NamedColour> NamedColours() {
    return Table;
}

QString ColourText(Colour colour) {
    for (const NamedColour& named : Table) {
        if (named.value == colour) {
            return QString::fromLatin1(named.name);
        }
    }
    return QStringLiteral("$%1").arg(colour, 8, 16, QChar(u'0')).toUpper();
}

std::optional<Colour> ColourFromText(const QString& text) {
    const QString trimmed = text.trimmed();
    for (const NamedColour& named : Table) {
        if (trimmed.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0) {
            return named.value;
        }
    }
    if (const auto number = ParseIniInt(trimmed)) {
        return static_cast<Colour>(*number);
    }
    return std::nullopt;
}

} // namespace pelmora::storage
