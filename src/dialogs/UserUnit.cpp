/*
 * Shows the stored persons in two lists side by side, names and dates of birth, and runs the
 * commands that add, edit, copy, delete, sort and test them. A row number means the same person in
 * both lists, so rows are filled, removed and selected in pairs, and FFollowing mutes the
 * mirroring of the selection meanwhile. Buttons, menu entries and the double click all pass
 * through Command, which runs them under platform::Guarded. After a person is added, edited or
 * copied, the names are read from the store again, sorted and shown anew. Keys go to FEdit1, a
 * field outside the visible area, whose events this form filters.
 */
#include "dialogs/UserUnit.h"

#include "controls/ProCtrls.h"
#include "controls/mylistbox.h"
#include "controls/mylistbox2.h"
#include "dialogs/AddUnit.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/ResUnit.h"
#include "dialogs/TestUnit.h"
#include "model/Errors.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/ErrorGuard.h"
#include "platform/MessageBox.h"
#include "storage/AppSettings.h"
#include "storage/DateText.h"
#include "storage/PersonStore.h"

#include <QCollator>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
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
    // An "n" 9 pixels wide gives 1.5; one 5 pixels wide would give about 0.83 and is raised to 1.
    return std::max(1.0, metrics.horizontalAdvance(QLatin1Char('n')) / 6.0);
}

// Rounds up, so that scaled text is not cut by a fraction of a pixel: 165 at a scale of 1.25 is
// 206.25 and becomes 207.
int Scaled(int pixels, double scale) {
    return static_cast<int>(std::ceil(pixels * scale));
}

// Rows of one height, so that the two lists stay side by side row for row.
class TRowDelegate : public QStyledItemDelegate {
public:
    TRowDelegate(int rowHeight, QObject* parent)
        : QStyledItemDelegate(parent), FRowHeight(rowHeight) {}

    // The width still comes from the text; only the height is replaced.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), FRowHeight};
    }

private:
    int FRowHeight;
};

void SetUpList(QListWidget& list, int rowHeight, const QString& name, QObject* mouseFilter) {
    list.setAccessibleName(name);
    list.setFrameShape(QFrame::NoFrame);
    // Neither list takes the focus, which stays with FEdit1 so that the navigation keys have one
    // receiver.
    list.setFocusPolicy(Qt::NoFocus);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets Qt measure one row for all of them, which is right only because TRowDelegate gives
    // every row the same height.
    list.setUniformItemSizes(true);
    // A view does not take ownership of its delegate; the list as parent object is what deletes
    // it.
    list.setItemDelegate(new TRowDelegate(rowHeight, &list));
    list.setContextMenuPolicy(Qt::CustomContextMenu);
    // Mouse events of an item view arrive at its viewport, so a filter on the list itself would
    // miss them. eventFilter compares with the viewport for the same reason.
    list.viewport()->installEventFilter(mouseFilter);
}

// Names in alphabetical order without regard to case, in the user's
// language where it orders letters beyond A to Z (so "Émile" stands among
// the E's).
QStringList SortByName(const QStringList& names) {
    QCollator collator;
    // Each sort key is made once per name and kept with the name's index, so the comparisons
    // neither rebuild keys nor move strings.
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(static_cast<std::size_t>(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Case folding before the key is made takes case out of the comparison, whatever the
        // collator's own setting.
        keys.emplace_back(collator.sortKey(names[i].toCaseFolded()), i);
    }
    std::sort(keys.begin(), keys.end(), [&names](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first);
        if (order != 0) {
            return order < 0;
        }
        // Decides between names the collator holds to be equal. Names that differ only in case tie
        // here too, and std::sort leaves the order of such a pair open.
        return names[a.second].compare(names[b.second], Qt::CaseInsensitive) < 0;
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const auto& key : keys) {
        sorted.append(names[key.second]);
    }
    return sorted;
}

// The rows ordered by date of birth, earliest first, by selection sort: for
// each position the earliest later date is swapped in, and of equal dates the
// one standing first wins. Each date is read once; one that cannot be read
// throws model::PelmoraError naming the person.
QStringList SortByBirthDate(const QStringList& names, const storage::PersonStore& store,
                            sys_days today) {
    const QStringList texts = store.ReadBirthDateTexts(names, today);
    std::vector<std::pair<QString, sys_days>> rows;
    rows.reserve(static_cast<std::size_t>(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The texts are matched to the names by index, so both lists have to be in the same order.
        const auto birth = storage::ParseDate(texts[i], today);
        if (!birth) {
            // Thrown before anything is reordered, and names is not modified, so the caller can
            // still sort the same list another way.
            throw model::PelmoraError(
                storage::UnreadableBirthDateMessage(names[i], texts[i]).toStdString());
        }
        rows.emplace_back(names[i], *birth);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::size_t candidate = i;
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            // The strict comparison keeps the first of equal dates as candidate. The swap can
            // still reverse equals further on: with A 1980, B 1980, C 1970, C changes places with
            // A and the result is C, B, A. A stable sort would give C, A, B instead.
            if (rows[candidate].second > rows[j].second) {
                candidate = j;
            }
        }
        std::swap(rows[i], rows[candidate]);
    }
    QStringList sorted;
    sorted.reserve(names.size());
    for (const auto& row : rows) {
        sorted.append(row.first);
    }
    return sorted;
}

} // namespace

