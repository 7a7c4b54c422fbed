/*
 * Runs the modal dialog for the tray, display and print flags and the print font. The constructor
 * first creates the controls, then fills them from the settings, so the filling step can rely on
 * the pointers being set. The settings are held by reference and stay untouched until "Ok", which
 * gathers the controls into a copy, compares it with the settings and writes it back only when
 * something differs. The dialog's result therefore says whether anything changed, not merely which
 * button was pressed.
 */
#include "dialogs/InfoUnit.h"

#include "controls/FontComboBox.h"
#include "controls/ProCtrls.h"
#include "dialogs/DialogFrame.h"
#include "storage/AppSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace pelmora::dialogs {

namespace {

const QSize ClientSize(194, 255);

// Printers of two colours print black and white.
constexpr int MonochromeColours = 2;

// The parent owns the box; the layout only places it. The object name lets the box be found with
// findChild.
QCheckBox* MakeOption(const char* name, const QString& caption, QWidget* parent,
                      QVBoxLayout* layout) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    layout->addWidget(box);
    return box;
}

} // namespace

bool ExecInfoForm(QWidget* parent, storage::AppSettings& settings, int printerColourCount) {
    // The form refers to the caller's settings, and OkBtnClick has already written them when exec
    // returns.
    TInfoForm form(parent, settings, printerColourCount);
    return form.exec() == QDialog::Accepted;
}

TInfoForm::TInfoForm(QWidget* parent, storage::AppSettings& settings, int printerColourCount)
    : QDialog(parent), FSettings(settings) {
    BuildControls();
    FormCreate(printerColourCount);
}

void TInfoForm::BuildControls() {
    SetDialogBorder(*this);
    setWindowTitle(QStringLiteral("Display and print "));
    // This layout belongs to no widget yet, so it cannot give the controls a parent; each is
    // created with the dialog as its parent.
    auto* content = new QVBoxLayout;
    content->setContentsMargins(12, 8, 12, 8);
    content->setSpacing(3);
    FMinTray = MakeOption("MinTray", QStringLiteral("Minimize to Tray"), this, content);
    FStartTray = MakeOption("StartTray", QStringLiteral("Start minimized on Tray"), this, content);
    content->addSpacing(6);
    FDayInfo = MakeOption("DayInfo", QStringLiteral("Display \"Day info\""), this, content);
    FCommInfo =
        MakeOption("CommInfo", QStringLiteral("Display \"Additional info\""), this, content);
    content->addSpacing(6);
    FPrintDayInfo = MakeOption("PrintDayInfo", QStringLiteral("Print \"Day info\""), this, content);
    FPrintAddInfo =
        MakeOption("PrintAddInfo", QStringLiteral("Print \"Additional info\""), this, content);
    FPrnOptions = MakeOption("PrnOptions", QStringLiteral("Print footer"), this, content);
    FPrnColor = MakeOption("PrnColor", QStringLiteral("Color print"), this, content);
    content->addSpacing(6);
    auto* label1 = new QLabel(QStringLiteral("Choose font for printing"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    content->addWidget(label1);
    FFontBox = new controls::TFontComboBox(this);
    FFontBox->setObjectName(QStringLiteral("FontBox"));
    FFontBox->setAccessibleName(label1->text());
    FFontBox->SetTTonly(true);
    FFontBox->SetUseItemFont(true);
    label1->setBuddy(FFontBox);
    content->addWidget(FFontBox);
    content->addStretch(1);

    const TOkCancelButtons buttons = LayOutWithOkCancel(*this, content, [this] { OkBtnClick(); });
    FOkBtn = buttons.ok;
    FCancelBtn = buttons.cancel;
}

void TInfoForm::FormCreate(int printerColourCount) {
    FMinTray->setChecked(FSettings.minimizeToTray);
    FStartTray->setChecked(FSettings.hideToTray);
    FDayInfo->setChecked(FSettings.showDayInfo);
    FCommInfo->setChecked(FSettings.showAddInfo);
    FPrintDayInfo->setChecked(FSettings.printDayInfo);
    FPrintAddInfo->setChecked(FSettings.printAddInfo);
    FPrnOptions->setChecked(FSettings.printOptions);
    FPrnColor->setChecked(FSettings.printInColour);
    // Disabling keeps the tick as stored. With a count of 2 the box is grey, OkBtnClick reads back
    // the stored value, and the choice survives for a colour printer.
    FPrnColor->setEnabled(printerColourCount > MonochromeColours);
    // findText gives -1 for a font that is not listed, which clears the selection; ChosenFontName
    // relies on that. Qt::MatchFixedString ignores case, so a stored name in other capitals still
    // finds its entry.
    FFontBox->setCurrentIndex(FFontBox->findText(FSettings.printFontName, Qt::MatchFixedString));
    // The size is settled before centring, because the centred position depends on it.
    FixDialogSize(*this, ClientSize);
    CentreOverOwner(*this);
}

// The selected family, or the stored name when it is not installed (no
// entry selected): the user's choice outlives a machine without that font.
QString TInfoForm::ChosenFontName() const {
    return FFontBox->currentIndex() >= 0 ? FFontBox->currentText() : FSettings.printFontName;
}

void TInfoForm::OkBtnClick() {
    // Starts from a copy, so that any setting without a control here keeps its value.
    storage::AppSettings chosen = FSettings;
    chosen.minimizeToTray = FMinTray->isChecked();
    chosen.hideToTray = FStartTray->isChecked();
    chosen.showDayInfo = FDayInfo->isChecked();
    chosen.showAddInfo = FCommInfo->isChecked();
    chosen.printDayInfo = FPrintDayInfo->isChecked();
    chosen.printAddInfo = FPrintAddInfo->isChecked();
    chosen.printOptions = FPrnOptions->isChecked();
    chosen.printInColour = FPrnColor->isChecked();
    chosen.printFontName = ChosenFontName();
    // A new option has to be added in FormCreate, in the assignments above and in this comparison.
    // Left out here, a change to it alone would count as no change and be dropped.
    const bool same = chosen.minimizeToTray == FSettings.minimizeToTray &&
                      chosen.hideToTray == FSettings.hideToTray &&
                      chosen.showDayInfo == FSettings.showDayInfo &&
                      chosen.showAddInfo == FSettings.showAddInfo &&
                      chosen.printDayInfo == FSettings.printDayInfo &&
                      chosen.printAddInfo == FSettings.printAddInfo &&
                      chosen.printOptions == FSettings.printOptions &&
                      chosen.printInColour == FSettings.printInColour &&
                      chosen.printFontName == FSettings.printFontName;
    if (same) {
        // Makes ExecInfoForm return false, as "Cancel" does, so the caller is not told to lay
        // anything out anew.
        reject();
        return;
    }
    // Assigns through the reference into the caller's object, before accept ends the dialog.
    FSettings = chosen;
    accept();
}

} // namespace pelmora::dialogs
