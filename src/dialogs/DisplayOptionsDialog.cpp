/*
 * Lets the user edit the tray, display and print settings in a modal dialog. The constructor
 * builds the controls and then fills them from the caller's settings, which stay untouched while
 * the dialog is open. "Ok" gathers the controls into a copy, compares it with the settings and
 * writes it back only if something differs. The visibility of the font note is also state: while
 * it shows, the font box holds a substitute and not the user's choice.
 */
#include "dialogs/DisplayOptionsDialog.h"

#include "controls/FontPicker.h"
#include "controls/LabelButton.h"
#include "dialogs/DialogFrame.h"
#include "storage/AppSettings.h"
#include "texts/ShownWords.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace pelmora::dialogs {

namespace {

const QSize ClientSize(194, 255);

// Printers of two colours print black and white.
constexpr int MonochromeColours = 2;

// Boxes appear in the order of the calls, since each is appended to the layout.
QCheckBox* MakeOption(const char* name, const QString& caption, QWidget* parent,
                      QVBoxLayout* layout) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    layout->addWidget(box);
    return box;
}

} // namespace

bool EditDisplayOptions(QWidget* parent, storage::AppSettings& settings, int printerColourCount) {
    // The dialog works on a reference to settings, and exec blocks until it closes, so the
    // reference stays valid throughout.
    DisplayOptionsDialog form(parent, settings, printerColourCount);
    return form.exec() == QDialog::Accepted;
}

DisplayOptionsDialog::DisplayOptionsDialog(QWidget* parent, storage::AppSettings& settings,
                                           int printerColourCount)
    : QDialog(parent), settings_(settings) {
    // The controls must exist before SetUpAtStart sets their values.
    BuildControls();
    SetUpAtStart(printerColourCount);
}