void ExecUserForm(QWidget* parent, storage::PersonStore& store, TPersonsHost& host) {
    // The guard covers the constructor as well, which already reads the persons and their dates
    // from the store. Today's date is taken once and serves the dialog until it closes.
    platform::Guarded(parent, [&] {
        TUserForm form(parent, store, host, platform::Today());
        form.exec();
    });
}

TUserForm::TUserForm(QWidget* parent, storage::PersonStore& store, TPersonsHost& host,
                     sys_days today)
    : QDialog(parent), FStore(store), FHost(host), FToday(today) {
    // The order matters: BuildMenu connects to the lists that BuildControls makes, and FormCreate
    // fills those lists and sets the buttons.
    BuildControls();
    BuildMenu();
    FormCreate();
}

// Qt does not support exceptions that leave a slot and pass through its event loop, so a handler
// that may throw is called through here and not connected directly.
template <typename Body> void TUserForm::Command(Body&& body) {
    platform::Guarded(this, std::forward<Body>(body));
}

void TUserForm::BuildControls() {
    SetDialogBorder(*this);
    setWindowTitle(QStringLiteral("Persons"));

    const QFontMetrics metrics = fontMetrics();
    const double scale = FontScale(metrics);
    // Two pixels more than the font's height, but not less than 13: a font 10 pixels high gives
    // 13, one 16 pixels high gives 18.
    const int rowHeight = std::max(BaseRowHeight, metrics.height() + 2);

    FUsersBox = new controls::TMyListBox(this);
    FDateBox = new controls::TMyListBox2(this);
    SetUpList(*FUsersBox, rowHeight, QStringLiteral("Persons"), this);
    SetUpList(*FDateBox, rowHeight, QStringLiteral("Dates of birth"), this);
    QPalette datePalette = FDateBox->palette();
    // Base is the colour behind the rows, so the dates stand on the colour of the dialog's buttons
    // and not on that of the names.
    datePalette.setColor(QPalette::Base, platform::ToQColor(platform::clBtnFace));
    FDateBox->setPalette(datePalette);

    // Rows only whole: both lists are exactly VisibleRows rows high.
    const int listHeight = VisibleRows * rowHeight;
    FUsersBox->setFixedSize(Scaled(BaseNamesWidth, scale), listHeight);
    // The larger of the scaled remainder, 254 - 165 = 89 pixels, and the room for a full date
    // beside the vertical scroll bar, so that the bar does not cover the date when it appears.
    const int dateWidth = std::max(Scaled(BaseClientWidth - BaseNamesWidth, scale),
                                   metrics.horizontalAdvance(QStringLiteral("00.00.0000")) +
                                       FDateBox->verticalScrollBar()->sizeHint().width() + 8);
    FDateBox->setFixedSize(dateWidth, listHeight);

    // Holds the focus and takes the navigation keys, outside the visible area.
    FEdit1 = new QLineEdit(this);
    FEdit1->setAccessibleName(QStringLiteral("Persons list keys"));
    FEdit1->setGeometry(-1000, -1000, 50, 20);
    // The filter sees a key before the line edit does; otherwise the edit would use Left, Right,
    // Home and End for its own cursor.
    FEdit1->installEventFilter(this);

    FAddBtn = MakeDialogButton(QStringLiteral("Add"), this);
    FEditBtn = MakeDialogButton(QStringLiteral("Edit"), this);
    FDelBtn = MakeDialogButton(QStringLiteral("Delete"), this);
    auto* bar = new TButtonBar({FAddBtn, FEditBtn, FDelBtn},
                               {Scaled(BaseAddWidth, scale), Scaled(BaseEditWidth, scale)}, this);
    // Return edits the selected person, as a double click does.
    SetDefaultButton(*this, FEditBtn);

    auto* lists = new QHBoxLayout;
    lists->setContentsMargins(0, 0, 0, 0);
    lists->setSpacing(0);
    lists->addWidget(FUsersBox, 0, Qt::AlignTop);
    lists->addWidget(FDateBox, 1, Qt::AlignTop);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addLayout(lists, 1);
    outer->addWidget(bar);

    connect(FAddBtn, &controls::TProLabel::clicked, this,
            [this] { Command([this] { AddBtnClick(); }); });
    connect(FEditBtn, &controls::TProLabel::clicked, this,
            [this] { Command([this] { EditBtnClick(); }); });
    connect(FDelBtn, &controls::TProLabel::clicked, this,
            [this] { Command([this] { DelBtnClick(); }); });

    connect(FUsersBox, &QListWidget::currentRowChanged, this,
            [this] { FollowSelection(FUsersBox, FDateBox); });
    connect(FDateBox, &QListWidget::currentRowChanged, this,
            [this] { FollowSelection(FDateBox, FUsersBox); });
    // The names have no scroll bar of their own: they follow the dates'
    // scroll bar, and the dates follow the names scrolled by the wheel.
    connect(FDateBox->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { FollowScroll(FDateBox, FUsersBox); });
    connect(FUsersBox->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { FollowScroll(FUsersBox, FDateBox); });
}

