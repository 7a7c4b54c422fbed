/*
 * Picks the language of the texts and installs its translators. InstallShownLanguage runs the
 * whole path: the stored choice goes through ShownLanguage, which falls back to the environment,
 * and the resulting code goes to InstallTranslations. SpokenLanguage filters the names on the way;
 * its empty result sends the caller on to the next candidate or to English. The application object
 * must exist first, since InstallTranslations installs nothing without it and still returns true.
 */
#include "texts/Language.h"
#include "storage/DataFolder.h"
#include "storage/LanguageSetting.h"
#include "storage/ProfileFile.h"
#include "texts/PseudoTranslator.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace pelmora::texts {

QString SpokenLanguage(const QString& locale) {
    // Compared whole before the cuts below, which would shorten it to "x".
    if (locale == QLatin1String(PseudoLanguage)) {
        return locale;
    }
    // "de_DE.UTF-8@euro" and "de-AT" both name German.
    QString code = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    code = code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    if (code == QLatin1String("en")) {
        return code;
    }
    for (const char* spoken : TranslatedLanguages) {
        if (code == QLatin1String(spoken)) {
            return code;
        }
    }
    return {};
}

QString DesktopLanguage(const QString& language, const QString& lcAll, const QString& lcMessages,
                        const QString& lang) {
    // Entries Pelmora does not speak are passed over: "it:fr:de" gives "fr".
    for (const QString& entry : language.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        QString code = SpokenLanguage(entry);
        if (!code.isEmpty()) {
            return code;
        }
    }
    // The first variable that is set decides, even when its language is not spoken: LC_ALL=C with
    // LANG=de_DE gives "en".
    for (const QString* locale : {&lcAll, &lcMessages, &lang}) {
        if (!locale->isEmpty()) {
            const QString code = SpokenLanguage(*locale);
            return code.isEmpty() ? QStringLiteral("en") : code;
        }
    }
    return QStringLiteral("en");
}

QString DesktopLanguage() {
    return DesktopLanguage(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                           qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"));
}

QString ShownLanguage(const QString& stored) {
    const QString code = SpokenLanguage(stored);
    // An empty setting and an unknown one such as "it" both end at the desktop's language.
    return code.isEmpty() ? DesktopLanguage() : code;
}

QStringList TranslationFolders(const QString& programDir) {
    return {programDir + QStringLiteral("/translations"),
            storage::InstalledDataFolder(programDir) + QStringLiteral("/translations")};
}

bool InstallTranslations(const QString& language, const QStringList& folders, bool qtOwn) {
    QCoreApplication* app = QCoreApplication::instance();
    if (language == QLatin1String("en") || language.isEmpty() || app == nullptr) {
        return true;
    }
    if (language == QLatin1String(PseudoLanguage)) {
        QCoreApplication::installTranslator(new PseudoTranslator(app));
        return true;
    }
    // Installed before Pelmora's own translator because Qt searches the latest one first, so
    // Pelmora's texts win. A missing Qt file does not change the result.
    if (qtOwn) {
        auto* qt = new QTranslator(app);
        if (qt->load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
        } else {
            delete qt;
        }
    }
    // The application is the parent and frees an installed translator; one that loaded nothing is
    // deleted here at once.
    auto* own = new QTranslator(app);
    for (const QString& folder : folders) {
        if (own->load(QStringLiteral("pelmora_") + language, folder)) {
            QCoreApplication::installTranslator(own);
            return true;
        }
    }
    delete own;
    return false;
}

QString InstallShownLanguage(bool qtOwn) {
    const storage::ProfileFile settings(storage::DataFilePath(storage::SettingsFileName));
    QString language = ShownLanguage(storage::StoredLanguage(settings));
    InstallTranslations(language, TranslationFolders(QCoreApplication::applicationDirPath()),
                        qtOwn);
    return language;
}

QString LanguageName(const QString& code) {
    if (code == QLatin1String("de")) {
        return QStringLiteral("Deutsch");
    }
    if (code == QLatin1String("fr")) {
        return QStringLiteral("Français");
    }
    if (code == QLatin1String("es")) {
        return QStringLiteral("Español");
    }
    if (code == QLatin1String("ru")) {
        return QStringLiteral("Русский");
    }
    return QStringLiteral("English");
}

} // namespace pelmora::texts
