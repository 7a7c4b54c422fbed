// Every dialog in the test language: each text a person reads went through
// translation, and each label and button still shows its whole text, though
// every text runs a third longer than the English.
#include "contacts/BirthdayText.h"
#include "controls/FollowingListBox.h"
#include "dialogs/CrisisExportDialog.h"
#include "dialogs/CurveOptionsDialog.h"
#include "dialogs/DialogFixture.h"
#include "dialogs/DisplayOptionsDialog.h"
#include "dialogs/GradationDialog.h"
#include "dialogs/ImportPersonsDialog.h"
#include "dialogs/PersonEditor.h"
#include "dialogs/PersonsDialog.h"
#include "dialogs/QuestionnaireDialog.h"
#include "dialogs/RemindersDialog.h"
#include "dialogs/SearchWindow.h"
#include "dialogs/TestResultsDialog.h"
#include "storage/AppSettings.h"
#include "storage/ReminderSettings.h"
#include "support/PseudoLanguage.h"
#include "texts/Language.h"
#include "texts/SearchExport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <memory>

namespace pelmora::dialogs {
namespace {

using namespace std::chrono;
using testsupport::CutTextsOf;
using testsupport::ScopedPseudoLanguage;
using testsupport::UnmarkedLetters;
using testsupport::UnmarkedTextsOf;

// Two persons, and one whose stored birth date cannot be read (the editor
// then shows the stored text above the date fields).
const QByteArray PersonFile = "[Anna]\r\nBIRTHDAY=05.01.1970\r\n[Bob]\r\nBIRTHDAY=03.03.1985\r\n"
                              "[Odd]\r\nBIRTHDAY=31.31.19x\r\n";
// Words of the fixture that are data, not Pelmora's texts.
const QStringList Names = {"Anna", "Bob", "Odd", "31.31.19x", "people.csv", "people.vcf"};

const QByteArray Csv = "Name,,Birthday\r\nCarl,x,1980-04-05\r\nDora,y,1991-11-30\r\n";
const QByteArray VCards =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Carl\r\nBDAY:1980-04-05\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna\r\nBDAY:1970-01-05\r\nEND:VCARD\r\n";

struct NoHost : PersonsHost {
    QString PersonCaption(int) const override { return {}; }
    void SetPersonCaption(int, const QString&) override {}
    bool IsCompatibilityMode() const override { return false; }
    void SetPersonalMode() override {}
    void ApplyPersonsMode() override {}
    void RefreshMainWindow() override {}
    void ExportPersons(const QStringList&) override {}
};

// The texts of the combo boxes that list data (the column names of a file,
// the font families), for taking them out of the check.
QStringList DataItemsOf(const QWidget& window) {
    QStringList items;
    for (const char* name : {"FontBox", "NameColumn", "BirthColumn"}) {
        if (const auto* box = window.findChild<QComboBox*>(name)) {
            for (int i = 0; i < box->count(); ++i) {
                items << box->itemText(i);
            }
        }
    }
    return items;
}

std::string Lines(const QStringList& found) {
    return found.join(u'\n').toStdString();
}

// Data words longest first, so that "DejaVu Sans" does not leave the
// "Condensed" of "DejaVu Sans Condensed" behind.
QStringList LongestFirst(QStringList words) {
    std::stable_sort(words.begin(), words.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return words;
}

// The list headings of the tables whose column is narrower than its heading.
QStringList CutHeadingsOf(const QWidget* window) {
    QStringList cut;
    for (const QTableView* table : window->findChildren<QTableView*>()) {
        const QHeaderView* header = table->horizontalHeader();
        // The last column stretches over the rest of the table.
        for (int column = 0; column + 1 < header->count(); ++column) {
            if (header->sectionSize(column) < header->sectionSizeHint(column)) {
                cut << QStringLiteral("heading '%1' needs %2 px, has %3 px")
                           .arg(table->model()->headerData(column, Qt::Horizontal).toString())
                           .arg(header->sectionSizeHint(column))
                           .arg(header->sectionSize(column));
            }
        }
    }
    return cut;
}

// A text of another part of Pelmora that a dialog shows. Until that part
// translates it, it counts as data here and the test says so.
struct ShownFromElsewhere {
    const char* where;
    QString text; // as shown now, under the test language
};

struct DialogCase;

class TranslatedDialogsTest : public testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        WritePersons(PersonFile);
        WriteHomeFile(QStringLiteral("people.csv"), Csv);
        WriteHomeFile(QStringLiteral("people.vcf"), VCards);
    }