void DisplayOptionsDialog::BuildControls() {
    SetDialogBorder(*this);
    setWindowTitle(tr("Display and print "));
    auto* content = new QVBoxLayout;
    content->setContentsMargins(12, 8, 12, 8);
    content->setSpacing(3);
    minimiseToTray_ = MakeOption("MinTray", tr("Minimize to Tray"), this, content);
    startInTray_ = MakeOption("StartTray", tr("Start minimized on Tray"), this, content);
    content->addSpacing(6);
    dayInfo_ = MakeOption("DayInfo", tr("Display \"Day info\""), this, content);
    compatibilityInfoBox_ =
        MakeOption("CommInfo", tr("Display \"Additional info\""), this, content);
    content->addSpacing(6);
    printDayInfo_ = MakeOption("PrintDayInfo", tr("Print \"Day info\""), this, content);
    printAddInfo_ = MakeOption("PrintAddInfo", tr("Print \"Additional info\""), this, content);
    printOptions_ = MakeOption("PrnOptions", tr("Print footer"), this, content);
    printInColour_ = MakeOption("PrnColor", tr("Color print"), this, content);
    content->addSpacing(6);
    auto* label1 = new QLabel(tr("Choose font for printing"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    content->addWidget(label1);
    fontPicker_ = new controls::FontPicker(this);
    fontPicker_->setObjectName(QStringLiteral("FontBox"));
    fontPicker_->setAccessibleName(label1->text());
    fontPicker_->SetScalableOnly(true);
    fontPicker_->SetUseItemFont(true);
    label1->setBuddy(fontPicker_);
    content->addWidget(fontPicker_);
    fontNote_ = new QLabel(this);
    fontNote_->setObjectName(QStringLiteral("FontNote"));
    // Family names are inserted into this text, and plain format keeps characters in them from
    // being read as markup.
    fontNote_->setTextFormat(Qt::PlainText);
    fontNote_->setWordWrap(true);
    // This explicit hide is what ChosenFontName tests with isHidden. A hidden note also takes no
    // room in the layout.
    fontNote_->hide();
    content->addWidget(fontNote_);
    // The note goes once the user chooses: from then on the box holds the choice.
    connect(fontPicker_, &QComboBox::activated, fontNote_, &QWidget::hide);
    content->addStretch(1);

    // AcceptChoices ends the dialog on both of its paths, as LayOutWithOkCancel needs.
    const OkCancelButtons buttons = LayOutWithOkCancel(*this, content, [this] { AcceptChoices(); });
    okButton_ = buttons.ok;
    cancelButton_ = buttons.cancel;
}

void DisplayOptionsDialog::SetUpAtStart(int printerColourCount) {
    minimiseToTray_->setChecked(settings_.minimizeToTray);
    startInTray_->setChecked(settings_.hideToTray);
    dayInfo_->setChecked(settings_.showDayInfo);
    compatibilityInfoBox_->setChecked(settings_.showAddInfo);
    printDayInfo_->setChecked(settings_.printDayInfo);
    printAddInfo_->setChecked(settings_.printAddInfo);
    printOptions_->setChecked(settings_.printOptions);
    printInColour_->setChecked(settings_.printInColour);
    // Disabling leaves the check mark as stored, so "Ok" with a two-colour printer keeps the
    // colour setting for a later one. A count of 2 disables the box, 3 or more enables it.
    printInColour_->setEnabled(printerColourCount > MonochromeColours);
    // A stored family that is not installed: the box shows the family the
    // page is printed in instead, and says so; the stored name stays until
    // the user chooses an entry.
    if (fontPicker_->SelectFamily(settings_.printFontName) ==
        controls::FontPicker::Match::Substitute) {
        //: %1 the font chosen for printing, %2 the font printed in instead
        fontNote_->setText(texts::FillIn(tr("%1 is not installed; printing uses %2."),
                                         {settings_.printFontName, fontPicker_->currentText()}));
        fontNote_->show();
    }
    // The size is fixed after the note is decided, so that its lines count in the size hint, and
    // before centring, which uses the final size.
    FixDialogSize(*this, ClientSize);
    CentreOverOwner(*this);
}

// The selected family, or the stored name when it is not installed and the
// user has not chosen another (the box shows its substitute, or nothing):
// the user's choice outlives a machine without that font.
QString DisplayOptionsDialog::ChosenFontName() const {
    // With A stored but missing and B shown in its place, the result is A while the note is up.
    // Picking an entry, even B itself, emits activated and hides the note; the result is then B,
    // which counts as a change. The test is isHidden and not isVisible, because it does not depend
    // on the dialog being on screen.
    return fontPicker_->currentIndex() >= 0 && fontNote_->isHidden() ? fontPicker_->currentText()
                                                                     : settings_.printFontName;
}

void DisplayOptionsDialog::AcceptChoices() {
    // Starting from a copy keeps the fields this dialog does not edit, since the whole struct is
    // assigned back at the end.
    storage::AppSettings chosen = settings_;
    chosen.minimizeToTray = minimiseToTray_->isChecked();
    chosen.hideToTray = startInTray_->isChecked();
    chosen.showDayInfo = dayInfo_->isChecked();
    chosen.showAddInfo = compatibilityInfoBox_->isChecked();
    chosen.printDayInfo = printDayInfo_->isChecked();
    chosen.printAddInfo = printAddInfo_->isChecked();
    chosen.printOptions = printOptions_->isChecked();
    chosen.printInColour = printInColour_->isChecked();
    chosen.printFontName = ChosenFontName();
    // A new option has to be added here as well as to the loading and reading code; if it is
    // missing from this comparison, changing it alone is discarded as no change.
    const bool same = chosen.minimizeToTray == settings_.minimizeToTray &&
                      chosen.hideToTray == settings_.hideToTray &&
                      chosen.showDayInfo == settings_.showDayInfo &&
                      chosen.showAddInfo == settings_.showAddInfo &&
                      chosen.printDayInfo == settings_.printDayInfo &&
                      chosen.printAddInfo == settings_.printAddInfo &&
                      chosen.printOptions == settings_.printOptions &&
                      chosen.printInColour == settings_.printInColour &&
                      chosen.printFontName == settings_.printFontName;
    if (same) {
        // Rejecting makes EditDisplayOptions return false, so an "Ok" without a change looks like
        // "Cancel" to the caller.
        reject();
        return;
    }
    // The settings are written before accept, so they are up to date when exec returns.
    settings_ = chosen;
    accept();
}

} // namespace pelmora::dialogs
