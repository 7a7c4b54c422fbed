#include "dialogs/PersonsDialog.h"

#include "controls/FollowingListBox.h"
#include "controls/LabelButton.h"
#include "controls/LeadingListBox.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/PersonEditor.h"
#include "dialogs/PersonRowsModel.h"
#include "dialogs/QuestionnaireDialog.h"
#include "dialogs/StaleChange.h"
#include "dialogs/TestResultsDialog.h"
#include "model/BirthOrder.h"
#include "model/Errors.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/ErrorGuard.h"
#include "platform/MessageBox.h"
#include "storage/AppSettings.h"
#include "storage/DateText.h"
#include "storage/PersonNameOrder.h"
#include "storage/PersonStore.h"
#include "texts/ShownWords.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace pelmora::dialogs {

using namespace std::chrono;

namespace {

// The dialog was drawn for an 8-point font at 96 dots per inch: a client area
// of 254 x 210, names 165 pixels wide, rows 13 pixels high, buttons 89 and 79
// pixels wide. It grows with the font from there.
constexpr int BaseClientWidth = 254;
constexpr int BaseClientHeight = 210;
constexpr int BaseNamesWidth = 165;
constexpr int BaseRowHeight = 13;
constexpr int BaseAddWidth = 89;
constexpr int BaseEditWidth = 79;
// Whole rows that fit the lists' area above the button bar.
constexpr int VisibleRows = 14;

// How much wider the dialog's font is than the one it was drawn for (whose
// "n" is 6 pixels wide); never below 1.
double FontScale(const QFontMetrics& metrics) {
    return std::max(1.0, metrics.horizontalAdvance(QLatin1Char('n')) / 6.0);
}

int Scaled(int pixels, double scale) {
    return static_cast<int>(std::ceil(pixels * scale));
}

// Rows of one height, so that the two lists stay side by side row for row.
class PersonRowDelegate : public QStyledItemDelegate {
public:
    PersonRowDelegate(int rowHeight, QObject* parent)
        : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight_};
    }

private:
    int rowHeight_;
};

void SetUpList(QListView& list, int rowHeight, const QString& name, QObject* mouseFilter) {
    list.setAccessibleName(name);
    list.setFrameShape(QFrame::NoFrame);
    list.setFocusPolicy(Qt::NoFocus);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setUniformItemSizes(true);
    list.setItemDelegate(new PersonRowDelegate(rowHeight, &list));
    list.setContextMenuPolicy(Qt::CustomContextMenu);
    list.viewport()->installEventFilter(mouseFilter);
}

// The rows ordered by date of birth, earliest first, in the order of the
// list's selection sort (model::OrderByBirth). Each date is read once; one
// that cannot be read throws model::PelmoraError naming the person. dates
// receives the stored texts in the new order, for the rows.
QStringList SortByBirthDate(const QStringList& names, const storage::PersonStore& store,
                            sys_days today, QStringList& dates) {
    QStringList texts;
    const std::vector<sys_days> births = store.ReadBirthDates(names, today, &texts);
    QStringList sorted;
    sorted.reserve(names.size());
    dates.clear();
    dates.reserve(names.size());
    for (const std::size_t i : model::OrderByBirth(births)) {
        sorted.append(names[static_cast<qsizetype>(i)]);
        dates.append(texts[static_cast<qsizetype>(i)]);
    }
    return sorted;
}

} // namespace

void ManagePersons(QWidget* parent, storage::PersonStore& store, PersonsHost& host) {
    platform::Guarded(parent, [&] {
        PersonsDialog form(parent, store, host, platform::Today());
        form.exec();
    });
}

PersonsDialog::PersonsDialog(QWidget* parent, storage::PersonStore& store, PersonsHost& host,
                             sys_days today)
    : QDialog(parent), store_(store), host_(host), today_(today) {
    BuildControls();
    BuildMenu();
    SetUpAtStart();
}

template <typename Body> void PersonsDialog::Command(Body&& body) {
    platform::Guarded(this, std::forward<Body>(body));
}

