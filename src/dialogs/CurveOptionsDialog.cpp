/*
 * Edits either the choice of components for the average line or the colours and widths of the
 * curves, depending on the face asked for. Both pages are built each time and one is shown.
 * SetUpAtStart copies the settings into the controls, and AcceptChoices writes them back only
 * after OK and only when something differs, so a cancelled dialog leaves the settings as they
 * were. Colours take a detour through the working copy colors_, because each picker's list depends
 * on the colours of the other rows. Rows, settings arrays and control arrays share one index.
 */
#include "dialogs/CurveOptionsDialog.h"

#include "controls/ColourPicker.h"
#include "controls/LabelButton.h"
#include "controls/LimitedSpinBox.h"
#include "dialogs/DialogFrame.h"
#include "storage/AppSettings.h"
#include "texts/ShownWords.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace pelmora::dialogs {

using model::ComponentKind;
using platform::Colour;

namespace {

const QSize AverageClientSize(284, 152);
const QSize ColorClientSize(201, 152);
constexpr int MinWidth = 1;
constexpr int MaxWidth = 10;

// The object names of the rows' controls, top to bottom, by which the tests
// find them. The first two swap their letters (the Physical row is "Em"); the
// results dialog names its rows the same way, so a row has one name in both.
constexpr std::array<const char*, model::ComponentCount> RowNames = {"Em", "Ph", "Ie", "Iu", "Av"};
// Here the first two are in plain order, unlike RowNames: the first row has the label "EmC" and
// the width box "EmV", but the picker "PhColor".
constexpr std::array<const char*, model::ComponentCount> PickerNames = {
    "PhColor", "EmColor", "IeColor", "IuColor", "AvColor"};

std::size_t Row(ComponentKind kind) {
    return model::ComponentIndex(kind);
}

// The kinds count from 1 and the rows from 0, so row 0 is the kind with value 1 and row 4 the one
// with value 5. A new or reordered kind must keep this step of one.
QString Caption(std::size_t row) {
    return texts::ComponentCaption(static_cast<ComponentKind>(row + 1));
}

QString FaceCaption(SettFace face) {
    return face == SettFace::AverageLine
               ? QCoreApplication::translate("CurveOptionsDialog", "Average line")
               : QCoreApplication::translate("CurveOptionsDialog", "Line color and width");
}

} // namespace

// Returns true only when the settings were changed. OK without a change gives false, the same as
// Cancel, since AcceptChoices then rejects. The changes are made in the settings object itself;
// storing them is left to the caller.
bool EditCurveOptions(QWidget* parent, SettFace face, storage::AppSettings& settings) {
    CurveOptionsDialog form(parent, face, settings);
    return form.exec() == QDialog::Accepted;
}

// The controls must exist first: SetUpAtStart fills them through the pointers that BuildControls
// sets.
CurveOptionsDialog::CurveOptionsDialog(QWidget* parent, SettFace face,
                                       storage::AppSettings& settings)
    : QDialog(parent), face_(face), settings_(settings) {
    BuildControls();
    SetUpAtStart();
}

QCheckBox* CurveOptionsDialog::CycleBox(ComponentKind kind) const {
    return cycleBoxes_.at(Row(kind));
}

controls::ColourPicker* CurveOptionsDialog::ColorBox(ComponentKind kind) const {
    return colorBoxes_.at(Row(kind));
}

controls::LimitedSpinBox* CurveOptionsDialog::WidthEdit(ComponentKind kind) const {
    return widthEdits_.at(Row(kind));
}

void CurveOptionsDialog::BuildControls() {
    SetDialogBorder(*this);
    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    averagePage_ = BuildAveragePage();
    colorPage_ = BuildColorPage();
    content->addWidget(averagePage_);
    content->addWidget(colorPage_);

    // OK runs AcceptChoices instead of closing the dialog directly, so that the settings are
    // written before the dialog ends.
    const OkCancelButtons buttons = LayOutWithOkCancel(*this, content, [this] { AcceptChoices(); });
    okButton_ = buttons.ok;
    cancelButton_ = buttons.cancel;
}

