/*
 * Runs one modal dialog with two faces: what goes into the average line, or the colour and width
 * of each curve. Both pages are built and filled from the caller's AppSettings, and the face
 * decides which one is visible. Until OK is pressed, edits live in the controls and, for colours,
 * in the working copy FColors; the settings are written only if something on the shown face
 * changed. BuildControls has to run before FormCreate, which fills the controls it made. FColors
 * must be current whenever a picker is refilled, because a row is offered only the colours that
 * the other rows leave free.
 */
#include "dialogs/SettUnit.h"

#include "controls/LimitedSpin.h"
#include "controls/ProCtrls.h"
#include "controls/VeskColorComboBox.h"
#include "dialogs/DialogFrame.h"
#include "storage/AppSettings.h"
#include "storage/ModelText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace pelmora::dialogs {

using model::ComponentKind;
using platform::TColor;

namespace {

const QSize AverageClientSize(284, 152);
const QSize ColorClientSize(201, 152);
constexpr int MinWidth = 1;
constexpr int MaxWidth = 10;

// The object names of the rows' controls, top to bottom, by which the tests
// find them. The first two swap their letters (the Physical row is "Em"); the
// results dialog names its rows the same way, so a row has one name in both.
constexpr std::array<const char*, model::ComponentCount> RowNames = {"Em", "Ph", "Ie", "Iu", "Av"};
constexpr std::array<const char*, model::ComponentCount> PickerNames = {
    "PhColor", "EmColor", "IeColor", "IuColor", "AvColor"};

std::size_t Row(ComponentKind kind) {
    return model::ComponentIndex(kind);
}

// The cast needs the kinds to be numbered from 1 in row order: row 0 becomes kind 1 and row 4
// becomes kind 5.
QString Caption(std::size_t row) {
    return storage::ComponentText(static_cast<ComponentKind>(row + 1));
}

QString FaceCaption(SettFace face) {
    return face == SettFace::AverageLine ? QStringLiteral("Average line")
                                         : QStringLiteral("Line color and width");
}

} // namespace

// True only after accept, which OkBtnClick reaches only when something was changed and written to
// settings.
bool ExecSettForm(QWidget* parent, SettFace face, storage::AppSettings& settings) {
    TSettForm form(parent, face, settings);
    return form.exec() == QDialog::Accepted;
}

TSettForm::TSettForm(QWidget* parent, SettFace face, storage::AppSettings& settings)
    : QDialog(parent), FFace(face), FSettings(settings) {
    BuildControls();
    FormCreate();
}

QCheckBox* TSettForm::CycleBox(ComponentKind kind) const {
    return FCycleBoxes.at(Row(kind));
}

controls::TVeskColorComboBox* TSettForm::ColorBox(ComponentKind kind) const {
    return FColorBoxes.at(Row(kind));
}

controls::TLimitedSpinBox* TSettForm::WidthEdit(ComponentKind kind) const {
    return FWidthEdits.at(Row(kind));
}

void TSettForm::BuildControls() {
    SetDialogBorder(*this);
    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    FAveragePage = BuildAveragePage();
    FColorPage = BuildColorPage();
    // Both pages share one column. A box layout gives no room to a hidden widget, so the page left
    // visible fills it.
    content->addWidget(FAveragePage);
    content->addWidget(FColorPage);

    const TOkCancelButtons buttons = LayOutWithOkCancel(*this, content, [this] { OkBtnClick(); });
    FOkBtn = buttons.ok;
    FCancelBtn = buttons.cancel;
}