void PersonsDialog::BuildControls() {
    SetDialogBorder(*this);
    setWindowTitle(tr("Persons"));

    const QFontMetrics metrics = fontMetrics();
    const double scale = FontScale(metrics);
    const int rowHeight = std::max(BaseRowHeight, metrics.height() + 2);

    // One set of rows for both lists; each list sees its column as a list.
    rows_ = new PersonRowsModel(this);
    namesList_ = new controls::FollowingListBox(this);
    datesList_ = new controls::LeadingListBox(this);
    namesList_->setModel(new PersonColumnModel(*rows_, PersonRowsModel::NameColumn, this));
    datesList_->setModel(new PersonColumnModel(*rows_, PersonRowsModel::DateColumn, this));
    SetUpList(*namesList_, rowHeight, tr("Persons"), this);
    SetUpList(*datesList_, rowHeight, tr("Dates of birth"), this);
    QPalette datePalette = datesList_->palette();
    datePalette.setColor(QPalette::Base, platform::ToQColor(platform::clBtnFace));
    datesList_->setPalette(datePalette);

    // Rows only whole: both lists are exactly VisibleRows rows high.
    const int listHeight = VisibleRows * rowHeight;
    namesList_->setFixedSize(Scaled(BaseNamesWidth, scale), listHeight);
    const int dateWidth = std::max(Scaled(BaseClientWidth - BaseNamesWidth, scale),
                                   metrics.horizontalAdvance(QStringLiteral("00.00.0000")) +
                                       datesList_->verticalScrollBar()->sizeHint().width() + 8);
    datesList_->setFixedSize(dateWidth, listHeight);

    // The names list holds the focus and takes the keys for both lists, so
    // a screen reader reads the selected person where the focus is.
    namesList_->setFocusPolicy(Qt::StrongFocus);
    namesList_->installEventFilter(this);

    addButton_ = MakeDialogButton(tr("Add"), this);
    editButton_ = MakeDialogButton(tr("Edit"), this);
    deleteButton_ = MakeDialogButton(tr("Delete"), this);
    auto* bar = new ButtonBar({addButton_, editButton_, deleteButton_},
                              {Scaled(BaseAddWidth, scale), Scaled(BaseEditWidth, scale)}, this);
    // Return edits the selected person, as a double click does.
    SetDefaultButton(*this, editButton_);

    auto* lists = new QHBoxLayout;
    lists->setContentsMargins(0, 0, 0, 0);
    lists->setSpacing(0);
    lists->addWidget(namesList_, 0, Qt::AlignTop);
    lists->addWidget(datesList_, 1, Qt::AlignTop);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addLayout(lists, 1);
    outer->addWidget(bar);

    connect(addButton_, &controls::LabelButton::clicked, this,
            [this] { Command([this] { AddPersonClick(); }); });
    connect(editButton_, &controls::LabelButton::clicked, this,
            [this] { Command([this] { EditPersonClick(); }); });
    connect(deleteButton_, &controls::LabelButton::clicked, this,
            [this] { Command([this] { DeletePersonClick(); }); });

    connect(namesList_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { FollowSelection(namesList_, datesList_); });
    connect(datesList_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { FollowSelection(datesList_, namesList_); });
    // The names have no scroll bar of their own: they follow the dates'
    // scroll bar, and the dates follow the names scrolled by the wheel.
    connect(datesList_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { FollowScroll(datesList_, namesList_); });
    connect(namesList_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { FollowScroll(namesList_, datesList_); });
}