void TUserForm::BuildMenu() {
    FUsersMenu = new QMenu(this);
    FUsersMenu->setObjectName(QStringLiteral("UsersMenu"));
    // Makes one menu entry and wraps its handler in Command, so an entry added through this helper
    // is guarded like the buttons.
    const auto entry = [this](const QString& text, void (TUserForm::*handler)()) {
        QAction* action = FUsersMenu->addAction(text);
        connect(action, &QAction::triggered, this,
                [this, handler] { Command([this, handler] { (this->*handler)(); }); });
        return action;
    };
    FAddAction = entry(QStringLiteral("Add person"), &TUserForm::AddBtnClick);
    FEditAction = entry(QStringLiteral("Edit person"), &TUserForm::EditBtnClick);
    FDeleteAction = entry(QStringLiteral("Delete person"), &TUserForm::DelBtnClick);
    FUsersMenu->addSeparator();
    FCopyAction = entry(QStringLiteral("Copy person"), &TUserForm::CopyPersonClick);
    FUsersMenu->addSeparator();
    FSortNameAction = entry(QStringLiteral("Sort by name"), &TUserForm::SortbynameClick);
    FSortDateAction = entry(QStringLiteral("Sort by date of birth"), &TUserForm::SortbydateClick);
    FUsersMenu->addSeparator();
    FTestAction = entry(QStringLiteral("Pass the test"), &TUserForm::TestPassClick);
    FResultsAction = entry(QStringLiteral("View/Edit test results"), &TUserForm::TestResClick);
    // The entries are enabled anew each time the menu opens, so commands that change the rows need
    // not update them.
    connect(FUsersMenu, &QMenu::aboutToShow, this, &TUserForm::UsersMenuPopup);
    for (QListWidget* list :
         {static_cast<QListWidget*>(FUsersBox), static_cast<QListWidget*>(FDateBox)}) {
        // For a scroll area the position arrives in viewport coordinates, so it is the viewport
        // that maps it to the screen.
        connect(list, &QWidget::customContextMenuRequested, this,
                [this, list](QPoint at) { FUsersMenu->popup(list->viewport()->mapToGlobal(at)); });
    }
}

