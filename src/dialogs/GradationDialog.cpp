#include "dialogs/GradationDialog.h"

#include "controls/LabelButton.h"
#include "controls/LimitedSpinBox.h"
#include "dialogs/DialogFrame.h"
#include "model/Cycles.h"
#include "texts/ShownWords.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pelmora::dialogs {

using model::ComponentKind;

namespace {

const QSize ClientSize(379, 209);
constexpr int TypedCharacters = 2;

std::size_t Row(ComponentKind cycle) {
    return model::ComponentIndex(cycle);
}

// One cell of the table: its own background over the grid's line colour.
QWidget* MakeCell(QWidget* parent, const std::initializer_list<QWidget*>& parts) {
    auto* cell = new QWidget(parent);
    cell->setBackgroundRole(QPalette::Window);
    // A child widget does not fill its background by default; without this the table's line colour
    // would show through the whole cell.
    cell->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(6);
    for (QWidget* part : parts) {
        // The labels and edits are created without a parent. Here the cell takes them over and
        // deletes them with itself.
        part->setParent(cell);
        layout->addWidget(part);
    }
    layout->addStretch(1);
    return cell;
}

// The edit is returned without a parent, so the caller has to hand it to MakeCell, which gives it
// an owner.
controls::LimitedSpinBox* MakeBoundEdit(int minimum, int maximum, const QString& name) {
    auto* edit = new controls::LimitedSpinBox;
    edit->setRange(minimum, maximum);
    edit->SetMaxTypedLength(TypedCharacters);
    edit->setAccessibleName(name);
    return edit;
}

} // namespace

bool EditGradation(QWidget* parent, model::Gradation& bounds) {
    GradationDialog form(parent, bounds);
    return form.exec() == QDialog::Accepted;
}

GradationDialog::GradationDialog(QWidget* parent, model::Gradation& bounds)
    : QDialog(parent), bounds_(bounds) {
    BuildControls();
    SetUpAtStart();
}

// Unlike the plain indexing used elsewhere, at() throws std::out_of_range for a kind whose index
// lies beyond the cycles.
controls::LimitedSpinBox* GradationDialog::GoodEdit(ComponentKind cycle) const {
    return good_.at(Row(cycle));
}

controls::LimitedSpinBox* GradationDialog::BadEdit(ComponentKind cycle) const {
    return bad_.at(Row(cycle));
}

void GradationDialog::BuildControls() {
    SetDialogBorder(*this);
    setWindowTitle(tr("Good and bad days gradation"));

    // The table: cells one pixel apart on the line colour.
    auto* table = new QWidget(this);
    table->setAutoFillBackground(true);
    table->setBackgroundRole(QPalette::Mid);
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    grid->addWidget(MakeCell(table, {}), 0, 0);
    grid->addWidget(MakeCell(table, {new QLabel(tr("Range of good days, % "))}), 0, 1);
    grid->addWidget(MakeCell(table, {new QLabel(tr("Range of bad days, %"))}), 0, 2);
    for (const ComponentKind cycle : model::Cycles) {
        const std::size_t row = Row(cycle);
        const QString caption = texts::ComponentCaption(cycle);
        //: %1 a cycle's name, "Physical" .. "Intuitive"
        good_[row] = MakeBoundEdit(50, 100, texts::FillIn(tr("%1 good from"), {caption}));
        //: %1 a cycle's name, "Physical" .. "Intuitive"
        bad_[row] = MakeBoundEdit(0, 50, texts::FillIn(tr("%1 bad to"), {caption}));
        const int r = static_cast<int>(row) + 1;
        grid->addWidget(MakeCell(table, {new QLabel(caption)}), r, 0);
        // The cells read "from <good bound> to 100%" and "from 0% to <bad bound>".
        //: before the field of the good days' lower bound: "from <field> to 100%"
        auto* goodFrom = new QLabel(tr("from"));
        //: after the field of the good days' lower bound: "from <field> to 100%"
        auto* goodTo = new QLabel(tr("to 100%"));
        grid->addWidget(MakeCell(table, {goodFrom, good_[row], goodTo}), r, 1);
        //: before the field of the bad days' upper bound: "from 0% to <field>"
        auto* badFrom = new QLabel(tr("from 0% to"));
        grid->addWidget(MakeCell(table, {badFrom, bad_[row]}), r, 2);
    }

    auto* content = new QVBoxLayout;
    content->setContentsMargins(10, 10, 10, 10);
    content->addWidget(table);
    content->addStretch(1);

    const OkCancelButtons buttons = LayOutWithOkCancel(*this, content, [this] { AcceptChoices(); });
    okButton_ = buttons.ok;
    cancelButton_ = buttons.cancel;
}

void GradationDialog::SetUpAtStart() {
    for (const ComponentKind cycle : model::Cycles) {
        GoodEdit(cycle)->setValue(bounds_.Good(cycle));
        BadEdit(cycle)->setValue(bounds_.Bad(cycle));
    }
    shown_ = ShownValues();
    FixDialogSize(*this, ClientSize);
    CentreOverOwner(*this);
}

// Good bounds take the even places and bad bounds the odd ones: row 1 fills places 2 and 3. The
// order matters only in that both sides of the comparison in OkBtnClick come from here.
std::array<int, GradationDialog::BoundCount> GradationDialog::ShownValues() const {
    std::array<int, BoundCount> values = {};
    for (std::size_t row = 0; row < good_.size(); ++row) {
        values[2 * row] = good_[row]->value();
        values[2 * row + 1] = bad_[row]->value();
    }
    return values;
}

void GradationDialog::AcceptChoices() {
    // A value still being typed counts as typed, brought into its range.
    for (std::size_t row = 0; row < good_.size(); ++row) {
        good_[row]->interpretText();
        bad_[row]->interpretText();
    }
    // Compared with what was first shown: a stored bound outside its range
    // is shown brought into it, and that alone is no change of the user's.
    if (ShownValues() == shown_) {
        reject();
        return;
    }
    for (std::size_t row = 0; row < good_.size(); ++row) {
        bounds_.goodBound[row] = good_[row]->value();
        bounds_.badBound[row] = bad_[row]->value();
    }
    accept();
}

} // namespace pelmora::dialogs