void PersonsDialog::BuildMenu() {
    personsMenu_ = new QMenu(this);
    personsMenu_->setObjectName(QStringLiteral("UsersMenu"));
    const auto entry = [this](const QString& text, void (PersonsDialog::*handler)()) {
        QAction* action = personsMenu_->addAction(text);
        connect(action, &QAction::triggered, this,
                [this, handler] { Command([this, handler] { (this->*handler)(); }); });
        return action;
    };
    addAction_ = entry(tr("Add person"), &PersonsDialog::AddPersonClick);
    editAction_ = entry(tr("Edit person"), &PersonsDialog::EditPersonClick);
    deleteAction_ = entry(tr("Delete person"), &PersonsDialog::DeletePersonClick);
    personsMenu_->addSeparator();
    copyAction_ = entry(tr("Copy person"), &PersonsDialog::CopyPersonClick);
    personsMenu_->addSeparator();
    sortNameAction_ = entry(tr("Sort by name"), &PersonsDialog::SortByNameClick);
    sortDateAction_ = entry(tr("Sort by date of birth"), &PersonsDialog::SortByDateClick);
    personsMenu_->addSeparator();
    testAction_ = entry(tr("Pass the test"), &PersonsDialog::TakeTestClick);
    resultsAction_ = entry(tr("View/Edit test results"), &PersonsDialog::TestResultsClick);
    personsMenu_->addSeparator();
    exportAction_ = entry(tr("Export person ..."), &PersonsDialog::ExportPersonClick);
    connect(personsMenu_, &QMenu::aboutToShow, this, &PersonsDialog::UsersMenuPopup);
    for (QListView* list :
         {static_cast<QListView*>(namesList_), static_cast<QListView*>(datesList_)}) {
        connect(list, &QWidget::customContextMenuRequested, this, [this, list](QPoint at) {
            personsMenu_->popup(list->viewport()->mapToGlobal(at));
        });
    }
}

void PersonsDialog::SetUpAtStart() {
    ShowRows(store_.ListPersonsByName());
    showsStoreList_ = true;
    UpdateButtons();
    if (rows_->Count() > 0) {
        SelectRow(0);
    }
    FixDialogSize(*this, QSize(BaseClientWidth, BaseClientHeight));
    CentreOverOwner(*this);
    namesList_->setFocus();
}

// --- Rows and selection ---

void PersonsDialog::ShowRows(const QStringList& names, QStringList dates) {
    // Both lists take the new rows in one step, whatever their length.
    shownRead_ = store_.ReadPersonFile();
    following_ = true;
    if (dates.size() == names.size()) {
        rows_->SetRows(names, std::move(dates));
    } else {
        // The dates are read from the file as it was when the rows were
        // taken, only for the rows the lists ask for.
        rows_->SetRows(names, [read = shownRead_, today = today_](const QString& name) {
            return read.BirthDateText(name, today);
        });
    }
    following_ = false;
}

QStringList PersonsDialog::SortedNames(QStringList names, QStringList& dates) {
    dates.clear();
    if (!sortedByName_) {
        try {
            return SortByBirthDate(names, store_, today_, dates);
        } catch (const model::PelmoraError& error) {
            // Shown once; the rows keep the order by name that they can have.
            platform::ShowError(this, error);
            sortedByName_ = true;
        }
    }
    // The store keeps its list in name order: a copy of that list (which
    // shares its data) needs no sorting of its own.
    return names.constData() == store_.ListPersons().constData() ? store_.ListPersonsByName()
                                                                 : storage::SortByName(names);
}

void PersonsDialog::ShowSorted(const QStringList& names) {
    QStringList dates;
    const QStringList sorted = SortedNames(names, dates);
    ShowRows(sorted, dates);
}

QStringList PersonsDialog::ShownNames() const {
    return rows_->Names();
}

void PersonsDialog::ResortAndSelect(const QString& name) {
    store_.ReloadPersons();
    ShowSorted(store_.ListPersons());
    showsStoreList_ = true;
    SelectRow(static_cast<int>(ShownNames().indexOf(name)));
    UpdateButtons();
}

void PersonsDialog::ShowStoredPersons(const QString& name, int row) {
    ResortAndSelect(name);
    if (SelectedRow() < 0 && rows_->Count() > 0) {
        SelectRow(std::min(row, rows_->Count() - 1));
    }
}

int PersonsDialog::SelectedRow() const {
    return CurrentRow(namesList_);
}

