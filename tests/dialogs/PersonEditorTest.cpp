#include "dialogs/PersonEditor.h"

#include "controls/WrappingSpinBox.h"
#include "dialogs/DialogFixture.h"
#include "platform/Beep.h"

#include "support/ModalDialogs.h"
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace pelmora::dialogs {
namespace {

using namespace std::chrono;
using testing::DialogTest;

const sys_days Today = sys_days{1999y / September / 7};

const QByteArray AnnaAndBob = "[Anna]\r\nBIRTHDAY=05.01.1970\r\nPhysical=71\r\nEmotional=62\r\n"
                              "[Bob]\r\nBIRTHDAY=03.03.1985\r\n";

class PersonEditorTest : public DialogTest {
protected:
    std::unique_ptr<PersonEditor> Open(AddMode mode, const QString& source = QString()) {
        auto form = std::make_unique<PersonEditor>(nullptr, mode, source, *store, Today);
        form->show();
        return form;
    }

    static void SetDate(PersonEditor& form, int d, int m, int y) {
        form.Year()->SetValue(y);
        form.Month()->setCurrentIndex(m - 1);
        form.Day()->SetValue(d);
    }
};

TEST_F(PersonEditorTest, AddModeOpensEmptyAndContinueNeedsAName) {
    auto form = Open(AddMode::Add);
    EXPECT_EQ(form->windowTitle(), "Add person");
    EXPECT_EQ(form->UserName()->text(), "");
    EXPECT_EQ(form->Month()->count(), 12);
    EXPECT_EQ(form->Month()->currentText(), "January");
    EXPECT_EQ(form->Month()->itemText(11), "December");
    EXPECT_EQ(form->Day()->text(), "1");
    EXPECT_EQ(form->Year()->text(), "1999");
    EXPECT_FALSE(form->OkButton()->isEnabled());
    EXPECT_EQ(form->focusWidget(), form->UserName());

    QTest::keyClicks(form->UserName(), "x");
    EXPECT_TRUE(form->OkButton()->isEnabled());
    QTest::keyClick(form->UserName(), Qt::Key_Backspace);
    EXPECT_FALSE(form->OkButton()->isEnabled());
}

// The day's upper bound follows month and year; a day above a new bound is
// brought down to it.
TEST_F(PersonEditorTest, DayFollowsMonthAndYear) {
    struct Case {
        int day, month, year;   // shown first
        int newMonth, newYear;  // then changed to
        int expectedDay, bound; // afterwards
    };
    const Case cases[] = {
        {31, 1, 2000, 2, 2000, 29, 29},  // February of a leap year
        {31, 1, 1999, 2, 1999, 28, 28},  // February of a common year
        {29, 2, 2000, 2, 2001, 28, 28},  // year from leap to common
        {29, 2, 2000, 2, 1900, 28, 28},  // 1900 is not a leap year
        {28, 2, 2001, 2, 2004, 28, 29},  // bound grows, the day stays
        {31, 3, 1999, 4, 1999, 30, 30},  // a 30-day month
        {15, 4, 1999, 12, 1999, 15, 31}, // a day below the bound stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.day << "." << c.month << "." << c.year);
        auto form = Open(AddMode::Add);
        SetDate(*form, c.day, c.month, c.year);
        ASSERT_EQ(form->Day()->Value(), c.day);
        form->Month()->setCurrentIndex(c.newMonth - 1);
        form->Year()->SetValue(c.newYear);
        EXPECT_EQ(form->Day()->Value(), c.expectedDay);
        EXPECT_EQ(form->Day()->MaxValue(), c.bound);
    }
}

// The day the user typed comes back as soon as month and year allow it
// again (29 returns when the year becomes 2000), and Continue stores the
// date the fields show. Steps: "d29" types the day, "mFebruary" chooses the
// month, "y2000" types the year key by key (passing through 2, 20, 200).
TEST_F(PersonEditorTest, TheDayTypedComesBackAndTheShownDateIsStored) {
    struct Case {
        const char* steps;
        const char* stored;
    };
    const Case cases[] = {
        {"d29 mFebruary y2000", "29.02.2000"}, // cut to 28 in 1999, back in 2000
        {"mFebruary d29 y2000", "29.02.2000"}, // typed above the bound of 1999
        {"d31 mFebruary mMarch", "31.03.1999"},          {"d31 mApril y2000", "30.04.2000"},
        {"d29 mFebruary y2001", "28.02.2001"}, // never allowed: the cut day shown is stored
        {"d29 mFebruary y2000 d15 y2001", "15.02.2001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        WritePersons("");
        auto form = Open(AddMode::Add);
        QTest::keyClicks(form->UserName(), "Eve");
        for (const QString& step : QString(c.steps).split(' ')) {
            const QString value = step.mid(1);
            if (step.startsWith('m')) {
                form->Month()->setCurrentText(value);
            } else {
                QLineEdit* field = step.startsWith('d') ? static_cast<QLineEdit*>(form->Day())
                                                        : static_cast<QLineEdit*>(form->Year());
                field->clear();
                QTest::keyClicks(field, value);
            }
        }
        const QString shown = QString("%1.%2.%3")
                                  .arg(form->Day()->Value(), 2, 10, QChar('0'))
                                  .arg(form->Month()->currentIndex() + 1, 2, 10, QChar('0'))
                                  .arg(form->Year()->Value());
        EXPECT_EQ(shown.toStdString(), c.stored);
        Click(form->OkButton());
        EXPECT_EQ(Persons(), QByteArray("[Eve]\r\nBIRTHDAY=") + c.stored + "\r\n");
    }
}

TEST_F(PersonEditorTest, ContinueFollowsDayAndYearFields) {
    struct Case {
        const char* day;
        const char* year;
        const char* month;
        bool enabled;
    };
    const Case cases[] = {
        {"1", "1999", "January", true},  {"", "1999", "January", true},  // empty counts as 1
        {"0", "1999", "January", false}, {"31", "1999", "April", false}, // above the bound
        {"30", "1999", "April", true},   {"5", "0", "May", false},
        {"5", "", "May", true}, // empty year counts as 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.day << "/" << c.month << "/" << c.year);
        auto form = Open(AddMode::Add);
        QTest::keyClicks(form->UserName(), "Eve");
        form->Month()->setCurrentText(c.month);
        form->Day()->setText(c.day);
        form->Year()->setText(c.year);
        EXPECT_EQ(form->OkButton()->isEnabled(), c.enabled);
    }
}

TEST_F(PersonEditorTest, AddStoresANewPersonAtTheEnd) {
    WritePersons(AnnaAndBob);
    auto form = Open(AddMode::Add);
    QTest::keyClicks(form->UserName(), "Carl");
    SetDate(*form, 7, 3, 1965);
    Click(form->OkButton());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(form->StoredName(), "Carl");
    EXPECT_EQ(Persons(), AnnaAndBob + "[Carl]\r\nBIRTHDAY=07.03.1965\r\n");
    EXPECT_EQ(store->ListPersons().last(), "Carl");
}

TEST_F(PersonEditorTest, CopyProposesTheSourceDateWithoutResults) {
    WritePersons(AnnaAndBob);
    auto form = Open(AddMode::Copy, "Anna");
    EXPECT_EQ(form->windowTitle(), "Copy person Anna");
    EXPECT_EQ(form->UserName()->text(), "Anna (copy)");
    EXPECT_EQ(form->Day()->text(), "5");
    EXPECT_EQ(form->Month()->currentText(), "January");
    EXPECT_EQ(form->Year()->text(), "1970");
    EXPECT_TRUE(form->OkButton()->isEnabled());
    // The name is not put in the edit's focus, so typing cannot replace it.
    EXPECT_NE(form->focusWidget(), form->UserName());

    Click(form->OkButton());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(Persons(), AnnaAndBob + "[Anna (copy)]\r\nBIRTHDAY=05.01.1970\r\n");
}

// A name of 19 or 20 characters leaves no room for " (copy)": the proposal is
// cut so that it fits and is stored as shown, without a clash.
TEST_F(PersonEditorTest, CopyOfALongNameProposesANameThatCanBeStored) {
    for (const char* source : {"Maximilian Alexande", "Maximilian Alexander"}) {
        SCOPED_TRACE(source);
        WritePersons(QByteArray("[") + source + "]\r\nBIRTHDAY=05.01.1970\r\n");
        auto form = Open(AddMode::Copy, source);
        EXPECT_EQ(form->UserName()->text(), "Maximilian Al (copy)");
        Click(form->OkButton());
        EXPECT_EQ(form->result(), QDialog::Accepted);
        EXPECT_EQ(form->StoredName(), "Maximilian Al (copy)");
    }
}

TEST_F(PersonEditorTest, EditKeepingOrRecasingTheNameIsNoClash) {
    for (const QString& newName : {QStringLiteral("Anna"), QStringLiteral("ANNA")}) {
        SCOPED_TRACE(newName.toStdString());
        WritePersons(AnnaAndBob);
        auto form = Open(AddMode::Edit, "Anna");
        EXPECT_EQ(form->windowTitle(), "Edit person Anna");
        form->UserName()->setText(newName);
        form->Day()->SetValue(6);
        Click(form->OkButton());
        EXPECT_EQ(form->result(), QDialog::Accepted);
        // The person is written anew at the end, keeping its results.
        EXPECT_EQ(Persons(), "[Bob]\r\nBIRTHDAY=03.03.1985\r\n[" + newName.toUtf8() +
                                 "]\r\nBIRTHDAY=06.01.1970\r\nPhysical=71\r\nEmotional=62\r\n");
        EXPECT_TRUE(shownMessages.empty());
    }
}

TEST_F(PersonEditorTest, ATakenNameInAnyCaseIsRefusedAndNothingIsWritten) {
    struct Case {
        AddMode mode;
        const char* source;
        const char* name;
    };
    const Case cases[] = {
        {AddMode::Add, "", "bob"}, {AddMode::Copy, "Anna", "ANNA"}, {AddMode::Edit, "Anna", "BoB"}};
    WritePersons(AnnaAndBob);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = Open(c.mode, c.source);
        form->UserName()->setText(c.name);
        ExpectMessage("Please, choose another name",
                      QStringLiteral("Person %1 already exists. Please, choose another name.")
                          .arg(QLatin1String(c.name)));
        Click(form->OkButton());
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->UserName()->text(), c.name);
        EXPECT_EQ(Persons(), AnnaAndBob);
    }
}

TEST_F(PersonEditorTest, NamesThatWouldBreakThePersonFileAreRefused) {
    WritePersons(AnnaAndBob);
    for (const QString& name : {QStringLiteral("[x"), QStringLiteral("a]b"), QStringLiteral("a\tb"),
                                QStringLiteral("a\nb")}) {
        SCOPED_TRACE(name.toStdString());
        auto form = Open(AddMode::Add);
        form->UserName()->setText(name);
        ExpectMessage("Please, choose another name", "A name must have 1 to 20 characters");
        Click(form->OkButton());
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(Persons(), AnnaAndBob);
    }
}

// Wide letters stop at the width limit before 20 characters; each keystroke
// too many removes the last character with a beep, wherever the caret is.
TEST_F(PersonEditorTest, NameStopsGrowingAtTheWidthLimit) {
    auto form = Open(AddMode::Add);
    // Without a parent window the editor measures in the application's font.
    const QFontMetrics metrics(QApplication::font());
    const int limit = PersonEditor::NameWidthLimit(QApplication::font());
    const int beepsBefore = platform::BeepCount();
    QTest::keyClicks(form->UserName(), QString(20, u'W'));
    const QString name = form->UserName()->text();
    ASSERT_GT(name.size(), 0);
    EXPECT_LT(name.size(), 20);
    EXPECT_LE(metrics.horizontalAdvance(name), limit);
    EXPECT_GT(metrics.horizontalAdvance(name + u'W'), limit);
    EXPECT_EQ(platform::BeepCount() - beepsBefore, 20 - name.size());

    // A name filled up to the limit with "o"; a "W" typed at its start stays
    // and the trailing letters go.
    QString full = name.chopped(1);
    while (metrics.horizontalAdvance(full + u'o') <= limit) {
        full += u'o';
    }
    form->UserName()->setText(full);
    form->UserName()->setCursorPosition(0);
    const int beeps = platform::BeepCount();
    QTest::keyClicks(form->UserName(), "W");
    const QString trimmed = form->UserName()->text();
    const qsizetype removed = full.size() + 1 - trimmed.size();
    EXPECT_GE(removed, 1);
    EXPECT_EQ(trimmed, (u'W' + full).chopped(removed));
    EXPECT_EQ(platform::BeepCount() - beeps, removed);
    EXPECT_EQ(form->UserName()->cursorPosition(), trimmed.size());

    // An ordinary 20-letter name of narrow letters fits.
    form->UserName()->clear();
    QTest::keyClicks(form->UserName(), QString(25, u'i'));
    EXPECT_EQ(form->UserName()->text(), QString(20, u'i'));
}

TEST_F(PersonEditorTest, AFailedWriteKeepsTheEditorOpen) {
    WriteHomeFile("blocker", "a file where the folder should be");
    OpenStore(HomePath("blocker/pelmora.dat"));
    auto form = Open(AddMode::Add);
    QTest::keyClicks(form->UserName(), "Carl");
    ExpectMessage("Pelmora", "Unable to write to");
    Click(form->OkButton());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->StoredName(), "");
    EXPECT_EQ(form->UserName()->text(), "Carl");
}

