/*
 * Fills in Qt's file dialog from a test by finding its child widgets by object name and clicking
 * the accept button. WhenFileDialog gives WhenModal a callback that runs the optional look first
 * and then ChooseInFileDialog on the same dialog. Those object names belong to Qt's own dialog, so
 * the lookups can come back null and are checked before use.
 */
#include "support/FileDialogs.h"

#include "support/ModalDialogs.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace pelmora::testing {

namespace {

// Goes by role, since the label differs between saving and opening. Null when there is no button
// box or no accept button in it.
QPushButton* AcceptButton(QFileDialog* dialog) {
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (buttons == nullptr) {
        return nullptr;
    }
    for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
            return qobject_cast<QPushButton*>(button);
        }
    }
    return nullptr;
}

} // namespace

void ChooseInFileDialog(QFileDialog* dialog, const QString& path, const QString& nameFilter) {
    if (!nameFilter.isEmpty()) {
        dialog->selectNameFilter(nameFilter);
        // selectNameFilter returns nothing, so reading the filter back is how an unknown one is
        // noticed.
        EXPECT_EQ(dialog->selectedNameFilter().toStdString(), nameFilter.toStdString())
            << "the file dialog offers no such type of file";
    }
    auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QPushButton* accept = AcceptButton(dialog);
    if (nameField == nullptr || accept == nullptr) {
        ADD_FAILURE() << "not Qt's own file dialog: no name field or no Save/Open button";
        // Closes the dialog after the failure; left open, it would keep a caller waiting in
        // exec().
        dialog->reject();
        return;
    }
    if (!path.isEmpty()) {
        const QFileInfo chosen(path);
        // The path is split between dialog and name field: "/tmp/a/b.ini" sets the folder "/tmp/a"
        // and types "b.ini".
        dialog->setDirectory(chosen.absolutePath());
        // A file picked before in the list (by an earlier choice in the same
        // dialog, once its folder had loaded) would count instead of the
        // typed name: the dialog drops it only while the name field has the
        // keyboard.
        if (auto* files = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
            files != nullptr && files->selectionModel() != nullptr) {
            files->selectionModel()->clearSelection();
        }
        nameField->setText(chosen.fileName());
    }
    // click() does nothing on a disabled button, so without this check the dialog would stay open.
    if (!accept->isEnabled()) {
        ADD_FAILURE() << "the file dialog's " << accept->text().toStdString()
                      << " button is disabled for \"" << nameField->text().toStdString() << "\" in "
                      << dialog->directory().absolutePath().toStdString();
        dialog->reject();
        return;
    }
    accept->click();
}

void WhenFileDialog(const QString& path, const QString& nameFilter,
                    std::function<void(QFileDialog*)> look) {
    // The strings are captured by copy, so the callback does not depend on the caller's own still
    // existing when the dialog appears.
    WhenModal<QFileDialog>([path, nameFilter, look = std::move(look)](QFileDialog* dialog) {
        if (look) {
            look(dialog);
        }
        ChooseInFileDialog(dialog, path, nameFilter);
    });
}

} // namespace pelmora::testing
