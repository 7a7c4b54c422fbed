#include "dialogs/PersonsDialog.h"

#include "controls/FollowingListBox.h"
#include "controls/LeadingListBox.h"
#include "controls/WrappingSpinBox.h"
#include "dialogs/DialogFixture.h"
#include "dialogs/PersonEditor.h"
#include "dialogs/PersonRowsModel.h"
#include "dialogs/QuestionnaireDialog.h"
#include "dialogs/TestResultsDialog.h"
#include "support/ModalDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSpinBox>

namespace pelmora::dialogs {
namespace {

using namespace std::chrono;
using testing::DialogTest;
using testing::WhenModal;

const sys_days Today = sys_days{1999y / September / 7};
const QString Nobody = QStringLiteral("(select the person)");

// The main window as the dialog sees it: two labels and a mode, and a log of
// what the dialog asked of it.
class FakeHost : public PersonsHost {
public:
    QString PersonCaption(int label) const override { return captions[label - 1]; }
    void SetPersonCaption(int label, const QString& caption) override {
        captions[label - 1] = caption;
        log << QStringLiteral("label%1=%2").arg(label).arg(caption);
    }
    bool IsCompatibilityMode() const override { return compatibility; }
    void SetPersonalMode() override {
        compatibility = false;
        log << "personal";
    }
    void ApplyPersonsMode() override { log << "apply"; }
    void RefreshMainWindow() override { log << "refresh"; }
    void ExportPersons(const QStringList& names) override { log << "export " + names.join(','); }

    QString captions[2] = {Nobody, Nobody};
    bool compatibility = false;
    QStringList log;
};

QByteArray PersonLines(const QString& name, const QString& birthday) {
    return ("[" + name + "]\r\nBIRTHDAY=" + birthday + "\r\n").toUtf8();
}

class PersonsDialogTest : public DialogTest {
protected:
    PersonsDialog& Open() {
        form = std::make_unique<PersonsDialog>(nullptr, *store, host, Today);
        form->show();
        return *form;
    }

    static QStringList Rows(const QListView* list) {
        QStringList rows;
        for (int i = 0; i < list->model()->rowCount(); ++i) {
            rows << Index(list, i).data().toString();
        }
        return rows;
    }

    // The index of a row in the column the list shows.
    static QModelIndex Index(const QListView* list, int row) {
        return list->model()->index(row, list->modelColumn());
    }

    // The selected row of a list, -1 for none.
    static int SelectedIn(const QListView* list) {
        const QModelIndexList selected = list->selectionModel()->selectedIndexes();
        EXPECT_LE(selected.size(), 1);
        return selected.isEmpty() ? -1 : selected.constFirst().row();
    }

    // The selected rows of both lists, checked to agree.
    int Selected() const {
        const int names = SelectedIn(form->UsersBox());
        EXPECT_EQ(SelectedIn(form->DateBox()), names);
        return names;
    }

