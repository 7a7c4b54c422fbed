/*
 * Reads an address-book file into entries, sets them against the persons already stored and writes
 * the chosen ones to the person store. Reading goes piece by piece, so that a progress bar can
 * move and the user can cancel between pieces; the finished reading is moved into the dialog. For
 * a CSV file the table is kept and the entries are made anew at each change of a column or date
 * choice, while vCard entries are read once and copied into each preview. The table model owns the
 * preview, and its countsChanged signal rewrites both count lines and enables or disables the
 * Import button.
 */
#include "dialogs/ImportPersonsDialog.h"

#include "contacts/ImportPreview.h"
#include "contacts/VCardReader.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/ImportPreviewModel.h"
#include "dialogs/WorkProgress.h"
#include "model/Errors.h"
#include "platform/ErrorGuard.h"
#include "platform/MessageBox.h"
#include "storage/PersonStore.h"
#include "texts/ShownWords.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace pelmora::dialogs {

using namespace std::chrono;

namespace {

constexpr int DefaultWidth = 640;
constexpr int DefaultHeight = 420;

// Where a CSV column choice stands for a second column: "given + family".
constexpr int NoColumn = -1;

// A count with its noun. English keeps a text of its own for one and for
// many; each translation gives every plural form of its language in both.
QString Plural(int count, const char* one, const char* many) {
    // The context has to be the one given to QT_TRANSLATE_N_NOOP at the calls, or no translation
    // is found. translate() puts count in place of %n: 1 takes the first text, 0 and 5 the second.
    return QCoreApplication::translate("ImportPersonsDialog", count == 1 ? one : many, nullptr,
                                       count);
}

} // namespace

bool ReadsAsCsv(const QString& fileName, const QByteArray& bytes) {
    // Only what follows the last dot counts, in either case: "friends.vcf.TXT" gives "txt" and is
    // read as CSV without a look at the bytes.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"csv" || suffix == u"tsv" || suffix == u"txt") {
        return true;
    }
    if (suffix == u"vcf" || suffix == u"vcard") {
        return false;
    }
    return !contacts::LooksLikeVCard(bytes);
}

namespace {

// The pieces a step reads of a vCard file, and looks up of the persons.
constexpr qsizetype FilePiece = qsizetype{128} * 1024;
// Counted in persons, whereas FilePiece counts bytes.
constexpr qsizetype PersonsPiece = 20000;

// Rounds up and gives at least 1: with a piece of 20000, a size of 0 or 20000 gives 1 and 20001
// gives 2.
qsizetype Pieces(qsizetype size, qsizetype piece) {
    return std::max<qsizetype>(1, (size + piece - 1) / piece);
}

// The reading of ReadImport, one piece after another; advance is asked after
// each piece whether to go on (nullopt when not).
std::optional<ImportReading> ReadInPieces(const ImportFile& file, const QStringList& persons,
                                          sys_days today, const std::function<bool()>& advance) {
    ImportReading reading;
    if (file.csv) {
        // A CSV file is read whole in a single step, so cancelling takes effect only after it.
        reading.table = contacts::ReadCsv(file.bytes);
        if (!advance()) {
            return std::nullopt;
        }
    } else {
        // One stream takes all pieces in file order, so an entry may begin in one piece and end in
        // a later one.
        contacts::VCardStream stream(today);
        const QByteArrayView bytes(file.bytes);
        qsizetype at = 0;
        while (at < bytes.size()) {
            // Up to the end of the line where the piece ends.
            qsizetype end = std::min(bytes.size(), at + FilePiece);
            if (end < bytes.size()) {
                // The search starts at the piece's last byte, so a piece that already ends in a
                // line break stays as it is. With no further line break the rest of the file goes
                // in as one piece. Pieces only ever grow this way, so there are never more of them
                // than ReadImport counted for a file that is not empty.
                const qsizetype newline = bytes.indexOf('\n', end - 1);
                end = newline < 0 ? bytes.size() : newline + 1;
            }
            stream.Feed(bytes.sliced(at, end - at));
            at = end;
            if (!advance()) {
                return std::nullopt;
            }
        }
        // Called once, after the last piece. An empty file feeds nothing and comes straight here.
        reading.vcardEntries = stream.Finish();
    }
    qsizetype from = 0;
    // Runs once even for an empty list, to match the least count of 1 from Pieces. 45000 persons
    // take three rounds, from 0, 20000 and 40000; the last one asks for a full piece though only
    // 5000 are left.
    do {
        reading.persons.Add(persons, from, PersonsPiece);
        from += PersonsPiece;
        if (!advance()) {
            return std::nullopt;
        }
    } while (from < persons.size());
    return reading;
}

} // namespace

