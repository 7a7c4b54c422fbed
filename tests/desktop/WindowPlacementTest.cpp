/*
 * Checks how a window's position, size and state travel between the window and the [Pelmora]
 * section of an ini file. A test writes the file, builds a PlacedWindow on it and shows the
 * window, which loads the placement; destroying the placement component saves it. The inner braces
 * in the tests are therefore the save step, and what follows them reads the result from disk or
 * opens a second window on it. SetAutoLoad(false) before the end of a round keeps that round from
 * saving.
 */
#include "desktop/WindowPlacement.h"
#include "storage/ProfileFile.h"
#include "support/GuiFixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <memory>

namespace pelmora::desktop {
namespace {

// A window with the design placement 100, 29, 640 x 480 and its placement
// component, as the main window has them.
struct PlacedWindow {
    explicit PlacedWindow(const QString& iniPath) {
        window.setWindowTitle("Pelmora");
        window.move(100, 29);
        window.resize(640, 480);
        prop = std::make_unique<WindowPlacement>(&window);
        prop->SetKey(iniPath);
    }
    // The save happens as the component goes and needs the window's geometry, so the component
    // must go while the window still exists.
    ~PlacedWindow() { prop.reset(); }
    void Show() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
    std::unique_ptr<WindowPlacement> prop;
};

class WindowPlacementTest : public pelmora::testing::GuiTest {
protected:
    QString Ini() const { return HomePath("pelmora.ini"); }
    // Opens the file anew at each call, so it sees what is on disk and not what an object still
    // holds. The fallback -1 is a value no test expects to be stored.
    int Stored(const char* key) const {
        return storage::ProfileFile(Ini()).ReadInt("Pelmora", key, -1);
    }
    // Replaces the whole file. The state is passed as text so that a test can also store a value
    // the program doesn't know.
    void StorePlacement(int left, int top, int width, int height, const QByteArray& state) {
        WriteHomeFile(
            "pelmora.ini",
            "[TRAY]\r\nHideApp=0\r\n[Pelmora]\r\nLeft=" + QByteArray::number(left) +
                "\r\nTop=" + QByteArray::number(top) + "\r\nWidth=" + QByteArray::number(width) +
                "\r\nHeight=" + QByteArray::number(height) + "\r\nState=" + state + "\r\n");
    }
};

TEST_F(WindowPlacementTest, WithoutTheSectionTheWindowKeepsItsDesignPlacement) {
    WriteHomeFile("pelmora.ini", "[TRAY]\r\nHideApp=0\r\n");
    {
        PlacedWindow placed(Ini());
        EXPECT_EQ(placed.prop->Section(), "Pelmora");
        placed.Show();
        EXPECT_EQ(placed.window.pos(), QPoint(100, 29));
        EXPECT_EQ(placed.window.size(), QSize(640, 480));
        EXPECT_EQ(placed.window.windowState(), Qt::WindowNoState);
    }
    // Closing writes all five keys, although the file had none of them.
    EXPECT_EQ(Stored("Left"), 100);
    EXPECT_EQ(Stored("Top"), 29);
    EXPECT_EQ(Stored("Width"), 640);
    EXPECT_EQ(Stored("Height"), 480);
    EXPECT_EQ(Stored("State"), 0);
    // The other sections stay.
    EXPECT_TRUE(ReadHomeFile("pelmora.ini").startsWith("[TRAY]\r\nHideApp=0\r\n"));
}

TEST_F(WindowPlacementTest, NormalPlacementRoundTrips) {
    StorePlacement(150, 60, 500, 400, "0");
    {
        PlacedWindow placed(Ini());
        placed.Show();
        EXPECT_EQ(placed.window.pos(), QPoint(150, 60));
        EXPECT_EQ(placed.window.size(), QSize(500, 400));
        // Changed after the load, so the values found below can only come from the save on closing
        // and not from the file as it was.
        placed.window.move(120, 40);
        placed.window.resize(520, 410);
    }
    EXPECT_EQ(Stored("Left"), 120);
    EXPECT_EQ(Stored("Top"), 40);
    EXPECT_EQ(Stored("Width"), 520);
    EXPECT_EQ(Stored("Height"), 410);
    PlacedWindow again(Ini());
    again.Show();
    EXPECT_EQ(again.window.pos(), QPoint(120, 40));
    EXPECT_EQ(again.window.size(), QSize(520, 410));
}

// The main window hands over the settings file it holds: the placement is
// read from it and saved through it, so the file is not read once more.
TEST_F(WindowPlacementTest, AHeldSettingsFileIsReadAndWritten) {
    StorePlacement(150, 60, 500, 400, "0");
    storage::ProfileFile held(Ini());
    {
        // The component starts with another path, which SetFile must replace; that this other file
        // doesn't exist at the end shows that nothing was saved there.
        PlacedWindow placed(HomePath("elsewhere.ini"));
        placed.prop->SetFile(held);
        EXPECT_EQ(placed.prop->Key(), held.Path());
        placed.Show();
        EXPECT_EQ(placed.window.pos(), QPoint(150, 60));
        placed.window.move(120, 40);
    }
    // The held object and the file on disk must agree: the first would miss the change if the save
    // had gone round it, the second if it had not been written out.
    EXPECT_EQ(held.ReadInt("Pelmora", "Left", -1), 120);
    EXPECT_EQ(Stored("Left"), 120);
    EXPECT_EQ(held.ReadInt("TRAY", "HideApp", -1), 0);
    EXPECT_FALSE(QFile::exists(HomePath("elsewhere.ini")));
}

TEST_F(WindowPlacementTest, ClosingMaximisedKeepsTheLastNormalGeometry) {
    StorePlacement(150, 60, 500, 400, "0");
    {
        PlacedWindow placed(Ini());
        placed.Show();
        placed.window.showMaximized();
        EXPECT_TRUE(QTest::qWaitFor([&] { return placed.window.isMaximized(); }));
    }
    EXPECT_EQ(Stored("State"), 2);
    // The maximised window's own size must not end up here, or the next run would have no normal
    // size to return to.
    EXPECT_EQ(Stored("Left"), 150);
    EXPECT_EQ(Stored("Top"), 60);
    EXPECT_EQ(Stored("Width"), 500);
    EXPECT_EQ(Stored("Height"), 400);

    // The next run opens maximised, with that geometry to restore to.
    PlacedWindow again(Ini());
    again.Show();
    EXPECT_TRUE(again.window.isMaximized());
    // normalGeometry() is the client area, pos() the frame's corner.
    const QPoint frame = again.window.geometry().topLeft() - again.window.pos();
    // With a frame offset of 4, 20, for instance, the client area is expected at 154, 80. The
    // stored size is that of the client area, so it stays 500 x 400.
    EXPECT_EQ(again.window.normalGeometry(), QRect(QPoint(150, 60) + frame, QSize(500, 400)));
}

TEST_F(WindowPlacementTest, StoredStateSetsTheWindowStateOnlyWhenItIsKnown) {
    struct Case {
        QByteArray stored;
        Qt::WindowStates before;
        Qt::WindowStates after;
    };
    // 0, 1 and 2 set normal, minimised and maximised. An unknown value such as 7 leaves the window
    // as it was, hence its two rows with different states before.
    const Case cases[] = {
        {"0", Qt::WindowMaximized, Qt::WindowNoState},
        {"1", Qt::WindowNoState, Qt::WindowMinimized},
        {"2", Qt::WindowNoState, Qt::WindowMaximized},
        {"7", Qt::WindowMaximized, Qt::WindowMaximized},
        {"7", Qt::WindowNoState, Qt::WindowNoState},
        {"", Qt::WindowMaximized, Qt::WindowNoState}, // missing: 0
    };
    for (const Case& c : cases) {
        if (c.stored.isEmpty()) {
            WriteHomeFile("pelmora.ini", "[Pelmora]\r\nLeft=150\r\n");
        } else {
            StorePlacement(150, 60, 500, 400, c.stored);
        }
        PlacedWindow placed(Ini());
        placed.window.setWindowState(c.before);
        // Shown without the wait for exposure, since one case opens minimised and such a window
        // may never be exposed.
        placed.window.show();
        // The mask leaves out other flags, such as the one for the active window, which don't
        // belong to the placement.
        EXPECT_EQ(placed.window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized),
                  c.after)
            << "State=" << c.stored.constData();
        placed.prop->SetAutoLoad(false); // nothing to save for the next case
    }
}

TEST_F(WindowPlacementTest, PlacementIsLoadedOnlyAtTheFirstShow) {
    StorePlacement(150, 60, 500, 400, "0");
    PlacedWindow placed(Ini());
    EXPECT_FALSE(placed.prop->Loaded());
    EXPECT_EQ(placed.window.pos(), QPoint(100, 29));
    placed.Show();
    EXPECT_TRUE(placed.prop->Loaded());
    placed.window.hide();
    // The file now differs from the first load in every number. A second load would give 200, 90
    // and 600 x 450; the window must keep 130, 50 from the move and 500 x 400 from the first load.
    StorePlacement(200, 90, 600, 450, "0");
    placed.window.move(130, 50);
    placed.Show();
    EXPECT_EQ(placed.window.pos(), QPoint(130, 50));
    EXPECT_EQ(placed.window.size(), QSize(500, 400));
}

TEST_F(WindowPlacementTest, AWindowNeverShownKeepsTheStoredPlacement) {
    StorePlacement(150, 60, 500, 400, "2");
    const QByteArray before = ReadHomeFile("pelmora.ini");
    { PlacedWindow placed(Ini()); }
    // A save here would have put the design placement 100, 29 in place of 150, 60.
    EXPECT_EQ(ReadHomeFile("pelmora.ini"), before);
}

TEST_F(WindowPlacementTest, APositionOutsideEveryScreenComesBackOntoTheScreen) {
    StorePlacement(9000, -7000, 500, 400, "0");
    PlacedWindow placed(Ini());
    placed.Show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(placed.window.frameGeometry()))
        << placed.window.pos().x() << "," << placed.window.pos().y();
    // Only the position is corrected; a size that fits the screen is kept.
    EXPECT_EQ(placed.window.size(), QSize(500, 400));
}