QWidget* TSettForm::BuildAveragePage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(4);
    auto* label1 = new QLabel(
        QStringLiteral("Following biorhythm will be used to calculate average line:"), page);
    label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label1);
    for (std::size_t row = 0; row < FCycleBoxes.size(); ++row) {
        auto* box = new QCheckBox(Caption(row), page);
        box->setObjectName(QLatin1String(RowNames[row]) + QStringLiteral("Box"));
        // clicked is sent for the user's clicks and not for setChecked, so filling the boxes in
        // FormCreate does not run EmBoxClick.
        connect(box, &QCheckBox::clicked, this, &TSettForm::EmBoxClick);
        FCycleBoxes[row] = box;
        layout->addWidget(box);
    }
    FTBox = new QCheckBox(QStringLiteral("use test results to calculate average line"), page);
    FTBox->setObjectName(QStringLiteral("TBox"));
    layout->addSpacing(6);
    layout->addWidget(FTBox);
    layout->addStretch(1);
    return page;
}

QWidget* TSettForm::BuildColorPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(16, 10, 16, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    for (std::size_t row = 0; row < FColorBoxes.size(); ++row) {
        auto* label = new QLabel(Caption(row), page);
        label->setObjectName(QLatin1String(RowNames[row]) + QStringLiteral("C"));
        auto* picker = new controls::TVeskColorComboBox(page);
        picker->setObjectName(QLatin1String(PickerNames[row]));
        picker->setAccessibleName(Caption(row) + QStringLiteral(" colour"));
        picker->SetItemHeight(16);
        picker->setMinimumWidth(picker->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 6);
        // The row is captured by value, so the one handler still knows which picker sent the
        // change after the loop has ended.
        connect(picker, &controls::TVeskColorComboBox::colorChanged, this,
                [this, row] { PhColorChange(row); });
        auto* width = new controls::TLimitedSpinBox(page);
        width->setObjectName(QLatin1String(RowNames[row]) + QStringLiteral("V"));
        width->setAccessibleName(Caption(row) + QStringLiteral(" width"));
        width->setRange(MinWidth, MaxWidth);
        width->SetMaxTypedLength(2);
        width->SetTypingEnabled(false);
        label->setBuddy(picker);
        FColorBoxes[row] = picker;
        FWidthEdits[row] = width;
        const int r = static_cast<int>(row);
        grid->addWidget(label, r, 0);
        grid->addWidget(picker, r, 1);
        grid->addWidget(width, r, 2);
    }
    // The empty row below the last curve takes the spare height and keeps the curve rows together
    // at the top.
    grid->setRowStretch(static_cast<int>(FColorBoxes.size()), 1);
    return page;
}

void TSettForm::FormCreate() {
    setWindowTitle(FaceCaption(FFace));
    const bool averageFace = FFace == SettFace::AverageLine;
    FAveragePage->setVisible(averageFace);
    FColorPage->setVisible(!averageFace);

    for (std::size_t row = 0; row < FCycleBoxes.size(); ++row) {
        FCycleBoxes[row]->setChecked(FSettings.componentsInAverage[row]);
    }
    FTBox->setChecked(FSettings.useTestResults);
    for (std::size_t row = 0; row < FWidthEdits.size(); ++row) {
        FWidthEdits[row]->setValue(FSettings.curveWidths[row]);
    }
    if (!averageFace) {
        // The whole of FColors has to be in place before the first LoadColors call, which searches
        // it for the colours in use.
        FColors = FSettings.curveColours;
        for (std::size_t row = 0; row < FColorBoxes.size(); ++row) {
            LoadColors(FColorBoxes[row], FColors[row]);
        }
    }
    // Cleared after the pickers are filled, so that nothing during the filling counts as a change
    // by the user.
    FColorChanged = false;

    FixDialogSize(*this, averageFace ? AverageClientSize : ColorClientSize);
    CentreOverOwner(*this);
}