std::optional<ImportReading> ReadImport(QWidget* parent, const ImportFile& file,
                                        const QStringList& persons, sys_days today) {
    // A vCard file of 300 KiB makes 3 steps and 45000 persons make 3 more, so the bar gets 6. A
    // CSV file counts as one step whatever its size, so with up to 20000 persons the total is 2
    // and the bar is told 1.
    const qsizetype fileSteps = file.csv ? 1 : Pieces(file.bytes.size(), FilePiece);
    const qsizetype steps = fileSteps + Pieces(persons.size(), PersonsPiece);
    // Work that fits in one piece of each kind is done without a bar.
    WorkProgress progress(
        parent, QCoreApplication::translate("ImportPersonsDialog", "Reading the address book ..."),
        steps <= 2 ? 1 : static_cast<int>(steps));
    return ReadInPieces(file, persons, today, [&progress] { return progress.Advance(); });
}

// Here advance always says to go on, so the reading is never nullopt and can be dereferenced at
// once. No progress bar is shown on this way in.
ImportPersonsDialog::ImportPersonsDialog(QWidget* parent, storage::PersonStore& store,
                                         const ImportFile& file, sys_days today)
    : ImportPersonsDialog(parent, store, file, today,
                          *ReadInPieces(file, store.ListPersons(), today, [] { return true; })) {}

