#pragma once

#include "support/MarkedText.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QTranslator;
class QWidget;

namespace pelmora::testsupport {

// Installs the test language for the life of the object: every translated
// text comes out marked "[...~~]" and a third longer.
class ScopedPseudoLanguage {
public:
    ScopedPseudoLanguage();
    ~ScopedPseudoLanguage();
    ScopedPseudoLanguage(const ScopedPseudoLanguage&) = delete;
    ScopedPseudoLanguage& operator=(const ScopedPseudoLanguage&) = delete;

private:
    std::unique_ptr<QTranslator> translator_;
};

// Installs one of Pelmora's languages ("de") for the life of the object,
// from the .qm files of this build, with Qt's own texts; fails the test when
// the build has no file for it.
class ScopedLanguage {
public:
    explicit ScopedLanguage(const QString& code);
    ~ScopedLanguage();
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    std::unique_ptr<QTranslator> own_;
    std::unique_ptr<QTranslator> qt_;
};

// Runs body once in English (no translator) and once in each of Pelmora's
// languages, installed for the run, with the language's code ("en", "de").
void ForEveryLanguage(const std::function<void(const QString& code)>& body);

// The texts of a window and its children a person reads (titles, labels,
// buttons, menus and their items, list and combo box items, hints) that hold
// unmarked letters, one "<class> '<text>'" each.
QStringList UnmarkedTextsOf(const QWidget* window, const QStringList& data = {});

// The labels and buttons of a window whose text does not fit their width,
// one "<class> '<text>' needs <n> px, has <m> px" each.
QStringList CutTextsOf(const QWidget* window);

} // namespace pelmora::testsupport
