/*
 * Checks where the help index is looked for and how it is opened, on a temporary folder tree
 * instead of a real install. The fixture puts in its own URL opener, which notes each URL in a
 * list and lets a flag decide whether the opening succeeds. The tests write the index files they
 * need, call the search or OpenHelp, and compare the path found, the URLs opened or the messages
 * shown.
 */
#include "desktop/HelpLauncher.h"
#include "support/GuiFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <vector>

namespace pelmora {
namespace {

// A program folder "prefix/bin" beside a data folder "prefix/share/pelmora",
// as an install lays them out.
class HelpLauncherTest : public testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("bin")));
        desktop::SetUrlOpener([this](const QUrl& url) {
            opened.push_back(url);
            return openerSucceeds;
        });
    }
    void TearDown() override {
        // The opener captured a pointer to this fixture, so it is taken out before the fixture is
        // destroyed.
        desktop::SetUrlOpener({});
        GuiTest::TearDown();
    }

    // Joins the name to the temporary root without checking that anything exists there, so it
    // serves for expected paths too.
    QString Path(const QString& relative) const { return QDir(root_.path()).filePath(relative); }
    QString ProgramDir() const { return Path(QStringLiteral("bin")); }

    void WriteIndex(const QString& folder) const {
        ASSERT_TRUE(QDir(root_.path()).mkpath(folder + QStringLiteral("/HELP")));
        QFile file(Path(folder + QStringLiteral("/HELP/index.htm")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html></html>");
    }

    // Holds failed openings as well, since the URL is noted before openerSucceeds is returned.
    std::vector<QUrl> opened;
    bool openerSucceeds = true;

private:
    QTemporaryDir root_;
};

TEST_F(HelpLauncherTest, IndexBesideTheProgramComesBeforeTheInstalledOne) {
    const QStringList data{QStringLiteral("../share/pelmora")};
    struct Case {
        bool beside;
        bool installed;
        const char* expected; // relative to the root, empty: none
    };
    const Case cases[] = {
        {true, true, "bin/HELP/index.htm"},
        {true, false, "bin/HELP/index.htm"},
        {false, true, "share/pelmora/HELP/index.htm"},
        {false, false, ""},
    };
    for (const Case& c : cases) {
        // The rows share one root, so both places are emptied first; otherwise the index written
        // for an earlier row would still be found in the last one.
        QDir(Path(QStringLiteral("bin/HELP"))).removeRecursively();
        QDir(Path(QStringLiteral("share"))).removeRecursively();
        if (c.beside) {
            WriteIndex(QStringLiteral("bin"));
        }
        if (c.installed) {
            WriteIndex(QStringLiteral("share/pelmora"));
        }
        // A row without an expected path gives a null QString, which equals any empty string, so
        // the search must then return an empty path.
        const QString expected =
            *c.expected != '\0'
                ? QFileInfo(Path(QString::fromLatin1(c.expected))).absoluteFilePath()
                : QString();
        EXPECT_EQ(desktop::FindHelpIndex(ProgramDir(), data), expected)
            << "beside " << c.beside << ", installed " << c.installed;
    }
}

TEST_F(HelpLauncherTest, HelpFolderWithoutIndexOrAbsoluteDataFolderIsHandled) {
    // A HELP folder without its index does not count; an absolute data folder
    // is taken as it stands.
    ASSERT_TRUE(QDir(ProgramDir()).mkpath(QStringLiteral("HELP")));
    WriteIndex(QStringLiteral("elsewhere"));
    EXPECT_EQ(desktop::FindHelpIndex(ProgramDir(), {Path(QStringLiteral("elsewhere"))}),
              QFileInfo(Path(QStringLiteral("elsewhere/HELP/index.htm"))).absoluteFilePath());
    // The program folder comes first, and the relative data folder is resolved against it: from
    // "bin", "../share/pelmora" becomes "share/pelmora" under the root.
    EXPECT_EQ(desktop::HelpFolders(ProgramDir(), {QStringLiteral("../share/pelmora")}),
              (QStringList{ProgramDir(), Path(QStringLiteral("share/pelmora"))}));
}

TEST_F(HelpLauncherTest, OpensTheInstalledIndexAsALocalFileUrl) {
    // prefix/bin/pelmora finds prefix/share/pelmora/HELP/index.htm.
    WriteIndex(QStringLiteral("share/pelmora"));
    // No data folders are passed here, so the launcher's own default has to lead from "bin" to
    // "share/pelmora".
    desktop::OpenHelp(nullptr, ProgramDir());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].isLocalFile());
    EXPECT_EQ(opened[0].toLocalFile(),
              QFileInfo(Path(QStringLiteral("share/pelmora/HELP/index.htm"))).absoluteFilePath());
    EXPECT_TRUE(shownMessages.empty());
}

// No index: "Help file not found". An index that nothing can open (no
// xdg-open, no browser): what is missing and where the file is.
TEST_F(HelpLauncherTest, MissingIndexSaysNotFoundAFailedOpeningSaysWhereTheFileIs) {
    ExpectMessage(QStringLiteral("Pelmora"), QStringLiteral("Help file not found"));
    desktop::OpenHelp(nullptr, ProgramDir());
    EXPECT_TRUE(opened.empty());

    WriteIndex(QStringLiteral("bin"));
    openerSucceeds = false;
    const QString index = QFileInfo(Path(QStringLiteral("bin/HELP/index.htm"))).absoluteFilePath();
    ExpectMessage(QStringLiteral("Pelmora"), QStringLiteral("No program to open the help pages"));
    desktop::OpenHelp(nullptr, ProgramDir());
    // The first call found no index and never reached the opener, so the one URL comes from the
    // second call, whose opening was tried and failed.
    EXPECT_EQ(opened.size(), 1u);

    ASSERT_EQ(shownMessages.size(), 2u);
    EXPECT_EQ(shownMessages[0].text, QStringLiteral("Help file not found"));
    EXPECT_TRUE(shownMessages[1].text.contains("xdg-open"));
    EXPECT_TRUE(shownMessages[1].text.endsWith("The help file is " + index));
    for (const auto& message : shownMessages) {
        EXPECT_EQ(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

} // namespace
} // namespace pelmora
