#pragma once

#include <QDialog>
#include <QString>
#include <chrono>
#include <optional>

class QComboBox;

namespace pelmora::controls {
class WrappingSpinBox;
class LabelButton;
} // namespace pelmora::controls

namespace pelmora::mainwindow {

// "Period select": a month list, a year field (1 .. 9999) and two label
// buttons, "Set the current period - <today's month>" at the top and
// "Set selected period - <chosen month>" at the bottom. Either button ends
// the dialog with OK when the chosen month differs from the displayed one,
// otherwise with Cancel; the close box ends it with Cancel. Return presses
// "Set selected period", Escape cancels.
class PeriodDialog : public QDialog {
    Q_OBJECT

public:
    // shownMonth: the caption of the month text of the navigation bar
    // ("September 1999"); periodDate: the date of the chart's period text.
    PeriodDialog(QWidget* parent, const QString& shownMonth, std::chrono::sys_days periodDate,
                 std::chrono::sys_days today);

    // The first day of the month chosen, once the dialog ended with OK.
    std::optional<std::chrono::year_month_day> ChosenDate() const { return chosen_; }

    QComboBox* monthBox = nullptr;
    controls::WrappingSpinBox* yearField = nullptr;
    controls::LabelButton* currentPeriodButton = nullptr;
    controls::LabelButton* selectedPeriodButton = nullptr;

    void MonthChosen();
    void YearChanged();
    void SelectedPeriodClick();
    void CurrentPeriodClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void SetUpAtStart(const QString& shownMonth);
    // The year of the year field, brought into 1 .. 9999.
    int ShownYear() const;
    std::chrono::year_month_day ShownMonth() const;
    std::optional<std::chrono::year_month_day> SelectedMonth() const;

    std::chrono::sys_days periodDate_;
    std::chrono::sys_days today_;
    std::optional<std::chrono::year_month_day> chosen_;
};

// Opens the dialog modally over parent; the first day of the chosen month, or
// nothing when it ended with Cancel.
std::optional<std::chrono::year_month_day> AskPeriod(QWidget* parent, const QString& shownMonth,
                                                     std::chrono::sys_days periodDate,
                                                     std::chrono::sys_days today);

} // namespace pelmora::mainwindow