// A stored date that cannot be read opens the editor with today's date and the
// stored text above the date fields; saving writes a valid date. Copying such
// a person works the same way. Readable dates show no such line.
TEST_F(PersonEditorTest, UnreadableStoredDateCanBeMended) {
    WritePersons(
        "[Anna]\r\nBIRTHDAY=31.02.1970\r\nPhysical=71\r\n[Bob]\r\nBIRTHDAY=03.03.1985\r\n");
    for (const AddMode mode : {AddMode::Edit, AddMode::Copy}) {
        auto form = Open(mode, "Anna");
        EXPECT_FALSE(form->StoredDate()->isHidden());
        EXPECT_EQ(form->StoredDate()->text(), "Stored date: 31.02.1970");
        EXPECT_EQ(form->StoredDate()->textFormat(), Qt::PlainText);
        EXPECT_EQ(form->Day()->Value(), 7);
        EXPECT_EQ(form->Month()->currentText(), "September");
        EXPECT_EQ(form->Year()->Value(), 1999);
        EXPECT_TRUE(form->OkButton()->isEnabled());
        // The line stands above the date fields and nothing overlaps it.
        EXPECT_LT(form->StoredDate()->geometry().bottom(), form->Month()->geometry().top());
    }
    EXPECT_TRUE(Open(AddMode::Edit, "Bob")->StoredDate()->isHidden());

    auto form = Open(AddMode::Edit, "Anna");
    SetDate(*form, 28, 2, 1970);
    Click(form->OkButton());
    EXPECT_EQ(form->StoredName(), "Anna");
    EXPECT_EQ(Persons(), "[Bob]\r\nBIRTHDAY=03.03.1985\r\n"
                         "[Anna]\r\nBIRTHDAY=28.02.1970\r\nPhysical=71\r\n");
}

TEST_F(PersonEditorTest, ExecReturnsTheStoredNameOrCancel) {
    QString stored;
    pelmora::testing::WhenModal<PersonEditor>([](PersonEditor* form) {
        QTest::keyClicks(form->UserName(), "Dora");
        Click(form->OkButton());
    });
    EXPECT_TRUE(EditPerson(nullptr, AddMode::Add, QString(), *store, &stored));
    EXPECT_EQ(stored, "Dora");

    pelmora::testing::WhenModal<PersonEditor>([](PersonEditor* form) {
        QTest::keyClicks(form->UserName(), "Emil");
        Click(form->CancelButton());
    });
    EXPECT_FALSE(EditPerson(nullptr, AddMode::Add, QString(), *store, &stored));
    EXPECT_EQ(store->ListPersons(), QStringList{"Dora"});
}

} // namespace
} // namespace pelmora::dialogs
