#pragma once

#include "model/Classification.h"

#include <QDialog>
#include <array>

class QWidget;

namespace pelmora::controls {
class TLimitedSpinBox;
class TProLabel;
} // namespace pelmora::controls

namespace pelmora::dialogs {

// Shows "Good and bad days gradation" modally, centred over parent's window,
// with the good and bad bounds of the four cycles. On "Ok" with a change all
// eight values are stored into bounds and the result is true: the caller
// rebuilds the Additional info. The fifth pair (the search thresholds) is
// never touched. "Ok" without a change, "Cancel" and the close box give false.
bool ExecDaysForm(QWidget* parent, model::Gradation& bounds);

// The gradation dialog. Use ExecDaysForm; the class is public for tests.
class TDaysForm : public QDialog {
    Q_OBJECT

public:
    TDaysForm(QWidget* parent, model::Gradation& bounds);

    // The spin edits of a cycle (Physical .. Intuitional).
    controls::TLimitedSpinBox* GoodEdit(model::ComponentKind cycle) const;
    controls::TLimitedSpinBox* BadEdit(model::ComponentKind cycle) const;
    controls::TProLabel* OkBtn() const { return FOkBtn; }
    controls::TProLabel* CancelBtn() const { return FCancelBtn; }

private:
    // A good and a bad bound per cycle.
    static constexpr std::size_t BoundCount = 2 * static_cast<std::size_t>(model::CycleCount);

    void BuildControls();
    void FormCreate();
    std::array<int, BoundCount> ShownValues() const;
    void OkBtnClick();

    model::Gradation& FBounds;
    std::array<int, BoundCount> FShown = {}; // good, bad per cycle
    std::array<controls::TLimitedSpinBox*, model::CycleCount> FGood = {};
    std::array<controls::TLimitedSpinBox*, model::CycleCount> FBad = {};
    controls::TProLabel* FOkBtn = nullptr;
    controls::TProLabel* FCancelBtn = nullptr;
};

} // namespace pelmora::dialogs