    std::vector<DialogCase> Cases();

    storage::AppSettings settings;
    model::Gradation bounds;
    storage::ReminderSettings reminders;
    NoHost host;
};

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> open;
    std::vector<ShownFromElsewhere> elsewhere = {};
};

// Every dialog of this layer, each built when open() is called (so in the
// language installed then).
std::vector<DialogCase> TranslatedDialogsTest::Cases() {
    // Static: the cases outlive this call.
    static const sys_days today = sys_days{1999y / September / 7};
    settings.printFontName = QStringLiteral("Nofont Sans Pelmora"); // not installed: a note
    return {
        {"persons", [&] { return std::make_unique<PersonsDialog>(nullptr, *store, host, today); }},
        {"add person",
         [&] {
             return std::make_unique<PersonEditor>(nullptr, AddMode::Add, QString(), *store, today);
         }},
        {"copy person",
         [&] {
             return std::make_unique<PersonEditor>(nullptr, AddMode::Copy, "Anna", *store, today);
         }},
        {"edit person with an unreadable date",
         [&] {
             return std::make_unique<PersonEditor>(nullptr, AddMode::Edit, "Odd", *store, today);
         }},
        {"questionnaire",
         [&] { return std::make_unique<QuestionnaireDialog>(nullptr, "Anna", *store); }},
        {"test results",
         [&] { return std::make_unique<TestResultsDialog>(nullptr, "Anna", *store); }},
        {"average line",
         [&] {
             return std::make_unique<CurveOptionsDialog>(nullptr, SettFace::AverageLine, settings);
         }},
        {"line colours",
         [&] {
             return std::make_unique<CurveOptionsDialog>(nullptr, SettFace::LineColors, settings);
         }},
        {"gradation", [&] { return std::make_unique<GradationDialog>(nullptr, bounds); }},
        {"display and print",
         [&] { return std::make_unique<DisplayOptionsDialog>(nullptr, settings, 16); }},
        {"reminders",
         [&] {
             return std::make_unique<RemindersDialog>(nullptr, QStringList{"Anna", "Bob"},
                                                      QStringList{"Bob"}, reminders);
         }},
        {"crisis export",
         [&] {
             return std::make_unique<CrisisExportDialog>(nullptr, QStringList{"Anna", "Bob"},
                                                         QStringList{"Anna"}, today);
         }},
        {"search",
         [&] {
             return std::make_unique<SearchWindow>(
                 nullptr, settings, *settingsFile, *store, [] { return QStringLiteral("Anna"); },
                 1999y / September);
         },
         {{"texts::FoundDaysHeader", texts::FoundDaysHeader(true)},
          {"texts::FoundDaysHeader", texts::FoundDaysHeader(false)}}},
        {"import vCard",
         [&] {
             return std::make_unique<ImportPersonsDialog>(
                 nullptr, *store, ImportFile{HomePath("people.vcf"), VCards, false}, today);
         }},
        {"import CSV",
         [&] {
             return std::make_unique<ImportPersonsDialog>(
                 nullptr, *store, ImportFile{HomePath("people.csv"), Csv, true}, today);
         },
         {{"contacts::DateOrderText", contacts::DateOrderText(contacts::DateOrder::YearMonthDay)},
          {"contacts::DateOrderText", contacts::DateOrderText(contacts::DateOrder::DayMonthYear)},
          {"contacts::DateOrderText", contacts::DateOrderText(contacts::DateOrder::MonthDayYear)}}},
    };
}

// PELMORA_DIALOG_SHOTS=<folder> saves a picture of each dialog there, named
// <language>-<dialog>.png, for a person to look at.
void SaveShot(const QString& language, const char* name, QWidget& dialog) {
    const QString folder = qEnvironmentVariable("PELMORA_DIALOG_SHOTS");
    if (!folder.isEmpty()) {
        QString file = QString::fromLatin1(name);
        file.replace(u' ', u'-');
        dialog.grab().save(folder + QLatin1Char('/') + language + QLatin1Char('-') + file +
                           QStringLiteral(".png"));
    }
}

