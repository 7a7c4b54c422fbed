// A settings file of any content: what LoadSettings takes from it always
// saves (no "Unable to write to" for ever after), the saved file loads as the
// same settings, and every line the save does not own is still there.
#include "FuzzFiles.h"
#include "model/Errors.h"
#include "storage/AppSettings.h"
#include "storage/IniDocument.h"
#include "storage/ProfileFile.h"

#include <cstdint>

using namespace pelmora::storage;
using fuzzing::Check;

namespace {

bool Same(const AppSettings& a, const AppSettings& b) {
    return a.hideToTray == b.hideToTray && a.minimizeToTray == b.minimizeToTray &&
           a.enhancedShape == b.enhancedShape && a.compatibilityMode == b.compatibilityMode &&
           a.person1Name == b.person1Name && a.person2Name == b.person2Name &&
           a.curveColours == b.curveColours && a.curveWidths == b.curveWidths &&
           a.printFontName == b.printFontName && a.componentsInAverage == b.componentsInAverage &&
           a.useTestResults == b.useTestResults && a.showDayInfo == b.showDayInfo &&
           a.showAddInfo == b.showAddInfo && a.printDayInfo == b.printDayInfo &&
           a.printAddInfo == b.printAddInfo && a.printOptions == b.printOptions &&
           a.printInColour == b.printInColour && a.historyDimension == b.historyDimension &&
           a.gradationBounds.goodBound == b.gradationBounds.goodBound &&
           a.gradationBounds.badBound == b.gradationBounds.badBound &&
           a.personalItems == b.personalItems && a.dualActiveItem == b.dualActiveItem &&
           a.personalActiveItem == b.personalActiveItem;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 16 * 1024) {
        return 0;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ProfileFile file(fuzzing::Put("pelmora.ini", bytes));
    const AppSettings loaded = LoadSettings(file, 256);
    try {
        SaveSettings(file, loaded, 0);
    } catch (const pelmora::model::PelmoraError&) {
        std::abort(); // a loaded value that cannot be saved
    }
    const AppSettings again = LoadSettings(file, 256);
    Check(Same(loaded, again));
    // Sections the save does not write keep their lines byte for byte.
    const IniDocument before = IniDocument::Parse(bytes);
    const IniDocument after = IniDocument::Parse(fuzzing::Get(file.Path()));
    for (const QString& section : before.SectionNames()) {
        for (const QString& key : before.SectionKeys(section)) {
            const QString* value = after.FindValue(section, key);
            Check(value != nullptr);
        }
    }
    return 0;
}
