#include "mainwindow/TopBar.h"

#include "controls/LabelButton.h"
#include "mainwindow/Bands.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <array>

namespace pelmora::mainwindow {

using controls::HoverLook;
using controls::LabelButton;

namespace {

QMenu* MakeMenu(const QString& name, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(name);
    return menu;
}

} // namespace

TopBar::TopBar(QWidget* parent) : QFrame(parent) {
    StyleAsBand(this, "TopBar");
    setFocusPolicy(Qt::NoFocus);
    QHBoxLayout* row = RowLayout(this);
    BioItem = MakeBarLabel("BioItem", "Biorhythms", this);
    BioItem->SetOffsetX(4);
    OptItem = MakeBarLabel("OptItem", "Options", this);
    HelpItem = MakeBarLabel("HelpItem", "Help ", this);
    for (LabelButton* item : {BioItem, OptItem, HelpItem}) {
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
    AddShortcut(SavePictureAction, QKeySequence(Qt::CTRL | Qt::Key_S));
    AddShortcut(CopyAction, QKeySequence(Qt::CTRL | Qt::Key_C));
    AddShortcut(PrintAction, QKeySequence(Qt::CTRL | Qt::Key_P));
    PreviewAction = BioMenu->addAction("Print preview");
    ExportPdfAction = BioMenu->addAction("Export as PDF...");
    connect(SavePictureAction, &QAction::triggered, this, &TopBar::savePictureRequested);
    connect(CopyAction, &QAction::triggered, this, &TopBar::copyToClipboardRequested);
    connect(PrintAction, &QAction::triggered, this, &TopBar::printRequested);
    connect(PreviewAction, &QAction::triggered, this, &TopBar::printPreviewRequested);
    connect(ExportPdfAction, &QAction::triggered, this, &TopBar::exportPdfRequested);
    BioMenu->addSeparator();
    QAction* exit = BioMenu->addAction("Exit");
    AddShortcut(exit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exit, &QAction::triggered, this, &TopBar::exitRequested);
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
    QAction* help = HelpMenu->addAction("Pelmora help system");
    AddShortcut(help, QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, &TopBar::helpRequested);
    connect(HelpMenu->addAction("About Pelmora"), &QAction::triggered, this,
            &TopBar::aboutRequested);

    for (int index = 0; index < MenuCount; ++index) {
        connect(Item(index), &LabelButton::clicked, this, [this, index] { OpenMenu(index, false); });
        Menu(index)->installEventFilter(this);
    }
    // The keyboard opens the menus as a menu bar's: F10 the first one, Alt
    // and the first letter of a title its menu.
    const std::pair<QKeySequence, int> openKeys[] = {{QKeySequence(Qt::Key_F10), 0},
                                                     {QKeySequence(Qt::ALT | Qt::Key_B), 0},
                                                     {QKeySequence(Qt::ALT | Qt::Key_O), 1},
                                                     {QKeySequence(Qt::ALT | Qt::Key_H), 2}};
    for (const auto& [keys, index] : openKeys) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this,
                [this, index = index] { OpenMenu(index, true); });
    }
}

// The entry shows its keys, and they work while the menu is closed: the
// action also belongs to the bar, which is always in the window.
void TopBar::AddShortcut(QAction* action, const QKeySequence& keys) {
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
}

LabelButton* TopBar::Item(int index) const {
    const std::array<LabelButton*, MenuCount> items{BioItem, OptItem, HelpItem};
    return items[static_cast<std::size_t>(index)];
}

QMenu* TopBar::Menu(int index) const {
    const std::array<QMenu*, MenuCount> menus{BioMenu, OptionsMenu, HelpMenu};
    return menus[static_cast<std::size_t>(index)];
}

// A click on a title and its keys take the same way; opened from the keyboard,
// the menu's first entry is marked.
void TopBar::OpenMenu(int index, bool fromKeyboard) {
    PopupBelowLabel(Item(index), Menu(index));
    if (fromKeyboard) {
        ChooseFirstEntry(*Menu(index));
    }
}

void TopBar::PopupBelowLabel(LabelButton* label, QMenu* menu) {
    controls::ApplyHoverLook(*label, HoverLook::Button, false);
    menu->popup(label->mapToGlobal(QPoint(0, label->height())));
}

// Left and Right in an open menu go on to the menu beside it, as in a menu
// bar.
bool TopBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (int index = 0; index < MenuCount; ++index) {
            if (watched == Menu(index) && (key == Qt::Key_Left || key == Qt::Key_Right)) {
                const int next = (index + (key == Qt::Key_Right ? 1 : MenuCount - 1)) % MenuCount;
                Menu(index)->close();
                OpenMenu(next, true);
                return true;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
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

QList<QWidget*> TopBar::TabChain() const {
    return {BioItem, OptItem, HelpItem};
}

} // namespace pelmora::mainwindow