QString PersonsDialog::SelectedName() const {
    const int row = SelectedRow();
    return row < 0 ? QString() : rows_->Name(row);
}

void PersonsDialog::SelectRow(int row) {
    following_ = true;
    for (QListView* list :
         {static_cast<QListView*>(namesList_), static_cast<QListView*>(datesList_)}) {
        SetCurrentRow(list, row);
        if (row >= 0 && row < rows_->Count()) {
            list->scrollTo(list->model()->index(row, 0));
        }
    }
    following_ = false;
    FollowScroll(namesList_, datesList_);
}

bool PersonsDialog::EnsureSelection() {
    if (rows_->Count() == 0) {
        return false;
    }
    if (SelectedRow() < 0) {
        SelectRow(0);
    }
    return true;
}

// The lists keep the selected row in their selection alone. Only the list
// with the keyboard has a current row as well: a screen reader reads the
// current row as the one with the focus, so the dates list never has one,
// and the names list has one only while it has the focus.
int PersonsDialog::CurrentRow(const QListView* list) {
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void PersonsDialog::SetCurrentRow(QListView* list, int row) const {
    if (row < 0 || row >= rows_->Count()) {
        list->selectionModel()->clear();
        return;
    }
    list->selectionModel()->select(list->model()->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect);
    KeepCurrentRowWithFocus(*list);
}

void PersonsDialog::KeepCurrentRowWithFocus(QListView& list) const {
    const int row = CurrentRow(&list);
    const QModelIndex wanted =
        list.hasFocus() && row >= 0 ? list.model()->index(row, 0) : QModelIndex();
    if (list.currentIndex() != wanted) {
        list.selectionModel()->setCurrentIndex(wanted, QItemSelectionModel::NoUpdate);
    }
}

void PersonsDialog::FollowSelection(QListView* from, QListView* to) {
    if (following_) {
        return;
    }
    following_ = true;
    SetCurrentRow(to, CurrentRow(from));
    KeepCurrentRowWithFocus(*from);
    following_ = false;
    FollowScroll(from, to);
}

void PersonsDialog::FollowScroll(QListView* from, QListView* to) {
    to->verticalScrollBar()->setValue(from->verticalScrollBar()->value());
}

void PersonsDialog::UpdateButtons() {
    const bool any = rows_->Count() > 0;
    editButton_->setEnabled(any);
    deleteButton_->setEnabled(any);
}

// --- Commands ---

void PersonsDialog::AddPersonClick() {
    QString name;
    if (!EditPerson(this, AddMode::Add, QString(), store_, &name)) {
        return;
    }
    ResortAndSelect(name);
    RunQuestionnaire(this, name, store_);
    ResortAndSelect(name); // as stored with its results
}

void PersonsDialog::EditPersonClick() {
    if (!EnsureSelection()) {
        return;
    }
    const QString former = SelectedName();
    QString name;
    if (!EditPerson(this, AddMode::Edit, former, store_, &name)) {
        // Cancelled, or stopped by another program's change of the person.
        ShowStoredPersons(former, SelectedRow());
        return;
    }
    // The label showing the person follows the rename; the comparison is
    // exact, as the labels show the names as stored.
    for (const int label : {1, 2}) {
        if (host_.PersonCaption(label) == former) {
            host_.SetPersonCaption(label, name);
            host_.RefreshMainWindow();
            break;
        }
    }
    ResortAndSelect(name);
}

void PersonsDialog::DeletePersonClick() {
    if (!EnsureSelection()) {
        return;
    }
    const int row = SelectedRow();
    const QString name = SelectedName();
    //: %1 the person's name
    const QString title = texts::FillIn(tr("Delete person %1"), {name});
    //: %1 the person's name
    const QString text =
        texts::FillIn(tr("Are you sure you want to delete the person %1?"), {name});
    const platform::MessageRequest question{title, text, QMessageBox::Question,
                                            QMessageBox::Ok | QMessageBox::Cancel,
                                            QMessageBox::Cancel};
    if (platform::ShowMessage(this, question) != QMessageBox::Ok) {
        return;
    }
    // The person must still be as the rows show it before the window lets
    // go of it, and again under the write lock.
    const storage::PersonStamp read = shownRead_.Stamp(name);
    const bool removed = ChangeUnlessStale(this, [&] {
        store_.CheckUnchanged(read);
        ForgetShownPerson(name);
        store_.RemovePerson(read);
    });
    if (!removed) {
        ShowStoredPersons(name, row);
        return;
    }

    following_ = true;
    rows_->RemoveRow(row);
    following_ = false;
    showsStoreList_ = false;
    SelectRow(row < rows_->Count() ? row : row - 1);
    UpdateButtons();
}

void PersonsDialog::ForgetShownPerson(const QString& name) {
    const QString first = host_.PersonCaption(1);
    const QString second = host_.PersonCaption(2);
    if (name != first && name != second) {
        return;
    }
    if (host_.IsCompatibilityMode()) {
        host_.SetPersonalMode();
        if (name == first) {
            host_.SetPersonCaption(1, second);
        }
    } else if (name == first) {
        host_.SetPersonCaption(1, QString::fromLatin1(storage::NoPersonCaption));
    }
    host_.ApplyPersonsMode();
    host_.RefreshMainWindow();
    // Let the window show its new state before the deletion goes on; the
    // user's input waits, so no second command starts meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PersonsDialog::CopyPersonClick() {
    if (!EnsureSelection()) {
        return;
    }
    const QString source = SelectedName();
    QString name;
    if (EditPerson(this, AddMode::Copy, source, store_, &name)) {
        ResortAndSelect(name);
    } else {
        ShowStoredPersons(source, SelectedRow());
    }
}

void PersonsDialog::SortByNameClick() {
    sortedByName_ = true;
    const int row = SelectedRow();
    const int top = namesList_->TopIndex();
    ShowRows(showsStoreList_ ? store_.ListPersonsByName() : storage::SortByName(ShownNames()));
    // The row number stays; after a re-sort it may show another person.
    SelectRow(row);
    namesList_->SetTopIndex(top);
}

void PersonsDialog::SortByDateClick() {
    // Rows of the store's list in name order are the store's own list in
    // name order, whose dates the store reads in one pass through the file.
    const bool storeByName = showsStoreList_ && sortedByName_;
    sortedByName_ = false;
    const int row = SelectedRow();
    const int top = namesList_->TopIndex();
    ShowSorted(storeByName ? store_.ListPersonsByName() : ShownNames());
    SelectRow(row);
    namesList_->SetTopIndex(top);
}

void PersonsDialog::TakeTestClick() {
    if (!EnsureSelection()) {
        return;
    }
    const int row = SelectedRow();
    const QString name = SelectedName();
    const bool tested = RunQuestionnaire(this, name, store_);
    // The rows as stored now: with the new results, or without a person that
    // another program took away meanwhile.
    ShowStoredPersons(name, row);
    if (tested) {
        host_.RefreshMainWindow();
    }
}

void PersonsDialog::TestResultsClick() {
    if (!EnsureSelection()) {
        return;
    }
    const int row = SelectedRow();
    const QString name = SelectedName();
    const bool changed = EditTestResults(this, name, store_);
    ShowStoredPersons(name, row); // as in TakeTestClick
    if (!changed) {
        return;
    }
    // New results change the curves of a person shown (the Enhanced shape
    // and the Average line use them), so the window follows whenever the
    // person is on a visible label.
    if (name == host_.PersonCaption(1) ||
        (host_.IsCompatibilityMode() && name == host_.PersonCaption(2))) {
        host_.RefreshMainWindow();
    }
}

void PersonsDialog::ExportPersonClick() {
    if (EnsureSelection()) {
        host_.ExportPersons({SelectedName()});
    }
}

void PersonsDialog::UsersMenuPopup() {
    const bool any = rows_->Count() > 0;
    addAction_->setEnabled(true);
    for (QAction* action :
         {editAction_, deleteAction_, copyAction_, testAction_, resultsAction_, exportAction_}) {
        action->setEnabled(any);
    }
    const bool several = rows_->Count() > 1;
    sortNameAction_->setEnabled(several);
    sortDateAction_->setEnabled(several);
}

// --- Mouse and keys ---

bool PersonsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == namesList_ && event->type() == QEvent::KeyPress) {
        return ListKeyPress(*static_cast<QKeyEvent*>(event));
    }
    if (watched == namesList_ &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        KeepCurrentRowWithFocus(*namesList_);
    }
    for (QListView* list :
         {static_cast<QListView*>(namesList_), static_cast<QListView*>(datesList_)}) {
        if (watched != list->viewport()) {
            continue;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            return ListMouseDown(list, static_cast<QMouseEvent*>(event));
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            EditActivatedPerson(list);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool PersonsDialog::ListKeyPress(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape ||
        (modifiers & ~Qt::ShiftModifier) != 0) {
        return false; // the dialog's: focus moves, Escape closes, mnemonics
    }
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        ListKeyDown(key);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        if (!event.isAutoRepeat() && editButton_->isEnabled()) {
            Command([this] { EditPersonClick(); });
        }
        break;
    case Qt::Key_Delete:
        if (!event.isAutoRepeat() && deleteButton_->isEnabled()) {
            Command([this] { DeletePersonClick(); });
        }
        break;
    case Qt::Key_Insert:
        if (!event.isAutoRepeat()) {
            Command([this] { AddPersonClick(); });
        }
        break;
    default:
        TypeAhead(event.text());
        break;
    }
    return true;
}