TEST_F(TranslatedDialogsTest, EveryDialogIsTranslatedAndShowsItsTextsWhole) {
    const ScopedPseudoLanguage pseudo;
    QStringList untranslated;
    for (const DialogCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        auto dialog = c.open();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        QStringList data = Names + DataItemsOf(*dialog);
        for (const ShownFromElsewhere& text : c.elsewhere) {
            if (!UnmarkedLetters(text.text).isEmpty()) {
                data << text.text;
                untranslated << QStringLiteral("%1 '%2'").arg(QLatin1String(text.where), text.text);
            }
        }
        EXPECT_EQ(Lines(UnmarkedTextsOf(dialog.get(), LongestFirst(data))), "");
        EXPECT_EQ(Lines(CutTextsOf(dialog.get()) + CutHeadingsOf(dialog.get())), "");
        SaveShot(QStringLiteral("pseudo"), c.name, *dialog);
    }
    if (!untranslated.isEmpty()) {
        GTEST_SKIP() << "not yet translated where they come from: " << Lines(untranslated);
    }
}

// In each of Pelmora's languages every label, button and heading of every
// dialog shows its whole text.
TEST_F(TranslatedDialogsTest, EveryDialogFitsItsTextsInEveryLanguage) {
    for (const char* code : texts::TranslatedLanguages) {
        SCOPED_TRACE(code);
        const testsupport::ScopedLanguage language{QString::fromLatin1(code)};
        for (const DialogCase& c : Cases()) {
            SCOPED_TRACE(c.name);
            auto dialog = c.open();
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
            EXPECT_EQ(Lines(CutTextsOf(dialog.get()) + CutHeadingsOf(dialog.get())), "");
            SaveShot(QLatin1String(code), c.name, *dialog);
        }
    }
}

// The questions and answers the dialogs ask and give in message boxes.
TEST_F(TranslatedDialogsTest, MessageBoxesAreTranslated) {
    const ScopedPseudoLanguage pseudo;
    const sys_days today = sys_days{1999y / September / 7};
    std::vector<platform::MessageRequest> shown;
    platform::SetMessageHandler([&shown](const platform::MessageRequest& request) {
        shown.push_back(request);
        return request.buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel
                                                             : QMessageBox::Ok;
    });

    // Deleting a person asks first (answered Cancel).
    PersonsDialog persons(nullptr, *store, host, today);
    persons.show();
    persons.UsersBox()->setCurrentIndex(persons.UsersBox()->model()->index(0, 0));
    Click(persons.DeleteButton());
    // A name that another person has.
    PersonEditor editor(nullptr, AddMode::Add, QString(), *store, today);
    editor.show();
    editor.UserName()->setText(QStringLiteral("Bob"));
    Click(editor.OkButton());
    // An import tells what it did.
    ImportPersonsDialog import(nullptr, *store, ImportFile{"people.vcf", VCards, false}, today);
    import.show();
    import.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();

    ASSERT_EQ(shown.size(), 3U);
    for (const platform::MessageRequest& request : shown) {
        SCOPED_TRACE(request.title.toStdString());
        EXPECT_EQ(UnmarkedLetters(request.title, Names).toStdString(), "");
        EXPECT_EQ(UnmarkedLetters(request.text, Names).toStdString(), "")
            << request.text.toStdString();
    }
}

// Answers whose translation underlines other letters than Y and N.
class GermanAnswers : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        if (qstrcmp(source, "&Yes (I am agree)") == 0) {
            return QStringLiteral("&Ja (ich stimme zu)");
        }
        if (qstrcmp(source, "&No (I am disagree)") == 0) {
            return QStringLiteral("N&ein (ich stimme nicht zu)");
        }
        return {};
    }
    bool isEmpty() const override { return false; }
};

// The underlined letters of translated answers answer as Y and N do, and
// Y and N keep answering.
TEST_F(TranslatedDialogsTest, TheQuestionnaireAnswersByTheTranslatedLetters) {
    GermanAnswers german;
    QCoreApplication::installTranslator(&german);
    QuestionnaireDialog form(nullptr, "Anna", *store);
    QCoreApplication::removeTranslator(&german);
    form.show();
    const std::pair<Qt::Key, bool> keys[] = {
        {Qt::Key_J, true}, {Qt::Key_E, false}, {Qt::Key_Y, true}, {Qt::Key_N, false}};
    for (const auto& [key, yes] : keys) {
        QTest::keyClick(&form, key);
        EXPECT_EQ(form.YesButton()->isChecked(), yes) << key;
        EXPECT_EQ(form.NoButton()->isChecked(), !yes) << key;
    }
    EXPECT_EQ(form.CurrentQuestion(), 0); // quick jump is off
}

} // namespace
} // namespace pelmora::dialogs
