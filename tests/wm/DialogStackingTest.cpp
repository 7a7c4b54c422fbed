// The window manager's stacking of Pelmora's windows, read from the window
// manager itself (openbox on Xvfb): a dialog opened while the search window
// stays above the others comes up above it, and has the keyboard.
#include "dialogs/SearchWindow.h"
#include "mainwindow/AppSetup.h"
#include "mainwindow/MainWindowFixture.h"

#include <QProcess>
#include <QRegularExpression>

namespace pelmora::mainwindow::testing {
namespace {

// Anna in Personal mode, Enhanced curves, the Average tab: the search link shows.
const QByteArray AverageTab = "[MODES]\r\nSWITCH MODE=1\r\n[Persons]\r\nPerson1=Anna\r\n"
                              "[PersModeItem]\r\nActiveItem=Average\r\n";

// A property of the root window or of a window, as xprop prints it.
QString XProperty(const QString& property, WId window = 0) {
    QProcess xprop;
    QStringList arguments =
        window == 0 ? QStringList{"-root"} : QStringList{"-id", QString::number(window)};
    xprop.start("xprop", arguments << property);
    xprop.waitForFinished(5000);
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

// The managed windows from the bottom of the stack to its top.
QList<WId> Stacking() {
    QList<WId> windows;
    static const QRegularExpression id("0x[0-9a-f]+");
    for (const auto& match : id.globalMatch(XProperty("_NET_CLIENT_LIST_STACKING"))) {
        windows.append(match.captured().toULongLong(nullptr, 16));
    }
    return windows;
}

// The native window the window manager sees (the platform may replace it
// when the window's flags change; QWidget::winId() may still name the old).
WId NativeWindow(const QWidget& window) {
    return window.windowHandle() == nullptr ? 0 : window.windowHandle()->winId();
}

bool KeptAbove(const QWidget& window) {
    return XProperty("_NET_WM_STATE", NativeWindow(window)).contains("_NET_WM_STATE_ABOVE");
}

struct MenuEntryCase {
    const char* menu;
    const char* entry;
};

class DialogStackingTest : public MainWindowTest,
                           public ::testing::WithParamInterface<MenuEntryCase> {
protected:
    // The application as the program sets it up, window rules included.
    static void SetUpTestSuite() { SetUpApplication(*qApp); }
};

TEST_P(DialogStackingTest, DialogOfTheMainWindowComesUpAboveTheSearchWindow) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run through under-openbox.sh";
    WriteFiles(TwoPersons, AverageTab);
    OpenActive();
    QTest::mouseClick(Label("SearchLabel"), Qt::LeftButton);
    auto* search = window->findChild<dialogs::SearchWindow*>();
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(search));
    // Back to the main window: the search window now stays above the others.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return KeptAbove(*search); }));

    bool looked = false;
    WhenModal<QDialog>([&](QDialog* dialog) {
        looked = true;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const QList<WId> stack = Stacking();
            return stack.contains(NativeWindow(*dialog)) &&
                   stack.indexOf(NativeWindow(*dialog)) > stack.indexOf(NativeWindow(*search));
        })) << XProperty("_NET_CLIENT_LIST_STACKING").toStdString()
            << " dialog " << NativeWindow(*dialog) << " search " << NativeWindow(*search);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }));
        dialog->reject();
    });
    MenuEntry(GetParam().menu, GetParam().entry)->trigger();
    EXPECT_TRUE(looked);
}

INSTANTIATE_TEST_SUITE_P(Entries, DialogStackingTest,
                         ::testing::Values(MenuEntryCase{"OptionsMenu", "Line color and width"},
                                           MenuEntryCase{"BioMenu", "Persons ..."}));

} // namespace
} // namespace pelmora::mainwindow::testing
