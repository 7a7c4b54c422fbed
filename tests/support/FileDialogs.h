#pragma once

#include <QString>
#include <functional>

class QFileDialog;

namespace pelmora::testing {

// Fills in Qt's file dialog as a person would and presses its Save or Open
// button: the type of file (when nameFilter is given), the folder, and the
// name typed into the name field. It works whether or not the dialog is
// shown and whichever of its widgets has the keyboard (selectFile() leaves
// the name field alone while it has the keyboard). An empty path keeps the
// folder and the name the dialog proposes. A button that cannot be pressed
// fails the test and cancels the dialog.
void ChooseInFileDialog(QFileDialog* dialog, const QString& path,
                        const QString& nameFilter = QString());

// Guards the next file dialog (WhenModal) and chooses path in it; look runs
// first, for checks of what the dialog offers.
void WhenFileDialog(const QString& path, const QString& nameFilter = QString(),
                    std::function<void(QFileDialog*)> look = {});

} // namespace pelmora::testing
