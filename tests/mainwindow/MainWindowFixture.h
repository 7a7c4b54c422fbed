#pragma once

#include "mainwindow/MainUnit.h"
#include "platform/Colors.h"
#include "support/GuiFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPlainTextEdit>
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
    TMainForm& Open(QSize size = QSize(800, 600)) {
        window = std::make_unique<TMainForm>();
        window->resize(size);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    static void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(widget, button, Qt::NoModifier, widget->rect().center());
    }

    // Moves the mouse into day column `day` of the chart and clicks there.
    void ClickDay(int day) {
        chart::TMathGrid* grid = window->MathGrid1;
        const int cw = grid->PlotSize().width() / 31;
        const QPoint at(grid->PlotTopLeft().x() + (day - 1) * cw + cw / 2,
                        grid->PlotTopLeft().y() + 5);
        QTest::mouseMove(grid, at);
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, at);
    }

    // Pixels of a colour in the columns [x0, x1) of the chart's plot.
    int ColourPixels(platform::TColor colour, int x0 = 0, int x1 = -1) {
        const QImage& plot = window->MathGrid1->PlotBitmap();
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
        const QImage& plot = window->MathGrid1->PlotBitmap();
        const QRgb background = platform::ToQColor(window->MathGrid1->Color()).rgb();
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

    std::unique_ptr<TMainForm> window;
};

// Runs act on the next modal dialog of type T once it is shown. A dialog that
// does not come within five seconds fails the test, and whatever modal window
// is open then is closed, so the run cannot hang.
template <typename T> void WhenModal(std::function<void(T*)> act) {
    auto* poll = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, act] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        } else if (clock->elapsed() > 5000) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "the dialog " << T::staticMetaObject.className() << " did not open";
            if (QWidget* other = QApplication::activeModalWidget()) {
                other->close();
            }
        }
    });
    poll->start(10);
}

} // namespace pelmora::mainwindow::testing