    QAction* Entry(const QString& text) const {
        for (QAction* action : form->UsersMenu()->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    // Opens the popup menu over a row by the right button, as a user does.
    void OpenMenu() {
        QListView* list = form->UsersBox();
        const QPoint at = list->model()->rowCount() > 0 ? list->visualRect(Index(list, 0)).center()
                                                        : QPoint(5, 5);
        emit list->customContextMenuRequested(at);
        ASSERT_TRUE(form->UsersMenu()->isVisible());
    }

    void ChooseEntry(const QString& text) {
        OpenMenu();
        QAction* action = Entry(text);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        form->UsersMenu()->close();
        action->trigger();
    }

    void ClickRow(QListView* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(Index(list, row)).center());
    }

    void TearDown() override {
        form.reset();
        DialogTest::TearDown();
    }

    FakeHost host;
    std::unique_ptr<PersonsDialog> form;
};

// Names sorted without regard to case beside their stored date texts; a
// missing date shows today, a date that cannot be read shows as stored. By
// character codes "Dan" would come before "alf" and "alf" after "Bad".
TEST_F(PersonsDialogTest, OpensSortedByNameWithStoredDates) {
    WritePersons(PersonLines("carl", "12.12.1960") + PersonLines("Dan", "02.02.1992") +
                 "[Anna]\r\nPhysical=70\r\n" + PersonLines("Bad", "31.02.2000") +
                 PersonLines("alf", "01.01.1991") + PersonLines("bob", "03.03.1985"));
    Open();
    EXPECT_EQ(form->windowTitle(), "Persons");
    EXPECT_EQ(Rows(form->UsersBox()), (QStringList{"alf", "Anna", "Bad", "bob", "carl", "Dan"}));
    EXPECT_EQ(Rows(form->DateBox()), (QStringList{"01.01.1991", "07.09.1999", "31.02.2000",
                                                  "03.03.1985", "12.12.1960", "02.02.1992"}));
    EXPECT_TRUE(form->SortedByName());
    EXPECT_EQ(Selected(), 0);
    EXPECT_TRUE(form->EditButton()->isEnabled());
    EXPECT_TRUE(form->DeleteButton()->isEnabled());
    EXPECT_EQ(form->focusWidget(), form->UsersBox());
    EXPECT_GE(form->width(), 254);
    EXPECT_GE(form->height(), 210);
    // Row for row: the two lists are equally high and hold whole rows.
    const int rowHeight = form->UsersBox()->visualRect(Index(form->UsersBox(), 0)).height();
    EXPECT_EQ(form->UsersBox()->height(), form->DateBox()->height());
    EXPECT_EQ(form->UsersBox()->height() % rowHeight, 0);
    EXPECT_EQ(form->DateBox()->visualRect(Index(form->DateBox(), 0)).height(), rowHeight);
    // Buttons are side by side in the bar below the lists: Add, Edit, Delete.
    EXPECT_LT(form->AddButton()->mapTo(form.get(), QPoint()).x(),
              form->EditButton()->mapTo(form.get(), QPoint()).x());
    EXPECT_LT(form->EditButton()->mapTo(form.get(), QPoint()).x(),
              form->DeleteButton()->mapTo(form.get(), QPoint()).x());
    EXPECT_GE(form->AddButton()->mapTo(form.get(), QPoint()).y(), form->UsersBox()->height());
}

// The rows read a date once, when it is first asked for, and not at all when
// the dates come with the rows; a removed row takes its date along.
TEST(PersonRowsModelTest, ReadsEachDateOnceWhenAskedFor) {
    PersonRowsModel rows;
    QStringList asked;
    rows.SetRows({"Anna", "Bob", "Carl"}, [&asked](const QString& name) {
        asked << name;
        return "date of " + name;
    });
    const auto date = [&rows](int row) {
        return rows.index(row, PersonRowsModel::DateColumn).data().toString();
    };
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(date(1), "date of Bob");
    EXPECT_EQ(date(1), "date of Bob");
    EXPECT_EQ(asked, QStringList{"Bob"});
    rows.RemoveRow(0);
    EXPECT_EQ(date(0), "date of Bob");
    EXPECT_EQ(date(1), "date of Carl");
    EXPECT_EQ(asked, (QStringList{"Bob", "Carl"}));

    rows.SetRows({"Dan", "Eve"}, QStringList{"01.01.1990", "02.02.1992"});
    EXPECT_EQ(date(0), "01.01.1990");
    EXPECT_EQ(date(1), "02.02.1992");
    EXPECT_EQ(asked, (QStringList{"Bob", "Carl"}));
}

// The popup's entries and their enabling: an empty list allows only adding,
// one person no sorting, more persons everything.
TEST_F(PersonsDialogTest, PopupEntriesFollowTheNumberOfRows) {
    const QStringList texts = {
        "Add person",       "Edit person",           "Delete person", "Copy person",
        "Sort by name",     "Sort by date of birth", "Pass the test", "View/Edit test results",
        "Export person ..."};
    struct Case {
        QByteArray persons;
        std::vector<bool> enabled; // in the order of texts
        bool buttons;              // "Edit" and "Delete"
    };
    const Case cases[] = {
        {"", {true, false, false, false, false, false, false, false, false}, false},
        {PersonLines("Anna", "05.01.1970"),
         {true, true, true, true, false, false, true, true, true},
         true},
        {PersonLines("Anna", "05.01.1970") + PersonLines("Bob", "03.03.1985"),
         {true, true, true, true, true, true, true, true, true},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.persons.toStdString());
        WritePersons(c.persons);
        Open();
        EXPECT_EQ(form->EditButton()->isEnabled(), c.buttons);
        EXPECT_EQ(form->DeleteButton()->isEnabled(), c.buttons);
        OpenMenu();
        QStringList shown;
        for (QAction* action : form->UsersMenu()->actions()) {
            shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        EXPECT_EQ(shown,
                  (QStringList{"Add person", "Edit person", "Delete person", "-", "Copy person",
                               "-", "Sort by name", "Sort by date of birth", "-", "Pass the test",
                               "View/Edit test results", "-", "Export person ..."}));
        for (int i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(Entry(texts[i])->isEnabled(), c.enabled[static_cast<std::size_t>(i)])
                << texts[i].toStdString();
        }
        form->UsersMenu()->close();
    }
}

// Keys reach the hidden edit and move the selection of both lists; the names
// follow the dates' scrolling.
TEST_F(PersonsDialogTest, KeysAndScrollingMoveBothLists) {
    QByteArray persons;
    for (int i = 10; i < 50; ++i) {
        persons += PersonLines(QStringLiteral("Person %1").arg(i), "01.01.1980");
    }
    WritePersons(persons);
    Open();
    QWidget* keys = form->UsersBox();
    struct Step {
        Qt::Key key;
        int row;
    };
    const Step steps[] = {{Qt::Key_Up, 0},     {Qt::Key_Left, 0}, {Qt::Key_Down, 1},
                          {Qt::Key_Right, 2},  {Qt::Key_End, 39}, {Qt::Key_Down, 39},
                          {Qt::Key_Right, 39}, {Qt::Key_Up, 38},  {Qt::Key_Left, 37},
                          {Qt::Key_Home, 0},   {Qt::Key_A, 0}};
    for (const Step& step : steps) {
        QTest::keyClick(keys, step.key);
        EXPECT_EQ(Selected(), step.row) << step.key;
        EXPECT_EQ(form->UsersBox()->TopIndex(), form->DateBox()->TopIndex()) << step.key;
        EXPECT_EQ(form->focusWidget(), keys) << step.key;
    }
    QTest::keyClick(keys, Qt::Key_End);
    EXPECT_GT(form->UsersBox()->TopIndex(), 0); // the last row was scrolled into view

    QScrollBar* bar = form->DateBox()->verticalScrollBar();
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_GT(form->DateBox()->TopIndex(), 0);
    EXPECT_EQ(form->UsersBox()->TopIndex(), form->DateBox()->TopIndex());
    EXPECT_EQ(Selected(), 39); // scrolling does not select
}

// Without a mouse: Down selects, Return edits the selected person; Tab
// reaches "Add", Space opens the editor there, a name is typed and Return
// stores it; Shift+Tab goes back to the list keys.
TEST_F(PersonsDialogTest, KeyboardAloneEditsAndAddsPersons) {
    WritePersons(PersonLines("Anna", "05.01.1970") + PersonLines("Bob", "03.03.1985"));
    Open();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QWidget* keys = form->UsersBox();
    ASSERT_EQ(form->focusWidget(), keys);
    QTest::keyClick(keys, Qt::Key_Down);
    QString edited;
    WhenModal<PersonEditor>([&edited](PersonEditor* editor) {
        edited = editor->windowTitle();
        QTest::keyClick(editor->focusWidget(), Qt::Key_Escape);
    });
    QTest::keyClick(keys, Qt::Key_Return);
    EXPECT_EQ(edited, "Edit person Bob");

    QApplication::setActiveWindow(form.get()); // back from the editor
    QTest::keyClick(keys, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->AddButton());
    WhenModal<PersonEditor>([](PersonEditor* editor) {
        EXPECT_EQ(editor->windowTitle(), "Add person");
        QTest::keyClicks(editor->focusWidget(), "Carl");
        WhenModal<QuestionnaireDialog>(
            [](QuestionnaireDialog* test) { QTest::keyClick(test, Qt::Key_Escape); });
        QTest::keyClick(editor->focusWidget(), Qt::Key_Return);
    });
    QTest::keyClick(form->AddButton(), Qt::Key_Space);
    EXPECT_EQ(Rows(form->UsersBox()), (QStringList{"Anna", "Bob", "Carl"}));
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), keys);
}

// The keys of a desktop list on the names: Delete asks to delete the
// selected person, F2 and Return edit it, Insert adds one; letters typed
// jump to the first name that starts with them, the same letter again to
// the next one.
TEST_F(PersonsDialogTest, ListKeysDeleteEditAddAndTypeAhead) {
    WritePersons(PersonLines("Anna", "05.01.1970") + PersonLines("bob", "03.03.1985") +
                 PersonLines("Berta", "01.01.1990") + PersonLines("Carl", "12.12.1960"));
    Open();
    QWidget* keys = form->UsersBox();
    struct Typed {
        const char* text;
        int row;
    };
    const Typed typed[] = {{"c", 3}, {"B", 1}, {"b", 2}, {"b", 1}, {"x", 1}};
    for (const Typed& t : typed) {
        QTest::qWait(QApplication::keyboardInputInterval() + 50); // each one anew
        QTest::keyClicks(keys, t.text);
        EXPECT_EQ(Selected(), t.row) << t.text;
    }
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(keys, "ca");
    EXPECT_EQ(Selected(), 3); // "ca" spells the start of Carl
    EXPECT_EQ(SelectedIn(form->DateBox()), 3);

    for (const Qt::Key key : {Qt::Key_F2, Qt::Key_Return}) {
        QString edited;
        WhenModal<PersonEditor>([&edited](PersonEditor* editor) {
            edited = editor->windowTitle();
            editor->reject();
        });
        QTest::keyClick(keys, key);
        EXPECT_EQ(edited, "Edit person Carl") << key;
    }
    QString added;
    WhenModal<PersonEditor>([&added](PersonEditor* editor) {
        added = editor->windowTitle();
        editor->reject();
    });
    QTest::keyClick(keys, Qt::Key_Insert);
    EXPECT_EQ(added, "Add person");

    ExpectMessage("Delete person Carl", "Are you sure you want to delete the person Carl?",
                  QMessageBox::Ok);
    QTest::keyClick(keys, Qt::Key_Delete);
    EXPECT_EQ(store->ListPersons(), (QStringList{"Anna", "bob", "Berta"}));
    EXPECT_EQ(form->focusWidget(), keys);
}

// A click in either list selects the same row in the other; a click below
// the last row changes nothing; the focus stays on the hidden edit.
TEST_F(PersonsDialogTest, ClickInOneListSelectsTheRowInBoth) {
    WritePersons(PersonLines("Anna", "05.01.1970") + PersonLines("Bob", "03.03.1985") +
                 PersonLines("Carl", "12.12.1960"));
    Open();
    ClickRow(form->UsersBox(), 2);
    EXPECT_EQ(Selected(), 2);
    ClickRow(form->DateBox(), 1);
    EXPECT_EQ(Selected(), 1);
    QTest::mouseClick(form->DateBox()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, form->DateBox()->viewport()->height() - 2));
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(form->focusWidget(), form->UsersBox());
}

// Deleting asks first (Cancel is the default); the row below moves up into
// the selection, or the new last row is selected.
TEST_F(PersonsDialogTest, DeleteAsksThenSelectsTheNextRow) {
    const QByteArray three = PersonLines("Anna", "05.01.1970") + PersonLines("Bob", "03.03.1985") +
                             PersonLines("Carl", "12.12.1960");
    struct Case {
        int row;
        QStringList left;
        int selected;
    };
    const Case cases[] = {
        {2, {"Anna", "Bob"}, 1}, {1, {"Anna", "Carl"}, 1}, {0, {"Bob", "Carl"}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        WritePersons(three);
        Open();
        ClickRow(form->UsersBox(), c.row);
        const QString name = Index(form->UsersBox(), c.row).data().toString();
        ExpectMessage("Delete person " + name,
                      "Are you sure you want to delete the person " + name + "?",
                      QMessageBox::Cancel);
        Click(form->DeleteButton());
        EXPECT_EQ(Persons(), three);
        ASSERT_FALSE(shownMessages.empty());
        EXPECT_EQ(shownMessages.back().defaultButton, QMessageBox::Cancel);
        EXPECT_EQ(shownMessages.back().buttons, QMessageBox::Ok | QMessageBox::Cancel);

        ExpectMessage("Delete person " + name, "", QMessageBox::Ok);
        Click(form->DeleteButton());
        EXPECT_EQ(Rows(form->UsersBox()), c.left);
        EXPECT_EQ(form->DateBox()->model()->rowCount(), 2);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(store->ListPersons(), c.left);
        EXPECT_TRUE(host.log.isEmpty()) << host.log.join(",").toStdString();
    }
}

// Deleting the last person leaves an empty list with the buttons disabled.
TEST_F(PersonsDialogTest, DeletingTheLastPersonEmptiesTheList) {
    WritePersons(PersonLines("Anna", "05.01.1970"));
    Open();
    ExpectMessage("Delete person Anna", "", QMessageBox::Ok);
    ChooseEntry("Delete person");
    EXPECT_EQ(form->UsersBox()->model()->rowCount(), 0);
    EXPECT_EQ(form->DateBox()->model()->rowCount(), 0);
    EXPECT_EQ(Selected(), -1);
    EXPECT_FALSE(form->EditButton()->isEnabled());
    EXPECT_FALSE(form->DeleteButton()->isEnabled());
    EXPECT_EQ(Persons(), "");
}

// A person shown by the main window is taken off its label before it is
// deleted, and the window's mode and refresh follow.
TEST_F(PersonsDialogTest, DeletingAShownPersonUpdatesTheMainWindow) {
    struct Case {
        const char* what;
        bool compatibility;
        QString first, second, deleted;
        QStringList log;
        QString firstAfter;
        bool compatibilityAfter;
    };
    const Case cases[] = {
        {"first of two shown",
         true,
         "Anna",
         "Bob",
         "Anna",
         {"personal", "label1=Bob", "apply", "refresh"},
         "Bob",
         false},
        {"second of two shown",
         true,
         "Anna",
         "Bob",
         "Bob",
         {"personal", "apply", "refresh"},
         "Anna",
         false},
        {"the one shown",
         false,
         "Anna",
         Nobody,
         "Anna",
         {"label1=(select the person)", "apply", "refresh"},
         Nobody,
         false},
        {"not shown", true, "Anna", "Bob", "Carl", {}, "Anna", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WritePersons(PersonLines("Anna", "05.01.1970") + PersonLines("Bob", "03.03.1985") +
                     PersonLines("Carl", "12.12.1960"));
        host = FakeHost();
        host.compatibility = c.compatibility;
        host.captions[0] = c.first;
        host.captions[1] = c.second;
        Open();
        ClickRow(form->UsersBox(), static_cast<int>(Rows(form->UsersBox()).indexOf(c.deleted)));
        ExpectMessage("Delete person " + c.deleted, "", QMessageBox::Ok);
        Click(form->DeleteButton());
        EXPECT_EQ(host.log, c.log);
        EXPECT_EQ(host.captions[0], c.firstAfter);
        EXPECT_EQ(host.compatibility, c.compatibilityAfter);
        EXPECT_FALSE(store->ListPersons().contains(c.deleted));
    }
}

// Renaming the first person shown to a name that sorts elsewhere: the label
// takes the new name (the match is exact), the window refreshes, and the
// person stays selected at its new row. A double click opens the editor.
TEST_F(PersonsDialogTest, RenamingAShownPersonRenamesItsLabel) {
    WritePersons(PersonLines("Anna", "05.01.1970") + PersonLines("Bob", "03.03.1985") +
                 PersonLines("Carl", "12.12.1960"));
    host.captions[0] = "Anna";
    host.captions[1] = "carl"; // another letter case: not the person "Carl"
    Open();
    WhenModal<PersonEditor>([](PersonEditor* editor) {
        EXPECT_EQ(editor->windowTitle(), "Edit person Anna");
        editor->UserName()->setText("Zoe");
        QTest::mouseClick(editor->OkButton(), Qt::LeftButton);
    });
    QTest::mouseDClick(form->UsersBox()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       form->UsersBox()->visualRect(Index(form->UsersBox(), 0)).center());
    EXPECT_EQ(host.log, (QStringList{"label1=Zoe", "refresh"}));
    EXPECT_EQ(Rows(form->UsersBox()), (QStringList{"Bob", "Carl", "Zoe"}));
    EXPECT_EQ(Rows(form->DateBox()), (QStringList{"03.03.1985", "12.12.1960", "05.01.1970"}));
    EXPECT_EQ(Selected(), 2);

    host.log.clear();
    ClickRow(form->UsersBox(), 1);
    WhenModal<PersonEditor>([](PersonEditor* editor) {
        EXPECT_EQ(editor->windowTitle(), "Edit person Carl");
        editor->UserName()->setText("Al");
        QTest::mouseClick(editor->OkButton(), Qt::LeftButton);
    });
    Click(form->EditButton());
    EXPECT_TRUE(host.log.isEmpty()) << host.log.join(",").toStdString();
    EXPECT_EQ(host.captions[1], "carl");
    EXPECT_EQ(Rows(form->UsersBox()), (QStringList{"Al", "Bob", "Zoe"}));
    EXPECT_EQ(Selected(), 0);
}

// Another window changes a person while this one shows it: an edit begun
// before Bob was renamed there, and a delete of Carl after Carl was re-dated
// there, write nothing and say what changed; the list then shows the persons
// as stored, with the row where the person stood selected. The window keeps
// showing Carl, as Carl is not deleted.
TEST_F(PersonsDialogTest, AStaleEditOrDeleteIsRefusedAndTheListReadAgain) {
    WritePersons(PersonLines("Anna", "05.01.1970") + PersonLines("Bob", "03.03.1985") +
                 PersonLines("Carl", "12.12.1960"));
    storage::ProfileFile otherPersons(HomePath("pelmora.dat"));
    storage::ProfileFile otherSettings(HomePath("pelmora.ini"));
    storage::PersonStore other(otherPersons, otherSettings);
    host.captions[0] = "Carl";
    Open();

    ClickRow(form->UsersBox(), 1);
    WhenModal<PersonEditor>([&](PersonEditor* editor) {
        other.ChangePerson("Bob", "Rob", sys_days{1985y / March / 3});
        editor->Year()->SetValue(1986);
        ExpectMessage(
            "Pelmora",
            "Another program renamed or deleted Bob in the meantime; nothing was changed.");
        QTest::mouseClick(editor->OkButton(), Qt::LeftButton);
    });
    Click(form->EditButton());
    const QByteArray renamed = PersonLines("Anna", "05.01.1970") +
                               PersonLines("Carl", "12.12.1960") + PersonLines("Rob", "03.03.1985");
    EXPECT_EQ(Persons(), renamed);
    EXPECT_EQ(Rows(form->UsersBox()), (QStringList{"Anna", "Carl", "Rob"}));
    EXPECT_EQ(Selected(), 1);

    other.ChangePerson("Carl", "Carl", sys_days{1961y / December / 12});
    const QByteArray redated = Persons();
    ExpectMessage("Delete person Carl", "", QMessageBox::Ok);
    ExpectMessage("Pelmora", "Another program changed the date of birth of Carl to 12.12.1961 in "
                             "the meantime; nothing was changed.");
    Click(form->DeleteButton());
    EXPECT_EQ(Persons(), redated);
    EXPECT_EQ(Rows(form->UsersBox()), (QStringList{"Anna", "Carl", "Rob"}));
    EXPECT_EQ(Rows(form->DateBox()), (QStringList{"05.01.1970", "12.12.1961", "03.03.1985"}));
    EXPECT_EQ(Selected(), 1);
    EXPECT_TRUE(host.log.isEmpty()) << host.log.join(",").toStdString();

    // This window's own changes are no reason to refuse: Anna's new results,
    // then her deletion.
    ClickRow(form->UsersBox(), 0);
    WhenModal<TestResultsDialog>([](TestResultsDialog* results) {
        results->Row(model::ComponentKind::Physical)->setValue(80);
        QTest::mouseClick(results->OkButton(), Qt::LeftButton);
    });
    ChooseEntry("View/Edit test results");
    ExpectMessage("Delete person Anna", "", QMessageBox::Ok);
    Click(form->DeleteButton());
    EXPECT_EQ(Rows(form->UsersBox()), (QStringList{"Carl", "Rob"}));
    EXPECT_FALSE(store->ListPersons().contains("Anna"));
}

// The date sort is a selection sort: of equal dates the one standing first
// is taken, which need not keep the name order ("Bea" ends up after "Cleo"
// here). A missing date counts as today. The name sort keeps the selected
// row number.
TEST_F(PersonsDialogTest, SortsByDateWithTheTieRuleAndBackByName) {
    WritePersons(PersonLines("Anna", "01.01.1980") + PersonLines("Bea", "01.01.1980") +
                 PersonLines("Cleo", "01.01.1970") + "[Dan]\r\n" +
                 PersonLines("eve", "01.01.1990"));
    Open();
    ClickRow(form->UsersBox(), 1);
    ChooseEntry("Sort by date of birth");
    EXPECT_FALSE(form->SortedByName());
    EXPECT_EQ(Rows(form->UsersBox()), (QStringList{"Cleo", "Bea", "Anna", "eve", "Dan"}));
    EXPECT_EQ(Rows(form->DateBox()),
              (QStringList{"01.01.1970", "01.01.1980", "01.01.1980", "01.01.1990", "07.09.1999"}));
    EXPECT_EQ(Selected(), 1);

    ClickRow(form->UsersBox(), 3);
    ChooseEntry("Sort by name");
    EXPECT_TRUE(form->SortedByName());
    EXPECT_EQ(Rows(form->UsersBox()), (QStringList{"Anna", "Bea", "Cleo", "Dan", "eve"}));
    EXPECT_EQ(Selected(), 3);
}

// After a deletion the sorts order the rows shown: a later section of the
// deleted name ("anna", read from then on) does not come into the list.
TEST_F(PersonsDialogTest, SortsAfterADeletionKeepTheRowsShown) {
    WritePersons(PersonLines("Anna", "01.01.1980") + PersonLines("Bea", "01.01.1960") +
                 PersonLines("Cleo", "01.01.1970") + PersonLines("anna", "01.01.1950"));
    Open();
    ASSERT_EQ(Rows(form->UsersBox()), (QStringList{"Anna", "Bea", "Cleo"}));
    ExpectMessage("Delete person Anna", "", QMessageBox::Ok);
    ChooseEntry("Delete person");
    ChooseEntry("Sort by date of birth");
    EXPECT_EQ(Rows(form->UsersBox()), (QStringList{"Bea", "Cleo"}));
    EXPECT_EQ(Rows(form->DateBox()), (QStringList{"01.01.1960", "01.01.1970"}));
    ChooseEntry("Sort by name");
    EXPECT_EQ(Rows(form->UsersBox()), (QStringList{"Bea", "Cleo"}));
}

// A date that cannot be read stops the date sort with one message naming the
// person; the list stays in name order and later commands do not repeat it.
TEST_F(PersonsDialogTest, UnreadableDateStopsTheDateSortOnce) {
    WritePersons(PersonLines("Bob", "03.03.1985") + PersonLines("Bad", "31.02.2000") +
                 PersonLines("Anna", "05.01.1970"));
    Open();
    ExpectMessage("Pelmora", "'31.02.2000' is not a valid date\nThe date of birth of Bad cannot "
                             "be read; open Edit person to correct it.");
    ChooseEntry("Sort by date of birth");
    EXPECT_EQ(shownMessages.size(), 1u);
    EXPECT_TRUE(form->SortedByName());
    EXPECT_EQ(Rows(form->UsersBox()), (QStringList{"Anna", "Bad", "Bob"}));

    // Copying the person works, and no further message comes.
    ClickRow(form->UsersBox(), 1);
    WhenModal<PersonEditor>([](PersonEditor* editor) {
        EXPECT_EQ(editor->StoredDate()->text(), "Stored date: 31.02.2000");
        QTest::mouseClick(editor->OkButton(), Qt::LeftButton);
    });
    ChooseEntry("Copy person");
    EXPECT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(Rows(form->UsersBox()), (QStringList{"Anna", "Bad", "Bad (copy)", "Bob"}));
    EXPECT_EQ(Rows(form->DateBox()),
              (QStringList{"05.01.1970", "31.02.2000", "07.09.1999", "03.03.1985"}));
    EXPECT_EQ(Selected(), 2);
}

// Adding opens the editor, then the questionnaire for exactly the new person,
// whatever the order; the new person is selected at its sorted row.
TEST_F(PersonsDialogTest, AddingOpensTheQuestionnaireForTheNewPerson) {
    struct Case {
        bool byDate;
        QStringList rows;
        int selected;
    };
    // Bob, born 1950, sorts between the two by name and first by date.
    const Case cases[] = {{false, {"Anna", "Bob", "Carl"}, 1}, {true, {"Bob", "Carl", "Anna"}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byDate);
        WritePersons(PersonLines("Anna", "05.01.1970") + PersonLines("Carl", "12.12.1960"));
        Open();
        if (c.byDate) {
            ChooseEntry("Sort by date of birth");
        }
        QString testedFor;
        WhenModal<PersonEditor>([&testedFor](PersonEditor* editor) {
            EXPECT_EQ(editor->windowTitle(), "Add person");
            QTest::keyClicks(editor->UserName(), "Bob");
            editor->Year()->SetValue(1950);
            WhenModal<QuestionnaireDialog>([&testedFor](QuestionnaireDialog* test) {
                testedFor = test->windowTitle();
                test->close();
            });
            QTest::mouseClick(editor->OkButton(), Qt::LeftButton);
        });
        Click(form->AddButton());
        EXPECT_EQ(testedFor, "Test to Bob");
        EXPECT_EQ(Rows(form->UsersBox()), c.rows);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(store->ListPersons().last(), "Bob");
        EXPECT_TRUE(host.log.isEmpty());
    }
}

// New test results refresh the main window only when they belong to a person
// it shows; a completed test always does.
TEST_F(PersonsDialogTest, TestResultsRefreshTheWindowForAShownPerson) {
    struct Case {
        bool compatibility;
        QString first, second;
        bool refresh;
    };
    const Case cases[] = {{false, "Anna", Nobody, true},
                          {false, "Bob", "Anna", false}, // Anna on the hidden label
                          {true, "Bob", "Anna", true},
                          {true, "Bob", Nobody, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.toStdString() + "/" + c.second.toStdString());
        WritePersons(PersonLines("Anna", "05.01.1970") + PersonLines("Bob", "03.03.1985"));
        host = FakeHost();
        host.compatibility = c.compatibility;
        host.captions[0] = c.first;
        host.captions[1] = c.second;
        Open();
        WhenModal<TestResultsDialog>([](TestResultsDialog* results) {
            results->Row(model::ComponentKind::Physical)->setValue(80);
            QTest::mouseClick(results->OkButton(), Qt::LeftButton);
        });
        ChooseEntry("View/Edit test results");
        EXPECT_EQ(store->ReadTestResult("Anna", model::ComponentKind::Physical), 80);
        EXPECT_EQ(host.log, c.refresh ? QStringList{"refresh"} : QStringList{});
    }

    host.log.clear();
    WhenModal<QuestionnaireDialog>([](QuestionnaireDialog* test) {
        EXPECT_EQ(test->windowTitle(), "Test to Anna");
        for (int i = 0; i < model::QuestionCount && test->isVisible(); ++i) {
            QTest::mouseClick(test->YesButton(), Qt::LeftButton);
            QTest::mouseClick(test->NextButton(), Qt::LeftButton);
        }
    });
    ExpectMessage("Test is over", "");
    ChooseEntry("Pass the test");
    EXPECT_EQ(host.log, QStringList{"refresh"});
}

// "Export person ..." hands the selected person to the window's export.
TEST_F(PersonsDialogTest, ExportHandsTheSelectedPersonToTheWindow) {
    WritePersons(PersonLines("Anna", "05.01.1970") + PersonLines("Bob", "03.03.1985"));
    Open();
    ClickRow(form->UsersBox(), 1);
    ChooseEntry("Export person ...");
    EXPECT_EQ(host.log, QStringList{"export Bob"});
}

} // namespace
} // namespace pelmora::dialogs
