#include "mainwindow/TopBar.h"

#include "controls/LabelButton.h"
#include "mainwindow/Bands.h"

#include <QAction>
#include <QApplication>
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
    bioItem_ = MakeBarLabel("BioItem", "Biorhythms", this);
    bioItem_->SetOffsetX(4);
    optItem_ = MakeBarLabel("OptItem", "Options", this);
    helpItem_ = MakeBarLabel("HelpItem", "Help ", this);
    for (LabelButton* item : {bioItem_, optItem_, helpItem_}) {
        item->SetOpensMenu(true);
        item->SetHoverLook(HoverLook::Button);
        row->addWidget(item);
        row->addSpacing(6);
    }
    // The offset shifts the text only; the label grows with it.
    bioItem_->setFixedWidth(bioItem_->sizeHint().width() + 4);
    row->addStretch(1);
    BuildMenus();
    // Alt held anywhere in the window underlines the titles' letters.
    qApp->installEventFilter(this);
}

void TopBar::ShowMnemonics(bool show) {
    if (show == mnemonicsShown_) {
        return;
    }
    mnemonicsShown_ = show;
    for (int index = 0; index < MenuCount; ++index) {
        LabelButton* item = Item(index);
        const QString title = item->accessibleName();
        item->SetShowAccelChar(show);
        item->SetCaption(show ? QLatin1Char('&') + item->Caption() : item->Caption().mid(1));
        item->setAccessibleName(title);
    }
}

void TopBar::BuildMenus() {
    bioMenu_ = MakeMenu("BioMenu", this);
    connect(bioMenu_->addAction("Persons ..."), &QAction::triggered, this,
            &TopBar::personsRequested);
    connect(bioMenu_->addAction("Import persons ..."), &QAction::triggered, this,
            &TopBar::importPersonsRequested);
    connect(bioMenu_->addAction("Export persons ..."), &QAction::triggered, this,
            &TopBar::exportPersonsRequested);
    bioMenu_->addSeparator();
    savePictureAction_ = bioMenu_->addAction("Save as picture ...");
    copyAction_ = bioMenu_->addAction("Copy to clipboard");
    printAction_ = bioMenu_->addAction("Print ...");
    AddShortcut(savePictureAction_, QKeySequence(Qt::CTRL | Qt::Key_S));
    AddShortcut(copyAction_, QKeySequence(Qt::CTRL | Qt::Key_C));
    AddShortcut(printAction_, QKeySequence(Qt::CTRL | Qt::Key_P));
    previewAction_ = bioMenu_->addAction("Print preview");
    exportPdfAction_ = bioMenu_->addAction("Export as PDF ...");
    connect(savePictureAction_, &QAction::triggered, this, &TopBar::savePictureRequested);
    connect(copyAction_, &QAction::triggered, this, &TopBar::copyToClipboardRequested);
    connect(printAction_, &QAction::triggered, this, &TopBar::printRequested);
    connect(previewAction_, &QAction::triggered, this, &TopBar::printPreviewRequested);
    connect(exportPdfAction_, &QAction::triggered, this, &TopBar::exportPdfRequested);
    connect(bioMenu_->addAction("Export crisis days ..."), &QAction::triggered, this,
            &TopBar::exportCrisisDaysRequested);
    bioMenu_->addSeparator();
    QAction* exit = bioMenu_->addAction("Exit");
    AddShortcut(exit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exit, &QAction::triggered, this, &TopBar::exitRequested);
    connect(bioMenu_, &QMenu::aboutToShow, this, &TopBar::biorhythmsMenuOpening);

    optionsMenu_ = MakeMenu("OptionsMenu", this);
    connect(optionsMenu_->addAction("Average line"), &QAction::triggered, this,
            &TopBar::averageLineRequested);
    connect(optionsMenu_->addAction("Line color and width"), &QAction::triggered, this,
            &TopBar::lineColorsRequested);
    connect(optionsMenu_->addAction("Display and print"), &QAction::triggered, this,
            &TopBar::displayOptionsRequested);
    connect(optionsMenu_->addAction("Good and bad days gradation"), &QAction::triggered, this,
            &TopBar::gradationRequested);
    connect(optionsMenu_->addAction("Reminders ..."), &QAction::triggered, this,
            &TopBar::remindersRequested);
    optionsMenu_->addSeparator();
    connect(optionsMenu_->addAction("Restore default settings"), &QAction::triggered, this,
            &TopBar::restoreDefaultsRequested);

    helpMenu_ = MakeMenu("HelpMenu", this);
    QAction* help = helpMenu_->addAction("Pelmora help system");
    AddShortcut(help, QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, &TopBar::helpRequested);
    connect(helpMenu_->addAction("About Pelmora"), &QAction::triggered, this,
            &TopBar::aboutRequested);

    for (int index = 0; index < MenuCount; ++index) {
        connect(Item(index), &LabelButton::clicked, this,
                [this, index] { OpenMenu(index, false); });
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
    const std::array<LabelButton*, MenuCount> items{bioItem_, optItem_, helpItem_};
    return items[static_cast<std::size_t>(index)];
}

QMenu* TopBar::Menu(int index) const {
    const std::array<QMenu*, MenuCount> menus{bioMenu_, optionsMenu_, helpMenu_};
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
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) {
        const auto* receiver = qobject_cast<QWidget*>(watched);
        ShowMnemonics(type == QEvent::KeyPress && receiver != nullptr &&
                      receiver->window() == window());
    } else if ((type == QEvent::WindowDeactivate && watched == window()) ||
               (type == QEvent::Show && qobject_cast<QMenu*>(watched) != nullptr)) {
        ShowMnemonics(false);
    }
    if (type == QEvent::KeyPress) {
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
    optionsMenu_->popup(globalPosition);
}

void TopBar::SetOutputEntriesEnabled(bool enabled) {
    for (QAction* action :
         {savePictureAction_, copyAction_, printAction_, previewAction_, exportPdfAction_}) {
        action->setEnabled(enabled);
    }
}

QList<QWidget*> TopBar::TabChain() const {
    return {bioItem_, optItem_, helpItem_};
}

} // namespace pelmora::mainwindow
