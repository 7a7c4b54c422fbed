#pragma once

#include "model/Classification.h"

#include <QDialog>
#include <array>

class QWidget;

namespace pelmora::controls {
class LimitedSpinBox;
class LabelButton;
} // namespace pelmora::controls

namespace pelmora::dialogs {

// Shows "Good and bad days gradation" modally, centred over parent's window,
// with the good and bad bounds of the four cycles. On "Ok" with a change all
// eight values are stored into bounds and the result is true: the caller
// rebuilds the Additional info. The fifth pair (the search thresholds) is
// never touched. "Ok" without a change, "Cancel" and the close box give false.
bool EditGradation(QWidget* parent, model::Gradation& bounds);

// The gradation dialog. Use EditGradation; the class is public for tests.
class GradationDialog : public QDialog {
    Q_OBJECT

public:
    GradationDialog(QWidget* parent, model::Gradation& bounds);

    // The spin edits of a cycle (Physical .. Intuitional).
    controls::LimitedSpinBox* GoodEdit(model::ComponentKind cycle) const;
    controls::LimitedSpinBox* BadEdit(model::ComponentKind cycle) const;
    controls::LabelButton* OkButton() const { return okButton_; }
    controls::LabelButton* CancelButton() const { return cancelButton_; }

private:
    // A good and a bad bound per cycle.
    static constexpr std::size_t BoundCount = 2 * static_cast<std::size_t>(model::CycleCount);

    void BuildControls();
    void SetUpAtStart();
    std::array<int, BoundCount> ShownValues() const;
    void AcceptChoices();

    model::Gradation& bounds_;
    std::array<int, BoundCount> shown_ = {}; // good, bad per cycle
    std::array<controls::LimitedSpinBox*, model::CycleCount> good_ = {};
    std::array<controls::LimitedSpinBox*, model::CycleCount> bad_ = {};
    controls::LabelButton* okButton_ = nullptr;
    controls::LabelButton* cancelButton_ = nullptr;
};

} // namespace pelmora::dialogs
