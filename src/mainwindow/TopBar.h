#pragma once

#include <QFrame>

class QMenu;
class QAction;

namespace pelmora::controls {
class TProLabel;
}

namespace pelmora::mainwindow {

// The top bar: three label buttons, "Biorhythms", "Options" and "Help ", that
// open their menus just below themselves. Every menu entry is a signal; the
// main window connects the ones it acts on.
class TopBar : public QFrame {
    Q_OBJECT

public:
    explicit TopBar(QWidget* parent);

    // The Options menu at a screen position (the chart's right button).
    void PopupOptionsMenu(const QPoint& globalPosition);

    // Enables "Save as picture ...", "Copy to clipboard", "Print ...",
    // "Print preview" and "Export as PDF...";
    // the window calls it from biorhythmsMenuOpening(), when a first person
    // is shown.
    void SetOutputEntriesEnabled(bool enabled);

signals:
    // Biorhythms menu.
    void personsRequested();
    void savePictureRequested();
    void copyToClipboardRequested();
    void printRequested();
    void printPreviewRequested();
    void exportPdfRequested();
    void exitRequested();
    // Options menu.
    void averageLineRequested();
    void lineColorsRequested();
    void displayOptionsRequested();
    void gradationRequested();
    void restoreDefaultsRequested();
    // Help menu.
    void helpRequested();
    void aboutRequested();
    // Raised each time the Biorhythms menu opens, before it shows.
    void biorhythmsMenuOpening();

private:
    void BuildMenus();
    void PopupBelowLabel(controls::TProLabel* label, QMenu* menu);

    controls::TProLabel* BioItem = nullptr;
    controls::TProLabel* OptItem = nullptr;
    controls::TProLabel* HelpItem = nullptr;
    QMenu* BioMenu = nullptr;
    QMenu* OptionsMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* SavePictureAction = nullptr;
    QAction* CopyAction = nullptr;
    QAction* PrintAction = nullptr;
    QAction* PreviewAction = nullptr;
    QAction* ExportPdfAction = nullptr;
};

} // namespace pelmora::mainwindow