// Offers the picker its own colour and every palette colour that no other
// row uses. A colour of the row that is not in the palette (from a settings
// file edited by hand) is offered after the palette, so that it is kept
// unless the user picks another one.
void TSettForm::LoadColors(controls::TVeskColorComboBox* picker, TColor colour) {
    picker->clear();
    for (const TColor candidate : controls::ColorPalette) {
        const bool taken = std::find(FColors.begin(), FColors.end(), candidate) != FColors.end();
        // With rows set to red, blue and green, the red row's picker leaves out blue and green but
        // keeps red. The second test also lets two rows that already share a colour both keep it.
        if (!taken || candidate == colour) {
            picker->AddColor(candidate);
        }
    }
    if (std::find(controls::ColorPalette.begin(), controls::ColorPalette.end(), colour) ==
        controls::ColorPalette.end()) {
        picker->AddColor(colour);
    }
    // Selected last, when the colour is sure to be in the list, from the palette or added after
    // it.
    picker->SelectColor(colour);
}

void TSettForm::EmBoxClick() {
    // Counts the ticked cycle boxes and adds one for the test results. OK needs at least two
    // sources: one cycle with the test results gives 2 and enables it, one cycle alone gives 1 and
    // disables it.
    const auto checked = std::count_if(FCycleBoxes.begin(), FCycleBoxes.end(),
                                       [](const QCheckBox* box) { return box->isChecked(); }) +
                         (FTBox->isChecked() ? 1 : 0);
    FOkBtn->setEnabled(checked > 1);
}

void TSettForm::PhColorChange(std::size_t row) {
    const TColor picked = FColorBoxes[row]->SelectedColor();
    // Refilling a picker may bring a change signal back here. By then the picker shows either no
    // colour or the one already in FColors, so the call ends instead of starting another refill.
    if (picked == FColors[row] || picked == platform::clNone) {
        return;
    }
    // Stays set until the dialog closes: picking another colour and then the first one again still
    // counts as a change.
    FColorChanged = true;
    FColors[row] = picked;
    // Every picker is refilled, not just this one: when a row goes from red to blue, red becomes
    // free for the others and blue leaves their lists. FColors already holds the new colour, which
    // the refill relies on.
    for (std::size_t i = 0; i < FColorBoxes.size(); ++i) {
        LoadColors(FColorBoxes[i], FColors[i]);
    }
}

bool TSettForm::NothingChanged() const {
    bool averageSame = true;
    for (std::size_t row = 0; row < FCycleBoxes.size(); ++row) {
        averageSame =
            averageSame && FCycleBoxes[row]->isChecked() == FSettings.componentsInAverage[row];
    }
    averageSame = averageSame && FTBox->isChecked() == FSettings.useTestResults;
    bool widthsSame = true;
    for (std::size_t row = 0; row < FWidthEdits.size(); ++row) {
        widthsSame = widthsSame && FWidthEdits[row]->value() == FSettings.curveWidths[row];
    }
    // Each bracket lets the page that is not shown pass, so only the visible face can make a
    // difference. FColorChanged needs no such test, as it is set only by a pick in the colour
    // page.
    return (FFace != SettFace::AverageLine || averageSame) &&
           (FFace != SettFace::LineColors || widthsSame) && !FColorChanged;
}

void TSettForm::OkBtnClick() {
    // OK without a change ends like Cancel, so the caller of ExecSettForm gets false and has
    // nothing to refresh.
    if (NothingChanged()) {
        reject();
        return;
    }
    // Check boxes and widths are written for both faces; the controls of the hidden page still
    // hold what FormCreate loaded.
    for (std::size_t row = 0; row < FCycleBoxes.size(); ++row) {
        FSettings.componentsInAverage[row] = FCycleBoxes[row]->isChecked();
    }
    FSettings.useTestResults = FTBox->isChecked();
    for (std::size_t row = 0; row < FWidthEdits.size(); ++row) {
        FSettings.curveWidths[row] = FWidthEdits[row]->value();
    }
    // FColors is loaded only for the colour face. Writing it from the other face would replace the
    // stored colours with values that never came from them.
    if (FFace == SettFace::LineColors) {
        FSettings.curveColours = FColors;
    }
    accept();
}

} // namespace pelmora::dialogs
