// The window in another language: every text of its own goes through
// translation and fits its place (shown with the test language, which marks
// each translated text and makes it a third longer), and the Language menu
// keeps the user's choice for the next start.
#include "texts/Language.h"
#include "FileSizeLimit.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/PeriodDialog.h"
#include "support/PseudoLanguage.h"

#include <memory>

#include <functional>

namespace pelmora::mainwindow::testing {
namespace {

using pelmora::testsupport::CutTextsOf;
using pelmora::testsupport::ScopedPseudoLanguage;
using pelmora::testsupport::UnmarkedTextsOf;

class LanguageTest : public MainWindowTest {
protected:
    // The Language menu's entries, and the one checked.
    QStringList LanguageEntries() const {
        QStringList entries;
        for (const QAction* action : Menu("LanguageMenu")->actions()) {
            if (!action->isSeparator()) {
                entries << action->text();
            }
        }
        return entries;
    }
    QString CheckedLanguage() const {
        for (const QAction* action : Menu("LanguageMenu")->actions()) {
            if (action->isChecked()) {
                return action->text();
            }
        }
        return {};
    }
    QAction* LanguageEntry(const QString& text) const { return MenuEntry("LanguageMenu", text); }

    // The window in three states, each opened at the smallest size (every
    // band at its narrowest) under the test language, or under language when
    // one is given; check looks at it.
    void ForEachOpenState(const std::function<void()>& check, const QString& language = {}) {
        struct Case {
            const char* state;
            QByteArray settings;
        };
        const Case cases[] = {
            {"nobody shown", ""},
            {"Personal, Standard", "[Persons]\r\nPerson1=Anna\r\n"},
            {"Compatibility, Enhanced", "[MODES]\r\nUSERS MODE=1\r\nSWITCH MODE=1\r\n"
                                        "[Persons]\r\nPerson1=Anna\r\nPerson2=Bob\r\n"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.state);
            WriteFiles(TwoPersons, c.settings);
            std::unique_ptr<ScopedPseudoLanguage> pseudo;
            std::unique_ptr<testsupport::ScopedLanguage> real;
            if (language.isEmpty()) {
                pseudo = std::make_unique<ScopedPseudoLanguage>();
            } else {
                real = std::make_unique<testsupport::ScopedLanguage>(language);
            }
            Open(QSize(640, 480));
            shownState = c.state;
            // The hint of a shown person names the birth date.
            QTest::mouseMove(Label("User1Label"));
            check();
            window.reset();
        }
    }
    QString shownState;

    // Texts that are not Pelmora's to translate: the persons' names, the
    // data folder, and the languages, each named in itself.
    QStringList NotOurs() const {
        QStringList data{"Anna", "Bob", HomePath(QString())};
        data << texts::LanguageName("en");
        for (const char* code : texts::TranslatedLanguages) {
            data << texts::LanguageName(QString::fromLatin1(code));
        }
        return data;
    }
};

TEST_F(LanguageTest, EveryTextOfTheWindowAndItsMenusGoesThroughTranslation) {
    ForEachOpenState([this] {
        const QStringList unmarked = UnmarkedTextsOf(window.get(), NotOurs());
        EXPECT_TRUE(unmarked.isEmpty()) << unmarked.join('\n').toStdString();
    });
}

// German runs about a third longer than English, as the test language does:
// the window widens as far as its captions need, and no caption is cut.
TEST_F(LanguageTest, EveryCaptionOfTheWindowFitsInALongerLanguage) {
    ForEachOpenState([this] {
        const QStringList cut = CutTextsOf(window.get());
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
        EXPECT_GT(window->minimumWidth(), 640);
    });
}

// In each of Pelmora's languages no caption of the window is cut.
// PELMORA_WINDOW_SHOTS=<folder> saves a picture of each state there.
TEST_F(LanguageTest, EveryCaptionOfTheWindowFitsInEveryLanguage) {
    for (const char* code : texts::TranslatedLanguages) {
        SCOPED_TRACE(code);
        const QString language = QString::fromLatin1(code);
        ForEachOpenState(
            [this, &language] {
                const QStringList cut = CutTextsOf(window.get());
                EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
                const QString folder = qEnvironmentVariable("PELMORA_WINDOW_SHOTS");
                if (!folder.isEmpty()) {
                    QString name = shownState;
                    name.replace(QLatin1String(", "), QLatin1String("-")).replace(u' ', u'-');
                    window->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, language, name));
                }
            },
            language);
    }
}

