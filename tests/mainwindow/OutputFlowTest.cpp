#include "MainWindowFixture.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>

namespace pelmora::mainwindow::testing {
namespace {

class OutputFlowTest : public MainWindowTest {
protected:
    QImage Chart() const { return Grid()->MakePicture().convertToFormat(QImage::Format_RGB32); }
};

const char* const OutputEntries[] = {"Save as picture ...", "Copy to clipboard", "Print ...",
                                     "Print preview", "Export as PDF..."};

TEST_F(OutputFlowTest, OutputEntriesNeedAFirstPerson) {
    for (bool shown : {false, true}) {
        window.reset();
        WriteFiles(TwoPersons, shown ? "[Persons]\r\nPerson1=Anna\r\n" : "");
        Open();
        Click(Label("BioItem"));
        for (const char* entry : OutputEntries) {
            EXPECT_EQ(MenuEntry("BioMenu", entry)->isEnabled(), shown) << entry;
        }
        Menu("BioMenu")->hide();
    }
}

TEST_F(OutputFlowTest, ClipboardFileAndPdfReceiveTheShownChart) {
    WriteFiles(TwoPersons, "[Persons]\r\nPerson1=Anna\r\n");
    Open();
    MenuEntry("BioMenu", "Copy to clipboard")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), Chart());

    // The save dialog proposes the name in the data folder; PNG is offered too.
    QString proposed;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Save biorhythms as picture");
        proposed = dialog->selectedFiles().value(0);
        dialog->selectNameFilter("PNG image (*.png)");
        dialog->selectFile(HomePath("chart.png"));
        static_cast<QDialog*>(dialog)->accept(); // as the Save button does
    });
    MenuEntry("BioMenu", "Save as picture ...")->trigger();
    EXPECT_TRUE(QFileInfo(proposed).fileName().startsWith("pers_stand_1999_09_Anna"))
        << proposed.toStdString();
    EXPECT_EQ(QFileInfo(proposed).absolutePath(), QFileInfo(HomePath("x")).absolutePath());
    EXPECT_EQ(QImage(HomePath("chart.png")).convertToFormat(QImage::Format_RGB32), Chart());

    // The PDF goes where the dialog proposes: the data folder, the picture's name.
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        static_cast<QDialog*>(dialog)->accept(); // as the Save button does
    });
    MenuEntry("BioMenu", "Export as PDF...")->trigger();
    QFile pdf(HomePath("pers_stand_1999_09_Anna.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly))
        << QDir(QFileInfo(pdf).absolutePath()).entryList().join(' ').toStdString();
    EXPECT_EQ(pdf.read(5), "%PDF-");

    bool previewed = false;
    WhenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* dialog) {
        previewed = true;
        dialog->reject();
    });
    MenuEntry("BioMenu", "Print preview")->trigger();
    EXPECT_TRUE(previewed);
}

} // namespace
} // namespace pelmora::mainwindow::testing
