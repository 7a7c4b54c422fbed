// The main window on the desktop: start and restore from the tray, its
// placement, and ending it from the tray menu.
#include "desktop/AboutBox.h"
#include "desktop/TrayIcon.h"
#include "dialogs/ImportPersonsDialog.h"
#include "mainwindow/MainWindowFixture.h"
#include "storage/ProfileFile.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTest>
#include <memory>

namespace pelmora::mainwindow {
namespace {

class DesktopLinkTest : public testing::MainWindowTest {
protected:
    // The tray answer given in Start is kept outside the fixture, so it is withdrawn here, or the
    // next test would inherit it.
    void TearDown() override {
        MainWindowTest::TearDown();
        desktop::SetTrayAvailability(std::nullopt);
    }

    // The tray answer is set before the window is built, so that neither the constructor nor
    // ShowAtStart depends on the desktop the test runs on. ShowAtStart then leaves the window
    // hidden or shows it.
    void Start(bool trayHost) {
        desktop::SetTrayAvailability(trayHost);
        window = std::make_unique<MainWindow>();
        window->ShowAtStart();
    }

    // Looks in the current window, so it must not be called after window.reset().
    QSystemTrayIcon* Icon() const { return window->findChild<QSystemTrayIcon*>(); }

    // The menu never pops up here, so aboutToShow is emitted by hand to let its listeners bring
    // the entries up to date before one is looked up by its exact text. A failed ASSERT_TRUE or
    // FAIL leaves only this function; the calling test goes on.
    void ChooseTrayEntry(const QString& text) {
        QMenu* menu = Icon()->contextMenu();
        emit menu->aboutToShow();
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                ASSERT_TRUE(action->isEnabled()) << text.toStdString();
                action->trigger();
                return;
            }
        }
        FAIL() << "no tray entry " << text.toStdString();
    }

    // Opens the file anew on each call, so it sees what the window has just written. A result of
    // -1 means that the key is absent, which keeps it apart from a stored 0.
    int Stored(const char* section, const char* key) const {
        return storage::ProfileFile(HomePath("pelmora.ini")).ReadInt(section, key, -1);
    }

    // Runs act once the About box is open, and closes it.
    static void WhileAboutIsOpen(const std::function<void(QDialog*)>& act) {
        // The handler runs after this function has returned, so it holds its own copy of act.
        testing::WhenModal<QDialog>([act](QDialog* box) {
            act(box);
            box->close();
        });
    }
};

// The design place, moved left only as far as the whole window needs to lie
// on the test's screen (800 pixels wide, narrower than 100 + the window).
TEST_F(DesktopLinkTest, WithoutAStoredPlacementTheWindowOpensAtItsDesignPlace) {
    Start(false);
    const QSize designSize = window->size();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QRect area = window->screen()->availableGeometry();
    // QRect::right() is the last column inside, hence the + 1. On a screen 800 wide starting at 0,
    // a frame of 720 gives min(100, 800 - 720) = 80.
    const int left = std::min(100, area.right() + 1 - window->frameGeometry().width());
    EXPECT_EQ(window->pos(), QPoint(left, 29));
    EXPECT_EQ(window->size(), designSize);
    EXPECT_TRUE(area.contains(window->frameGeometry()));
    EXPECT_GE(designSize.width(), 640);
    EXPECT_GE(designSize.height(), 480);
    // The placement is looked up in the file only after the window has been destroyed.
    window.reset();
    EXPECT_EQ(Stored("Pelmora", "Left"), left);
    EXPECT_EQ(Stored("Pelmora", "Top"), 29);
    EXPECT_EQ(Stored("Pelmora", "State"), 0);
}

TEST_F(DesktopLinkTest, StartedInTheTrayThePlacementIsLoadedAtTheFirstRestore) {
    WriteHomeFile("pelmora.ini", "[TRAY]\r\nHideApp=1\r\n"
                                 "[Pelmora]\r\nLeft=60\r\nTop=40\r\nWidth=700\r\nHeight=500\r\n");
    Start(true);
    // Runs the event loop briefly, so that a show still waiting there would be noticed.
    QTest::qWait(20);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(Icon()->isVisible());
    EXPECT_EQ(window->pos(), QPoint(100, 29)); // not loaded yet

    ChooseTrayEntry("Restore program");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_FALSE(Icon()->isVisible());
    EXPECT_EQ(window->pos(), QPoint(60, 40));
    EXPECT_EQ(window->size(), QSize(700, 500));
}

