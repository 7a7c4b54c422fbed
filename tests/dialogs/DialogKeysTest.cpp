#include "controls/LabelButton.h"
#include "dialogs/CurveOptionsDialog.h"
#include "dialogs/DialogFixture.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/DisplayOptionsDialog.h"
#include "dialogs/GradationDialog.h"
#include "dialogs/PersonEditor.h"
#include "dialogs/QuestionnaireDialog.h"
#include "dialogs/TestResultsDialog.h"
#include "model/Classification.h"
#include "storage/AppSettings.h"

#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace pelmora::dialogs {
namespace {

using model::ComponentKind;
using testing::DialogTest;

const QByteArray Anna = "[Anna]\r\nBIRTHDAY=05.01.1970\r\n";

// Dialogs driven by the keyboard alone, as a user without a mouse does.
class DialogKeysTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        WritePersons(Anna);
    }

    // Shows the dialog as the active window, with its first control focused.
    static void Show(QDialog& dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // A key to the control that has the focus, as the keyboard sends it.
    static void Key(QDialog& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* target = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
        QTest::keyClick(target, key, modifiers);
    }

    static std::chrono::sys_days TodayDay() {
        return std::chrono::sys_days{std::chrono::year{1999} / 9 / 7};
    }

    storage::AppSettings settings;
    model::Gradation bounds;
};

// Each dialog with "Ok": a change made with keys, then Return confirms it
// (the dialog accepts and the value is taken); the same change with Escape
// cancels (the dialog rejects and nothing is taken).
TEST_F(DialogKeysTest, ReturnConfirmsAndEscapeCancelsEveryOkDialog) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> open;
        Qt::Key change;
        std::function<bool()> taken; // the change reached the caller's data
    };
    const int goodBefore = bounds.Good(ComponentKind::Physical);
    const bool minimizeBefore = settings.minimizeToTray;
    const Case cases[] = {
        {"gradation", [&] { return std::make_unique<GradationDialog>(nullptr, bounds); },
         Qt::Key_Up, [&] { return bounds.Good(ComponentKind::Physical) != goodBefore; }},
        {"display", [&] { return std::make_unique<DisplayOptionsDialog>(nullptr, settings, 16); },
         Qt::Key_Space, [&] { return settings.minimizeToTray != minimizeBefore; }},
        {"average line",
         [&] {
             return std::make_unique<CurveOptionsDialog>(nullptr, SettFace::AverageLine, settings);
         },
         Qt::Key_Space,
         [&] {
             return settings.componentsInAverage != storage::AppSettings().componentsInAverage;
         }},
        {"line colours",
         [&] {
             return std::make_unique<CurveOptionsDialog>(nullptr, SettFace::LineColors, settings);
         },
         Qt::Key_Up, [&] { return settings.curveColours != storage::AppSettings().curveColours; }},
        {"test results",
         [&] {
             return std::make_unique<TestResultsDialog>(nullptr, QStringLiteral("Anna"), *store);
         },
         Qt::Key_Up, [&] { return Persons() != Anna; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Qt::Key end : {Qt::Key_Escape, Qt::Key_Return}) {
            auto dialog = c.open();
            Show(*dialog);
            ASSERT_NE(dialog->focusWidget(), nullptr);
            SCOPED_TRACE(dialog->focusWidget()->metaObject()->className());
            Key(*dialog, c.change);
            Key(*dialog, end);
            EXPECT_FALSE(dialog->isVisible());
            const bool confirmed = end == Qt::Key_Return;
            EXPECT_EQ(dialog->result(), confirmed ? QDialog::Accepted : QDialog::Rejected);
            EXPECT_EQ(c.taken(), confirmed);
        }
    }
}

// Return presses the main button from every field of every dialog that has
// one, the date fields of the person editor among them; only a label button
// that has the focus takes Return for itself.
TEST_F(DialogKeysTest, ReturnConfirmsFromEveryField) {
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> dialogs[] = {
        {"person editor",
         [&] {
             return std::make_unique<PersonEditor>(nullptr, AddMode::Edit, QStringLiteral("Anna"),
                                                   *store, TodayDay());
         }},
        {"gradation", [&] { return std::make_unique<GradationDialog>(nullptr, bounds); }},
        {"display", [&] { return std::make_unique<DisplayOptionsDialog>(nullptr, settings, 16); }},
        {"average line",
         [&] {
             return std::make_unique<CurveOptionsDialog>(nullptr, SettFace::AverageLine, settings);
         }},
        {"line colours",
         [&] {
             return std::make_unique<CurveOptionsDialog>(nullptr, SettFace::LineColors, settings);
         }},
        {"test results",
         [&] {
             return std::make_unique<TestResultsDialog>(nullptr, QStringLiteral("Anna"), *store);
         }},
    };
    for (const auto& [name, open] : dialogs) {
        // The number of stops Tab makes once round the dialog (the control
        // focused at the opening need not be one of them).
        int stops = 0;
        {
            auto dialog = open();
            Show(*dialog);
            QSet<const QWidget*> seen;
            for (; !seen.contains(dialog->focusWidget()); ++stops) {
                ASSERT_LT(stops, 40) << name << ": Tab never came round";
                seen.insert(dialog->focusWidget());
                Key(*dialog, Qt::Key_Tab);
            }
        }
        for (int tabs = 0; tabs < stops; ++tabs) {
            auto dialog = open();
            Show(*dialog);
            for (int i = 0; i < tabs; ++i) {
                Key(*dialog, Qt::Key_Tab);
            }
            QWidget* field = dialog->focusWidget();
            ASSERT_NE(field, nullptr) << name;
            if (qobject_cast<controls::LabelButton*>(field) != nullptr) {
                continue;
            }
            SCOPED_TRACE(std::string(name) + ": " + field->metaObject()->className() + " " +
                         field->accessibleName().toStdString() + " after " + std::to_string(tabs) +
                         " tabs");
            // The main button closes the dialog (as Cancel when nothing was
            // changed): it must have been pressed.
            Key(*dialog, Qt::Key_Return);
            EXPECT_FALSE(dialog->isVisible());
        }
    }
}

