#include "dialogs/TestResultsDialog.h"

#include "dialogs/DialogFixture.h"

#include <QLineEdit>
#include <QSpinBox>

namespace pelmora::dialogs {
namespace {

using model::ComponentKind;
using testing::DialogTest;

const QByteArray Anna = "[Anna]\r\nBIRTHDAY=05.01.1970\r\n";
const QByteArray Bob = "[Bob]\r\nBIRTHDAY=03.03.1985\r\nIntuitional=120\r\nPhysical=71\r\n";

class TestResultsDialogTest : public DialogTest {
protected:
    std::unique_ptr<TestResultsDialog> Open(const QString& name) {
        auto form = std::make_unique<TestResultsDialog>(nullptr, name, *store);
        form->show();
        return form;
    }

    static std::vector<int> Shown(const TestResultsDialog& form) {
        return {form.Row(ComponentKind::Physical)->value(),
                form.Row(ComponentKind::Emotional)->value(),
                form.Row(ComponentKind::Intellectual)->value(),
                form.Row(ComponentKind::Intuitional)->value()};
    }
};

TEST_F(TestResultsDialogTest, ShowsStoredResultsWithDefaultsAndRange) {
    WritePersons(Anna + Bob);
    auto anna = Open("Anna");
    EXPECT_EQ(anna->windowTitle(), "Test results for Anna");
    EXPECT_EQ(Shown(*anna), (std::vector<int>{50, 50, 50, 50}));
    auto bob = Open("Bob");
    EXPECT_EQ(Shown(*bob), (std::vector<int>{71, 50, 50, 100}));
}

// "Ok" writes only when a value differs from the one first shown: nothing for
// an untouched dialog, a stored 120 shown as 100, or a row changed back.
TEST_F(TestResultsDialogTest, OkWithoutAChangeWritesNothing) {
    struct Case {
        const char* person;
        int changedTo; // -1: untouched
    };
    for (const Case& c : {Case{"Anna", -1}, Case{"Bob", -1}, Case{"Anna", 60}}) {
        SCOPED_TRACE(c.person);
        WritePersons(Anna + Bob);
        auto form = Open(c.person);
        QSpinBox* row = form->Row(ComponentKind::Emotional);
        if (c.changedTo >= 0) {
            const int first = row->value();
            row->setValue(c.changedTo);
            row->setValue(first);
        }
        Click(form->OkButton());
        EXPECT_EQ(form->result(), QDialog::Rejected);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(Persons(), Anna + Bob);
    }
}

TEST_F(TestResultsDialogTest, OneChangeWritesAllFourKeys) {
    WritePersons(Anna + Bob);
    auto form = Open("Anna");
    form->Row(ComponentKind::Intellectual)->setValue(45);
    Click(form->OkButton());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(Persons(), "[Anna]\r\nBIRTHDAY=05.01.1970\r\nPhysical=50\r\nEmotional=50\r\n"
                         "Intellectual=45\r\nIntuitional=50\r\n" +
                             Bob);

    // Bob's existing keys are replaced in place; the 120 becomes the 100 shown.
    auto bob = Open("Bob");
    bob->Row(ComponentKind::Physical)->setValue(70);
    Click(bob->OkButton());
    EXPECT_TRUE(Persons().endsWith("[Bob]\r\nBIRTHDAY=03.03.1985\r\nIntuitional=100\r\n"
                                   "Physical=70\r\nEmotional=50\r\nIntellectual=50\r\n"));
}

TEST_F(TestResultsDialogTest, CancelWritesNothing) {
    WritePersons(Anna);
    auto form = Open("Anna");
    form->Row(ComponentKind::Physical)->setValue(90);
    Click(form->CancelButton());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(Persons(), Anna);
}

// A value typed and confirmed at once, without leaving the field, is stored
// within 0 .. 100, as the field shows it: 150 typed shows and stores 100
// (with a beep), never the 15 that was valid before the last key.
TEST_F(TestResultsDialogTest, ATypedValueIsStoredWithinRange) {
    struct Case {
        const char* typed;
        int stored;
    };
    for (const Case c : {Case{"150", 100}, Case{"999", 100}, Case{"75", 75}}) {
        SCOPED_TRACE(c.typed);
        WritePersons(Anna);
        auto form = Open("Anna");
        QSpinBox* row = form->Row(ComponentKind::Physical);
        QLineEdit* edit = row->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->text(), QString::number(c.stored));
        Click(form->OkButton());
        EXPECT_EQ(store->ReadTestResult("Anna", ComponentKind::Physical), c.stored);
        EXPECT_EQ(row->value(), c.stored);
    }
}

} // namespace
} // namespace pelmora::dialogs
