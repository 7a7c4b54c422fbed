#pragma once

#include "controls/LabelButton.h"
#include "mainwindow/MainWindow.h"
#include "platform/Colors.h"
#include "support/GuiFixture.h"
#include "support/ModalDialogs.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace pelmora::mainwindow::testing {

// Two persons: Anna (results stored) and Bob (none).
inline const QByteArray TwoPersons =
    "[Anna]\r\nBIRTHDAY=05.01.1970\r\nEmotional=62\r\nPhysical=71\r\n"
    "Intellectual=45\r\nIntuitional=70\r\n"
    "[Bob]\r\nBIRTHDAY=03.03.1985\r\n";

// The main window over prepared files in the private data folder.
class MainWindowTest : public pelmora::testing::GuiTest {
protected:
    void WriteFiles(const QByteArray& persons, const QByteArray& settings) {
        WriteHomeFile("pelmora.dat", persons);
        WriteHomeFile("pelmora.ini", settings);
    }

    // Creates, sizes and shows the window, waiting until it is on screen.
    MainWindow& Open(QSize size = QSize(800, 600)) {
        window = std::make_unique<MainWindow>();
        window->resize(size);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    // Opens the window as the active one, as a user finds it after start.
    MainWindow& OpenActive(QSize size = QSize(800, 600)) {
        MainWindow& w = Open(size);
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }

    // A key where the keyboard focus is: an open menu, the focused control or
    // the window.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::activePopupWidget();
        if (target == nullptr) {
            target = QApplication::focusWidget();
        }
        if (target == nullptr) {
            target = window.get();
        }
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }

    // The window's parts, found by name as a user finds them by sight.
    template <typename T> T* Find(const QString& name) const {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    controls::LabelButton* Label(const QString& name) const {
        return Find<controls::LabelButton>(name);
    }
    QPlainTextEdit* Memo(const QString& name) const { return Find<QPlainTextEdit>(name); }
    QMenu* Menu(const QString& name) const { return Find<QMenu>(name); }
    QWidget* Panel(const QString& name) const { return Find<QWidget>(name); }
    chart::MonthChart* Grid() const { return Find<chart::MonthChart>("chart"); }
    // Component bar items and tabs of the day lists by index 0 .. 4
    // (Physical .. Average); legend captions 0 .. 4, left to right.
    controls::LabelButton* ComponentItem(int i) const {
        static const char* const names[] = {"EmItem", "PhItem", "InteItem", "IntuItem", "AveItem"};
        return Label(names[i]);
    }
    controls::LabelButton* Tab(int i) const {
        static const char* const names[] = {"PhysicalTab", "EmotionalTab", "IntellectualTab",
                                            "IntuitionalTab", "AverageTab"};
        return Label(names[i]);
    }
    controls::LabelButton* LegendName(int i) const { return Label(QString("lc%1").arg(i + 1)); }
    // The tab shown in black, 1 .. 5.
    int CurrentTab() const {
        for (int i = 0; i < 5; ++i) {
            if (Tab(i)->FontColor() == platform::clBlack) {
                return i + 1;
            }
        }
        return 0;
    }
    // The entry of a menu with this text.
    QAction* MenuEntry(const QString& menu, const QString& text) const {
        for (QAction* action : Menu(menu)->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    static void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(widget, button, Qt::NoModifier, widget->rect().center());
    }

    // Moves the mouse into day column `day` of the chart and clicks there.
    void ClickDay(int day) {
        chart::MonthChart* grid = Grid();
        const int cw = grid->PlotSize().width() / 31;
        const QPoint at(grid->PlotTopLeft().x() + (day - 1) * cw + cw / 2,
                        grid->PlotTopLeft().y() + 5);
        QTest::mouseMove(grid, at);
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, at);
    }

    // Pixels of a colour in the columns [x0, x1) of the chart's plot.
    int ColourPixels(platform::Colour colour, int x0 = 0, int x1 = -1) {
        const QImage& plot = Grid()->PlotBitmap();
        const QRgb wanted = platform::ToQColor(colour).rgb();
        int count = 0;
        for (int x = std::max(0, x0); x < (x1 < 0 ? plot.width() : std::min(x1, plot.width()));
             ++x) {
            for (int y = 0; y < plot.height(); ++y) {
                count += plot.pixel(x, y) == wanted ? 1 : 0;
            }
        }
        return count;
    }

    // Every pixel that is not background.
    int CurvePixels() {
        const QImage& plot = Grid()->PlotBitmap();
        const QRgb background = platform::ToQColor(Grid()->Color()).rgb();
        int count = 0;
        for (int y = 0; y < plot.height(); ++y) {
            for (int x = 0; x < plot.width(); ++x) {
                count += plot.pixel(x, y) != background ? 1 : 0;
            }
        }
        return count;
    }

    QStringList Lines(const QPlainTextEdit* memo) const {
        const QString text = memo->toPlainText();
        return text.isEmpty() ? QStringList() : text.split('\n');
    }

    void TearDown() override {
        window.reset();
        GuiTest::TearDown();
    }

    std::unique_ptr<MainWindow> window;
};

// Acting on the next modal dialog, as the other layers' tests do.
using pelmora::testing::WhenModal;

} // namespace pelmora::mainwindow::testing
