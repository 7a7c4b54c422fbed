#include "dialogs/TestResultsDialog.h"

#include "controls/LabelButton.h"
#include "controls/LimitedSpinBox.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/StaleChange.h"
#include "platform/ErrorGuard.h"
#include "storage/PersonStore.h"
#include "texts/ShownWords.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace pelmora::dialogs {

namespace {

const QSize ClientSize(205, 199);
constexpr int MinResult = 0;
constexpr int MaxResult = 100;

// The four rows, top to bottom, and the object names of their spin edits.
// They are the names of the rows of the Average settings dialog (the first two
// swap their letters there too), so a cycle's row has one name in both.
constexpr std::array<model::ComponentKind, model::CycleCount> RowOrder = {
    model::ComponentKind::Physical, model::ComponentKind::Emotional,
    model::ComponentKind::Intellectual, model::ComponentKind::Intuitional};
constexpr std::array<const char*, model::CycleCount> RowObjectNames = {"Em", "Ph", "Ie", "Iu"};

} // namespace

bool EditTestResults(QWidget* parent, const QString& name, storage::PersonStore& store) {
    TestResultsDialog form(parent, name, store);
    return form.exec() == QDialog::Accepted;
}

TestResultsDialog::TestResultsDialog(QWidget* parent, const QString& name,
                                     storage::PersonStore& store)
    : QDialog(parent), name_(name), person_(store.StampPerson(name)), store_(store) {
    BuildControls();
    SetUpAtStart();
}

QSpinBox* TestResultsDialog::Row(model::ComponentKind component) const {
    return rows_.at(model::ComponentIndex(component));
}

void TestResultsDialog::BuildControls() {
    SetDialogBorder(*this);

    // One sentence over two lines, each a label of its own.
    //: the heading over the four results; the line break stays
    const QStringList heading =
        tr("Influence of biorhythm components\non your general conditions:").split(u'\n');
    auto* label1 = new QLabel(heading.value(0), this);
    auto* label10 = new QLabel(heading.mid(1).join(u' '), this);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(0, 1);
    for (std::size_t i = 0; i < RowOrder.size(); ++i) {
        const QString caption = texts::ComponentCaption(RowOrder[i]);
        // A number typed past 100 becomes 100 at once: what is stored is
        // what the field shows.
        auto* spin = new controls::LimitedSpinBox(this);
        spin->setObjectName(QLatin1String(RowObjectNames[i]));
        spin->setAccessibleName(caption);
        spin->setRange(MinResult, MaxResult);
        spin->findChild<QLineEdit*>()->setMaxLength(3);
        spin->setValue(20);
        rows_[model::ComponentIndex(RowOrder[i])] = spin;
        const int row = static_cast<int>(i);
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(spin, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("%"), this), row, 2);
    }

    auto* content = new QVBoxLayout;
    content->setContentsMargins(12, 8, 12, 8);
    content->setSpacing(0);
    content->addWidget(label1);
    content->addWidget(label10);
    content->addSpacing(10);
    content->addLayout(grid);
    content->addStretch(1);

    const OkCancelButtons buttons = LayOutWithOkCancel(*this, content, [this] { AcceptChoices(); });
    okButton_ = buttons.ok;
    cancelButton_ = buttons.cancel;
}

void TestResultsDialog::SetUpAtStart() {
    FixDialogSize(*this, ClientSize);
    CentreOverOwner(*this);
    //: %1 the person's name
    setWindowTitle(texts::FillIn(tr("Test results for %1"), {name_}));
    for (const model::ComponentKind kind : RowOrder) {
        // The spin edit brings a stored value outside 0 .. 100 into range.
        Row(kind)->setValue(store_.ReadTestResult(name_, kind));
    }
    remembered_ = ShownValues();
}

model::CycleScores TestResultsDialog::ShownValues() const {
    model::CycleScores values = {};
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        values[i] = rows_[i]->value();
    }
    return values;
}

void TestResultsDialog::AcceptChoices() {
    // A value still being typed counts as typed, brought into 0 .. 100.
    for (QSpinBox* spin : rows_) {
        spin->interpretText();
    }
    const model::CycleScores values = ShownValues();
    if (values == remembered_) {
        reject();
        return;
    }
    platform::Guarded(this, [&] {
        if (ChangeUnlessStale(this, [&] { store_.WriteTestResults(person_, values, RowOrder); })) {
            accept();
        } else {
            reject();
        }
    });
}

} // namespace pelmora::dialogs
