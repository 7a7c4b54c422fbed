#pragma once

#include <QFrame>
#include <QList>
#include <chrono>

namespace pelmora::controls {
class LabelButton;
}

namespace pelmora::mainwindow {

// The navigation bar: "Prev Year", "Prev Month", the displayed month (a
// click opens the period dialog), "Next Month" and "Next Year". It owns the
// displayed month and the selected day of it.
class NavigationBar : public QFrame {
    Q_OBJECT

public:
    explicit NavigationBar(QWidget* parent);

    // The first day of the displayed month.
    std::chrono::sys_days PeriodStart() const { return periodStart_; }
    // The selected day, 1 .. the days of the displayed month.
    int Column() const { return column_; }
    int DaysOfShownMonth() const;

    // The month and day shown at start, without raising signals.
    void Start(std::chrono::year_month_day today);
    // Shows the month of `month` and keeps the selected day, limited to the
    // month's last day; raises periodChanged().
    void ShowMonth(std::chrono::year_month_day month);
    // Moves the displayed month by `months`; beeps and stays where the move
    // would leave the years 1 to 9999.
    void MoveMonths(int months);
    // Whether the displayed month can move by `months` and stay within the
    // years 1 to 9999.
    bool CanMove(int months) const;
    // The keyboard's way to press the button that moves by `months` (-12,
    // -1, 1 or 12): raises moveRequested() as a click does, and nothing while
    // that button is disabled.
    void PressMoveButton(int months);
    // Shows the month of `day` with that day selected: a new month raises
    // periodChanged(), the same month daySelected(). Nothing while the
    // navigation is disabled.
    void ShowDay(std::chrono::year_month_day day);
    // Selects a day, limited to 1 .. the month's last day; raises
    // daySelected().
    void SelectColumn(int column);
    // Opens the period dialog and shows the month chosen there.
    void ChoosePeriod();

    // Enables the buttons and the month text while a person is shown; a
    // button whose move would leave the years 1 to 9999 stays disabled.
    void SetButtonsEnabled(bool enabled);
    // The controls a user acts on, in reading order, for the window's Tab
    // chain.
    QList<QWidget*> TabChain() const;

signals:
    // A click on one of the four buttons: the move in months (-12, -1, 1, 12).
    void moveRequested(int months);
    void periodChanged();
    void daySelected();

private:
    void ShowMonthCaption();
    void UpdateButtons();
    controls::LabelButton* MoveButton(int months) const;

    std::chrono::sys_days periodStart_{};
    int column_ = 1;
    bool buttonsEnabled_ = true;

    controls::LabelButton* previousYearButton_ = nullptr;
    controls::LabelButton* previousMonthButton_ = nullptr;
    controls::LabelButton* periodCaption_ = nullptr;
    controls::LabelButton* nextMonthButton_ = nullptr;
    controls::LabelButton* nextYearButton_ = nullptr;
};

} // namespace pelmora::mainwindow
