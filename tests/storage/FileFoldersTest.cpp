/*
 * Checks which folder a save dialog proposes for each kind of file and how a chosen one is
 * remembered in the settings file. Each test runs with HOME pointing to a temporary folder, so the
 * Pictures and Documents looked up are those the test makes. The old environment is put back after
 * each test.
 */
#include "storage/FileFolders.h"

#include "StorageTestUtil.h"
#include "storage/ProfileFile.h"

#include <QDir>

namespace pelmora::storage {
namespace {

// A home folder of its own, so that the user's Pictures and Documents
// folders are the test's.
class FileFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedHome_ = qgetenv("HOME");
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home_.Path(QString()).toUtf8());
        // If set, this would lead the lookup to the user's own folder configuration despite the
        // new HOME.
        qunsetenv("XDG_CONFIG_HOME");
        home_.Put("pelmora.ini", "[Persons]\r\nPerson1=Anna\r\n");
    }
    void TearDown() override {
        qputenv("HOME", savedHome_);
        // An empty copy means the variable was not set, so it is left unset.
        if (!savedConfig_.isEmpty()) {
            qputenv("XDG_CONFIG_HOME", savedConfig_);
        }
    }
    QString Home(const QString& name = QString()) const {
        // Cleaned so that the path has no trailing slash and compares equal to the proposed
        // folders.
        return QDir::cleanPath(home_.Path(name));
    }
    void MakeFolder(const QString& name) const { ASSERT_TRUE(QDir(Home()).mkpath(name)); }

    testing::TempFolder home_;
    QByteArray savedHome_;
    QByteArray savedConfig_;
};

TEST_F(FileFoldersTest, AFirstSaveProposesPicturesOrDocumentsWhenTheyExistElseHome) {
    ProfileFile settings(Home("pelmora.ini"));
    // Neither Pictures nor Documents exists yet, so both kinds fall back to the home folder.
    EXPECT_EQ(SaveFolder(settings, SavedFileKind::Picture), Home());
    EXPECT_EQ(SaveFolder(settings, SavedFileKind::Pdf), Home());
    MakeFolder("Pictures");
    MakeFolder("Documents");
    EXPECT_EQ(SaveFolder(settings, SavedFileKind::Picture), Home("Pictures"));
    for (const SavedFileKind kind :
         {SavedFileKind::Pdf, SavedFileKind::Csv, SavedFileKind::ICalendar}) {
        EXPECT_EQ(SaveFolder(settings, kind), Home("Documents"));
    }
}

TEST_F(FileFoldersTest, EachKindRemembersItsOwnFolderWhileTheFolderExists) {
    MakeFolder("Documents");
    MakeFolder("charts");
    MakeFolder("lists");
    {
        // This object ends with the block; the folders must then come from the file through a new
        // one.
        ProfileFile settings(Home("pelmora.ini"));
        RememberSaveFolder(settings, SavedFileKind::Picture, Home("charts/anna.png"));
        RememberSaveFolder(settings, SavedFileKind::Csv, Home("lists/days.csv"));
    }
    ProfileFile settings(Home("pelmora.ini"));
    EXPECT_EQ(SaveFolder(settings, SavedFileKind::Picture), Home("charts"));
    EXPECT_EQ(SaveFolder(settings, SavedFileKind::Csv), Home("lists"));
    EXPECT_EQ(SaveFolder(settings, SavedFileKind::Pdf), Home("Documents"));
    EXPECT_EQ(SaveFolder(settings, SavedFileKind::ICalendar), Home("Documents"));
    EXPECT_EQ(settings.ReadText(FoldersSection, "Picture", QString()), Home("charts"));
    EXPECT_EQ(settings.ReadText("Persons", "Person1", QString()), "Anna");

    // A remembered folder that has gone is passed over, and Csv proposes Documents again.
    ASSERT_TRUE(QDir(Home("lists")).removeRecursively());
    EXPECT_EQ(SaveFolder(settings, SavedFileKind::Csv), Home("Documents"));
}

} // namespace
} // namespace pelmora::storage
