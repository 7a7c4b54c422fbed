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
#include <QFileInfo>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace pelmora::mainwindow::testing {
namespace {

using pelmora::testing::WhenFileDialog;
using pelmora::testing::WhenModal;

// Notes every progress bar as it is shown, and presses Cancel on the one
// numbered cancelAt (1 for the first; 0 for none) right then. With
// noFileDialog a file dialog is noted and closed as well, with noPreview an
// import preview.
class ProgressWatch : public QObject {
public:
    explicit ProgressWatch(int cancelAt, bool noFileDialog = false, bool noPreview = false)
        : cancelAt_(cancelAt), noFileDialog_(noFileDialog), noPreview_(noPreview) {
        qApp->installEventFilter(this);
    }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }

    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* bar = qobject_cast<QProgressDialog*>(watched);
        if (bar != nullptr && event->type() == QEvent::Show) {
            shown << bar->labelText();
            if (shown.size() == cancelAt_) {
                QTest::mouseClick(bar->findChild<QPushButton*>(), Qt::LeftButton);
            }
        }
        auto* files = qobject_cast<QFileDialog*>(watched);
        if (files != nullptr && noFileDialog_ && event->type() == QEvent::Show) {
            shown << QStringLiteral("a file dialog");
            QMetaObject::invokeMethod(files, &QDialog::reject, Qt::QueuedConnection);
        }
        auto* preview = qobject_cast<dialogs::ImportPersonsDialog*>(watched);
        if (preview != nullptr && noPreview_ && event->type() == QEvent::Show) {
            shown << QStringLiteral("the preview");
            QMetaObject::invokeMethod(preview, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }

private:
    int cancelAt_;
    bool noFileDialog_;
    bool noPreview_;
};

QByteArray ManyPersons(int count) {
    QByteArray file;
    for (int i = 0; i < count; ++i) {
        file += "[Person " + QByteArray::number(i) + "]\r\nBIRTHDAY=05.01.1970\r\n";
    }
    return file;
}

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
        // The events keep only a pointer to this object, so it has to outlive both of them.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        // Qt sends a drop only to a widget that accepted the drag. sendEvent would deliver it
        // regardless, so the rule is kept here by hand.
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        return true;
    }
};

// An export of more persons than one step takes shows its progress while it
// reads the persons and while it makes the file; Cancel in either ends it
// and leaves no file.
TEST_F(PersonTransferFlowTest, ALargeExportShowsItsProgressAndCancelWritesNothing) {
    WriteFiles(ManyPersons(12000), "");
    Open();
    const QStringList both{"Reading the persons ...", "Writing the persons ..."};
    {
        ProgressWatch watch(1, true); // no file is asked for
        MenuEntry("BioMenu", "Export persons ...")->trigger();
        EXPECT_EQ(watch.shown, both.first(1));
    }
    {
        ProgressWatch watch(2);
        ExportAs("CSV files (*.csv)", HomePath("persons.csv"));
        EXPECT_EQ(watch.shown, both);
        EXPECT_FALSE(QFileInfo::exists(HomePath("persons.csv")));
    }
    ProgressWatch watch(0);
    ExportAs("CSV files (*.csv)", HomePath("persons.csv"));
    EXPECT_EQ(watch.shown, both);
    // Made in parts, the file has one header and every person once.
    const QByteArray csv = ReadHomeFile("persons.csv");
    EXPECT_EQ(csv.count("Name,Birth date"), 1);
    EXPECT_EQ(csv.count("\r\n"), 12001);
    EXPECT_TRUE(csv.endsWith("\r\nPerson 11999,1970-01-05,,,,\r\n"));
}