// Stored or not, a window never opens larger than its screen's free area,
// even when its own least size is larger: the least size gives way.
TEST_F(WindowPlacementTest, AWindowNeverOpensBeyondTheAvailableArea) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize larger = screen.size() + QSize(300, 200);
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "stored" : "design size");
        if (stored) {
            // Too large and also starting 50 pixels from the right edge, so the window has to be
            // both moved and shrunk.
            StorePlacement(screen.right() - 50, 40, larger.width(), larger.height(), "0");
        } else {
            WriteHomeFile("pelmora.ini", "[TRAY]\r\nHideApp=0\r\n");
        }
        PlacedWindow placed(Ini());
        // Qt doesn't let a window become smaller than its minimum size, so the frame can fit only
        // if the component lowers that minimum.
        placed.window.setMinimumSize(larger);
        placed.Show();
        EXPECT_TRUE(screen.contains(placed.window.frameGeometry()))
            << placed.window.frameGeometry().width() << " x "
            << placed.window.frameGeometry().height();
        // Keeps a window shrunk to almost nothing from passing as one that fits.
        EXPECT_GE(placed.window.width(), screen.width() / 2);
        placed.prop->SetAutoLoad(false);
    }
}

TEST_F(WindowPlacementTest, AFailedSaveIsReportedAndNothingBreaks) {
    // A plain file takes the folder's name, so no file can be created below it and the save must
    // fail.
    WriteHomeFile("folder", "a file where a folder is expected");
    PlacedWindow placed(HomePath("folder/pelmora.ini"));
    placed.Show();
    // Announced before the reset, because the message appears during the save that the reset sets
    // off.
    ExpectMessage("Pelmora", "Unable to write to");
    placed.prop.reset();
}

} // namespace
} // namespace pelmora::desktop
