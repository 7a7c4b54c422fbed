/*
 * Drives the tray icon with a bare window and a forced answer on whether the desktop has a tray
 * host, and checks when the window gives way to the icon and how it comes back. Start sets the
 * answer and the settings first, then builds the window, then the tray on top of it. After that
 * the tests act through the QSystemTrayIcon found among the tray's children: they emit the signals
 * a click or an opened menu would send and trigger the menu's actions. What they compare is the
 * window's state, the icon's visibility and InTray.
 */
#include "desktop/TrayIcon.h"
#include "desktop/AboutBox.h"
#include "storage/AppSettings.h"
#include "support/GuiFixture.h"

#include "support/ModalDialogs.h"
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>

namespace pelmora::desktop {
namespace {

class TrayIconTest : public pelmora::testing::GuiTest {
protected:
    // The tray was built on the raw window pointer, so it goes before the window. The forced tray
    // answer lies outside the fixture and would outlast it, so it is taken back here.
    void TearDown() override {
        tray.reset();
        window.reset();
        SetTrayAvailability(std::nullopt);
        GuiTest::TearDown();
    }

    // The program's start with these settings on a desktop with or without a
    // tray host.
    void Start(bool trayHost, bool hideToTray, bool minimizeToTray) {
        // Set before the TrayIcon is built and started, so that both steps find the forced answer.
        SetTrayAvailability(trayHost);
        settings.hideToTray = hideToTray;
        settings.minimizeToTray = minimizeToTray;
        // On a second call in the same test this destroys the previous window, which is why the
        // tests that loop over cases reset the tray at the end of each round.
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        tray = std::make_unique<TrayIcon>(window.get(), settings);
        // Start returns whether the window is to be shown; false means the program begins in the
        // tray and the window stays hidden.
        if (tray->Start()) {
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        }
    }

    QSystemTrayIcon* Icon() const { return tray->findChild<QSystemTrayIcon*>(); }
    bool IconShown() const { return Icon()->isVisible(); }
    QList<QAction*> MenuEntries() const { return Icon()->contextMenu()->actions(); }
    QAction* Entry(const QString& text) const {
        for (QAction* action : MenuEntries()) {
            if (action->text() == text) {
                return action;
            }
        }
        ADD_FAILURE() << "no tray menu entry " << text.toStdString();
        return nullptr;
    }
    // The short wait runs the event loop, so that work queued by the change of state is done
    // before the test looks.
    void Minimise() {
        window->showMinimized();
        QTest::qWait(20);
    }
    // The menu as the user opens it with the right button.
    void OpenMenu() { emit Icon()->contextMenu()->aboutToShow(); }

    // Members are destroyed in reverse order, so the tray goes before the window and the settings
    // it was given.
    storage::AppSettings settings;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<TrayIcon> tray;
};

TEST_F(TrayIconTest, StartGoesToTheTrayOnlyWhenAskedAndATrayHostIsThere) {
    struct Case {
        bool trayHost;
        bool hideToTray;
        bool windowShown;
        bool iconShown;
    };
    const Case cases[] = {
        {true, true, false, true},
        {true, false, true, false},
        {false, true, true, false}, // the only window must stay reachable
        {false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "tray host " << c.trayHost << ", start in tray " << c.hideToTray);
        Start(c.trayHost, c.hideToTray, false);
        EXPECT_EQ(window->isVisible(), c.windowShown)
            << "tray host " << c.trayHost << ", start in tray " << c.hideToTray;
        EXPECT_EQ(IconShown(), c.iconShown)
            << "tray host " << c.trayHost << ", start in tray " << c.hideToTray;
        EXPECT_EQ(tray->InTray(), !c.windowShown);
        EXPECT_EQ(Icon()->toolTip(), "Pelmora");
        EXPECT_FALSE(Icon()->icon().isNull());
        tray.reset();
    }
}

TEST_F(TrayIconTest, MinimiseMovesToTheTrayOnlyWithTheSettingAndATrayHost) {
    struct Case {
        bool trayHost;
        bool minimizeToTray;
        bool inTray;
    };
    const Case cases[] = {
        {true, true, true},
        {true, false, false},
        {false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "tray host " << c.trayHost << ", minimise to tray " << c.minimizeToTray);
        Start(c.trayHost, false, c.minimizeToTray);
        Minimise();
        EXPECT_EQ(tray->InTray(), c.inTray)
            << "tray host " << c.trayHost << ", minimise to tray " << c.minimizeToTray;
        // Qt counts a window minimised to the taskbar as visible, so isVisible() tells the taskbar
        // from the tray, while isMinimized() holds in all three cases.
        EXPECT_EQ(window->isVisible(), !c.inTray);
        EXPECT_EQ(IconShown(), c.inTray);
        EXPECT_TRUE(window->isMinimized());
        tray.reset();
    }
}

TEST_F(TrayIconTest, StartedInTheTrayWithoutMinimiseToTrayLaterMinimisesToTheTaskbar) {
    Start(true, true, false);
    ASSERT_TRUE(tray->InTray());
    emit Icon()->activated(QSystemTrayIcon::DoubleClick);
    // The window has not been on screen before this point, because Start left it hidden.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_FALSE(IconShown());
    Minimise();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(IconShown());
}

TEST_F(TrayIconTest, DoubleClickAndRestoreProgramBringTheWindowBack_SingleClickDoesNothing) {
    Start(true, false, true);
    // Set before minimising, so that the restore has a state to bring back: it must drop the
    // minimised flag and keep the maximised one.
    window->setWindowState(Qt::WindowMaximized);
    Minimise();
    ASSERT_TRUE(tray->InTray());

    // Trigger is Qt's reason for a single click. The wait gives a reaction time to show itself
    // before the test concludes that there is none.
    emit Icon()->activated(QSystemTrayIcon::Trigger);
    QTest::qWait(20);
    EXPECT_TRUE(tray->InTray());

    emit Icon()->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isMaximized()); // back as it was before the minimise
    EXPECT_FALSE(IconShown());