QWidget* CurveOptionsDialog::BuildAveragePage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(4);
    auto* label1 =
        new QLabel(tr("Following biorhythm will be used to calculate average line:"), page);
    label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label1);
    for (std::size_t row = 0; row < cycleBoxes_.size(); ++row) {
        auto* box = new QCheckBox(Caption(row), page);
        box->setObjectName(QLatin1String(RowNames[row]) + QStringLiteral("Box"));
        // The clicked signal comes from the user's clicks, not from setChecked, so loading the
        // ticks in SetUpAtStart does not run the check.
        connect(box, &QCheckBox::clicked, this, &CurveOptionsDialog::CycleBoxClick);
        cycleBoxes_[row] = box;
        layout->addWidget(box);
    }
    useTestResultsBox_ = new QCheckBox(tr("use test results to calculate average line"), page);
    useTestResultsBox_->setObjectName(QStringLiteral("UseTestResultsBox"));
    layout->addSpacing(6);
    layout->addWidget(useTestResultsBox_);
    layout->addStretch(1);
    return page;
}

QWidget* CurveOptionsDialog::BuildColorPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(16, 10, 16, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    for (std::size_t row = 0; row < colorBoxes_.size(); ++row) {
        auto* label = new QLabel(Caption(row), page);
        label->setObjectName(QLatin1String(RowNames[row]) + QStringLiteral("C"));
        auto* picker = new controls::ColourPicker(page);
        picker->setObjectName(QLatin1String(PickerNames[row]));
        //: %1 a component's name, "Physical" .. "Average"
        picker->setAccessibleName(texts::FillIn(tr("%1 colour"), {Caption(row)}));
        picker->SetItemHeight(16);
        picker->setMinimumWidth(picker->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 6);
        // The row is captured by value, as the loop variable is gone by the time the user picks a
        // colour.
        connect(picker, &controls::ColourPicker::colorChanged, this,
                [this, row] { ColourChange(row); });
        auto* width = new controls::LimitedSpinBox(page);
        width->setObjectName(QLatin1String(RowNames[row]) + QStringLiteral("V"));
        //: %1 a component's name, "Physical" .. "Average"
        width->setAccessibleName(texts::FillIn(tr("%1 width"), {Caption(row)}));
        width->setRange(MinWidth, MaxWidth);
        width->SetMaxTypedLength(2);
        width->SetTypingEnabled(false);
        label->setBuddy(picker);
        colorBoxes_[row] = picker;
        widthEdits_[row] = width;
        const int r = static_cast<int>(row);
        grid->addWidget(label, r, 0);
        grid->addWidget(picker, r, 1);
        grid->addWidget(width, r, 2);
    }
    // The empty row below the last one takes the spare height, which keeps the component rows
    // together at the top.
    grid->setRowStretch(static_cast<int>(colorBoxes_.size()), 1);
    return page;
}

void CurveOptionsDialog::SetUpAtStart() {
    setWindowTitle(FaceCaption(face_));
    const bool averageFace = face_ == SettFace::AverageLine;
    averagePage_->setVisible(averageFace);
    colorPage_->setVisible(!averageFace);

    for (std::size_t row = 0; row < cycleBoxes_.size(); ++row) {
        cycleBoxes_[row]->setChecked(settings_.componentsInAverage[row]);
    }
    useTestResultsBox_->setChecked(settings_.useTestResults);
    for (std::size_t row = 0; row < widthEdits_.size(); ++row) {
        widthEdits_[row]->setValue(settings_.curveWidths[row]);
    }
    // The working copy is filled as a whole before the first picker is loaded, because LoadColors
    // looks through all rows to see which colours are taken. On the average face the pickers stay
    // empty and colors_ is not loaded.
    if (!averageFace) {
        colors_ = settings_.curveColours;
        for (std::size_t row = 0; row < colorBoxes_.size(); ++row) {
            LoadColors(colorBoxes_[row], colors_[row]);
        }
    }
    // Filling the pickers is not a change by the user.
    colorChanged_ = false;

    // The size is fixed before the dialog is centred, as the centre depends on it.
    FixDialogSize(*this, averageFace ? AverageClientSize : ColorClientSize);
    CentreOverOwner(*this);
}

