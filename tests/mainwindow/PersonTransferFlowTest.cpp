// Persons out through Biorhythms > Export persons, and in through a file
// dropped on the window: the save dialog's kind of file decides the format,
// and the drop opens the preview, whose Import writes the persons.
#include "FileSizeLimit.h"
#include "MainWindowFixture.h"
#include "dialogs/ImportPersonsDialog.h"
#include "storage/DataLock.h"
#include "support/FileDialogs.h"

#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace pelmora::mainwindow::testing {
namespace {

using pelmora::testing::WhenFileDialog;
using pelmora::testing::WhenModal;

class PersonTransferFlowTest : public MainWindowTest {
protected:
    void ExportAs(const QString& filter, const QString& path) {
        pelmora::testing::WhenFileDialog(path, filter, [](QFileDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Export persons");
        });
        MenuEntry("BioMenu", "Export persons ...")->trigger();
    }

    // Drags the file over the window and drops it; whether the window took it.
    bool Drop(const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        return true;
    }
};

TEST_F(PersonTransferFlowTest, ExportBothKindsAndImportADroppedFile) {
    WriteFiles(TwoPersons, "");
    Open();
    ExportAs("CSV files (*.csv)", HomePath("persons.csv"));
    EXPECT_EQ(ReadHomeFile("persons.csv"), "Name,Birth date,Physical,Emotional,Intellectual,"
                                           "Intuitional\r\nAnna,1970-01-05,71,62,45,70\r\n"
                                           "Bob,1985-03-03,,,,\r\n");
    ExportAs("vCard files (*.vcf *.vcard)", HomePath("persons"));
    const QByteArray cards = ReadHomeFile("persons.vcf");
    EXPECT_EQ(cards.count("BEGIN:VCARD"), 2);
    EXPECT_TRUE(cards.contains("FN:Anna\r\nBDAY:19700105\r\nX-PELMORA-PHYSICAL:71\r\n"));

    EXPECT_FALSE(Drop(HomePath("chart.png")));
    WriteHomeFile("new.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Carl\r\nBDAY:1950-12-12\r\n"
                             "END:VCARD\r\n");
    bool previewed = false;
    WhenModal<dialogs::ImportPersonsDialog>([&](dialogs::ImportPersonsDialog* preview) {
        previewed = true;
        EXPECT_EQ(preview->CountsText(),
                  "1 entry: 1 added, 0 already there, 0 need a change, 0 left out.");
        ExpectMessage("Import persons", "1 person added, 0 updated.");
        preview->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    ASSERT_TRUE(Drop(HomePath("new.vcf")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return previewed; }));
    EXPECT_EQ(window->Persons().ListPersons(), QStringList({"Anna", "Bob", "Carl"}));
    EXPECT_TRUE(ReadHomeFile("pelmora.dat").endsWith("[Carl]\r\nBIRTHDAY=12.12.1950\r\n"));
}

// The export aimed at the persons file (by name, and through a link): the
// user is told why before the dialog asks whether to replace it, the dialog
// stays open for another choice, and the persons file is left whole.
TEST_F(PersonTransferFlowTest, AnExportOntoTheDataFilesIsRefusedAndTheUserChoosesAgain) {
    WriteFiles(TwoPersons, "");
    ASSERT_TRUE(QFile::link(HomePath("pelmora.dat"), HomePath("link.vcf")));
    Open();
    ExpectMessage("Export persons", HomePath("pelmora.dat") + " is Pelmora's file pelmora.dat");
    ExpectMessage("Export persons", "Choose another file.");
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        pelmora::testing::ChooseInFileDialog(dialog, HomePath("pelmora.dat"));
        pelmora::testing::ChooseInFileDialog(dialog, HomePath("link.vcf"));
        EXPECT_TRUE(dialog->isVisible());
        pelmora::testing::ChooseInFileDialog(dialog, HomePath("persons.vcf"));
    });
    MenuEntry("BioMenu", "Export persons ...")->trigger();
    EXPECT_EQ(ReadHomeFile("pelmora.dat"), TwoPersons);
    EXPECT_EQ(ReadHomeFile("persons.vcf").count("BEGIN:VCARD"), 2);
}

// A settings file that cannot be written (the data files locked by another
// program, or a write that fails as on a full disk) does not stop the
// preview: the folder of the file is remembered only once the work is done.
TEST_F(PersonTransferFlowTest, TheImportPreviewOpensWhenTheSettingsCannotBeWritten) {
    WriteFiles(TwoPersons, "");
    WriteHomeFile("new.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Carl\r\nBDAY:1950-12-12\r\n"
                             "END:VCARD\r\n");
    Open();
    for (const bool locked : {true, false}) {
        std::optional<storage::DataLock> other;
        std::optional<FileSizeLimit> limit;
        if (locked) {
            other.emplace(QDir(HomePath("")).absolutePath());
        } else {
            limit.emplace(10);
        }
        bool previewed = false;
        WhenModal<dialogs::ImportPersonsDialog>([&](dialogs::ImportPersonsDialog* preview) {
            previewed = true;
            preview->reject();
        });
        WhenFileDialog(HomePath("new.vcf"));
        MenuEntry("BioMenu", "Import persons ...")->trigger();
        EXPECT_TRUE(previewed) << (locked ? "locked" : "full");
        pelmora::testing::EndModalGuards();
    }
    EXPECT_EQ(ReadHomeFile("pelmora.dat"), TwoPersons);
}

} // namespace
} // namespace pelmora::mainwindow::testing