void TUserForm::FormCreate() {
    // The first showing is by name. An unreadable date cannot hinder it, since only the sort by
    // date parses the dates.
    ShowRows(SortByName(FStore.ListPersons()));
    UpdateButtons();
    if (FUsersBox->count() > 0) {
        SelectRow(0);
    }
    FixDialogSize(*this, QSize(BaseClientWidth, BaseClientHeight));
    CentreOverOwner(*this);
    // From here on the arrow keys work without a click into a list first.
    FEdit1->setFocus();
}

// --- Rows and selection ---

void TUserForm::ShowRows(const QStringList& names) {
    // Both lists are filled in one step each, whatever their length.
    const QStringList dates = FStore.ReadBirthDateTexts(names, FToday);
    // The dates are read before this point, so a failure there leaves the old rows standing. While
    // the lists are emptied and filled they differ in length, and a mirrored row change would
    // point at the wrong row or none. No selection survives this, so the callers select a row
    // afterwards.
    FFollowing = true;
    FUsersBox->clear();
    FDateBox->clear();
    FUsersBox->addItems(names);
    FDateBox->addItems(dates);
    FFollowing = false;
}

QStringList TUserForm::SortedNames(QStringList names) {
    // Follows the order last chosen. With an unreadable date the error is shown, FSortedByName is
    // set back, and control falls through to the sort by name, so later refills do not repeat the
    // error until the user asks for the sort by date again.
    if (!FSortedByName) {
        try {
            return SortByBirthDate(names, FStore, FToday);
        } catch (const model::PelmoraError& error) {
            // Shown once; the rows keep the order by name that they can have.
            platform::ShowError(this, error);
            FSortedByName = true;
        }
    }
    return SortByName(names);
}

QStringList TUserForm::ShownNames() const {
    QStringList names;
    names.reserve(FUsersBox->count());
    // Read from the rows in their shown order, which the sort by date takes as its starting order
    // for equal dates.
    for (int row = 0; row < FUsersBox->count(); ++row) {
        names.append(FUsersBox->item(row)->text());
    }
    return names;
}

void TUserForm::ResortAndSelect(const QString& name) {
    // The names come from the store and not from the rows, since the person to select may be new
    // or renamed.
    FStore.ReloadPersons();
    ShowRows(SortedNames(FStore.ListPersons()));
    // The search is exact. A name that is not found gives -1, with which SelectRow clears the
    // selection.
    SelectRow(static_cast<int>(ShownNames().indexOf(name)));
    UpdateButtons();
}

int TUserForm::SelectedRow() const {
    const QListWidgetItem* item = FUsersBox->currentItem();
    // The current row and the selected row are separate things in Qt: a row can be current without
    // being selected, and then this gives -1.
    return item != nullptr && item->isSelected() ? FUsersBox->currentRow() : -1;
}

QString TUserForm::SelectedName() const {
    const int row = SelectedRow();
    return row < 0 ? QString() : FUsersBox->item(row)->text();
}

void TUserForm::SelectRow(int row) {
    // Both lists are set here directly, so neither may pass its change on to the other meanwhile.
    FFollowing = true;
    for (QListWidget* list :
         {static_cast<QListWidget*>(FUsersBox), static_cast<QListWidget*>(FDateBox)}) {
        // Any row outside the list, such as -1 or the old number in a list that became shorter,
        // means no selection.
        if (row < 0 || row >= list->count()) {
            list->clearSelection();
            list->setCurrentRow(-1);
        } else {
            list->setCurrentRow(row);
            list->scrollToItem(list->item(row));
        }
    }
    FFollowing = false;
    // Done once both rows are set: the dates take over the scroll position of the names, so the
    // rows stand level again.
    FollowScroll(FUsersBox, FDateBox);
}

// Commands that need a person call this first: it selects the first row if none is selected, and
// false means that the list is empty.
bool TUserForm::EnsureSelection() {
    if (FUsersBox->count() == 0) {
        return false;
    }
    if (SelectedRow() < 0) {
        SelectRow(0);
    }
    return true;
}

void TUserForm::FollowSelection(QListWidget* from, QListWidget* to) {
    if (FFollowing) {
        return;
    }
    // Setting the row in the other list sends that list's own signal, which would call back here;
    // the flag ends the exchange after one step.
    FFollowing = true;
    to->setCurrentRow(from->currentRow());
    FFollowing = false;
    FollowScroll(from, to);
}

