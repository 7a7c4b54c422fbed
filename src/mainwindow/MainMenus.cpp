// The menus of the top bar, the chart and the person labels, and the
// entries built here: "Exit" and "Restore default settings".
#include "mainwindow/MainUnit.h"

#include "platform/MessageBox.h"

#include <QMenu>
#include <QMouseEvent>

namespace pelmora::mainwindow {

using controls::ApplyHoverLook;
using controls::HoverLook;

namespace {

QMenu* MakeMenu(const QString& name, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(name);
    return menu;
}

} // namespace

void TMainForm::BuildMenus() {
    BioMenu = MakeMenu("BioMenu", this);
    ExitAction = BioMenu->addAction("Exit");
    connect(ExitAction, &QAction::triggered, this, &QWidget::close);
    connect(BioMenu, &QMenu::aboutToShow, this, [this] { BioMenuPopup(); });

    OptionsMenu = MakeMenu("OptionsMenu", this);
    RestoreDefaultsAction = OptionsMenu->addAction("Restore default settings");
    connect(RestoreDefaultsAction, &QAction::triggered, this,
            [this] { Handle([this] { RestoreDefaults(); }); });

    HelpMenu = MakeMenu("HelpMenu", this);

    UserPopupMenu = MakeMenu("UserPopupMenu", this);
    EditPersonAction = UserPopupMenu->addAction("Edit person");
    PassTestAction = UserPopupMenu->addAction("Pass the test");
    TestResultsAction = UserPopupMenu->addAction("View/Edit test results");
    connect(EditPersonAction, &QAction::triggered, this,
            [this] { Handle([this] { EditUser1Click(); }); });
    connect(PassTestAction, &QAction::triggered, this,
            [this] { Handle([this] { Passthetest1Click(); }); });
    connect(TestResultsAction, &QAction::triggered, this,
            [this] { Handle([this] { Testresults1Click(); }); });

    UsersMenu = MakeMenu("UsersMenu", this);

    connect(BioItem, &TProLabel::clicked, this, [this] { PopupBelowLabel(BioItem, BioMenu); });
    connect(OptItem, &TProLabel::clicked, this, [this] { PopupBelowLabel(OptItem, OptionsMenu); });
    connect(HelpItem, &TProLabel::clicked, this, [this] { PopupBelowLabel(HelpItem, HelpMenu); });
    connect(MathGrid1, &chart::TMathGrid::mouseReleased, this, [this](QMouseEvent* event) {
        if (event->button() == Qt::RightButton) {
            OptionsMenu->popup(event->globalPosition().toPoint());
        }
    });
}

void TMainForm::PopupBelowLabel(TProLabel* label, QMenu* menu) {
    ApplyHoverLook(*label, HoverLook::Button, false);
    if (!menu->isEmpty()) {
        menu->popup(label->mapToGlobal(QPoint(0, label->height())));
    }
}

void TMainForm::BioMenuPopup() {
    const bool person = ShowsPerson(User1Label);
    for (QAction* action : personActions_) {
        action->setEnabled(person);
    }
}

void TMainForm::RestoreDefaults() {
    const platform::MessageRequest question{
        "Pelmora", "Are you sure to restore all options to default?", QMessageBox::Question,
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
    if (platform::ShowMessage(this, question) != QMessageBox::Ok) {
        return;
    }
    storage::RestoreDefaults(settings_);
    ApplyCurveSettings();
    LayoutInformationAreas();
    MathGrid1->ClearPlot();
    RefreshView();
    BuildAdditionalInfo();
    BuildDayInfo();
}

} // namespace pelmora::mainwindow
