#pragma once

#include "model/Average.h"
#include "model/Components.h"

#include "storage/PersonStore.h"

#include <QDialog>
#include <QString>
#include <array>

class QSpinBox;

namespace pelmora::controls {
class LabelButton;
}

namespace pelmora::storage {
class PersonStore;
}

namespace pelmora::dialogs {

// Shows the four test results of the person name (0 .. 100 %, 50 when not
// stored; a stored value outside 0 .. 100 is shown brought into that range)
// modally, centred over parent's window. On "Ok" with at least one value
// changed, all four are written through the store in the order Physical,
// Emotional, Intellectual, Intuitional and the result is true (OK): the
// caller refreshes what depends on them. "Ok" without a change, "Cancel" and
// the close box write nothing and give false (Cancel). A failed write is
// shown in a box titled "Pelmora" and the dialog stays open.
bool EditTestResults(QWidget* parent, const QString& name, storage::PersonStore& store);

// The test results dialog. Use EditTestResults; the class is public for tests.
class TestResultsDialog : public QDialog {
    Q_OBJECT

public:
    TestResultsDialog(QWidget* parent, const QString& name, storage::PersonStore& store);

    // The spin edit of one of the four cycles (not Average).
    QSpinBox* Row(model::ComponentKind component) const;
    controls::LabelButton* OkButton() const { return okButton_; }
    controls::LabelButton* CancelButton() const { return cancelButton_; }

private:
    void BuildControls();
    void SetUpAtStart();
    model::CycleScores ShownValues() const;
    void AcceptChoices();

    QString name_;
    storage::PersonStamp person_; // as read when the dialog opened
    storage::PersonStore& store_;
    model::CycleScores remembered_ = {};
    std::array<QSpinBox*, model::CycleCount> rows_ = {}; // Physical .. Intuitional
    controls::LabelButton* okButton_ = nullptr;
    controls::LabelButton* cancelButton_ = nullptr;
};

} // namespace pelmora::dialogs
