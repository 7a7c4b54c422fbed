#include "mainwindow/TopBar.h"

#include "controls/LabelButton.h"
#include "mainwindow/Bands.h"
#include "texts/Language.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <algorithm>
#include <array>
#include <vector>

namespace pelmora::mainwindow {

using controls::HoverLook;
using controls::LabelButton;

namespace {

// The parent owns the menu and deletes it.
QMenu* MakeMenu(const QString& name, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(name);
    return menu;
}

// Where a title's mnemonic goes: its first letter (a translation may start
// with a sign); -1 when it has none.
qsizetype MnemonicIndex(const QString& title) {
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title.at(i).isLetter()) {
            return i;
        }
    }
    return -1;
}

} // namespace

TopBar::TopBar(QWidget* parent) : QFrame(parent) {
    StyleAsBand(this, "TopBar");
    setFocusPolicy(Qt::NoFocus);
    QHBoxLayout* row = RowLayout(this);
    bioItem_ = MakeBarLabel("BioItem", tr("Biorhythms"), this);
    bioItem_->SetOffsetX(4);
    optItem_ = MakeBarLabel("OptItem", tr("Options"), this);
    //: The Help menu's title; Alt and its first letter open the menu, as for
    //: the other two titles.
    helpItem_ = MakeBarLabel("HelpItem", tr("Help "), this);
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
        QString caption = item->Caption();
        if (show) {
            const qsizetype at = MnemonicIndex(caption);
            caption.insert(std::max<qsizetype>(at, 0), QLatin1Char('&'));
        } else {
            caption.remove(caption.indexOf(QLatin1Char('&')), 1);
        }
        item->SetShowAccelChar(show);
        item->SetCaption(caption);
        item->setAccessibleName(title);
    }
}

void TopBar::BuildMenus() {
    bioMenu_ = MakeMenu("BioMenu", this);
    connect(bioMenu_->addAction(tr("Persons ...")), &QAction::triggered, this,
            &TopBar::personsRequested);
    connect(bioMenu_->addAction(tr("Import persons ...")), &QAction::triggered, this,
            &TopBar::importPersonsRequested);
    connect(bioMenu_->addAction(tr("Export persons ...")), &QAction::triggered, this,
            &TopBar::exportPersonsRequested);
    bioMenu_->addSeparator();
    savePictureAction_ = bioMenu_->addAction(tr("Save as picture ..."));
    copyAction_ = bioMenu_->addAction(tr("Copy to clipboard"));
    printAction_ = bioMenu_->addAction(tr("Print ..."));
    AddShortcut(savePictureAction_, QKeySequence(Qt::CTRL | Qt::Key_S));
    AddShortcut(copyAction_, QKeySequence(Qt::CTRL | Qt::Key_C));
    AddShortcut(printAction_, QKeySequence(Qt::CTRL | Qt::Key_P));
    previewAction_ = bioMenu_->addAction(tr("Print preview"));
    exportPdfAction_ = bioMenu_->addAction(tr("Export as PDF ..."));
    connect(savePictureAction_, &QAction::triggered, this, &TopBar::savePictureRequested);
    connect(copyAction_, &QAction::triggered, this, &TopBar::copyToClipboardRequested);
    connect(printAction_, &QAction::triggered, this, &TopBar::printRequested);
    connect(previewAction_, &QAction::triggered, this, &TopBar::printPreviewRequested);
    connect(exportPdfAction_, &QAction::triggered, this, &TopBar::exportPdfRequested);
    connect(bioMenu_->addAction(tr("Export crisis days ...")), &QAction::triggered, this,
            &TopBar::exportCrisisDaysRequested);
    bioMenu_->addSeparator();
    QAction* exit = bioMenu_->addAction(tr("Exit"));
    AddShortcut(exit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exit, &QAction::triggered, this, &TopBar::exitRequested);
    connect(bioMenu_, &QMenu::aboutToShow, this, &TopBar::biorhythmsMenuOpening);

    optionsMenu_ = MakeMenu("OptionsMenu", this);
    connect(optionsMenu_->addAction(tr("Average line")), &QAction::triggered, this,
            &TopBar::averageLineRequested);
    connect(optionsMenu_->addAction(tr("Line color and width")), &QAction::triggered, this,
            &TopBar::lineColorsRequested);
    connect(optionsMenu_->addAction(tr("Display and print")), &QAction::triggered, this,
            &TopBar::displayOptionsRequested);
    connect(optionsMenu_->addAction(tr("Good and bad days gradation")), &QAction::triggered, this,
            &TopBar::gradationRequested);
    connect(optionsMenu_->addAction(tr("Reminders ...")), &QAction::triggered, this,
            &TopBar::remindersRequested);
    BuildLanguageMenu();
    optionsMenu_->addSeparator();
    connect(optionsMenu_->addAction(tr("Restore default settings")), &QAction::triggered, this,
            &TopBar::restoreDefaultsRequested);

    helpMenu_ = MakeMenu("HelpMenu", this);
    QAction* help = helpMenu_->addAction(tr("Pelmora help system"));
    AddShortcut(help, QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, &TopBar::helpRequested);
    connect(helpMenu_->addAction(tr("About Pelmora")), &QAction::triggered, this,
            &TopBar::aboutRequested);

    for (int index = 0; index < MenuCount; ++index) {
        connect(Item(index), &LabelButton::clicked, this,
                [this, index] { OpenMenu(index, false); });
        Menu(index)->installEventFilter(this);
    }
    // The keyboard opens the menus as a menu bar's: F10 the first one, Alt
    // and the first letter of a title its menu (B, O and H in English; the
    // letters of the shown language's titles otherwise).
    std::vector<std::pair<QKeySequence, int>> openKeys{{QKeySequence(Qt::Key_F10), 0}};
    for (int index = 0; index < MenuCount; ++index) {
        const QString title = Item(index)->Caption();
        if (const qsizetype at = MnemonicIndex(title); at >= 0) {
            const auto key = static_cast<int>(title.at(at).toUpper().unicode());
            openKeys.emplace_back(QKeySequence(QKeyCombination(Qt::ALT, Qt::Key(key))), index);
        }
    }
    for (const auto& [keys, index] : openKeys) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this,
                [this, index = index] { OpenMenu(index, true); });
    }
}

