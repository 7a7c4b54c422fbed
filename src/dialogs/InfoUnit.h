#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QWidget;

namespace pelmora::controls {
class TFontComboBox;
class TProLabel;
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
// The font box lists the installed outline fonts; a print font that is not
// installed has no entry, and its name is kept when the user changes
// something else.
bool ExecInfoForm(QWidget* parent, storage::AppSettings& settings, int printerColourCount);

// The display and print options dialog. Use ExecInfoForm; the class is public
// for tests.
class TInfoForm : public QDialog {
    Q_OBJECT

public:
    TInfoForm(QWidget* parent, storage::AppSettings& settings, int printerColourCount);

    QCheckBox* MinTray() const { return FMinTray; }
    QCheckBox* StartTray() const { return FStartTray; }
    QCheckBox* DayInfo() const { return FDayInfo; }
    QCheckBox* CommInfo() const { return FCommInfo; }
    QCheckBox* PrintDayInfo() const { return FPrintDayInfo; }
    QCheckBox* PrintAddInfo() const { return FPrintAddInfo; }
    QCheckBox* PrnOptions() const { return FPrnOptions; }
    QCheckBox* PrnColor() const { return FPrnColor; }
    controls::TFontComboBox* FontBox() const { return FFontBox; }
    controls::TProLabel* OkBtn() const { return FOkBtn; }
    controls::TProLabel* CancelBtn() const { return FCancelBtn; }

private:
    void BuildControls();
    void FormCreate(int printerColourCount);
    QString ChosenFontName() const;
    void OkBtnClick();

    storage::AppSettings& FSettings;
    QCheckBox* FMinTray = nullptr;
    QCheckBox* FStartTray = nullptr;
    QCheckBox* FDayInfo = nullptr;
    QCheckBox* FCommInfo = nullptr;
    QCheckBox* FPrintDayInfo = nullptr;
    QCheckBox* FPrintAddInfo = nullptr;
    QCheckBox* FPrnOptions = nullptr;
    QCheckBox* FPrnColor = nullptr;
    controls::TFontComboBox* FFontBox = nullptr;
    controls::TProLabel* FOkBtn = nullptr;
    controls::TProLabel* FCancelBtn = nullptr;
};

} // namespace pelmora::dialogs
