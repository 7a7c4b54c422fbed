#pragma once

#include <QFrame>
#include <QList>

class QMenu;
class QAction;
class QActionGroup;
class QKeySequence;

namespace pelmora::controls {
class LabelButton;
}

namespace pelmora::mainwindow {

// The top bar: three label buttons, "Biorhythms", "Options" and "Help ", that
// open their menus just below themselves. Every menu entry is a signal; the
// main window connects the ones it acts on.
//
// Keys: F10 opens the Biorhythms menu, Alt and the first letter of a title
// (Alt+B, Alt+O and Alt+H in English) each menu; in
// an open menu Left and Right go to the menu beside it. Ctrl+S, Ctrl+C,
// Ctrl+P, Ctrl+Q and F1 trigger their entries (shown in the menus) anywhere
// in the window, while the entry is enabled.
class TopBar : public QFrame {
    Q_OBJECT

public:
    explicit TopBar(QWidget* parent);

    // The Options menu at a screen position (the chart's right button).
    void PopupOptionsMenu(const QPoint& globalPosition);

    // Enables "Save as picture ...", "Copy to clipboard", "Print ...",
    // "Print preview" and "Export as PDF ...";
    // the window calls it from biorhythmsMenuOpening(), when a first person
    // is shown.
    void SetOutputEntriesEnabled(bool enabled);
    // Checks the entry of the Language menu for the stored choice: a code
    // ("de"), or empty for "Follow the desktop".
    void ShowLanguageChoice(const QString& code);
    // The controls a user acts on, in reading order, for the window's Tab
    // chain.
    QList<QWidget*> TabChain() const;

signals:
    // Biorhythms menu.
    void personsRequested();
    void importPersonsRequested();
    void exportPersonsRequested();
    void savePictureRequested();
    void copyToClipboardRequested();
    void printRequested();
    void printPreviewRequested();
    void exportPdfRequested();
    void exportCrisisDaysRequested();
    void exitRequested();
    // Options menu.
    void averageLineRequested();
    void lineColorsRequested();
    void displayOptionsRequested();
    void gradationRequested();
    // "Reminders ...".
    void remindersRequested();
    void restoreDefaultsRequested();
    // An entry of the Language menu: a code, or empty to follow the desktop.
    void languageChosen(const QString& code);
    // Help menu.
    void helpRequested();
    void aboutRequested();
    // Raised each time the Biorhythms menu opens, before it shows.
    void biorhythmsMenuOpening();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int MenuCount = 3;

    void BuildMenus();
    void BuildLanguageMenu();
    void ShowMnemonics(bool show);
    void AddShortcut(QAction* action, const QKeySequence& keys);
    controls::LabelButton* Item(int index) const;
    QMenu* Menu(int index) const;
    void OpenMenu(int index, bool fromKeyboard);
    void PopupBelowLabel(controls::LabelButton* label, QMenu* menu);

    controls::LabelButton* bioItem_ = nullptr;
    controls::LabelButton* optItem_ = nullptr;
    controls::LabelButton* helpItem_ = nullptr;
    bool mnemonicsShown_ = false; // Alt is held: the titles' letters are underlined
    QMenu* bioMenu_ = nullptr;
    QMenu* optionsMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* savePictureAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* previewAction_ = nullptr;
    QAction* exportPdfAction_ = nullptr;
    QActionGroup* languageChoices_ = nullptr;
};

} // namespace pelmora::mainwindow