void TUserForm::FollowScroll(QListWidget* from, QListWidget* to) {
    // This sets off the opposite call, which ends by itself because a scroll bar reports only a
    // changed value. Equal values show equal rows only while both lists have the same height, row
    // height and number of rows.
    to->verticalScrollBar()->setValue(from->verticalScrollBar()->value());
}

void TUserForm::UpdateButtons() {
    const bool any = FUsersBox->count() > 0;
    // Called after the number of rows may have changed. Add is left out, as it works on an empty
    // list too.
    FEditBtn->setEnabled(any);
    FDelBtn->setEnabled(any);
}

// --- Commands ---

void TUserForm::AddBtnClick() {
    QString name;
    if (!ExecAddForm(this, AddMode::Add, QString(), FStore, &name)) {
        return;
    }
    // The person is listed and selected before the test opens, and the test's result is not used:
    // closing it early leaves the person in the list.
    ResortAndSelect(name);
    ExecTestForm(this, name, FStore);
}

void TUserForm::EditBtnClick() {
    if (!EnsureSelection()) {
        return;
    }
    // Taken before the dialog opens, because the labels of the main window can be matched only by
    // the name from before the edit.
    const QString former = SelectedName();
    QString name;
    if (!ExecAddForm(this, AddMode::Edit, former, FStore, &name)) {
        return;
    }
    // The label showing the person follows the rename; the comparison is
    // exact, as the labels show the names as stored.
    for (const int label : {1, 2}) {
        // The new name is not compared with the former one, so an accepted edit of a person shown
        // refreshes the main window even if the name stayed the same.
        if (FHost.PersonCaption(label) == former) {
            FHost.SetPersonCaption(label, name);
            FHost.RefreshMainWindow();
            break;
        }
    }
    ResortAndSelect(name);
}

