#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QWidget;

namespace pelmora::controls {
class FontPicker;
class LabelButton;
} // namespace pelmora::controls

namespace pelmora::storage {
struct AppSettings;
}

namespace pelmora::dialogs {

// Shows "Display and print " modally, centred over parent's window: the tray,
// display and print flags and the print font. "Color print" can be switched
// only when the printer prints more than two colours (printerColourCount).
// On "Ok" with a change every flag and the print font are stored into
// settings and the result is true: the caller lays out the information area
// anew. "Ok" without a change, "Cancel" and the close box give false.
//
// The font box lists the installed outline families. A print font that is
// not installed has no entry: the box selects the family the system prints
// in instead and a note under it says so; the stored name is kept until the
// user chooses an entry, also when the user changes something else.
bool EditDisplayOptions(QWidget* parent, storage::AppSettings& settings, int printerColourCount);

// The display and print options dialog. Use EditDisplayOptions; the class is public
// for tests.
class DisplayOptionsDialog : public QDialog {
    Q_OBJECT

public:
    DisplayOptionsDialog(QWidget* parent, storage::AppSettings& settings, int printerColourCount);

    QCheckBox* MinTray() const { return minimiseToTray_; }
    QCheckBox* StartTray() const { return startInTray_; }
    QCheckBox* DayInfo() const { return dayInfo_; }
    QCheckBox* CommInfo() const { return compatibilityInfoBox_; }
    QCheckBox* PrintDayInfo() const { return printDayInfo_; }
    QCheckBox* PrintAddInfo() const { return printAddInfo_; }
    QCheckBox* PrnOptions() const { return printOptions_; }
    QCheckBox* PrnColor() const { return printInColour_; }
    controls::FontPicker* FontBox() const { return fontPicker_; }
    QLabel* FontNote() const { return fontNote_; }
    controls::LabelButton* OkButton() const { return okButton_; }
    controls::LabelButton* CancelButton() const { return cancelButton_; }

private:
    void BuildControls();
    void SetUpAtStart(int printerColourCount);
    QString ChosenFontName() const;
    void AcceptChoices();

    storage::AppSettings& settings_;
    QCheckBox* minimiseToTray_ = nullptr;
    QCheckBox* startInTray_ = nullptr;
    QCheckBox* dayInfo_ = nullptr;
    QCheckBox* compatibilityInfoBox_ = nullptr;
    QCheckBox* printDayInfo_ = nullptr;
    QCheckBox* printAddInfo_ = nullptr;
    QCheckBox* printOptions_ = nullptr;
    QCheckBox* printInColour_ = nullptr;
    controls::FontPicker* fontPicker_ = nullptr;
    QLabel* fontNote_ = nullptr;
    controls::LabelButton* okButton_ = nullptr;
    controls::LabelButton* cancelButton_ = nullptr;
};

} // namespace pelmora::dialogs