// "Language": follow the desktop, or one of the languages by its own name.
void TopBar::BuildLanguageMenu() {
    QMenu* languages = optionsMenu_->addMenu(tr("Language"));
    languages->setObjectName("LanguageMenu");
    languageChoices_ = new QActionGroup(languages);
    languageChoices_->setExclusive(true);
    QStringList codes{QString(), QStringLiteral("en")};
    for (const char* code : texts::TranslatedLanguages) {
        codes.append(QString::fromLatin1(code));
    }
    for (const QString& code : codes) {
        // The languages are named in themselves, for a user who cannot read
        // the one shown now.
        QAction* choice = languages->addAction(code.isEmpty() ? tr("Follow the desktop")
                                                              : texts::LanguageName(code));
        choice->setCheckable(true);
        choice->setData(code);
        languageChoices_->addAction(choice);
        if (code.isEmpty()) {
            choice->setChecked(true);
            languages->addSeparator();
        }
    }
    connect(languageChoices_, &QActionGroup::triggered, this,
            [this](QAction* choice) { emit languageChosen(choice->data().toString()); });
}

void TopBar::ShowLanguageChoice(const QString& code) {
    for (QAction* choice : languageChoices_->actions()) {
        choice->setChecked(choice->data().toString() == code);
    }
}

// The entry shows its keys, and they work while the menu is closed: the
// action also belongs to the bar, which is always in the window.
void TopBar::AddShortcut(QAction* action, const QKeySequence& keys) {
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
}

// The order here must match that in Menu, or a title would open another title's menu. The index is
// not checked; callers keep it from 0 to MenuCount - 1.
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
    // The popup returns at once instead of waiting for the menu to close, so the first entry can
    // be marked while the menu is open.
    PopupBelowLabel(Item(index), Menu(index));
    if (fromKeyboard) {
        ChooseFirstEntry(*Menu(index));
    }
}

void TopBar::PopupBelowLabel(LabelButton* label, QMenu* menu) {
    controls::ApplyHoverLook(*label, HoverLook::Button, false);
    // The point is the label's lower left corner in screen coordinates, which puts the menu
    // directly under its title.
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
            // Right on an entry with a submenu (Language) opens the submenu.
            const QAction* active = Menu(index)->activeAction();
            const bool opensSubmenu =
                key == Qt::Key_Right && active != nullptr && active->menu() != nullptr;
            if (watched == Menu(index) && !opensSubmenu &&
                (key == Qt::Key_Left || key == Qt::Key_Right)) {
                const int next = (index + (key == Qt::Key_Right ? 1 : MenuCount - 1)) % MenuCount;
                Menu(index)->close();
                OpenMenu(next, true);
                return true;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

// Shows the same menu as the Options title, but at a given screen position and with no entry
// marked.
void TopBar::PopupOptionsMenu(const QPoint& globalPosition) {
    optionsMenu_->popup(globalPosition);
}

void TopBar::SetOutputEntriesEnabled(bool enabled) {
    // A disabled action also ignores its keys, so Ctrl+S, Ctrl+C and Ctrl+P stop working together
    // with the entries. Importing and exporting persons and the crisis days export are not in this
    // list and stay available.
    for (QAction* action :
         {savePictureAction_, copyAction_, printAction_, previewAction_, exportPdfAction_}) {
        action->setEnabled(enabled);
    }
}

// Gives the titles from left to right, the order in which they stand in the bar.
QList<QWidget*> TopBar::TabChain() const {
    return {bioItem_, optItem_, helpItem_};
}

} // namespace pelmora::mainwindow
