#include "output/Picture.h"

#include "controls/ExportFileDialog.h"
#include "model/Errors.h"
#include "platform/WaitCursor.h"
#include "storage/ProfileFile.h"
#include "storage/WholeFile.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>

namespace pelmora::output {

namespace {

// The filters' names in the shown language; the patterns stay as they are.
QString BitmapFilter() {
    //: a kind of file in the save dialog; keep "(*.bmp)"
    return QCoreApplication::translate("Picture", "Bitmap (*.bmp)");
}

QString PngFilter() {
    //: a kind of file in the save dialog; keep "(*.png)"
    return QCoreApplication::translate("Picture", "PNG image (*.png)");
}

} // namespace

void SavePictureToFile(const QImage& picture, const QString& fileName) {
    platform::WaitCursor wait;
    const QByteArray format =
        fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? "PNG" : "BMP";
    // The picture goes only into a folder the user chose, never a new one.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The folder is tested first, so nothing is encoded for a missing one. Either failure throws
    // before WriteExportedFile is reached, which leaves an existing file untouched.
    if (!QFileInfo(fileName).absoluteDir().exists() ||
        !QImageWriter(&buffer, format).write(picture)) {
        throw model::PelmoraError(
            storage::UnableToWriteMessage(QDir::toNativeSeparators(fileName)).toStdString());
    }
    storage::WriteExportedFile(fileName, buffer.data());
}

void CopyPictureToClipboard(const QImage& picture) {
    platform::WaitCursor wait;
    QGuiApplication::clipboard()->setImage(picture);
}

QString SavePicture(QWidget* parent, const QImage& picture, const QString& folder,
                    const QString& proposedName) {
    controls::ExportFileDialog dialog(
        parent, QCoreApplication::translate("Picture", "Save biorhythms as picture"), folder);
    const QString pngFilter = PngFilter();
    dialog.setNameFilters({BitmapFilter(), pngFilter});
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    // The proposal gets the extension of the chosen kind of picture.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, pngFilter](const QString& filter) {
                         dialog.setDefaultSuffix(filter == pngFilter ? QStringLiteral("png")
                                                                     : QStringLiteral("bmp"));
                     });
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    QString path = dialog.selectedFiles().constFirst();
    SavePictureToFile(picture, path);
    return path;
}

} // namespace pelmora::output
