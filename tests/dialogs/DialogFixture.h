#pragma once

#include "controls/LabelButton.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"
#include "support/GuiFixture.h"

#include <QTest>
#include <memory>

namespace pelmora::testing {

// A GUI test with a person store over the private data folder.
class DialogTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        OpenStore(HomePath(QStringLiteral("pelmora.dat")));
    }

    // Opens the store over another person file (e.g. one that cannot be
    // written).
    void OpenStore(const QString& personPath) {
        store.reset();
        personFile = std::make_unique<storage::ProfileFile>(personPath);
        settingsFile =
            std::make_unique<storage::ProfileFile>(HomePath(QStringLiteral("pelmora.ini")));
        store = std::make_unique<storage::PersonStore>(*personFile, *settingsFile);
    }

    // Replaces the person file and reads the person list again.
    void WritePersons(const QByteArray& content) {
        WriteHomeFile(QStringLiteral("pelmora.dat"), content);
        store->ReloadPersons();
    }

    QByteArray Persons() const { return ReadHomeFile(QStringLiteral("pelmora.dat")); }

    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    std::unique_ptr<storage::ProfileFile> personFile;
    std::unique_ptr<storage::ProfileFile> settingsFile;
    std::unique_ptr<storage::PersonStore> store;
};

} // namespace pelmora::testing