// Expects a reading made from this same file: only the name and the csv flag of file are used
// here, its bytes are not read again. The reading comes by value, so its table, entries and
// persons are moved rather than copied.
ImportPersonsDialog::ImportPersonsDialog(QWidget* parent, storage::PersonStore& store,
                                         const ImportFile& file, sys_days today,
                                         ImportReading reading)
    : QDialog(parent), store_(store), today_(today), csv_(file.csv),
      vcardEntries_(std::move(reading.vcardEntries)), table_(std::move(reading.table)),
      persons_(std::move(reading.persons)) {
    setObjectName(QStringLiteral("ImportPersonsDialog"));
    //: %1 the name of the file imported from
    setWindowTitle(texts::FillIn(tr("Import persons from %1"), {QFileInfo(file.name).fileName()}));

    auto* column = new QVBoxLayout(this);
    // For a vCard file the three boxes stay null; RebuildPreview therefore tests csv_ before it
    // touches them.
    if (csv_) {
        BuildColumnChoices();
        auto* form = new QFormLayout;
        form->addRow(tr("&Name column"), nameColumn_);
        form->addRow(tr("&Birth date column"), birthColumn_);
        form->addRow(tr("Date &format"), dateOrder_);
        column->addLayout(form);
    }
    counts_ = new QLabel(this);
    counts_->setObjectName(QStringLiteral("Counts"));
    counts_->setTextFormat(Qt::PlainText);
    counts_->setWordWrap(true);
    chosen_ = new QLabel(this);
    chosen_->setObjectName(QStringLiteral("Chosen"));
    chosen_->setTextFormat(Qt::PlainText);
    chosen_->setWordWrap(true);
    model_ = new ImportPreviewModel(this);
    rows_ = new QTableView(this);
    rows_->setObjectName(QStringLiteral("PreviewRows"));
    rows_->setAccessibleName(tr("Entries"));
    rows_->setModel(model_);
    rows_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rows_->setSelectionMode(QAbstractItemView::SingleSelection);
    // These only say what starts an edit. Which cells can be edited is decided row by row in
    // ImportPreviewModel::flags.
    rows_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::SelectedClicked);
    rows_->setWordWrap(false);
    // One fixed height for all rows, so the view need not measure the contents of each row of a
    // long file.
    rows_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rows_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    rows_->horizontalHeader()->setStretchLastSection(true);
    // Each column at least as wide as its heading needs (a translated
    // heading may be longer than the column's English width).
    const QHeaderView* header = rows_->horizontalHeader();
    rows_->setColumnWidth(ImportPreviewModel::NameColumn,
                          std::max(fontMetrics().horizontalAdvance(QString(24, u'n')),
                                   header->sectionSizeHint(ImportPreviewModel::NameColumn)));
    rows_->setColumnWidth(
        ImportPreviewModel::BirthColumn,
        std::max(fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000 nnnn")),
                 header->sectionSizeHint(ImportPreviewModel::BirthColumn)));
    column->addWidget(counts_);
    column->addWidget(rows_, 1);
    column->addWidget(chosen_);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setText(tr("&Import"));
    column->addWidget(buttons_);
    // The button does not close the dialog by itself; only accept() at the end of ImportClick
    // does. ImportClick can throw, so it runs inside Guarded and no exception travels on through
    // Qt's signal delivery.
    connect(buttons_, &QDialogButtonBox::accepted, this,
            [this] { platform::Guarded(this, [this] { ImportClick(); }); });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(model_, &ImportPreviewModel::countsChanged, this, &ImportPersonsDialog::UpdateCounts);

    // Has to come after the connection to countsChanged: the signal from this first preview fills
    // both labels and sets the state of the Import button. The size hint taken next then already
    // includes those texts.
    RebuildPreview();
    // 640 is the least width, not a fixed one: a size hint of 700 gives 700, one of 500 gives 640.
    resize(std::max(DefaultWidth, sizeHint().width()), DefaultHeight);
    CentreOverOwner(*this);
    rows_->setFocus();
    if (model_->rowCount() > 0) {
        rows_->setCurrentIndex(model_->index(0, ImportPreviewModel::NameColumn));
    }
}

ImportPersonsDialog::~ImportPersonsDialog() = default;

