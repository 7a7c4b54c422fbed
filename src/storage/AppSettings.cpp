#include "storage/AppSettings.h"

#include "storage/IniDocument.h"
#include "storage/IniText.h"
#include "storage/ModelText.h"
#include "storage/ProfileFile.h"

#include <array>
#include <utility>
#include <variant>

namespace pelmora::storage {

std::optional<int> StoredWindowWidth(const ProfileFile& file) {
    return ParseIniInt(file.ReadText(MainWindowSection, MainWindowWidthKey, QString()));
}
namespace {

// Where a setting's value lives in AppSettings (a pointer into it).
using Field = std::variant<bool*, int*, QString*, Colour*>;

// The keys of one row: a single key, or one key per component.
enum class Keys {
    One,           // the row's key
    EachCycle,     // "Physical" .. "Intuitional"
    EachComponent, // "Physical" .. "Average"
    GoodBounds,    // "11", "21", .. "51"
    BadBounds,     // "12", "22", .. "52"
};

// What "Restore default settings" does with a row.
enum class Restore {
    Keeps,     // the value stays
    ToDefault, // the member default of AppSettings
    ToOn,      // true (a flag whose load default is off)
};

// One setting of pelmora.ini. The value a missing key loads as is the member
// default of AppSettings. The rows stand in the order in which the keys are
// written, which fixes the order of new keys and sections in the file;
// reading has no order (each read is independent).
struct Row {
    const char* section;
    Keys keys;
    const char* key;                                 // for Keys::One
    Field (*field)(AppSettings&, std::size_t index); // null: the information area's top
    Restore restore;
};

template <auto Member> Field Value(AppSettings& s, std::size_t) {
    return &(s.*Member);
}

template <auto Member> Field Element(AppSettings& s, std::size_t index) {
    return &(s.*Member)[index];
}

Field GoodBoundField(AppSettings& s, std::size_t index) {
    return &s.gradationBounds.goodBound[index];
}

Field BadBoundField(AppSettings& s, std::size_t index) {
    return &s.gradationBounds.badBound[index];
}

using S = AppSettings;
constexpr Restore Keeps = Restore::Keeps;
constexpr Restore ToDefault = Restore::ToDefault;

// clang-format off
constexpr std::array Table = {
    Row{"COMPONENTS",    Keys::EachCycle,     "",             Element<&S::componentsInAverage>, ToDefault},
    Row{"TestResults",   Keys::One,           "UseResults",   Value<&S::useTestResults>,        ToDefault},
    Row{"INFORMATION",   Keys::One,           "Day",          Value<&S::showDayInfo>,           ToDefault},
    Row{"INFORMATION",   Keys::One,           "Comm",         Value<&S::showAddInfo>,           ToDefault},
    Row{"INFORMATION",   Keys::One,           "PrintDayInfo", Value<&S::printDayInfo>,          Restore::ToOn},
    Row{"INFORMATION",   Keys::One,           "PrintAddInfo", Value<&S::printAddInfo>,          ToDefault},
    Row{"PRINT",         Keys::One,           "PrnOptions",   Value<&S::printOptions>,          ToDefault},
    Row{"PRINT",         Keys::One,           "PrnColor",     Value<&S::printInColour>,         ToDefault},
    Row{"Thickness",     Keys::EachComponent, "",             Element<&S::curveWidths>,         ToDefault},
    Row{"MODES",         Keys::One,           "USERS MODE",   Value<&S::compatibilityMode>,     Keeps},
    Row{"MODES",         Keys::One,           "SWITCH MODE",  Value<&S::enhancedShape>,         Keeps},
    Row{"Persons",       Keys::One,           "Person1",      Value<&S::person1Name>,           Keeps},
    Row{"Persons",       Keys::One,           "Person2",      Value<&S::person2Name>,           Keeps},
    Row{"Positions",     Keys::One,           "HSplit",       nullptr,                          Keeps},
    Row{"BOUNDS",        Keys::GoodBounds,    "",             GoodBoundField,                   ToDefault},
    Row{"BOUNDS",        Keys::BadBounds,     "",             BadBoundField,                    ToDefault},
    Row{"PersModeItems", Keys::EachComponent, "",             Element<&S::personalItems>,       ToDefault},
    Row{"DualModeItem",  Keys::One,           "ActiveItem",   Value<&S::dualActiveItem>,        ToDefault},
    Row{"PersModeItem",  Keys::One,           "ActiveItem",   Value<&S::personalActiveItem>,    Keeps},
    Row{"Colors",        Keys::EachComponent, "",             Element<&S::curveColours>,        ToDefault},
    Row{"Fonts",         Keys::One,           "PrintFontName",Value<&S::printFontName>,         ToDefault},
    Row{"History",       Keys::One,           "Dimension",    Value<&S::historyDimension>,      Keeps},
    Row{"TRAY",          Keys::One,           "HideApp",      Value<&S::hideToTray>,            ToDefault},
    Row{"TRAY",          Keys::One,           "MinApp",       Value<&S::minimizeToTray>,        ToDefault},
};
// clang-format on

// The keys of a row; the bounds are written good, bad per component, so the
// two bound rows are taken together (see ForEachKey).
int KeyCount(Keys keys) {
    switch (keys) {
    case Keys::One:
        return 1;
    case Keys::EachCycle:
        return model::CycleCount;
    default:
        return model::ComponentCount;
    }
}

QString KeyOf(const Row& row, std::size_t index) {
    const auto kind = static_cast<model::ComponentKind>(index + 1);
    switch (row.keys) {
    case Keys::One:
        return QString::fromLatin1(row.key);
    case Keys::GoodBounds:
    case Keys::BadBounds:
        return QString::fromStdString(model::GradationKey(kind, row.keys == Keys::GoodBounds));
    default:
        return ComponentText(kind);
    }
}

// Calls visit(row, index) for every key in the order of the file: row by
// row, except that the good and bad bound of each component stand together.
template <typename Visit> void ForEachKey(Visit visit) {
    for (std::size_t r = 0; r < Table.size(); ++r) {
        const Row& row = Table[r];
        if (row.keys == Keys::GoodBounds) {
            const Row& bad = Table[r + 1];
            for (std::size_t i = 0; i < static_cast<std::size_t>(KeyCount(row.keys)); ++i) {
                visit(row, i);
                visit(bad, i);
            }
            ++r;
            continue;
        }
        for (std::size_t i = 0; i < static_cast<std::size_t>(KeyCount(row.keys)); ++i) {
            visit(row, i);
        }
    }
}

template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

// Reads one key into its field; the field holds the default on entry. A text
// holding what could not be written back (a line break or NUL) keeps the
// default: what is loaded must save again.
void Load(const ProfileFile& file, const Row& row, const QString& key, Field field) {
    const QString section = QString::fromLatin1(row.section);
    std::visit(Overloaded{
                   [&](bool* flag) { *flag = file.ReadFlag(section, key, *flag); },
                   [&](int* number) { *number = file.ReadInt(section, key, *number); },
                   [&](QString* text) {
                       const QString read = file.ReadText(section, key, *text);
                       if (IniDocument::CanHoldValue(read)) {
                           *text = read;
                       }
                   },
                   [&](Colour* colour) {
                       *colour = ColourFromText(file.ReadText(section, key, ColourText(*colour)))
                                     .value_or(*colour);
                   },
               },
               field);
}

QString Stored(Field field) {
    return std::visit(
        Overloaded{
            [](bool* flag) { return *flag ? QStringLiteral("1") : QStringLiteral("0"); },
            [](int* number) { return QString::number(*number); },
            [](QString* text) { return *text; },
            [](Colour* colour) { return ColourText(*colour); },
        },
        field);
}

} // namespace

AppSettings LoadSettings(const ProfileFile& file, int printerColourCount) {
    AppSettings s;
    ForEachKey([&](const Row& row, std::size_t index) {
        if (row.field != nullptr) {
            Load(file, row, KeyOf(row, index), row.field(s, index));
        }
    });
    s.printInColour = s.printInColour && printerColourCount > 2;
    return s;
}

void SaveSettings(ProfileFile& file, const AppSettings& settings, int infoAreaTop) {
    AppSettings s = settings; // the fields give pointers into a settings value
    file.Apply([&](IniDocument& doc) {
        ForEachKey([&](const Row& row, std::size_t index) {
            const QString text =
                row.field != nullptr ? Stored(row.field(s, index)) : QString::number(infoAreaTop);
            doc.SetText(QString::fromLatin1(row.section), KeyOf(row, index), text);
        });
    });
}

void RestoreDefaults(AppSettings& settings) {
    AppSettings defaults;
    ForEachKey([&](const Row& row, std::size_t index) {
        if (row.field == nullptr || row.restore == Restore::Keeps) {
            return;
        }
        const Field to = row.field(settings, index);
        if (row.restore == Restore::ToOn) {
            *std::get<bool*>(to) = true;
            return;
        }
        std::visit(
            [&](auto* value) { *value = *std::get<decltype(value)>(row.field(defaults, index)); },
            to);
    });
}

StartPersons RestoredPersons(const QStringList& persons, const QString& first,
                             const QString& second) {
    return RestoredPersons([&persons](const QString& name) { return persons.contains(name); },
                           first, second);
}

StartPersons RestoredPersons(const std::function<bool(const QString&)>& isPerson,
                             const QString& first, const QString& second) {
    StartPersons shown;
    shown.first = isPerson(first) ? first : QString(NoPersonCaption);
    shown.second = isPerson(second) ? second : QString(NoPersonCaption);
    if (shown.first == NoPersonCaption && shown.second != NoPersonCaption) {
        shown.first = std::exchange(shown.second, QString(NoPersonCaption));
        shown.movedUp = true;
    }
    return shown;
}

} // namespace pelmora::storage