// An import whose reading takes more than one step (an address book of
// 3,000 cards into 30,000 persons) shows its progress; Cancel there ends it
// before the preview, and nothing is written. Without Cancel the preview
// shows every card and imports them in one write.
TEST_F(PersonTransferFlowTest, ALargeImportShowsItsProgressAndCancelWritesNothing) {
    const QByteArray persons = ManyPersons(30000);
    WriteFiles(persons, "");
    QByteArray cards;
    for (int i = 0; i < 3000; ++i) {
        cards += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Card " + QByteArray::number(i) +
                 "\r\nEMAIL:card" + QByteArray::number(i) +
                 "@example.org\r\nBDAY:1950-12-12\r\nEND:VCARD\r\n";
    }
    WriteHomeFile("many.vcf", cards);
    Open();
    {
        ProgressWatch watch(1, false, true);
        ASSERT_TRUE(Drop(HomePath("many.vcf")));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return !watch.shown.isEmpty() && QApplication::activeModalWidget() == nullptr;
        }));
        QTest::qWait(50); // a preview opened after all would be shown by now
        EXPECT_EQ(watch.shown, QStringList{"Reading the address book ..."});
    }
    EXPECT_EQ(ReadHomeFile("pelmora.dat"), persons);
    EXPECT_EQ(window->Persons().ListPersons().size(), 30000);

    ProgressWatch watch(0);
    bool imported = false;
    WhenModal<dialogs::ImportPersonsDialog>([&](dialogs::ImportPersonsDialog* preview) {
        imported = true;
        EXPECT_EQ(preview->CountsText(),
                  "3000 entries: 3000 added, 0 already there, 0 need a change, 0 left out.");
        ExpectMessage("Import persons", "3000 persons added, 0 updated.");
        preview->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    ASSERT_TRUE(Drop(HomePath("many.vcf")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return imported; }));
    EXPECT_EQ(watch.shown, QStringList{"Reading the address book ..."});
    EXPECT_EQ(window->Persons().ListPersons().size(), 33000);
    EXPECT_TRUE(ReadHomeFile("pelmora.dat").startsWith(persons));
}

TEST_F(PersonTransferFlowTest, ExportBothKindsAndImportADroppedFile) {
    WriteFiles(TwoPersons, "");
    Open();
    ExportAs("CSV files (*.csv)", HomePath("persons.csv"));
    // Bob has no stored scores, so his row ends in four empty fields instead of zeros.
    EXPECT_EQ(ReadHomeFile("persons.csv"), "Name,Birth date,Physical,Emotional,Intellectual,"
                                           "Intuitional\r\nAnna,1970-01-05,71,62,45,70\r\n"
                                           "Bob,1985-03-03,,,,\r\n");
    // The path has no suffix: the chosen filter must both select the vCard format and add ".vcf",
    // the name read back below.
    ExportAs("vCard files (*.vcf *.vcard)", HomePath("persons"));
    const QByteArray cards = ReadHomeFile("persons.vcf");
    EXPECT_EQ(cards.count("BEGIN:VCARD"), 2);
    EXPECT_TRUE(cards.contains("FN:Anna\r\nBDAY:19700105\r\nX-PELMORA-PHYSICAL:71\r\n"));

    EXPECT_FALSE(Drop(HomePath("chart.png")));
    // This birth date is written with hyphens, while the export above writes 19700105. The import
    // must read this form and store it as 12.12.1950.
    WriteHomeFile("new.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Carl\r\nBDAY:1950-12-12\r\n"
                             "END:VCARD\r\n");
    bool previewed = false;
    WhenModal<dialogs::ImportPersonsDialog>([&](dialogs::ImportPersonsDialog* preview) {
        previewed = true;
        EXPECT_EQ(preview->CountsText(),
                  "1 entry: 1 added, 0 already there, 0 need a change, 0 left out.");
        // Announced before OK is clicked, because that click starts the import which reports its
        // result in this message.
        ExpectMessage("Import persons", "1 person added, 0 updated.");
        preview->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    ASSERT_TRUE(Drop(HomePath("new.vcf")));
    // The preview may open after the drop event has returned, so the event loop is kept running
    // until the handler has been called.
    EXPECT_TRUE(QTest::qWaitFor([&] { return previewed; }));
    EXPECT_EQ(window->Persons().ListPersons(), QStringList({"Anna", "Bob", "Carl"}));
    EXPECT_TRUE(ReadHomeFile("pelmora.dat").endsWith("[Carl]\r\nBIRTHDAY=12.12.1950\r\n"));
}

// Into an empty list: the first imported person is shown at once, as a person
// added by hand is; the two cards stay in the file's order.
TEST_F(PersonTransferFlowTest, TheFirstImportIntoAnEmptyListShowsTheFirstPerson) {
    Open();
    ASSERT_EQ(Label("User1Label")->Caption(), "(select the person)");
    WriteHomeFile("two.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zoe\r\nBDAY:1950-12-12\r\n"
                             "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nFN:Carl\r\n"
                             "BDAY:1960-01-02\r\nEND:VCARD\r\n");
    bool imported = false;
    WhenModal<dialogs::ImportPersonsDialog>([&](dialogs::ImportPersonsDialog* preview) {
        imported = true;
        ExpectMessage("Import persons", "2 persons added, 0 updated.");
        preview->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    ASSERT_TRUE(Drop(HomePath("two.vcf")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return imported; }));
    EXPECT_EQ(Label("User1Label")->Caption(), "Zoe");
    EXPECT_TRUE(Label("DayLabel")->Caption().startsWith("Day info - "));
    EXPECT_EQ(window->Persons().ListPersons(), QStringList({"Zoe", "Carl"}));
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
