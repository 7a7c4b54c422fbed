#include "mainwindow/TopBar.h"

#include "controls/ProCtrls.h"
#include "mainwindow/Bands.h"

#include <QHBoxLayout>
#include <QMenu>

namespace pelmora::mainwindow {

using controls::HoverLook;
using controls::TProLabel;

namespace {

QMenu* MakeMenu(const QString& name, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(name);
    return menu;
}

} // namespace

TopBar::TopBar(QWidget* parent) : QFrame(parent) {
    StyleAsBand(this, "Panel1");
    setFocusPolicy(Qt::NoFocus);
    QHBoxLayout* row = RowLayout(this);
    BioItem = MakeBarLabel("BioItem", "Biorhythms", this);
    BioItem->SetOffsetX(4);
    OptItem = MakeBarLabel("OptItem", "Options", this);
    HelpItem = MakeBarLabel("HelpItem", "Help ", this);
    for (TProLabel* item : {BioItem, OptItem, HelpItem}) {
        item->SetHoverLook(HoverLook::Button);
        row->addWidget(item);
        row->addSpacing(6);
    }
    // The offset shifts the text only; the label grows with it.
    BioItem->setFixedWidth(BioItem->sizeHint().width() + 4);
    row->addStretch(1);
    BuildMenus();
}

void TopBar::BuildMenus() {
    BioMenu = MakeMenu("BioMenu", this);
    connect(BioMenu->addAction("Persons ..."), &QAction::triggered, this,
            &TopBar::personsRequested);
    BioMenu->addSeparator();
    SavePictureAction = BioMenu->addAction("Save as picture ...");
    CopyAction = BioMenu->addAction("Copy to clipboard");
    PrintAction = BioMenu->addAction("Print ...");
    PreviewAction = BioMenu->addAction("Print preview");
    ExportPdfAction = BioMenu->addAction("Export as PDF...");
    connect(SavePictureAction, &QAction::triggered, this, &TopBar::savePictureRequested);
    connect(CopyAction, &QAction::triggered, this, &TopBar::copyToClipboardRequested);
    connect(PrintAction, &QAction::triggered, this, &TopBar::printRequested);
    connect(PreviewAction, &QAction::triggered, this, &TopBar::printPreviewRequested);
    connect(ExportPdfAction, &QAction::triggered, this, &TopBar::exportPdfRequested);
    BioMenu->addSeparator();
    connect(BioMenu->addAction("Exit"), &QAction::triggered, this, &TopBar::exitRequested);
    connect(BioMenu, &QMenu::aboutToShow, this, &TopBar::biorhythmsMenuOpening);

    OptionsMenu = MakeMenu("OptionsMenu", this);
    connect(OptionsMenu->addAction("Average line"), &QAction::triggered, this,
            &TopBar::averageLineRequested);
    connect(OptionsMenu->addAction("Line color and width"), &QAction::triggered, this,
            &TopBar::lineColorsRequested);
    connect(OptionsMenu->addAction("Display and print"), &QAction::triggered, this,
            &TopBar::displayOptionsRequested);
    connect(OptionsMenu->addAction("Good and bad days gradation"), &QAction::triggered, this,
            &TopBar::gradationRequested);
    OptionsMenu->addSeparator();
    connect(OptionsMenu->addAction("Restore default settings"), &QAction::triggered, this,
            &TopBar::restoreDefaultsRequested);

    HelpMenu = MakeMenu("HelpMenu", this);
    connect(HelpMenu->addAction("Pelmora help system"), &QAction::triggered, this,
            &TopBar::helpRequested);
    connect(HelpMenu->addAction("About Pelmora"), &QAction::triggered, this,
            &TopBar::aboutRequested);

    connect(BioItem, &TProLabel::clicked, this, [this] { PopupBelowLabel(BioItem, BioMenu); });
    connect(OptItem, &TProLabel::clicked, this, [this] { PopupBelowLabel(OptItem, OptionsMenu); });
    connect(HelpItem, &TProLabel::clicked, this, [this] { PopupBelowLabel(HelpItem, HelpMenu); });
}

void TopBar::PopupBelowLabel(TProLabel* label, QMenu* menu) {
    controls::ApplyHoverLook(*label, HoverLook::Button, false);
    menu->popup(label->mapToGlobal(QPoint(0, label->height())));
}

void TopBar::PopupOptionsMenu(const QPoint& globalPosition) {
    OptionsMenu->popup(globalPosition);
}

void TopBar::SetOutputEntriesEnabled(bool enabled) {
    for (QAction* action :
         {SavePictureAction, CopyAction, PrintAction, PreviewAction, ExportPdfAction}) {
        action->setEnabled(enabled);
    }
}

} // namespace pelmora::mainwindow
