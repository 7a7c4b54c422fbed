// What a screen reader finds in the dialogs: roles, names, values and
// states, one table per dialog.
#include "controls/FollowingListBox.h"
#include "controls/LeadingListBox.h"
#include "controls/WrappingSpinBox.h"
#include "dialogs/DialogFixture.h"
#include "dialogs/PersonEditor.h"
#include "dialogs/PersonsDialog.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <functional>

namespace pelmora::dialogs {
namespace {

using namespace std::chrono;
using testing::DialogTest;

class DialogAccessibilityTest : public DialogTest {
protected:
    // Every interface in the tree below root, depth first.
    static std::vector<QAccessibleInterface*> Tree(QAccessibleInterface* root) {
        std::vector<QAccessibleInterface*> all{root};
        for (int i = 0; i < root->childCount(); ++i) {
            const std::vector<QAccessibleInterface*> below = Tree(root->child(i));
            all.insert(all.end(), below.begin(), below.end());
        }
        return all;
    }
};

// Day, Month and Year of the person editor: Day and Year are spin buttons
// with their value and range, which a set value and the increase action
// change; their up and down buttons are no controls of their own.
TEST_F(DialogAccessibilityTest, PersonEditorDateFields) {
    WritePersons("[Anna]\r\nBIRTHDAY=05.01.1970\r\n");
    PersonEditor form(nullptr, AddMode::Edit, QStringLiteral("Anna"), *store,
                      sys_days{year{1999} / 9 / 7});
    form.show();
    struct Row {
        const char* name;
        QAccessible::Role role;
        int value, minimum, maximum;
    };
    const Row rows[] = {{"Day", QAccessible::SpinBox, 5, 1, 31},
                        {"Year", QAccessible::SpinBox, 1970, 1, 9999}};
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&form);
    // The month is read with its label, not as a bare "January".
    const std::vector<QAccessibleInterface*> all = Tree(root);
    const bool monthNamed = std::any_of(all.begin(), all.end(), [](QAccessibleInterface* face) {
        return face->role() == QAccessible::ComboBox && face->text(QAccessible::Name) == "Month" &&
               face->text(QAccessible::Value) == "January";
    });
    EXPECT_TRUE(monthNamed);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface* field = nullptr;
        for (QAccessibleInterface* face : Tree(root)) {
            if (face->text(QAccessible::Name) == row.name) {
                field = face;
            }
            EXPECT_NE(face->text(QAccessible::Name), "Up");
            EXPECT_NE(face->text(QAccessible::Name), "Down");
        }
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->role(), row.role);
        EXPECT_EQ(field->childCount(), 0);
        QAccessibleValueInterface* value = field->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), row.value);
        EXPECT_EQ(value->minimumValue().toInt(), row.minimum);
        EXPECT_EQ(value->maximumValue().toInt(), row.maximum);
        EXPECT_EQ(field->text(QAccessible::Value), QString::number(row.value));
        field->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        EXPECT_EQ(value->currentValue().toInt(), row.value + 1);
        value->setCurrentValue(row.minimum);
        EXPECT_EQ(static_cast<controls::WrappingSpinBox*>(field->object())->Value(), row.minimum);
    }
}

// The persons dialog: nothing hidden is in the tree, and the names list
// holds the focus.
TEST_F(DialogAccessibilityTest, PersonsDialogHasNoHiddenFieldAndTheNamesHaveTheFocus) {
    WritePersons("[Anna]\r\nBIRTHDAY=05.01.1970\r\n[Bob]\r\nBIRTHDAY=03.03.1985\r\n");
    struct NoHost : PersonsHost {
        QString PersonCaption(int) const override { return {}; }
        void SetPersonCaption(int, const QString&) override {}
        bool IsCompatibilityMode() const override { return false; }
        void SetPersonalMode() override {}
        void ApplyPersonsMode() override {}
        void RefreshMainWindow() override {}
        void ExportPersons(const QStringList&) override {}
    } host;
    PersonsDialog form(nullptr, *store, host, sys_days{year{1999} / 9 / 7});
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&form);
    for (QAccessibleInterface* face : Tree(root)) {
        EXPECT_NE(face->role(), QAccessible::EditableText)
            << face->text(QAccessible::Name).toStdString();
        EXPECT_FALSE(face->state().offscreen && !face->state().invisible)
            << face->text(QAccessible::Name).toStdString();
    }
    EXPECT_EQ(QApplication::focusWidget(), form.UsersBox());
    QAccessibleInterface* names = QAccessible::queryAccessibleInterface(form.UsersBox());
    EXPECT_EQ(names->role(), QAccessible::List);
    EXPECT_EQ(names->text(QAccessible::Name), "Persons");
    EXPECT_TRUE(names->state().focused);

    // The selected row reads as focused in the names list while it has the
    // keyboard, and nowhere once a button has it; the dates list follows the
    // selection and never reads as focused. Pressing a date selects its row
    // and gives the keyboard back to the names.
    QAccessibleInterface* dates = QAccessible::queryAccessibleInterface(form.DateBox());
    const auto row = [](QAccessibleInterface* list, int i) {
        QAccessibleInterface* cell = list->child(i);
        return std::pair<bool, bool>{cell->state().selected != 0, cell->state().focused != 0};
    };
    const std::pair<bool, bool> selectedFocused{true, true};
    const std::pair<bool, bool> selectedOnly{true, false};
    const std::pair<bool, bool> neither{false, false};
    EXPECT_EQ(row(names, 0), selectedFocused);
    EXPECT_EQ(row(dates, 0), selectedOnly);
    QTest::keyClick(form.UsersBox(), Qt::Key_Down);
    EXPECT_EQ(row(names, 0), neither);
    EXPECT_EQ(row(names, 1), selectedFocused);
    EXPECT_EQ(row(dates, 1), selectedOnly);
    QTest::keyClick(form.UsersBox(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), form.UsersBox());
    EXPECT_EQ(row(names, 1), selectedOnly);
    EXPECT_EQ(row(dates, 1), selectedOnly);
    const QModelIndex first = form.DateBox()->model()->index(0, form.DateBox()->modelColumn());
    QTest::mouseClick(form.DateBox()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      form.DateBox()->visualRect(first).center());
    EXPECT_EQ(QApplication::focusWidget(), form.UsersBox());
    EXPECT_EQ(row(names, 0), selectedFocused);
    EXPECT_EQ(row(dates, 0), selectedOnly);
    EXPECT_EQ(row(dates, 1), neither);
}

} // namespace
} // namespace pelmora::dialogs
