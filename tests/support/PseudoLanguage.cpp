/*
 * Switches the application's translators for a limited scope, and searches a widget tree for texts
 * that are untranslated or do not fit. The scoped objects install in their constructor and remove
 * in their destructor, so a text has to be built while one is alive to come out in its language.
 * UnmarkedTextsOf walks a window with its descendants and hands their texts to Check, while
 * CheckActions goes down through the menus. CutTextsOf compares widths instead of letters. Both
 * searches return their findings as strings and leave the window as it was.
 */
#include "support/PseudoLanguage.h"

#include "texts/Language.h"
#include "texts/PseudoTranslator.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTranslator>
#include <QWidget>
#include <gtest/gtest.h>

namespace pelmora::testsupport {

ScopedPseudoLanguage::ScopedPseudoLanguage()
    : translator_(std::make_unique<texts::PseudoTranslator>()) {
    // The application does not take ownership, so translator_ has to keep the object alive until
    // the destructor has removed it.
    QCoreApplication::installTranslator(translator_.get());
}

ScopedPseudoLanguage::~ScopedPseudoLanguage() {
    QCoreApplication::removeTranslator(translator_.get());
}

ScopedLanguage::ScopedLanguage(const QString& code)
    : own_(std::make_unique<QTranslator>()), qt_(std::make_unique<QTranslator>()) {
    // A fatal assertion cannot be used in a constructor, so a missing file is recorded as a
    // failure and the construction goes on.
    EXPECT_TRUE(own_->load(QStringLiteral("pelmora_") + code, QStringLiteral(PELMORA_QM_DIR)))
        << "no pelmora_" << code.toStdString() << ".qm in " << PELMORA_QM_DIR;
    QCoreApplication::installTranslator(own_.get());
    // Qt's own texts are optional: without a qtbase file for the code, no failure is added and qt_
    // stays uninstalled.
    if (qt_->load(QStringLiteral("qtbase_") + code,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt_.get());
    }
}

ScopedLanguage::~ScopedLanguage() {
    // Harmless when qt_ was not installed, since removeTranslator then just returns false.
    QCoreApplication::removeTranslator(qt_.get());
    QCoreApplication::removeTranslator(own_.get());
}

void ForEveryLanguage(const std::function<void(const QString& code)>& body) {
    {
        SCOPED_TRACE("en");
        body(QStringLiteral("en"));
    }
    for (const char* code : texts::TranslatedLanguages) {
        SCOPED_TRACE(code);
        // Destroyed at the end of each round, so one language is removed before the next one is
        // installed.
        const ScopedLanguage language{QString::fromLatin1(code)};
        body(QString::fromLatin1(code));
    }
}

namespace {

// Adds an entry such as "QLabel 'Name'" when UnmarkedLetters returns anything for the text.
// Repeated findings are kept, not merged.
void Check(QStringList& found, const QObject* owner, const QString& text, const QStringList& data) {
    if (!UnmarkedLetters(text, data).isEmpty()) {
        found << QStringLiteral("%1 '%2'").arg(QString::fromUtf8(owner->metaObject()->className()),
                                               text);
    }
}

void CheckActions(QStringList& found, const QWidget* widget, const QStringList& data) {
    for (const QAction* action : widget->actions()) {
        Check(found, action, action->text(), data);
        // QAction falls back to its text when no tool tip is set. An equal tool tip is passed as
        // an empty string, so that one text is not reported twice.
        Check(found, action, action->toolTip() == action->text() ? QString() : action->toolTip(),
              data);
        if (action->menu() != nullptr) {
            Check(found, action->menu(), action->menu()->title(), data);
            // A submenu is itself a widget with actions, so the recursion reaches items at any
            // depth.
            CheckActions(found, action->menu(), data);
        }
    }
}

} // namespace

QStringList UnmarkedTextsOf(const QWidget* window, const QStringList& data) {
    QStringList found;
    Check(found, window, window->windowTitle(), data);
    // findChildren returns descendants without the window itself, so the window is put in first.
    // Visibility plays no part: texts on hidden widgets and tab pages are searched too.
    QList<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        widgets << child;
    }
    for (const QWidget* widget : widgets) {
        Check(found, widget, widget->toolTip(), data);
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            Check(found, label, label->text(), data);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            Check(found, button, button->text(), data);
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            Check(found, group, group->title(), data);
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i) {
                Check(found, combo, combo->itemText(i), data);
            }
        } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                Check(found, list, list->item(i)->text(), data);
            }
        } else if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                Check(found, tabs, tabs->tabText(i), data);
            }
        }
        // Kept outside the chain above because menu texts belong to actions, not to the menu
        // widget's own properties.
        if (qobject_cast<const QMenuBar*>(widget) != nullptr ||
            qobject_cast<const QMenu*>(widget) != nullptr) {
            CheckActions(found, widget, data);
        }
    }
    return found;
}

QStringList CutTextsOf(const QWidget* window) {
    QStringList found;
    const auto check = [&found](const QWidget* widget, const QString& text, int need, int have) {
        // isVisibleTo ignores whether the window itself is shown, but skips widgets hidden inside
        // it, such as those on a tab page in the background. A text exactly as wide as its room
        // fits.
        if (widget->isVisibleTo(widget->window()) && !text.isEmpty() && need > have) {
            found << QStringLiteral("%1 '%2' needs %3 px, has %4 px")
                         .arg(QString::fromUtf8(widget->metaObject()->className()), text,
                              QString::number(need), QString::number(have));
        }
    };
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // Wrapped text can continue on the next line, and the width of rich text markup says
            // nothing about the width shown.
            if (!label->wordWrap() && label->textFormat() != Qt::RichText) {
                int widest = 0;
                QString shown = label->text();
                if (label->buddy() != nullptr) {
                    // A label with a buddy shows its "&" as an underline.
                    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
                    // The doubled "&&" is parked as \x01 first, so that only mnemonic marks are
                    // removed: "R&&D &Name" is measured as "R&D Name".
                    shown.remove(QLatin1Char('&'));
                    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
                }
                for (const QString& line : shown.split(QLatin1Char('\n'))) {
                    widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
                }
                check(label, label->text(), widest, label->contentsRect().width());
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            // A button's size hint includes the style's padding around the text, so the hint is
            // compared with the full width.
            check(button, button->text(), button->sizeHint().width(), button->width());
        }
    }
    return found;
}

} // namespace pelmora::testsupport
