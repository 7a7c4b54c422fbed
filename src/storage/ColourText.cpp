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
    {"clScrollBar", clScrollBar},
    {"clBackground", clBackground},
    {"clActiveCaption", clActiveCaption},
    {"clInactiveCaption", clInactiveCaption},
    {"clMenu", clMenu},
    {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame},
    {"clMenuText", clMenuText},
    {"clWindowText", clWindowText},
    {"clCaptionText", clCaptionText},
    {"clActiveBorder", clActiveBorder},
    {"clInactiveBorder", clInactiveBorder},
    {"clAppWorkSpace", clAppWorkSpace},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clGrayText", clGrayText},
    {"clBtnText", clBtnText},
    {"clInactiveCaptionText", clInactiveCaptionText},
    {"clBtnHighlight", clBtnHighlight},
    {"cl3DDkShadow", cl3DDkShadow},
    {"cl3DLight", cl3DLight},
    {"clInfoText", clInfoText},
    {"clInfoBk", clInfoBk},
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