// The period dialog sizes itself to its captions, which hold a month.
TEST_F(LanguageTest, ThePeriodDialogFitsItsCaptionsInALongerLanguage) {
    using namespace std::chrono;
    const ScopedPseudoLanguage pseudo;
    const sys_days day{September / 7 / 1999};
    PeriodDialog dialog(nullptr, QStringLiteral("September 1999"), day, day);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.windowTitle().startsWith('[')) << dialog.windowTitle().toStdString();
    const QStringList cut = CutTextsOf(&dialog);
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

TEST_F(LanguageTest, TheLanguageMenuStoresTheChoiceForTheNextStart) {
    WriteFiles(TwoPersons, "[Persons]\r\nPerson1=Anna\r\n");
    Open();
    EXPECT_EQ(LanguageEntries(), (QStringList{"Follow the desktop", "English", "Deutsch",
                                              "Français", "Español", "Русский"}));
    EXPECT_EQ(CheckedLanguage(), "Follow the desktop");

    ExpectMessage("Pelmora", "when Pelmora starts next");
    LanguageEntry("Deutsch")->trigger();
    EXPECT_TRUE(ReadHomeFile("pelmora.ini").contains("[Language]\r\nCode=de\r\n"));
    EXPECT_EQ(CheckedLanguage(), "Deutsch");
    // The window stays in the language it started in.
    EXPECT_EQ(Label("OptItem")->Caption(), "Options");
    // The same choice again is no change and says nothing (an unexpected box
    // fails the test).
    LanguageEntry("Deutsch")->trigger();
    EXPECT_EQ(shownMessages.size(), 1u);

    ExpectMessage("Pelmora", "when Pelmora starts next");
    LanguageEntry("Follow the desktop")->trigger();
    EXPECT_TRUE(ReadHomeFile("pelmora.ini").contains("[Language]\r\nCode=\r\n"));

    ExpectMessage("Pelmora", "when Pelmora starts next");
    LanguageEntry("Русский")->trigger();
    window.reset();
    Open();
    EXPECT_EQ(CheckedLanguage(), "Русский");
}

// With the keyboard only: Right on "Language" opens the languages (instead
// of going on to the Help menu), Return chooses one. In another language the
// Alt letters are the first letters of its titles.
TEST_F(LanguageTest, TheLanguagesAreReachedWithTheKeyboard) {
    WriteFiles(TwoPersons, "[Persons]\r\nPerson1=Anna\r\n");
    OpenActive();
    Press(Qt::Key_O, Qt::AltModifier);
    QMenu* options = Menu("OptionsMenu");
    ASSERT_TRUE(options->isVisible());
    while (options->activeAction() != nullptr && options->activeAction()->text() != "Language") {
        Press(Qt::Key_Down);
    }
    ASSERT_NE(options->activeAction(), nullptr);
    Press(Qt::Key_Right);
    EXPECT_FALSE(Menu("HelpMenu")->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Menu("LanguageMenu")->isVisible(); }));
    Press(Qt::Key_Down);
    ExpectMessage("Pelmora", "when Pelmora starts next");
    Press(Qt::Key_Return);
    EXPECT_TRUE(ReadHomeFile("pelmora.ini").contains("Code=en"));
    window.reset();

    // Titles that begin with a sign: the first letter counts, and Alt shows
    // it underlined.
    const ScopedPseudoLanguage pseudo;
    OpenActive();
    ASSERT_EQ(Label("OptItem")->Caption(), "[Options~~~]");
    Press(Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(Menu("OptionsMenu")->isVisible());
    Press(Qt::Key_Escape);
    QTest::keyPress(window.get(), Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(Label("OptItem")->Caption(), "[&Options~~~]");
    QTest::keyRelease(window.get(), Qt::Key_Alt);
    EXPECT_EQ(Label("OptItem")->Caption(), "[Options~~~]");
}

// A settings file that cannot be written says so as every failed write does;
// the menu goes on showing the choice that is stored.
TEST_F(LanguageTest, AChoiceThatCannotBeWrittenIsSaidAndNotShownAsMade) {
    WriteFiles(TwoPersons, "[Persons]\r\nPerson1=Anna\r\n");
    Open();
    ExpectMessage("Pelmora", "Unable to write to " + HomePath("pelmora.ini"));
    {
        const FileSizeLimit limit(8);
        LanguageEntry("Español")->trigger();
    }
    EXPECT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(CheckedLanguage(), "Follow the desktop");
    EXPECT_FALSE(ReadHomeFile("pelmora.ini").contains("Code=es"));
}

} // namespace
} // namespace pelmora::mainwindow::testing
