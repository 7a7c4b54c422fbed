#include "storage/AppSettings.h"

#include "storage/IniDocument.h"
#include "storage/ProfileFile.h"

namespace pelmora::storage {
namespace {

QString Name(int ordinal) {
    const std::string_view name = model::ComponentNames[static_cast<size_t>(ordinal - 1)];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString BoundKey(model::ComponentKind kind, bool good) {
    return QString::fromStdString(model::GradationKey(kind, good));
}

constexpr int Count = model::ComponentCount;
constexpr int Cycles = model::CycleCount;

void LoadBounds(const ProfileFile& file, AppSettings& s) {
    for (int c = 1; c <= Count; ++c) {
        const auto kind = static_cast<model::ComponentKind>(c);
        const auto i = static_cast<size_t>(c - 1);
        s.gradationBounds.GoodBound[i] =
            file.ReadInt("BOUNDS", BoundKey(kind, true), model::GradationDefault(1));
        s.gradationBounds.BadBound[i] =
            file.ReadInt("BOUNDS", BoundKey(kind, false), model::GradationDefault(2));
    }
}

// A text setting as stored, or its default when it holds what could not be
// written back (a line break or NUL): what is loaded must save again.
QString LoadText(const ProfileFile& file, const char* section, const char* key,
                 const QString& defaultText) {
    const QString text = file.ReadText(section, key, defaultText);
    return IniDocument::CanHoldValue(text) ? text : defaultText;
}

} // namespace

AppSettings LoadSettings(const ProfileFile& file, int printerColourCount) {
    const AppSettings d;
    AppSettings s;
    s.hideToTray = file.ReadFlag("TRAY", "HideApp", d.hideToTray);
    s.minimizeToTray = file.ReadFlag("TRAY", "MinApp", d.minimizeToTray);
    s.enhancedShape = file.ReadInt("MODES", "SWITCH MODE", 0) != 0;
    s.compatibilityMode = file.ReadInt("MODES", "USERS MODE", 0) != 0;
    s.person1Name = LoadText(file, "Persons", "Person1", d.person1Name);
    s.person2Name = LoadText(file, "Persons", "Person2", d.person2Name);
    for (int c = 1; c <= Count; ++c) {
        Colour& colour = s.curveColours[static_cast<size_t>(c - 1)];
        const QString text = file.ReadText("Colors", Name(c), ColourText(colour));
        colour = ColourFromText(text).value_or(colour);
    }
    s.printFontName = LoadText(file, "Fonts", "PrintFontName", d.printFontName);
    for (int c = 1; c <= Count; ++c) {
        int& width = s.curveWidths[static_cast<size_t>(c - 1)];
        width = file.ReadInt("Thickness", Name(c), width);
    }
    for (int c = 1; c <= Cycles; ++c) {
        bool& member = s.componentsInAverage[static_cast<size_t>(c - 1)];
        member = file.ReadFlag("COMPONENTS", Name(c), member);
    }
    s.useTestResults = file.ReadFlag("TestResults", "UseResults", d.useTestResults);
    s.showDayInfo = file.ReadFlag("INFORMATION", "Day", d.showDayInfo);
    s.showAddInfo = file.ReadFlag("INFORMATION", "Comm", d.showAddInfo);
    s.printDayInfo = file.ReadFlag("INFORMATION", "PrintDayInfo", d.printDayInfo);
    s.printAddInfo = file.ReadFlag("INFORMATION", "PrintAddInfo", d.printAddInfo);
    s.printOptions = file.ReadFlag("PRINT", "PrnOptions", d.printOptions);
    s.printInColour = file.ReadFlag("PRINT", "PrnColor", d.printInColour) && printerColourCount > 2;
    s.historyDimension = file.ReadInt("History", "Dimension", d.historyDimension);
    LoadBounds(file, s);
    for (int c = 1; c <= Count; ++c) {
        int& shown = s.personalItems[static_cast<size_t>(c - 1)];
        shown = file.ReadInt("PersModeItems", Name(c), shown);
    }
    s.dualActiveItem = LoadText(file, "DualModeItem", "ActiveItem", d.dualActiveItem);
    s.personalActiveItem = LoadText(file, "PersModeItem", "ActiveItem", d.personalActiveItem);
    return s;
}

namespace {

void SaveFlag(IniDocument& doc, const char* section, const QString& key, bool value) {
    doc.SetText(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void SaveInt(IniDocument& doc, const char* section, const QString& key, int value) {
    doc.SetText(section, key, QString::number(value));
}

void SaveFirstPart(IniDocument& doc, const AppSettings& s, int infoAreaTop) {
    for (int c = 1; c <= Cycles; ++c) {
        SaveFlag(doc, "COMPONENTS", Name(c), s.componentsInAverage[static_cast<size_t>(c - 1)]);
    }
    SaveFlag(doc, "TestResults", "UseResults", s.useTestResults);
    SaveFlag(doc, "INFORMATION", "Day", s.showDayInfo);
    SaveFlag(doc, "INFORMATION", "Comm", s.showAddInfo);
    SaveFlag(doc, "INFORMATION", "PrintDayInfo", s.printDayInfo);
    SaveFlag(doc, "INFORMATION", "PrintAddInfo", s.printAddInfo);
    SaveFlag(doc, "PRINT", "PrnOptions", s.printOptions);
    SaveFlag(doc, "PRINT", "PrnColor", s.printInColour);
    for (int c = 1; c <= Count; ++c) {
        SaveInt(doc, "Thickness", Name(c), s.curveWidths[static_cast<size_t>(c - 1)]);
    }
    SaveInt(doc, "MODES", "USERS MODE", s.compatibilityMode ? 1 : 0);
    SaveInt(doc, "MODES", "SWITCH MODE", s.enhancedShape ? 1 : 0);
    doc.SetText("Persons", "Person1", s.person1Name);
    doc.SetText("Persons", "Person2", s.person2Name);
    SaveInt(doc, "Positions", "HSplit", infoAreaTop);
}

void SaveSecondPart(IniDocument& doc, const AppSettings& s) {
    for (int c = 1; c <= Count; ++c) {
        const auto kind = static_cast<model::ComponentKind>(c);
        SaveInt(doc, "BOUNDS", BoundKey(kind, true), s.gradationBounds.Good(kind));
        SaveInt(doc, "BOUNDS", BoundKey(kind, false), s.gradationBounds.Bad(kind));
    }
    for (int c = 1; c <= Count; ++c) {
        SaveInt(doc, "PersModeItems", Name(c), s.personalItems[static_cast<size_t>(c - 1)]);
    }
    doc.SetText("DualModeItem", "ActiveItem", s.dualActiveItem);
    doc.SetText("PersModeItem", "ActiveItem", s.personalActiveItem);
    for (int c = 1; c <= Count; ++c) {
        doc.SetText("Colors", Name(c), ColourText(s.curveColours[static_cast<size_t>(c - 1)]));
    }
    doc.SetText("Fonts", "PrintFontName", s.printFontName);
    SaveInt(doc, "History", "Dimension", s.historyDimension);
    SaveFlag(doc, "TRAY", "HideApp", s.hideToTray);
    SaveFlag(doc, "TRAY", "MinApp", s.minimizeToTray);
}

} // namespace

void SaveSettings(ProfileFile& file, const AppSettings& settings, int infoAreaTop) {
    file.Apply([&](IniDocument& doc) {
        SaveFirstPart(doc, settings, infoAreaTop);
        SaveSecondPart(doc, settings);
    });
}

void RestoreDefaults(AppSettings& settings) {
    const AppSettings d;
    settings.hideToTray = false;
    settings.minimizeToTray = false;
    settings.curveColours = d.curveColours;
    settings.curveWidths = d.curveWidths;
    settings.gradationBounds = d.gradationBounds;
    settings.personalItems = d.personalItems;
    settings.printFontName = d.printFontName;
    settings.componentsInAverage = d.componentsInAverage;
    settings.showDayInfo = true;
    settings.showAddInfo = true;
    settings.printDayInfo = true;
    settings.printAddInfo = true;
    settings.useTestResults = true;
    settings.printOptions = false;
    settings.printInColour = false;
    settings.dualActiveItem = QStringLiteral("Physical");
}

} // namespace pelmora::storage