void TUserForm::DelBtnClick() {
    if (!EnsureSelection()) {
        return;
    }
    // Row and name are both kept from before the question: the name serves the store and the
    // labels, the row serves the two lists.
    const int row = SelectedRow();
    const QString name = SelectedName();
    const platform::MessageRequest question{
        QStringLiteral("Delete person ") + name,
        QStringLiteral("Are you sure you want to delete the person ") + name + QStringLiteral("?"),
        QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
    // Only Ok goes on; any other answer leaves everything as it is.
    if (platform::ShowMessage(this, question) != QMessageBox::Ok) {
        return;
    }
    // The main window lets go of the person while the store still has the data. The rows go last,
    // so they stay if the removal throws.
    ForgetShownPerson(name);
    FStore.RemovePerson(name);

    // takeItem hands the item to the caller, hence the delete. Removing the current row also moves
    // the selection, which must not be mirrored while one list is a row shorter than the other.
    FFollowing = true;
    delete FUsersBox->takeItem(row);
    delete FDateBox->takeItem(row);
    FFollowing = false;
    // The person who moved up into the gap is selected, or the new last one: of 5 rows, deleting
    // row 1 selects row 1 and deleting row 4 selects row 3. Deleting the only row gives -1 and
    // clears the selection.
    SelectRow(row < FUsersBox->count() ? row : row - 1);
    UpdateButtons();
}

void TUserForm::ForgetShownPerson(const QString& name) {
    // Both labels are read before anything changes, since the second name may have to move to the
    // first label.
    const QString first = FHost.PersonCaption(1);
    const QString second = FHost.PersonCaption(2);
    if (name != first && name != second) {
        return;
    }
    // With A and B compared, deleting either one leaves the other alone on label 1 in personal
    // mode. Outside compatibility mode there is no one to move up, so label 1 gets the caption for
    // no person.
    if (FHost.IsCompatibilityMode()) {
        FHost.SetPersonalMode();
        if (name == first) {
            FHost.SetPersonCaption(1, second);
        }
    } else if (name == first) {
        FHost.SetPersonCaption(1, QString::fromLatin1(storage::NoPersonCaption));
    }
    FHost.ApplyPersonsMode();
    FHost.RefreshMainWindow();
    // Let the window show its new state before the deletion goes on; the
    // user's input waits, so no second command starts meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TUserForm::CopyPersonClick() {
    if (!EnsureSelection()) {
        return;
    }
    QString name;
    if (ExecAddForm(this, AddMode::Copy, SelectedName(), FStore, &name)) {
        ResortAndSelect(name);
    }
}

void TUserForm::SortbynameClick() {
    FSortedByName = true;
    const int row = SelectedRow();
    // Kept before the refill, which empties the lists and so loses the scroll position.
    const int top = FUsersBox->TopIndex();
    ShowRows(SortByName(ShownNames()));
    // The row number stays; after a re-sort it may show another person.
    SelectRow(row);
    // Has to follow SelectRow, which scrolls to the selected row. The dates come along through the
    // scroll bar's signal.
    FUsersBox->SetTopIndex(top);
}

void TUserForm::SortbydateClick() {
    FSortedByName = false;
    const int row = SelectedRow();
    const int top = FUsersBox->TopIndex();
    // Goes through SortedNames, so that an unreadable date falls back to the order by name.
    // Repeating the sort on rows already ordered by date changes nothing, as equal dates are then
    // not swapped.
    ShowRows(SortedNames(ShownNames()));
    SelectRow(row);
    FUsersBox->SetTopIndex(top);
}

void TUserForm::TestPassClick() {
    // The test opens only with a person selected. Its result is true only when the test was
    // finished and the scores were written, so closing it early causes no refresh.
    if (EnsureSelection() && ExecTestForm(this, SelectedName(), FStore)) {
        FHost.RefreshMainWindow();
    }
}

void TUserForm::TestResClick() {
    if (!EnsureSelection()) {
        return;
    }
    const QString name = SelectedName();
    if (!ExecResForm(this, name, FStore)) {
        return;
    }
    // New results change the curves of a person shown (the Enhanced shape
    // and the Average line use them), so the window follows whenever the
    // person is on a visible label.
    if (name == FHost.PersonCaption(1) ||
        (FHost.IsCompatibilityMode() && name == FHost.PersonCaption(2))) {
        FHost.RefreshMainWindow();
    }
}

void TUserForm::UsersMenuPopup() {
    const bool any = FUsersBox->count() > 0;
    FAddAction->setEnabled(true);
    for (QAction* action : {FEditAction, FDeleteAction, FCopyAction, FTestAction, FResultsAction}) {
        action->setEnabled(any);
    }
    // Sorting needs at least two rows to have an effect, the other commands need one.
    const bool several = FUsersBox->count() > 1;
    FSortNameAction->setEnabled(several);
    FSortDateAction->setEnabled(several);
}

// --- Mouse and keys ---

bool TUserForm::eventFilter(QObject* watched, QEvent* event) {
    // The six navigation keys are used up here and move the selection. Any other key goes on to
    // the line edit, and those it ignores reach the dialog.
    if (watched == FEdit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        switch (key) {
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            Edit1KeyDown(key);
            return true;
        default:
            return false;
        }
    }
    for (QListWidget* list :
         {static_cast<QListWidget*>(FUsersBox), static_cast<QListWidget*>(FDateBox)}) {
        if (watched != list->viewport()) {
            continue;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            // True swallows the press, so the list does not see it; false lets the list select the
            // row itself.
            return ListMouseDown(list, static_cast<QMouseEvent*>(event));
        }
        // The first press of a double click has already selected its row by now, so the edit opens
        // for the row that was clicked.
        if (event->type() == QEvent::MouseButtonDblClick) {
            ListDblClick(list);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TUserForm::Edit1KeyDown(int key) {
    const int count = FDateBox->count();
    // The dates serve as the reference, as both lists keep the same current row. With 5 rows, Down
    // on row 4 stays there; with no current row, Down goes from -1 to 0 and Up changes nothing. In
    // an empty list every key ends at -1, and no row is selected.
    int row = FDateBox->currentRow();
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

bool TUserForm::ListMouseDown(QListWidget* list, QMouseEvent* event) {
    // Done for every press, also one that is swallowed, so the keys keep working after a click.
    FEdit1->setFocus();
    // A click below the last row keeps the selection as it is.
    return list->itemAt(event->position().toPoint()) == nullptr;
}

void TUserForm::ListDblClick(QListWidget* list) {
    // Below the last row a double click edits as well, and then it is the selected person who is
    // opened.
    if (list->count() > 0) {
        Command([this] { EditBtnClick(); });
    }
}

} // namespace pelmora::dialogs
