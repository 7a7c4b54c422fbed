#include "texts/Language.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace pelmora::texts {
namespace {

const QString HelpFolder = QStringLiteral(PELMORA_SOURCE_DIR "/HELP");

QString PageText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// What must stay the same in every language: the links and the anchors.
QStringList Targets(const QString& page) {
    static const QRegularExpression target(QStringLiteral("(?:href|id)=\"([^\"]*)\""));
    QStringList found;
    for (auto match = target.globalMatch(page); match.hasNext();) {
        const QString value = match.next().captured(1);
        if (!value.endsWith(QLatin1String(".css"))) {
            found << value;
        }
    }
    return found;
}

// Each language's pages are the English ones, with the same links and
// anchors, so that a link from any page reaches the same place.
TEST(HelpTranslationsTest, EveryLanguageHasEveryPageWithTheSameLinks) {
    const QStringList english = QDir(HelpFolder).entryList({QStringLiteral("*.htm")}, QDir::Files);
    ASSERT_FALSE(english.isEmpty());
    for (const char* code : TranslatedLanguages) {
        const QDir folder(HelpFolder + QLatin1Char('/') + QLatin1String(code));
        EXPECT_EQ(folder.entryList({QStringLiteral("*.htm")}, QDir::Files), english) << code;
        for (const QString& name : english) {
            if (!folder.exists(name)) {
                continue;
            }
            const QString page = PageText(folder.filePath(name));
            EXPECT_EQ(Targets(page), Targets(PageText(HelpFolder + QLatin1Char('/') + name)))
                << code << "/" << name.toStdString();
            EXPECT_TRUE(
                page.contains(QStringLiteral("<html lang=\"%1\">").arg(QLatin1String(code))))
                << code << "/" << name.toStdString();
            EXPECT_TRUE(page.contains(QStringLiteral("href=\"../help.css\"")))
                << code << "/" << name.toStdString();
        }
    }
}

} // namespace
} // namespace pelmora::texts