// The person editor: the name typed with a blank after it is stored
// without it; a name of blanks keeps "Continue" disabled, so Return does
// nothing; Escape leaves without storing.
TEST_F(DialogKeysTest, PersonEditorByKeys) {
    PersonEditor blanks(nullptr, AddMode::Add, QString(), *store, TodayDay());
    Show(blanks);
    ASSERT_EQ(blanks.focusWidget(), blanks.UserName());
    QTest::keyClicks(blanks.UserName(), "   ");
    EXPECT_FALSE(blanks.OkButton()->isEnabled());
    Key(blanks, Qt::Key_Return);
    EXPECT_TRUE(blanks.isVisible());
    Key(blanks, Qt::Key_Escape);
    EXPECT_EQ(blanks.result(), QDialog::Rejected);
    EXPECT_EQ(Persons(), Anna);

    PersonEditor form(nullptr, AddMode::Add, QString(), *store, TodayDay());
    Show(form);
    QTest::keyClicks(form.UserName(), " Max ");
    Key(form, Qt::Key_Tab); // to the month
    Key(form, Qt::Key_Down);
    Key(form, Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.StoredName(), "Max");
    EXPECT_TRUE(Persons().contains("[Max]\r\nBIRTHDAY=01.02.1999\r\n")) << Persons().toStdString();
}

// The questionnaire to its end with Y, N and Return only; Shift+Tab and
// Space on "Previous question" go back, and a changed answer counts once.
TEST_F(DialogKeysTest, QuestionnaireByKeys) {
    QuestionnaireDialog form(nullptr, QStringLiteral("Anna"), *store);
    Show(form);
    Key(form, Qt::Key_Return); // nothing answered yet: Return does not go on
    EXPECT_EQ(form.CurrentQuestion(), 0);
    Key(form, Qt::Key_N);
    EXPECT_TRUE(form.NoButton()->isChecked());
    Key(form, Qt::Key_Return);
    ASSERT_EQ(form.CurrentQuestion(), 1);

    // Back to the first question with the keyboard, and the answer changed.
    QWidget* answer = form.focusWidget();
    while (QApplication::focusWidget() != form.PreviousButton()) {
        Key(form, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), answer) << "Tab never reached Previous question";
    }
    Key(form, Qt::Key_Space);
    EXPECT_EQ(form.CurrentQuestion(), 0);
    EXPECT_TRUE(form.NoButton()->isChecked());
    answer->setFocus();
    Key(form, Qt::Key_Y);
    Key(form, Qt::Key_Return);

    ExpectMessage("Test is over", "Intuitional");
    for (int i = 1; i < model::QuestionCount; ++i) {
        ASSERT_EQ(form.CurrentQuestion(), i);
        Key(form, Qt::Key_Y);
        Key(form, Qt::Key_Return);
    }
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // All Yes: the scores of a run answered Yes throughout.
    EXPECT_EQ(store->ReadTestResult("Anna", ComponentKind::Emotional), 71);
    EXPECT_EQ(store->ReadTestResult("Anna", ComponentKind::Intuitional), 90);
}

// A dialog whose only controls are its label buttons opens with the focus on
// the default button, so a first Return confirms.
TEST_F(DialogKeysTest, LabelOnlyDialogOpensOnItsDefaultButton) {
    QDialog dialog;
    bool confirmed = false;
    const OkCancelButtons buttons =
        LayOutWithOkCancel(dialog, new QVBoxLayout, [&] { confirmed = true; });
    Show(dialog);
    EXPECT_EQ(QApplication::focusWidget(), buttons.ok);
    Key(dialog, Qt::Key_Return);
    EXPECT_TRUE(confirmed);
}

} // namespace
} // namespace pelmora::dialogs
