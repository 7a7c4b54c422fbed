#include "desktop/HelpLauncher.h"
#include "desktop/HelpWindow.h"
#include "support/GuiFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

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
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("path")));
        oldPath_ = qgetenv("PATH");
        qputenv("PATH", Path(QStringLiteral("path")).toLocal8Bit());
    }
    void TearDown() override {
        qputenv("PATH", oldPath_);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<desktop::HelpWindow*>(window) != nullptr) {
                delete window;
            }
        }
        GuiTest::TearDown();
    }

    // The only xdg-open on the path: it notes the address it was given and
    // ends with exitCode (xdg-open's 3: no program found for it).
    void FakeOpener(int exitCode) const {
        QFile script(Path(QStringLiteral("path/xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                         .arg(Path(QStringLiteral("given")))
                         .arg(exitCode)
                         .toUtf8());
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QString GivenToOpener() const {
        QFile given(Path(QStringLiteral("given")));
        return given.open(QIODevice::ReadOnly) ? QString::fromUtf8(given.readAll()) : QString();
    }

    static bool OpenerRunning() {
        return qApp->findChild<QProcess*>(QString::fromLatin1(desktop::HelpOpenerName)) != nullptr;
    }
    static desktop::HelpWindow* ShownHelpWindow() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* help = qobject_cast<desktop::HelpWindow*>(window);
                help != nullptr && help->isVisible()) {
                return help;
            }
        }
        return nullptr;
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

private:
    QTemporaryDir root_;
    QByteArray oldPath_;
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

// The installed index (prefix/bin/pelmora finds
// prefix/share/pelmora/HELP/index.htm) goes to xdg-open as a file URL. When
// xdg-open finds no program for it (exit 3), or there is no xdg-open, the
// page opens in Pelmora's own help window.
TEST_F(HelpLauncherTest, OpensInTheBrowserOrElseInTheOwnHelpWindow) {
    WriteIndex(QStringLiteral("share/pelmora"));
    const QString index =
        QFileInfo(Path(QStringLiteral("share/pelmora/HELP/index.htm"))).absoluteFilePath();
    struct Case {
        int opener; // xdg-open's exit code, -1: no xdg-open
        bool ownWindow;
    };
    for (const Case c : {Case{0, false}, Case{3, true}, Case{-1, true}}) {
        QFile::remove(Path(QStringLiteral("path/xdg-open")));
        QFile::remove(Path(QStringLiteral("given")));
        if (c.opener >= 0) {
            FakeOpener(c.opener);
        }
        desktop::OpenHelp(nullptr, ProgramDir());
        EXPECT_TRUE(QTest::qWaitFor([] { return !OpenerRunning(); })) << c.opener;
        EXPECT_EQ(GivenToOpener(), c.opener >= 0 ? QUrl::fromLocalFile(index).toString() : "")
            << c.opener;
        desktop::HelpWindow* help = ShownHelpWindow();
        ASSERT_EQ(help != nullptr, c.ownWindow) << c.opener;
        if (help != nullptr) {
            EXPECT_EQ(help->Page(), QUrl::fromLocalFile(index));
            help->close();
        }
    }
    EXPECT_TRUE(shownMessages.empty());
}

// No index: "Help file not found", with every place it was looked for.
TEST_F(HelpLauncherTest, MissingIndexSaysNotFoundAndWhereItWasLookedFor) {
    FakeOpener(0);
    ExpectMessage(QStringLiteral("Pelmora"), QStringLiteral("Help file not found"));
    desktop::OpenHelp(nullptr, ProgramDir());
    EXPECT_FALSE(OpenerRunning());
    EXPECT_EQ(GivenToOpener(), "");
    ASSERT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(shownMessages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    const QStringList lines = shownMessages[0].text.split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "Help file not found");
    EXPECT_TRUE(lines.contains(ProgramDir() + "/HELP/index.htm")) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(Path("share/pelmora/HELP/index.htm")))
        << lines.join('|').toStdString();
}

// Translated pages lie in HELP/<code>/ under the English ones' names. The
// index and every page a link leads to come in the language where the
// translation exists, in English where it does not.
TEST_F(HelpLauncherTest, PagesComeInTheLanguageWhereTranslatedElseInEnglish) {
    const QString help = Path(QStringLiteral("bin/HELP"));
    ASSERT_TRUE(QDir(help).mkpath(QStringLiteral("de")));
    for (const char* page : {"index.htm", "a.htm", "b.htm", "de/index.htm", "de/a.htm"}) {
        QFile file(help + QLatin1Char('/') + QLatin1String(page));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << page;
        file.write(QByteArray("<html><body>") + page + "</body></html>");
    }
    const auto at = [&help](const char* page) {
        return QFileInfo(help + QLatin1Char('/') + QLatin1String(page)).absoluteFilePath();
    };
    struct Case {
        const char* language;
        const char* index;
    };
    for (const Case c :
         {Case{"de", "de/index.htm"}, Case{"fr", "index.htm"}, Case{"en", "index.htm"},
          Case{"", "index.htm"}, Case{"../de", "index.htm"}}) {
        EXPECT_EQ(desktop::FindHelpIndex(ProgramDir(), {}, QLatin1String(c.language)), at(c.index))
            << c.language;
    }
    EXPECT_EQ(desktop::HelpPageIn(help, QStringLiteral("b.htm"), QStringLiteral("de")),
              at("b.htm"));

    // Pelmora's own window: a link from a German page to a page without a
    // translation opens the English one, and from there a link to a
    // translated page goes back to German.
    desktop::HelpWindow* window = desktop::HelpWindow::Show(nullptr, at("de/index.htm"), "de");
    ASSERT_NE(window, nullptr);
    auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("HelpPage"));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(window->Page(), QUrl::fromLocalFile(at("de/index.htm")));
    browser->setSource(QUrl(QStringLiteral("b.htm#part")));
    EXPECT_EQ(window->Page().toLocalFile(), at("b.htm"));
    EXPECT_EQ(window->Page().fragment(), "part");
    browser->setSource(QUrl(QStringLiteral("a.htm")));
    EXPECT_EQ(window->Page(), QUrl::fromLocalFile(at("de/a.htm")));
    EXPECT_TRUE(browser->toPlainText().contains("de/a.htm"));
    window->close();
}

} // namespace
} // namespace pelmora