// Each item carries its columns as data, which RebuildPreview reads back. A name item holds a list
// of two, the second being NoColumn when one column is enough. A birth date item holds either one
// plain number or a list of three, and the kind of value tells them apart.
void ImportPersonsDialog::BuildColumnChoices() {
    const contacts::CsvColumns guess = contacts::GuessCsvColumns(table_, today_);
    nameColumn_ = new QComboBox(this);
    nameColumn_->setObjectName(QStringLiteral("NameColumn"));
    birthColumn_ = new QComboBox(this);
    birthColumn_->setObjectName(QStringLiteral("BirthColumn"));
    for (int column = 0; column < table_.header.size(); ++column) {
        // A blank heading is replaced by its position counted from one, so column 0 reads "Column
        // 1". simplified() brings a heading with line breaks onto one line.
        const QString caption = table_.header[column].trimmed().isEmpty()
                                    ? tr("Column %1").arg(column + 1)
                                    : table_.header[column].simplified();
        nameColumn_->addItem(caption, QList<QVariant>{column, NoColumn});
        birthColumn_->addItem(caption, column);
    }
    if (guess.familyName >= 0) {
        // The given name and the family name put together, as guessed.
        nameColumn_->addItem(nameColumn_->itemText(guess.name) + QStringLiteral(" + ") +
                                 nameColumn_->itemText(guess.familyName),
                             QList<QVariant>{guess.name, guess.familyName});
        // The joined item was added last: with five columns it is item 5, after items 0 to 4.
        nameColumn_->setCurrentIndex(nameColumn_->count() - 1);
    } else {
        // Items were added in column order, so a column's number is also its item's position. This
        // holds only while nothing is put in front of them.
        nameColumn_->setCurrentIndex(guess.name);
    }
    if (guess.birthParts[0] >= 0) {
        // Year, month and day in columns of their own, as guessed.
        birthColumn_->addItem(
            birthColumn_->itemText(guess.birthParts[0]) + QStringLiteral(" + ") +
                birthColumn_->itemText(guess.birthParts[1]) + QStringLiteral(" + ") +
                birthColumn_->itemText(guess.birthParts[2]),
            QList<QVariant>{guess.birthParts[0], guess.birthParts[1], guess.birthParts[2]});
        birthColumn_->setCurrentIndex(birthColumn_->count() - 1);
    } else {
        birthColumn_->setCurrentIndex(guess.birthday);
    }
    dateOrder_ = new QComboBox(this);
    dateOrder_->setObjectName(QStringLiteral("DateFormat"));
    for (const contacts::DateOrder order :
         {contacts::DateOrder::YearMonthDay, contacts::DateOrder::DayMonthYear,
          contacts::DateOrder::MonthDayYear}) {
        dateOrder_->addItem(contacts::DateOrderText(order), static_cast<int>(order));
    }
    // Uses the order's number as an item position, so the list above must run in the order of the
    // enum's values, starting at 0.
    dateOrder_->setCurrentIndex(static_cast<int>(guess.order));
    // Connected only after the guesses are set; otherwise setCurrentIndex would start
    // RebuildPreview while some of the boxes were still missing.
    for (QComboBox* box : {nameColumn_, birthColumn_, dateOrder_}) {
        connect(box, &QComboBox::currentIndexChanged, this, [this] { RebuildPreview(); });
    }
}

// Makes a whole new preview from the kept table or entries. Ticks and names the user changed
// belong to the old preview and are lost, so a changed column or date format starts the rows
// afresh.
void ImportPersonsDialog::RebuildPreview() {
    std::vector<contacts::ContactEntry> entries;
    if (csv_) {
        // The guess is only the starting point: the names, the birth date columns and the order
        // are all replaced from the boxes below, and any other member keeps its guessed value.
        contacts::CsvColumns columns = contacts::GuessCsvColumns(table_, today_);
        const QList<QVariant> names = nameColumn_->currentData().toList();
        columns.name = names.value(0, NoColumn).toInt();
        columns.familyName = names.value(1, NoColumn).toInt();
        const QVariant birth = birthColumn_->currentData();
        const QList<QVariant> parts = birth.toList();
        // A plain number gives an empty list: data 3 sets birthday to 3 and all parts to NoColumn,
        // while {4, 5, 6} sets birthday to NoColumn and the parts to 4, 5 and 6. Without the
        // isValid test a box with nothing selected would give 0, which is the first column.
        columns.birthday = birth.isValid() && parts.isEmpty() ? birth.toInt() : NoColumn;
        for (std::size_t part = 0; part < columns.birthParts.size(); ++part) {
            columns.birthParts[part] = parts.value(static_cast<qsizetype>(part), NoColumn).toInt();
        }
        columns.order = static_cast<contacts::DateOrder>(dateOrder_->currentData().toInt());
        entries = contacts::CsvEntries(table_, columns, today_);
    } else {
        // Copied, not moved: the entries are needed again when ImportClick rebuilds the preview
        // after a name clash.
        entries = vcardEntries_;
    }
    model_->SetPreview(std::make_unique<contacts::ImportPreview>(persons_, std::move(entries)));
}

QString ImportPersonsDialog::CountsText() const {
    return counts_->text();
}

