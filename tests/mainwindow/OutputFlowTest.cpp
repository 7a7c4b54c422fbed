#include "MainWindowFixture.h"
#include "support/FileDialogs.h"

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
                                     "Print preview", "Export as PDF ..."};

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

// HOME (and so the user's Pictures and Documents) in a folder of the test's
// own while it lives.
class UserHome {
public:
    explicit UserHome(const QString& folder)
        : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", folder.toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
    }
    ~UserHome() {
        qputenv("HOME", home_);
        if (!config_.isEmpty()) {
            qputenv("XDG_CONFIG_HOME", config_);
        }
    }
    UserHome(const UserHome&) = delete;
    UserHome& operator=(const UserHome&) = delete;

private:
    QByteArray home_;
    QByteArray config_;
};

TEST_F(OutputFlowTest, ClipboardFileAndPdfReceiveTheShownChart) {
    WriteFiles(TwoPersons, "[Persons]\r\nPerson1=Anna\r\n");
    Open();
    MenuEntry("BioMenu", "Copy to clipboard")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), Chart());

    // A home folder of the test's own, with the usual Pictures and Documents.
    const QString user = HomePath("user");
    ASSERT_TRUE(QDir().mkpath(user + "/Pictures") && QDir().mkpath(user + "/Documents"));
    const UserHome home(user);

    // The first save proposes the name in the Pictures folder, never the
    // data folder; PNG is offered too.
    QString proposed;
    const auto savePicture = [&](const QString& path) {
        pelmora::testing::WhenFileDialog(
            path, "PNG image (*.png)", [&proposed](QFileDialog* dialog) {
                EXPECT_EQ(dialog->windowTitle(), "Save biorhythms as picture");
                proposed = QDir(dialog->directory()).filePath(dialog->selectedFiles().value(0));
            });
        MenuEntry("BioMenu", "Save as picture ...")->trigger();
    };
    savePicture(HomePath("chart.png"));
    EXPECT_TRUE(QFileInfo(proposed).fileName().startsWith("pers_stand_1999_09_Anna"))
        << proposed.toStdString();
    EXPECT_EQ(QFileInfo(proposed).absolutePath(), user + "/Pictures");
    EXPECT_EQ(QImage(HomePath("chart.png")).convertToFormat(QImage::Format_RGB32), Chart());
    // The next one opens where the last went.
    savePicture(HomePath("again.png"));
    EXPECT_EQ(QFileInfo(proposed).absolutePath(), QFileInfo(HomePath("chart.png")).absolutePath());

    // The PDF goes where the dialog proposes: the Documents folder, the
    // picture's name.
    pelmora::testing::WhenFileDialog(QString()); // Save, as proposed
    MenuEntry("BioMenu", "Export as PDF ...")->trigger();
    QFile pdf(user + "/Documents/pers_stand_1999_09_Anna.pdf");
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
