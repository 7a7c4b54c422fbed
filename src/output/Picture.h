#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace pelmora::output {

// Saves the chart's picture as a Windows bitmap, or as PNG when the file
// name ends in ".png". The file is replaced only when the whole picture is
// written; otherwise it throws "Unable to write to %s" and leaves no file
// behind (an existing one stays as it was).
void SavePictureToFile(const QImage& picture, const QString& fileName);

// Puts the chart's picture on the clipboard, for other programs to paste.
void CopyPictureToClipboard(const QImage& picture);

// "Save as picture ...": the save dialog titled "Save biorhythms as
// picture", opening in folder with the proposed name, offering BMP and PNG
// and asking before it overwrites; then SavePictureToFile. Returns the path
// saved to; a cancelled dialog does nothing and returns an empty path.
QString SavePicture(QWidget* parent, const QImage& picture, const QString& folder,
                    const QString& proposedName);

} // namespace pelmora::output
