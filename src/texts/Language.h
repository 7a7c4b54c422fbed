#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace pelmora::texts {

// The languages Pelmora speaks besides English, by their codes; English is
// the texts of the source and needs no translation.
inline constexpr std::array<const char*, 4> TranslatedLanguages = {"de", "fr", "es", "ru"};

// A test language: every text lengthened by about a third and marked, so that
// a text that escapes translation or is cut shows (see PseudoTranslator).
inline constexpr char PseudoLanguage[] = "x-pseudo";

// The language of the desktop from gettext's variables, in gettext's order:
// the first entry of the colon list LANGUAGE that Pelmora speaks, else the
// locale of LC_ALL, LC_MESSAGES or LANG (the first one set). Gives the code
// ("de"), "en" for English and for any language Pelmora does not speak.
// Unlike gettext, LANGUAGE counts also when the locale is "C", as when a
// user starts "LANGUAGE=de pelmora" from a shell without a locale.
QString DesktopLanguage(const QString& language, const QString& lcAll, const QString& lcMessages,
                        const QString& lang);
// The same from this process's environment.
QString DesktopLanguage();

// The code of a language name or locale ("de", "de_DE.UTF-8", "de-AT") when
// Pelmora speaks it, "en" for English, empty otherwise.
QString SpokenLanguage(const QString& locale);

// The language Pelmora shows: the one chosen in Options (stored; empty
// follows the desktop) when Pelmora speaks it, else the desktop's.
QString ShownLanguage(const QString& stored);

// The folders Pelmora looks for its .qm files in, first the one beside the
// program (a build folder), then the installed one.
QStringList TranslationFolders(const QString& programDir);

// Installs the translators of `language` into the application: Pelmora's
// own texts from pelmora_<code>.qm in the first of folders that has it and,
// when qtOwn, Qt's texts (its dialogs and buttons) from Qt's translations.
// English installs nothing, so every text stays the source's. Gives false
// when Pelmora's own file was not found (the texts then stay English).
bool InstallTranslations(const QString& language, const QStringList& folders, bool qtOwn);

// Installs the language shown in this process: the one stored in the data
// folder's pelmora.ini, else the desktop's, looked for beside the running
// program and in its installed folder. Gives the code it installed.
QString InstallShownLanguage(bool qtOwn);

// The name of a language in itself, for the Options menu ("Deutsch").
QString LanguageName(const QString& code);

} // namespace pelmora::texts
