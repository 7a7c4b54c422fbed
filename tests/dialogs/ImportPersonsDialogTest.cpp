// The import dialog as a user works it: the counts, the CSV column choices,
// ticks and names edited in place, and the one write with its message.
#include "dialogs/ImportPersonsDialog.h"
#include "dialogs/DialogFixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace pelmora::dialogs {
namespace {

using namespace std::chrono;

constexpr sys_days Today = sys_days{year{2026} / 12 / 16};

class ImportPersonsDialogTest : public testing::DialogTest {
protected:
    void Open(const QByteArray& bytes, const QString& name) {
        dialog = std::make_unique<ImportPersonsDialog>(
            nullptr, *store, ImportFile{name, bytes, ReadsAsCsv(name, bytes)}, Today);
        rows = dialog->findChild<QTableView*>("PreviewRows");
        ASSERT_NE(rows, nullptr);
    }
    QAbstractItemModel* Model() const { return rows->model(); }
    QString Cell(int row, int column) const {
        return Model()->data(Model()->index(row, column)).toString();
    }
    QPushButton* ImportButton() const {
        return dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    }
    QString Chosen() const { return dialog->findChild<QLabel*>("Chosen")->text(); }

    std::unique_ptr<ImportPersonsDialog> dialog;
    QTableView* rows = nullptr;
};

TEST_F(ImportPersonsDialogTest, CsvColumnsChosenAndAllTickedRowsWritten) {
    WritePersons("[Anna]\r\nBIRTHDAY=05.01.1970\r\n");
    Open("Nr;Name;Geboren;Notiz\r\n1;Anna;02.02.1971;x\r\n2;Bob;03.03.1985;y\r\n"
         "3;\"[Boss] Carl\";04.04.1960;z\r\n4;Dora;;w\r\n",
         "/somewhere/people.csv");
    EXPECT_EQ(dialog->windowTitle(), "Import persons from people.csv");
    EXPECT_EQ(dialog->CountsText(),
              "4 entries: 1 added, 1 already there, 1 needs a change, 1 left out.");
    EXPECT_EQ(dialog->findChild<QComboBox*>("NameColumn")->currentText(), "Name");
    EXPECT_EQ(dialog->findChild<QComboBox*>("BirthColumn")->currentText(), "Geboren");
    EXPECT_EQ(dialog->findChild<QComboBox*>("DateFormat")->currentText(), "dd.mm.yyyy");
    EXPECT_EQ(Cell(2, 0), "Boss Carl");
    EXPECT_EQ(Cell(2, 1), "04.04.1960");
    EXPECT_EQ(Cell(3, 2), "Left out: no birthday");

    // Another birth column: everything is read again.
    dialog->findChild<QComboBox*>("BirthColumn")->setCurrentText("Notiz");
    EXPECT_EQ(dialog->CountsText(),
              "4 entries: 0 added, 0 already there, 0 need a change, 4 left out.");
    EXPECT_FALSE(ImportButton()->isEnabled());
    dialog->findChild<QComboBox*>("BirthColumn")->setCurrentText("Geboren");

    // Anna is updated, Carl's proposal edited; a name that clashes stops the
    // import until it is changed.
    Model()->setData(Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    Model()->setData(Model()->index(2, 0), "bob", Qt::EditRole);
    EXPECT_EQ(Cell(2, 2), "Another row has the name bob.");
    EXPECT_FALSE(ImportButton()->isEnabled());
    EXPECT_TRUE(Chosen().contains("2 rows must be changed or unticked first."));
    Model()->setData(Model()->index(2, 0), "Carl", Qt::EditRole);
    EXPECT_TRUE(ImportButton()->isEnabled());
    EXPECT_EQ(Chosen(), "Import writes 2 new persons and updates the birth date of 1 person.");

    ExpectMessage("Import persons", "2 persons added, 1 updated.");
    ImportButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Persons(), "[Anna]\r\nBIRTHDAY=02.02.1971\r\n[Bob]\r\nBIRTHDAY=03.03.1985\r\n"
                         "[Carl]\r\nBIRTHDAY=04.04.1960\r\n");
    EXPECT_EQ(store->ListPersons(), QStringList({"Anna", "Bob", "Carl"}));
}

// A name that another running Pelmora stored after the preview was made:
// nothing is written, the user is told, and the preview shows it as there.
TEST_F(ImportPersonsDialogTest, ANameTakenMeanwhileWritesNothing) {
    Open("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\nBDAY:1985-03-03\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Eve\r\nBDAY:1990-01-01\r\nEND:VCARD\r\n",
         "/x/contacts");
    EXPECT_EQ(Cell(0, 2), "Added");
    storage::ProfileFile other(HomePath("pelmora.dat"));
    other.WriteText("Bob", "BIRTHDAY", "01.01.1950");
    const QByteArray before = Persons();
    ExpectMessage("Pelmora", "nothing was imported");
    ImportButton()->click();
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Persons(), before);
    EXPECT_EQ(Cell(0, 2), "Already there: skip");
    EXPECT_EQ(Cell(1, 2), "Added");
}

// An address book that writes the birthday as year, month and day columns:
// the three are offered as one choice and read together.
TEST_F(ImportPersonsDialogTest, ABirthdayInThreeColumns) {
    Open("First Name,Last Name,Display Name,Birth Year,Birth Month,Birth Day\r\n"
         "Anna,Long,Anna Long,1970,1,5\r\nBo,,Bo,,3,7\r\n",
         "/x/thunderbird.csv");
    EXPECT_EQ(dialog->findChild<QComboBox*>("BirthColumn")->currentText(),
              "Birth Year + Birth Month + Birth Day");
    EXPECT_EQ(Cell(0, 1), "05.01.1970");
    EXPECT_EQ(Cell(1, 2), "Left out: a birthday without a year");
    dialog->findChild<QComboBox*>("BirthColumn")->setCurrentText("Birth Year");
    EXPECT_EQ(Cell(0, 2), "Left out: the date cannot be read");
}

TEST_F(ImportPersonsDialogTest, TheKindOfFileByNameOrContents) {
    EXPECT_TRUE(ReadsAsCsv("a.CSV", "BEGIN:VCARD"));
    EXPECT_FALSE(ReadsAsCsv("a.vcf", "Name,Birthday"));
    EXPECT_FALSE(ReadsAsCsv("contacts", "BEGIN:VCARD\r\n"));
    EXPECT_TRUE(ReadsAsCsv("contacts", "Name,Birthday\r\n"));
}

} // namespace
} // namespace pelmora::dialogs