void PersonsDialog::TypeAhead(const QString& typed) {
    if (typed.isEmpty() || !typed.front().isPrint() || rows_->Count() == 0) {
        return;
    }
    // Letters typed in quick succession spell the start of a name; after a
    // pause a letter starts anew. One letter, again and again, goes on to
    // the next name that starts with it, round the list.
    if (!typedAhead_.isValid() || typedAhead_.elapsed() > QApplication::keyboardInputInterval()) {
        typed_.clear();
    }
    typedAhead_.start();
    if (typed_.size() != 1 || typed_.compare(typed, Qt::CaseInsensitive) != 0) {
        typed_ += typed;
    }
    const int count = rows_->Count();
    const int current = std::max(0, CurrentRow(namesList_));
    const bool onMatch = rows_->Name(current).startsWith(typed_, Qt::CaseInsensitive);
    const int start = typed_.size() == 1 && onMatch ? current + 1 : 0;
    for (int i = 0; i < count; ++i) {
        const int row = (start + i) % count;
        if (rows_->Name(row).startsWith(typed_, Qt::CaseInsensitive)) {
            SelectRow(row);
            return;
        }
    }
}

void PersonsDialog::ListKeyDown(int key) {
    const int count = rows_->Count();
    int row = CurrentRow(datesList_);
    switch (key) {
    case Qt::Key_End:
        row = count - 1;
        break;
    case Qt::Key_Home:
        row = count > 0 ? 0 : -1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        row = row > 0 ? row - 1 : row;
        break;
    default: // Right, Down
        row = row < count - 1 ? row + 1 : row;
        break;
    }
    if (row >= 0) {
        SelectRow(row);
    }
}

bool PersonsDialog::ListMouseDown(QListView* list, QMouseEvent* event) {
    namesList_->setFocus(Qt::MouseFocusReason);
    // A press on a row selects it in both lists; below the last row it keeps
    // the selection as it is. The lists never take the press themselves, so
    // the dates list gets no current row (see CurrentRow).
    const QModelIndex at = list->indexAt(event->position().toPoint());
    if (at.isValid()) {
        SelectRow(at.row());
    }
    return true;
}

void PersonsDialog::EditActivatedPerson(QListView* list) {
    if (list->model()->rowCount() > 0) {
        Command([this] { EditPersonClick(); });
    }
}

} // namespace pelmora::dialogs
