#pragma once

#include "model/Components.h"

#include <QFrame>
#include <QList>
#include <array>
#include <chrono>

namespace pelmora::controls {
class LabelButton;
}

namespace pelmora::mainwindow {

// The component bar below the chart: one item per component (Physical ..
// Average) that switches its curve on (black) and off (grey), and "Today is
// ..." at the right.
class ComponentBar : public QFrame {
    Q_OBJECT

public:
    explicit ComponentBar(QWidget* parent);

    bool IsOn(model::ComponentKind kind) const;
    void SetOn(model::ComponentKind kind, bool on);
    void SetAllOff();
    void SetItemsEnabled(bool enabled);
    void ShowToday(std::chrono::sys_days today);
    // The controls a user acts on, in reading order, for the window's Tab
    // chain.
    QList<QWidget*> TabChain() const;

signals:
    void itemClicked(model::ComponentKind kind);

private:
    controls::LabelButton* Item(model::ComponentKind kind) const;

    std::array<controls::LabelButton*, model::ComponentCount> componentItems_{};
    controls::LabelButton* today_ = nullptr;
};

} // namespace pelmora::mainwindow
