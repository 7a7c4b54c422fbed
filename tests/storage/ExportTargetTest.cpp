// Exports never replace a file the data folder needs, however it is named.
#include "storage/ExportTarget.h"
#include "model/Errors.h"
#include "storage/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace pelmora::storage {
namespace {

// A file that cannot be opened gives empty bytes, the same as an empty file.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held. It has to return void because ASSERT_TRUE leaves the function with
// a plain return; that ends this helper, not the test that called it.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Builds a data folder beside a second folder whose entries lead back into it by a symbolic link,
// a hard link and a linked folder.
class ExportTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = QDir(root.path()).filePath("data");
        other = QDir(root.path()).filePath("other");
        ASSERT_TRUE(QDir().mkpath(data) && QDir().mkpath(other));
        Write(data + "/pelmora.dat", "[Anna]\r\nBIRTHDAY=05.01.1970\r\nPhysical=71\r\n");
        Write(data + "/pelmora.ini", "[Persons]\r\nPerson1=Anna\r\n");
        Write(data + "/.pelmora.lock", "");
        QFile::link(data + "/pelmora.dat", other + "/linked.vcf");
        // Both names of a hard link are equal and neither points to the other, so resolving links
        // does not reveal it. The target must already exist and lie on the same file system, which
        // holds as both folders are under root.
        ASSERT_EQ(::link(QFile::encodeName(data + "/pelmora.ini").constData(),
                         QFile::encodeName(other + "/hard.bmp").constData()),
                  0);
        QFile::link(data, other + "/folder");
        // Makes this folder the data folder for the code under test; TearDown removes the variable
        // because it would outlive the fixture.
        qputenv("PELMORA_HOME", data.toLocal8Bit());
    }
    void TearDown() override { qunsetenv("PELMORA_HOME"); }

    QTemporaryDir root;
    QString data;
    QString other;
};

TEST_F(ExportTargetTest, EveryWayToADataFileIsRefusedAndOtherFilesAreNot) {
    struct Case {
        const char* path; // under the temporary folder
        // The data file the message must name, which may differ from the name in path; nullptr
        // when the export is allowed.
        const char* refusedAs;
    };
    const Case cases[] = {
        {"data/pelmora.dat", "pelmora.dat"},
        {"data/pelmora.ini", "pelmora.ini"},
        {"data/.pelmora.lock", ".pelmora.lock"},
        {"other/linked.vcf", "pelmora.dat"},         // a symbolic link to it
        {"other/hard.bmp", "pelmora.ini"},           // a hard link to it
        {"other/folder/pelmora.dat", "pelmora.dat"}, // through a linked folder
        {"data/sub/../pelmora.dat", "pelmora.dat"},
        {"data/persons.vcf", nullptr},
        {"other/pelmora.dat", nullptr}, // another folder's file of that name
    };
    // The file system follows "data/sub/.." only when sub exists.
    ASSERT_TRUE(QDir().mkpath(data + "/sub"));
    for (const Case& c : cases) {
        const QString path = QDir(root.path()).filePath(c.path);
        const std::optional<QString> problem = ExportTargetProblem(path);
        if (c.refusedAs == nullptr) {
            EXPECT_FALSE(problem) << c.path << ": " << problem.value_or("").toStdString();
        } else {
            // Has to be an ASSERT, as the next check reads the text inside problem.
            ASSERT_TRUE(problem) << c.path;
            EXPECT_TRUE(problem->contains(QStringLiteral("Pelmora's file ") + c.refusedAs))
                << problem->toStdString();
        }
    }
}

// A data file not made yet may not be made by an export either, also not
// through a link that points at it.
TEST_F(ExportTargetTest, ADataFileThatIsStillMissingIsRefusedToo) {
    // With the target gone, linked.vcf and the new link both lead nowhere, so there is no existing
    // file to compare with. The refusal has to come from the path the link names.
    QFile::remove(data + "/pelmora.dat");
    QFile::link(data + "/pelmora.dat", other + "/dangling.csv");
    EXPECT_TRUE(ExportTargetProblem(data + "/pelmora.dat"));
    EXPECT_TRUE(ExportTargetProblem(other + "/dangling.csv"));
}

TEST_F(ExportTargetTest, AnExportOntoTheDataFilesWritesNothing) {
    const QByteArray before = Read(data + "/pelmora.dat");
    for (const QString& path : {data + "/pelmora.dat", other + "/linked.vcf"}) {
        try {
            WriteExportedFile(path, "BEGIN:VCARD\r\n");
            // Reached only when the export returned without an error.
            ADD_FAILURE() << "written onto " << path.toStdString();
        } catch (const model::PelmoraError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains("Choose another file"));
        }
    }
    // Checked after both attempts, since an export that emptied the file before refusing would
    // still have thrown the right error.
    EXPECT_EQ(Read(data + "/pelmora.dat"), before);
    // The counterpart: a new name in the same folder as the links is written, with its bytes
    // unchanged.
    WriteExportedFile(other + "/persons.vcf", "BEGIN:VCARD\r\n");
    EXPECT_EQ(Read(other + "/persons.vcf"), "BEGIN:VCARD\r\n");
}

} // namespace
} // namespace pelmora::storage
