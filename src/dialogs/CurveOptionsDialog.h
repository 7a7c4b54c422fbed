#pragma once

#include "model/Components.h"
#include "platform/Colors.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QWidget;

namespace pelmora::controls {
class LimitedSpinBox;
class LabelButton;
class ColourPicker;
} // namespace pelmora::controls

namespace pelmora::storage {
struct AppSettings;
}

namespace pelmora::dialogs {

// The two faces of the curves dialog, named by the Options menu entries that
// open them.
enum class SettFace {
    AverageLine, // "Average line": the cycles and test results of the Average
    LineColors,  // "Line color and width": colour and pen width of each curve
};

// Shows the curves dialog modally in the given face, centred over parent's
// window. On "Ok" with a change, componentsInAverage, useTestResults and
// curveWidths take the dialog's values (the Average width is also the one of
// the second person's Average curve), and in the colour face curveColours
// take the colours picked; the result is true and the caller refreshes the
// view. "Ok" without a change, "Cancel" and the close box change nothing and
// give false.
bool EditCurveOptions(QWidget* parent, SettFace face, storage::AppSettings& settings);

// The curves dialog. Use EditCurveOptions; the class is public for tests.
class CurveOptionsDialog : public QDialog {
    Q_OBJECT

public:
    CurveOptionsDialog(QWidget* parent, SettFace face, storage::AppSettings& settings);

    // Rows in ComponentKind order: the four cycle boxes (Physical ..
    // Intuitional), the colour pickers and width spin edits (Physical ..
    // Average).
    QCheckBox* CycleBox(model::ComponentKind kind) const;
    QCheckBox* UseTestResultsBox() const { return useTestResultsBox_; }
    controls::ColourPicker* ColorBox(model::ComponentKind kind) const;
    controls::LimitedSpinBox* WidthEdit(model::ComponentKind kind) const;
    controls::LabelButton* OkButton() const { return okButton_; }
    controls::LabelButton* CancelButton() const { return cancelButton_; }

private:
    void BuildControls();
    QWidget* BuildAveragePage();
    QWidget* BuildColorPage();
    void SetUpAtStart();
    void LoadColors(controls::ColourPicker* picker, platform::Colour colour);
    void CycleBoxClick();
    void ColourChange(std::size_t row);
    bool NothingChanged() const;
    void AcceptChoices();

    SettFace face_;
    storage::AppSettings& settings_;
    // The colours of the five rows while the dialog is open.
    std::array<platform::Colour, model::ComponentCount> colors_ = {};
    bool colorChanged_ = false;

    QWidget* averagePage_ = nullptr;
    QWidget* colorPage_ = nullptr;
    std::array<QCheckBox*, model::CycleCount> cycleBoxes_ = {};
    QCheckBox* useTestResultsBox_ = nullptr;
    std::array<controls::ColourPicker*, model::ComponentCount> colorBoxes_ = {};
    std::array<controls::LimitedSpinBox*, model::ComponentCount> widthEdits_ = {};
    controls::LabelButton* okButton_ = nullptr;
    controls::LabelButton* cancelButton_ = nullptr;
};

} // namespace pelmora::dialogs
