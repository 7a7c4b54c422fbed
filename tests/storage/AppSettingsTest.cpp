/*
 * Tests how settings travel between AppSettings and the ini file, how colours are written as text,
 * and which folder holds the data. The settings tests put exact bytes in a temporary folder, go
 * through ProfileFile with LoadSettings or SaveSettings, and compare fields or the whole file
 * text. The colour tests convert the same values both ways. The folder tests build small directory
 * trees and check both the choice of a folder and the reason given when it cannot be written.
 */
#include "storage/AppSettings.h"
#include "StorageTestUtil.h"
#include "model/Errors.h"
#include "storage/ColourText.h"
#include "storage/DataFolder.h"
#include "storage/ProfileFile.h"

#include <QDir>

namespace pelmora::storage {
namespace {

using model::clAqua;
using model::clBlack;
using model::clBtnFace;
using model::clGreen;
using model::clInfoBk;
using model::clMaroon;
using model::clNone;
using model::clRed;
using model::clScrollBar;
using model::clSilver;
using model::clWhite;
using model::clYellow;
using model::ComponentKind;
using model::NamedColours;
using model::SystemColourBase;
using testing::TempFolder;

// The printer's number of colours as LoadSettings takes it, high enough for a stored PrnColor=1 to
// hold; LoadsStoredValues passes 2 and 0 for the opposite.
constexpr int ColourPrinter = 256;

TEST(Settings, MissingFileGivesTheDefaults) {
    TempFolder folder;
    const AppSettings s = LoadSettings(ProfileFile(folder.Path("pelmora.ini")), ColourPrinter);
    EXPECT_FALSE(s.compatibilityMode);
    EXPECT_FALSE(s.enhancedShape);
    EXPECT_FALSE(s.hideToTray || s.minimizeToTray);
    EXPECT_EQ(s.person1Name, "(select the person)");
    EXPECT_EQ(s.person2Name, "(select the person)");
    // Colours hold red in the lowest byte, so 0x0000FF is red and 0xFF0000 is blue. The five
    // places are Physical, Emotional, Intellectual, Intuitional and Average, the order used by
    // each array of five here.
    EXPECT_EQ(s.curveColours,
              (std::array<Colour, 5>{0x0000FF, 0xFF0000, 0x000080, 0x008000, 0x00FFFF}));
    EXPECT_EQ(s.curveWidths, (std::array<int, 5>{1, 1, 1, 1, 1}));
    EXPECT_EQ(s.componentsInAverage, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_TRUE(s.useTestResults);
    EXPECT_TRUE(s.showDayInfo && s.showAddInfo && s.printAddInfo);
    EXPECT_FALSE(s.printDayInfo || s.printOptions || s.printInColour);
    EXPECT_EQ(s.historyDimension, 15);
    EXPECT_EQ(s.gradationBounds.goodBound, (std::array<int, 5>{90, 90, 90, 90, 90}));
    EXPECT_EQ(s.gradationBounds.badBound, (std::array<int, 5>{10, 10, 10, 10, 10}));
    EXPECT_EQ(s.personalItems, (std::array<int, 5>{1, 1, 1, 1, 1}));
    EXPECT_EQ(s.printFontName, "Arial");
    EXPECT_EQ(s.dualActiveItem, "Physical");
    EXPECT_EQ(s.personalActiveItem, "Physical");
}

TEST(Settings, LoadsStoredValues) {
    TempFolder folder;
    // Mixes good values with unreadable ones, and leaves many keys out, to show that each key
    // falls back to its default by itself without spoiling its neighbours.
    folder.Put("pelmora.ini", "[MODES]\r\nSWITCH MODE=5\r\nUSERS MODE=1\r\n"
                              "[Persons]\r\nPerson1=Anna\r\nPerson2=Bob\r\n"
                              "[Colors]\r\nPhysical=clAqua\r\nEmotional=$00123456\r\n"
                              "Intellectual=255\r\nIntuitional=neither\r\nAverage=clBtnFace\r\n"
                              "[BOUNDS]\r\n11=80\r\n52=5\r\n31=junk\r\n"
                              "[PRINT]\r\nPrnColor=1\r\n[PersModeItems]\r\nAverage=0\r\n"
                              "[Thickness]\r\nAverage=3\r\n[COMPONENTS]\r\nEmotional=0\r\n"
                              "[PersModeItem]\r\nActiveItem=Average\r\n");
    const ProfileFile file(folder.Path("pelmora.ini"));
    const AppSettings s = LoadSettings(file, ColourPrinter);
    // The stored number is 5, not 1: the switch is on for it too, and a later save writes it as 1.
    EXPECT_TRUE(s.enhancedShape);
    EXPECT_TRUE(s.compatibilityMode);
    EXPECT_EQ(s.person2Name, "Bob");
    // Each entry takes another path: a name, hexadecimal after "$", decimal 255 which is 0x0000FF
    // or clRed, the unreadable "neither" which leaves the default clGreen, and a system colour,
    // which is the base plus its index 15.
    EXPECT_EQ(s.curveColours,
              (std::array<Colour, 5>{clAqua, 0x123456, clRed, clGreen, SystemColourBase + 15}));
    // In a [BOUNDS] key the first digit is the component from 1 to 5 and the second is 1 for the
    // good bound or 2 for the bad one. So 11=80 is Physical's good bound, 52=5 is Average's bad
    // bound, and 31=junk leaves Intellectual's good bound at 90.
    EXPECT_EQ(s.gradationBounds.Good(ComponentKind::Physical), 80);
    EXPECT_EQ(s.gradationBounds.Bad(ComponentKind::Average), 5);
    EXPECT_EQ(s.gradationBounds.Good(ComponentKind::Intellectual), 90);
    EXPECT_TRUE(s.printInColour);
    EXPECT_EQ(s.personalItems[4], 0);
    EXPECT_EQ(s.curveWidths[4], 3);
    // Index 1 is Emotional; this array has four places, as the average is no part of itself.
    EXPECT_FALSE(s.componentsInAverage[1]);
    EXPECT_EQ(s.personalActiveItem, "Average");
    // A printer of two colours or fewer turns colour printing off.
    EXPECT_FALSE(LoadSettings(file, 2).printInColour);
    EXPECT_FALSE(LoadSettings(file, 0).printInColour);
}

TEST(Settings, SaveWritesEveryKeyInOrder) {
    TempFolder folder;
    ProfileFile file(folder.Path("pelmora.ini"));
    AppSettings s;
    // A few fields differ from the defaults, so the expected text shows both changed and untouched
    // values.
    s.enhancedShape = true;
    s.person1Name = "Anna";
    s.curveColours[1] = 0x123456;
    s.gradationBounds.goodBound[0] = 80;
    // The last argument is no part of AppSettings; it is written as HSplit under [Positions].
    SaveSettings(file, s, 321);
    // The file did not exist, so sections and keys stand in the order SaveSettings writes them,
    // and a change of that order fails here. The colour 0x123456 has no name and is written as "$"
    // with eight digits, while the defaults are written by name.
    EXPECT_EQ(folder.Get("pelmora.ini"),
              "[COMPONENTS]\r\nPhysical=1\r\nEmotional=1\r\nIntellectual=1\r\nIntuitional=1\r\n"
              "[TestResults]\r\nUseResults=1\r\n"
              "[INFORMATION]\r\nDay=1\r\nComm=1\r\nPrintDayInfo=0\r\nPrintAddInfo=1\r\n"
              "[PRINT]\r\nPrnOptions=0\r\nPrnColor=0\r\n"
              "[Thickness]\r\nPhysical=1\r\nEmotional=1\r\nIntellectual=1\r\nIntuitional=1\r\n"
              "Average=1\r\n"
              "[MODES]\r\nUSERS MODE=0\r\nSWITCH MODE=1\r\n"
              "[Persons]\r\nPerson1=Anna\r\nPerson2=(select the person)\r\n"
              "[Positions]\r\nHSplit=321\r\n"
              "[BOUNDS]\r\n11=80\r\n12=10\r\n21=90\r\n22=10\r\n31=90\r\n32=10\r\n41=90\r\n"
              "42=10\r\n51=90\r\n52=10\r\n"
              "[PersModeItems]\r\nPhysical=1\r\nEmotional=1\r\nIntellectual=1\r\nIntuitional=1\r\n"
              "Average=1\r\n"
              "[DualModeItem]\r\nActiveItem=Physical\r\n[PersModeItem]\r\nActiveItem=Physical\r\n"
              "[Colors]\r\nPhysical=clRed\r\nEmotional=$00123456\r\nIntellectual=clMaroon\r\n"
              "Intuitional=clGreen\r\nAverage=clYellow\r\n"
              "[Fonts]\r\nPrintFontName=Arial\r\n[History]\r\nDimension=15\r\n"
              "[TRAY]\r\nHideApp=0\r\nMinApp=0\r\n");
    // HSplit is never read; everything else reads back the same.
    const AppSettings back = LoadSettings(file, ColourPrinter);
    EXPECT_TRUE(back.enhancedShape);
    EXPECT_EQ(back.curveColours, s.curveColours);
    EXPECT_EQ(back.gradationBounds.goodBound, s.gradationBounds.goodBound);
    EXPECT_EQ(back.person1Name, "Anna");
}

TEST(Settings, SaveKeepsOtherSectionsAndRewritesInPlace) {
    TempFolder folder;
    // SWITCH MODE stands in the middle of the file and USERS MODE is missing, so one save has to
    // replace a line, add a key to an existing section and add whole sections.
    folder.Put("pelmora.ini", "[Search]\r\nYearForward=3\r\n[MODES]\r\nSWITCH MODE=5\r\n"
                              "[Pelmora]\r\nLeft=10\r\n");
    ProfileFile file(folder.Path("pelmora.ini"));
    SaveSettings(file, LoadSettings(file, ColourPrinter), 0);
    // SWITCH MODE=5 was loaded as on and comes back as 1 in its old place. USERS MODE joins the
    // end of its section, and [COMPONENTS], which the file lacked, follows the last existing
    // section. Only the start is compared, as the further sections are covered by
    // SaveWritesEveryKeyInOrder.
    EXPECT_TRUE(folder.Get("pelmora.ini")
                    .startsWith("[Search]\r\nYearForward=3\r\n[MODES]\r\nSWITCH MODE=1\r\n"
                                "USERS MODE=0\r\n[Pelmora]\r\nLeft=10\r\n[COMPONENTS]"));
}

TEST(Settings, RestoreDefaultsThenSaveWritesPrintDayInfo) {
    TempFolder folder;
    ProfileFile file(folder.Path("pelmora.ini"));
    AppSettings s;
    // Each value up to dualActiveItem differs from its default, so a field that RestoreDefaults
    // misses shows up below.
    s.hideToTray = true;
    s.curveColours.fill(clBlack);
    s.curveWidths.fill(4);
    s.gradationBounds.goodBound.fill(70);
    s.personalItems.fill(0);
    s.printFontName = "Courier";
    s.componentsInAverage.fill(false);
    s.printOptions = true;
    s.printInColour = true;
    s.dualActiveItem = "Average";
    // These stay.
    s.compatibilityMode = true;
    s.person1Name = "Anna";
    s.personalActiveItem = "Emotional";
    s.historyDimension = 7;
    RestoreDefaults(s);
    // Freshly made settings serve as the reference, so these checks follow the defaults if those
    // change.
    const AppSettings d;
    EXPECT_FALSE(s.hideToTray);
    EXPECT_EQ(s.curveColours, d.curveColours);
    EXPECT_EQ(s.curveWidths, d.curveWidths);
    EXPECT_EQ(s.gradationBounds.goodBound, d.gradationBounds.goodBound);
    EXPECT_EQ(s.personalItems, d.personalItems);
    EXPECT_EQ(s.printFontName, "Arial");
    EXPECT_EQ(s.componentsInAverage, d.componentsInAverage);
    EXPECT_FALSE(s.printOptions || s.printInColour);
    EXPECT_EQ(s.dualActiveItem, "Physical");
    EXPECT_TRUE(s.compatibilityMode);
    EXPECT_EQ(s.person1Name, "Anna");
    EXPECT_EQ(s.personalActiveItem, "Emotional");
    EXPECT_EQ(s.historyDimension, 7);
    SaveSettings(file, s, 0);
    // Restoring is not the same as starting with new settings: a new AppSettings saves
    // PrintDayInfo=0, as SaveWritesEveryKeyInOrder expects, but after RestoreDefaults it is 1. The
    // test never sets the field itself.
    EXPECT_EQ(file.ReadText("INFORMATION", "PrintDayInfo", ""), "1");
}

TEST(Settings, FailedSaveLeavesTheFile) {
    TempFolder folder;
    // A plain file stands where the path needs a folder, so pelmora.ini cannot be created below
    // it, whatever the user's rights.
    folder.Put("blocker", "");
    ProfileFile file(folder.Path("blocker/pelmora.ini"));
    try {
        SaveSettings(file, AppSettings{}, 0);
        // Reached only when SaveSettings returns; the failure must come as a PelmoraError that
        // names the full path.
        ADD_FAILURE() << "saved";
    } catch (const model::PelmoraError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  "Unable to write to " + folder.Path("blocker/pelmora.ini"));
    }
}

TEST(ColourText, NamesHexAndDecimal) {
    struct Case {
        Colour colour;
        const char* text;
    };
    // The system colours with names run from 0x80000000 to 0x80000018, so 0x80000019, one past the
    // end, is written in hexadecimal like any other colour without a name.
    const Case cases[] = {
        {0x0000FF, "clRed"},         {0x000000, "clBlack"},    {0xFFFFFF, "clWhite"},
        {0xC0C0C0, "clSilver"},      {0x123456, "$00123456"},  {0x00ABCDEF, "$00ABCDEF"},
        {0x80000000, "clScrollBar"}, {0x80000018, "clInfoBk"}, {0x8000000F, "clBtnFace"},
        {0x80000019, "$80000019"},   {0x1FFFFFFF, "clNone"},   {0x02000001, "$02000001"}};
    for (const Case& c : cases) {
        // Both directions are checked for each row, so a text that is written can be read back to
        // the same colour.
        EXPECT_EQ(ColourText(c.colour), c.text) << std::hex << c.colour;
        EXPECT_EQ(ColourFromText(c.text), c.colour) << c.text;
    }
    // The display name drops "cl" and parts the words, as in "Btn face" for clBtnFace; a colour
    // without a name shows the same hexadecimal text that is stored.
    const std::pair<Colour, const char*> readNames[] = {{0x008080, "Olive"},
                                                        {0x8000000F, "Btn face"},
                                                        {0x80000018, "Info bk"},
                                                        {0x123456, "$00123456"},
                                                        {0x1FFFFFFF, "None"}};
    for (const auto& [colour, name] : readNames) {
        EXPECT_EQ(ColourDisplayName(colour), name) << std::hex << colour;
    }
    EXPECT_EQ(ColourFromText("255"), clRed);
    // Reading is more lenient than writing: the case of a name does not matter, and "$ff" needs no
    // leading zeros.
    EXPECT_EQ(ColourFromText("clred"), clRed);
    EXPECT_EQ(ColourFromText("$ff"), clRed);
    // A negative decimal is taken as the 32-bit pattern of the same number, so -2147483648 is
    // 0x80000000, or clScrollBar.
    EXPECT_EQ(ColourFromText("-2147483648"), 0x80000000u);
    EXPECT_EQ(ColourFromText("reddish"), std::nullopt);
    EXPECT_EQ(ColourFromText(""), std::nullopt);
    // Sixteen plain colours, the 25 system colours with the indexes 0 to 24, and clNone.
    EXPECT_EQ(NamedColours().size(), 16u + 25u + 1u);
}

TEST(DataFolder, Choice) {
    TempFolder folder;
    // The program's folder counts only when it exists, so it has to be made before the choice;
    // "missing" below is left out on purpose.
    QDir(folder.Path("")).mkdir("prog");
    const QString prog = folder.Path("prog");
    const QString config = folder.Path("config");
    // The first argument wins over the others and is returned although this test makes no such
    // folder.
    EXPECT_EQ(ChooseDataFolder(folder.Path("home"), prog, config), folder.Path("home"));
    EXPECT_EQ(ChooseDataFolder("", prog, config), prog);
    EXPECT_EQ(ChooseDataFolder("", folder.Path("missing"), config), config + "/pelmora");
    EXPECT_EQ(ChooseDataFolder("", "", config), config + "/pelmora");
    // An installed program's folder is never used, even when writable.
    QDir(folder.Path("")).mkpath("usr/bin");
    QDir(folder.Path("")).mkpath("usr/libexec/pelmora");
    QDir(folder.Path("")).mkpath("usr/share/pelmora");
    for (const char* programFolder : {"usr/bin", "usr/libexec/pelmora"}) {
        // The data folder is found from either place below the same prefix: one level up from
        // usr/bin, two levels up from usr/libexec/pelmora.
        EXPECT_EQ(InstalledDataFolder(folder.Path(programFolder)), folder.Path("usr/share/pelmora"))
            << programFolder;
        EXPECT_EQ(ChooseDataFolder("", folder.Path(programFolder), config), config + "/pelmora")
            << programFolder;
    }
    // The environment belongs to the whole process, so the variable is removed again below;
    // otherwise later tests would take their data folder from it.
    qputenv("PELMORA_HOME", folder.Path("env").toUtf8());
    EXPECT_EQ(DataFilePath("pelmora.dat"), folder.Path("env") + "/pelmora.dat");
    qunsetenv("PELMORA_HOME");
}

// Where Pelmora cannot save: a file named as the folder (or as a folder above
// a missing one), a folder it may not write. A missing folder that can be
// made, or a writable one, is no problem.
TEST(DataFolder, ProblemsAreFoundBeforeTheFirstWrite) {
    // Root may write whatever the permission bits say, so the locked folder would be no problem to
    // it. When the helper gives a status, that stands for the result and the checks below are
    // skipped.
    if (const auto status = testing::RunAsNobodyWhenRoot()) {
        ASSERT_EQ(*status, 0) << "the test as the user nobody failed";
        return;
    }
    TempFolder folder;
    folder.Put("file", "not a folder");
    QDir(folder.Path("")).mkdir("locked");
    // Read and execute let the folder be listed and entered, but nothing can be created in it.
    QFile::setPermissions(folder.Path("locked"), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(DataFolderProblem(folder.Path("file")), folder.Path("file") + " is not a folder");
    // The message names the part of the path that is in the way, not the path asked for.
    EXPECT_EQ(DataFolderProblem(folder.Path("file/below")),
              folder.Path("file") + " is not a folder");
    EXPECT_EQ(DataFolderProblem(folder.Path("locked")),
              folder.Path("locked") + " may not be written");
    // For a folder still to be made, the nearest existing one above it decides, here "locked".
    EXPECT_EQ(DataFolderProblem(folder.Path("locked/new")),
              folder.Path("locked") + " may not be written");
    EXPECT_EQ(DataFolderProblem(folder.Path("")), std::nullopt);
    // Neither level exists, but the temporary folder above them can be written, so both could be
    // made.
    EXPECT_EQ(DataFolderProblem(folder.Path("new/deeper")), std::nullopt);
    QFile::setPermissions(folder.Path("locked"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
} // namespace pelmora::storage