    Minimise();
    ASSERT_TRUE(tray->InTray());
    OpenMenu();
    Entry("Restore program")->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
    EXPECT_FALSE(IconShown());
}

TEST_F(TrayIconTest, MenuEntriesInOrderWithRestoreBoldAndTheirRequests) {
    Start(true, true, false);
    const QList<QAction*> entries = MenuEntries();
    // The separator is an action too: three commands and one separator make four.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0]->text(), "Restore program");
    EXPECT_EQ(entries[1]->text(), "Close program");
    EXPECT_TRUE(entries[2]->isSeparator());
    EXPECT_EQ(entries[3]->text(), "About Pelmora");
    EXPECT_TRUE(entries[0]->font().bold());
    EXPECT_FALSE(entries[1]->font().bold());
    EXPECT_EQ(Icon()->contextMenu()->defaultAction(), entries[0]);

    QSignalSpy closing(tray.get(), &TrayIcon::closeRequested);
    QSignalSpy about(tray.get(), &TrayIcon::aboutRequested);
    // Both spies are read after each trigger, so an entry that sent the other one's request as
    // well would be noticed.
    entries[1]->trigger();
    EXPECT_EQ(closing.count(), 1);
    EXPECT_EQ(about.count(), 0);
    entries[3]->trigger();
    EXPECT_EQ(about.count(), 1);
    EXPECT_EQ(closing.count(), 1);
}

TEST_F(TrayIconTest, WhileTheAboutBoxIsOpenOnlyCloseProgramIsEnabled) {
    Start(true, true, false);
    OpenMenu();
    EXPECT_TRUE(Entry("Restore program")->isEnabled());
    EXPECT_TRUE(Entry("About Pelmora")->isEnabled());

    // Shows afterwards that the callback ran; without it the test would pass even if no box had
    // opened.
    bool checked = false;
    pelmora::testing::WhenModal<QDialog>([&](QDialog* about) {
        EXPECT_TRUE(AboutBoxOpen());
        OpenMenu();
        EXPECT_FALSE(Entry("Restore program")->isEnabled());
        EXPECT_FALSE(Entry("About Pelmora")->isEnabled());
        EXPECT_TRUE(Entry("Close program")->isEnabled());
        checked = true;
        about->close();
    });
    // The callback has to be registered before this call, as it runs while the box is open and
    // closes it.
    ShowAbout(window.get());
    EXPECT_TRUE(checked);
    EXPECT_FALSE(AboutBoxOpen());
    // The entries are looked at only after the menu has opened again, so they need not be up to
    // date while it is closed.
    OpenMenu();
    EXPECT_TRUE(Entry("Restore program")->isEnabled());
    EXPECT_TRUE(Entry("About Pelmora")->isEnabled());
}

} // namespace
} // namespace pelmora::desktop