void ImportPersonsDialog::UpdateCounts() {
    const contacts::ImportPreview& preview = model_->Preview();
    const contacts::PreviewCounts& counts = preview.Counts();
    //: %1 the number of entries ("3 entries"), %2 .. %5 numbers of them, %4 says
    //: how many need a change ("1 needs a change")
    counts_->setText(texts::FillIn(
        tr("%1: %2 added, %3 already there, %4, %5 left out."),
        {Plural(preview.RowCount(), QT_TRANSLATE_N_NOOP("ImportPersonsDialog", "%n entry"),
                QT_TRANSLATE_N_NOOP("ImportPersonsDialog", "%n entries")),
         QString::number(counts.added), QString::number(counts.alreadyThere),
         Plural(counts.needsChange, QT_TRANSLATE_N_NOOP("ImportPersonsDialog", "%n needs a change"),
                QT_TRANSLATE_N_NOOP("ImportPersonsDialog", "%n need a change")),
         QString::number(counts.leftOut)}));
    // The first line sorts the rows by decision, whatever is ticked; these two numbers follow the
    // present choice and so change with each tick.
    const int add = preview.ChosenToAdd();
    const int update = preview.ChosenToUpdate();
    //: %1 the number of new persons ("2 new persons"), %2 of persons ("1 person")
    QString chosen =
        texts::FillIn(tr("Import writes %1 and updates the birth date of %2."),
                      {Plural(add, QT_TRANSLATE_N_NOOP("ImportPersonsDialog", "%n new person"),
                              QT_TRANSLATE_N_NOOP("ImportPersonsDialog", "%n new persons")),
                       Plural(update, QT_TRANSLATE_N_NOOP("ImportPersonsDialog", "%n person"),
                              QT_TRANSLATE_N_NOOP("ImportPersonsDialog", "%n persons"))});
    if (preview.ProblemCount() > 0) {
        //: follows the sentence before; %1 the number of rows ("2 rows")
        chosen += texts::FillIn(
            tr(" %1 must be changed or unticked first."),
            {Plural(preview.ProblemCount(), QT_TRANSLATE_N_NOOP("ImportPersonsDialog", "%n row"),
                    QT_TRANSLATE_N_NOOP("ImportPersonsDialog", "%n rows"))});
    }
    chosen_->setText(chosen);
    // Import needs something to write and no open problem: 0 to add and 0 to update disables it,
    // and so do 3 to add with 1 problem row.
    buttons_->button(QDialogButtonBox::Ok)
        ->setEnabled(add + update > 0 && preview.ProblemCount() == 0);
}

void ImportPersonsDialog::ImportClick() {
    storage::ImportCount count;
    try {
        // Only a taken name is handled here. Any other exception leaves the function before
        // accept(), so the dialog stays open with its preview unchanged.
        count = store_.ImportPersons(model_->Preview().ChosenPersons());
    } catch (const storage::NameTakenError&) {
        // Another running Pelmora added a person of a name shown here as
        // new: the preview is made again against the persons as they are.
        store_.ReloadPersons();
        // The order matters: the store is reloaded first, then the names are looked up anew, and
        // only then is the preview rebuilt, since it compares the entries with persons_.
        persons_ = contacts::KnownPersons::AllOf(store_.ListPersons());
        RebuildPreview();
        // Thrown after the rebuild, so the preview already matches the message. It also skips the
        // success message and accept() below.
        throw model::PelmoraError(tr("Another program added persons in the meantime; nothing "
                                     "was imported. The preview now shows the persons as they "
                                     "are.")
                                      .toStdString());
    }
    //: %1 the number of persons added ("2 persons"), %2 the number updated
    const QString done =
        texts::FillIn(tr("%1 added, %2 updated."),
                      {Plural(count.added, QT_TRANSLATE_N_NOOP("ImportPersonsDialog", "%n person"),
                              QT_TRANSLATE_N_NOOP("ImportPersonsDialog", "%n persons")),
                       QString::number(count.updated)});
    // Shown before accept(), while the dialog that serves as its parent is still open.
    platform::ShowMessage(this, {tr("Import persons"), done, QMessageBox::Information,
                                 QMessageBox::Ok, QMessageBox::Ok});
    accept();
}

} // namespace pelmora::dialogs
