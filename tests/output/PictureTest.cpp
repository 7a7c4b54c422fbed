/*
 * Draws a small chart, then checks the two ways its picture leaves the program: by the clipboard
 * and by a file. Both must give the same pixels, and a save that fails must throw without creating
 * a file or changing an old one.
 */
#include "support/GuiFixture.h"

#include "chart/MonthChart.h"
#include "model/Errors.h"
#include "output/Picture.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <utility>

namespace pelmora::output {
namespace {

class PictureTest : public testing::GuiTest {};

// A chart picture with a curve on it, as the Biorhythms menu hands it out.
QImage ChartPicture() {
    chart::MonthChart grid;
    grid.SetSizeX(31);
    // Minimum -1 and size 2 span -1 to 1, so the line plotted below crosses the whole grid from
    // corner to corner.
    grid.SetMinY(-1);
    grid.SetSizeY(2);
    grid.SetPartsX(31);
    grid.SetPartsY(2);
    grid.SetPeriod(QStringLiteral("01.09.1999"));
    grid.SetBounds(0, 0, 706, 213);
    grid.PlotLine(platform::clRed, 0, -1, 31, 1);
    return grid.MakePicture();
}

TEST_F(PictureTest, CopyAndSaveGiveTheSameImage) {
    const QImage picture = ChartPicture();
    QTemporaryDir folder;
    CopyPictureToClipboard(picture);
    // Both sides go through one pixel format, because the clipboard and the file readers may each
    // return another.
    const QImage pasted =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    // The format follows the name's ending, whatever its case.
    const std::pair<const char*, QByteArray> files[] = {
        {"chart.bmp", "BM"}, {"chart.png", "\x89PNG"}, {"chart.PNG", "\x89PNG"}};
    for (const auto& [name, signature] : files) {
        const QString file = folder.filePath(name);
        SavePictureToFile(picture, file);
        QImage saved(file);
        ASSERT_FALSE(saved.isNull()) << name;
        EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), pasted) << name;
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // Loading can recognise a format by its content, so only the first bytes prove that the
        // name's ending chose it.
        EXPECT_EQ(written.read(signature.size()), signature) << name;
    }
    EXPECT_EQ(pasted.size(), QSize(706, 213));
}

TEST_F(PictureTest, AFailedSaveReportsTheErrorAndLeavesNoFile) {
    const QImage picture = ChartPicture();
    QTemporaryDir folder;
    const QString missing = folder.filePath("no/such/folder/chart.bmp");
    try {
        SavePictureToFile(picture, missing);
        // Without this a save that returns normally would skip the catch block and pass.
        ADD_FAILURE() << "no error";
    } catch (const model::PelmoraError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), "Unable to write to " + missing);
    }
    EXPECT_FALSE(QFile::exists(missing));

    // An image that cannot be written: the old file stays as it was.
    const QString existing = folder.filePath("old.bmp");
    // A good save first, so that there is an old file to lose.
    SavePictureToFile(picture, existing);
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // Closed before the next save, since an open handle can block writing or replacing the file on
    // Windows.
    file.close();
    // A null image has no pixels to encode, so the failure comes from the picture and not from the
    // path.
    EXPECT_THROW(SavePictureToFile(QImage(), existing), model::PelmoraError);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // The listing also shows that the failed save left no second file beside the old one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"old.bmp"});
}

} // namespace
} // namespace pelmora::output