// Offers the picker its own colour and every palette colour that no other
// row uses. A colour of the row that is not in the palette (from a settings
// file edited by hand) is offered after the palette, so that it is kept
// unless the user picks another one.
void CurveOptionsDialog::LoadColors(controls::ColourPicker* picker, Colour colour) {
    picker->clear();
    for (const Colour candidate : controls::ColorPalette) {
        // The search also finds the row's own colour, hence the second test below. With red in row
        // 0 and blue in row 1, row 0 is offered red but not blue. Two rows that were stored with
        // the same colour both keep it in their lists.
        const bool taken = std::find(colors_.begin(), colors_.end(), candidate) != colors_.end();
        if (!taken || candidate == colour) {
            picker->AddColor(candidate);
        }
    }
    if (std::find(controls::ColorPalette.begin(), controls::ColorPalette.end(), colour) ==
        controls::ColorPalette.end()) {
        picker->AddColor(colour);
    }
    picker->SelectColor(colour);
}

// The average needs at least two sources, and the test results count as one. One ticked component
// plus the test results gives 2 and enables OK; one component alone gives 1 and disables it.
void CurveOptionsDialog::CycleBoxClick() {
    const auto checked = std::count_if(cycleBoxes_.begin(), cycleBoxes_.end(),
                                       [](const QCheckBox* box) { return box->isChecked(); }) +
                         (useTestResultsBox_->isChecked() ? 1 : 0);
    okButton_->setEnabled(checked > 1);
}

void CurveOptionsDialog::ColourChange(std::size_t row) {
    const Colour picked = colorBoxes_[row]->SelectedColor();
    // Picking the row's present colour changes nothing. This also ends the call should a reload
    // below signal the colour it selects again. clNone never gets into colors_ from here.
    if (picked == colors_[row] || picked == platform::clNone) {
        return;
    }
    colorChanged_ = true;
    // The new colour must be in place before the reload. All the lists are then built anew: the
    // colour given up becomes free for the other rows, and the new one leaves their lists. A
    // given-up colour from outside the palette is no longer offered.
    colors_[row] = picked;
    for (std::size_t i = 0; i < colorBoxes_.size(); ++i) {
        LoadColors(colorBoxes_[i], colors_[i]);
    }
}

// Compares the controls with the settings, which still hold the values from the start. Colours are
// judged by the flag alone, so picking another colour and then the first one again still counts as
// a change.
bool CurveOptionsDialog::NothingChanged() const {
    bool averageSame = true;
    for (std::size_t row = 0; row < cycleBoxes_.size(); ++row) {
        averageSame =
            averageSame && cycleBoxes_[row]->isChecked() == settings_.componentsInAverage[row];
    }
    averageSame = averageSame && useTestResultsBox_->isChecked() == settings_.useTestResults;
    bool widthsSame = true;
    for (std::size_t row = 0; row < widthEdits_.size(); ++row) {
        widthsSame = widthsSame && widthEdits_[row]->value() == settings_.curveWidths[row];
    }
    // A difference counts only on the face shown: the first part is true at once on the line face,
    // the second on the average face.
    return (face_ != SettFace::AverageLine || averageSame) &&
           (face_ != SettFace::LineColors || widthsSame) && !colorChanged_;
}

void CurveOptionsDialog::AcceptChoices() {
    if (NothingChanged()) {
        reject();
        return;
    }
    // Ticks and widths are written on both faces, which is possible because SetUpAtStart loads
    // both groups whichever page is shown.
    for (std::size_t row = 0; row < cycleBoxes_.size(); ++row) {
        settings_.componentsInAverage[row] = cycleBoxes_[row]->isChecked();
    }
    settings_.useTestResults = useTestResultsBox_->isChecked();
    for (std::size_t row = 0; row < widthEdits_.size(); ++row) {
        settings_.curveWidths[row] = widthEdits_[row]->value();
    }
    // On the average face colors_ was never loaded, and copying it would replace the stored
    // colours.
    if (face_ == SettFace::LineColors) {
        settings_.curveColours = colors_;
    }
    accept();
}

} // namespace pelmora::dialogs