// A later start of the program asks for the window: it comes out of the tray
// and the file it was given opens in the import preview. While a dialog is
// open, the dialog stays the one in front and no preview is stacked on it.
TEST_F(DesktopLinkTest, ALaterStartBringsTheWindowOutOfTheTrayAndOpensItsFile) {
    WriteHomeFile("pelmora.ini", "[TRAY]\r\nHideApp=1\r\n");
    WriteHomeFile("friends.vcf",
                  "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\nBDAY:1985-03-03\r\nEND:VCARD\r\n");
    Start(true);
    ASSERT_FALSE(window->isVisible());
    QString previewTitle;
    testing::WhenModal<dialogs::ImportPersonsDialog>([&](dialogs::ImportPersonsDialog* preview) {
        previewTitle = preview->windowTitle();
        EXPECT_TRUE(window->isVisible());
        preview->reject();
    });
    EXPECT_TRUE(window->ShowFromOutside({HomePath("friends.vcf")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !previewTitle.isEmpty(); }));
    EXPECT_EQ(previewTitle, "Import persons from friends.vcf");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(Icon()->isVisible());

    bool answered = true;
    WhileAboutIsOpen(
        [&](QDialog*) { answered = window->ShowFromOutside({HomePath("friends.vcf")}); });
    MenuEntry("HelpMenu", "About Pelmora")->trigger();
    EXPECT_FALSE(answered);
}

// HideApp alone does not hide the window: with no tray to hold the icon, the user would have no
// way to bring it back.
TEST_F(DesktopLinkTest, StartedInTheTrayWithoutATrayHostTheWindowShows) {
    WriteHomeFile("pelmora.ini", "[TRAY]\r\nHideApp=1\r\n");
    Start(false);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_FALSE(Icon()->isVisible());
}

TEST_F(DesktopLinkTest, CloseProgramFromTheTraySavesTheSettings) {
    WriteHomeFile("pelmora.ini", "[TRAY]\r\nHideApp=1\r\n[MODES]\r\nSWITCH MODE=5\r\n"
                                 "[Pelmora]\r\nLeft=150\r\nTop=60\r\n");
    Start(true);
    ChooseTrayEntry("Close program");
    EXPECT_FALSE(window->isVisible());
    // An untouched file would still hold 5, so the 1 proves that the settings were written, and
    // that closing did it, before the window is destroyed.
    EXPECT_EQ(Stored("MODES", "SWITCH MODE"), 1);
    EXPECT_EQ(Stored("TRAY", "HideApp"), 1);
    window.reset();
    // Never shown: the stored placement stays.
    EXPECT_EQ(Stored("Pelmora", "Left"), 150);
    // State was not in the file at the start and is still absent.
    EXPECT_EQ(Stored("Pelmora", "State"), -1);
}

TEST_F(DesktopLinkTest, AboutPelmoraOfTheHelpMenuOpensTheAboutBox) {
    Start(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QString title;
    // Set before the entry is triggered. The title stays empty if the box never opens, so the
    // comparison below also proves that it did.
    WhileAboutIsOpen([&](QDialog* box) {
        title = box->windowTitle();
        EXPECT_TRUE(desktop::AboutBoxOpen());
    });
    MenuEntry("HelpMenu", "About Pelmora")->trigger();
    EXPECT_EQ(title, "About Pelmora");
    EXPECT_FALSE(desktop::AboutBoxOpen());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(DesktopLinkTest, AboutFromTheTrayLeavesTheProgramInTheTray) {
    WriteHomeFile("pelmora.ini", "[TRAY]\r\nHideApp=1\r\n");
    Start(true);
    bool opened = false;
    WhileAboutIsOpen([&](QDialog*) { opened = true; });
    ChooseTrayEntry("About Pelmora");
    EXPECT_TRUE(opened);
    // Gives a window wrongly brought up by closing the box time to appear.
    QTest::qWait(20);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(Icon()->isVisible());
}

} // namespace
} // namespace pelmora::mainwindow
