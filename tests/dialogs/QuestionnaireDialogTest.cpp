/*
 * Drives the questionnaire dialog by clicks and key presses and checks what it shows, records and
 * writes to the persons file. SetUp opens the dialog for Anna on question 1, and the tests work on
 * from there or replace it with a new one. Choosing an answer enables the next button, and going
 * on records it as the question's code followed by 1 for Yes or 0 for No. With quick jump on, the
 * click on an answer does both steps. The scores are expected in the file after question 70 is
 * confirmed, while closing before that must leave the file unchanged.
 */
#include "dialogs/QuestionnaireDialog.h"

#include "dialogs/DialogFixture.h"
#include "model/Components.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace pelmora::dialogs {
namespace {

using model::ComponentKind;
using testing::DialogTest;

// The tests compare the file byte for byte and expect the scores right after this text, so the
// closing line break has to stay.
const QByteArray Anna = "[Anna]\r\nBIRTHDAY=05.01.1970\r\n";

class QuestionnaireDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The person goes into the file before the dialog is built for that name.
        WritePersons(Anna);
        form = std::make_unique<QuestionnaireDialog>(nullptr, "Anna", *store);
        form->show();
    }

    std::string Code() const {
        return std::string(model::QuestionCode(
            model::QuestionTable[static_cast<std::size_t>(form->CurrentQuestion())]));
    }

    // Assigning a new dialog here builds it first and then destroys the old one, so for a moment
    // both exist.
    std::unique_ptr<QuestionnaireDialog> form;
};

TEST_F(QuestionnaireDialogTest, OpensOnTheFirstQuestionWithNothingAnswered) {
    EXPECT_EQ(form->windowTitle(), "Test to Anna");
    EXPECT_EQ(form->Nums()->text(), "1 of 70");
    EXPECT_EQ(form->Question()->toPlainText(), "Do you smile and laugh as often as other people?");
    EXPECT_FALSE(form->YesButton()->isChecked());
    EXPECT_FALSE(form->NoButton()->isChecked());
    EXPECT_FALSE(form->PreviousButton()->isEnabled());
    EXPECT_FALSE(form->NextButton()->isEnabled());

    // The answer alone does not change the question; it enables the next button. Question 2 then
    // starts with both answers blank, which disables the button again.
    Click(form->NoButton());
    EXPECT_TRUE(form->NextButton()->isEnabled());
    Click(form->NextButton());
    EXPECT_EQ(form->Nums()->text(), "2 of 70");
    EXPECT_EQ(form->Question()->toPlainText(),
              "Do you want people to think about you better that you are?");
    EXPECT_TRUE(form->PreviousButton()->isEnabled());
    EXPECT_FALSE(form->NextButton()->isEnabled());
    EXPECT_FALSE(form->YesButton()->isChecked() || form->NoButton()->isChecked());
}

// Answering every question the same way: the scores are written in the order
// Emotional, Physical, Intellectual, Intuitional, the closing message shows
// them, and the dialog ends with OK.
TEST_F(QuestionnaireDialogTest, AllSeventyAnswersAreScoredAndStored) {
    struct Case {
        bool yes;
        int physical, emotional, intellectual, intuitional;
    };
    // With Yes throughout, Physical and Emotional are both 71, so a swap of the two would show
    // only in the No pass, where they are 35 and 29.
    for (const Case& c : {Case{true, 71, 71, 55, 90}, Case{false, 35, 29, 55, 20}}) {
        SCOPED_TRACE(c.yes ? "Yes" : "No");
        // The pass before has added its scores to the file, so each pass starts again from Anna
        // without scores.
        WritePersons(Anna);
        form = std::make_unique<QuestionnaireDialog>(nullptr, "Anna", *store);
        form->show();
        // Set up before the loop because the message comes up during the last click in it. The
        // message lists Physical first, while the file starts with Emotional, hence the different
        // order of arguments below.
        ExpectMessage("Test is over", QStringLiteral("Physical  \t\t%1%\r\nEmotional\t\t%2%\r\n"
                                                     "Intellectual\t%3%\r\nIntuitional\t\t%4%")
                                          .arg(c.physical)
                                          .arg(c.emotional)
                                          .arg(c.intellectual)
                                          .arg(c.intuitional));
        for (int i = 0; i < model::QuestionCount; ++i) {
            // CurrentQuestion counts from 0, so it equals i until question 70 is confirmed. The
            // assertion stops at the first step that goes wrong instead of clicking on from there.
            ASSERT_EQ(form->CurrentQuestion(), i);
            Click(c.yes ? form->YesButton() : form->NoButton());
            Click(form->NextButton());
        }
        EXPECT_EQ(form->result(), QDialog::Accepted);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->Answers().Entries().size(), 70u);
        ASSERT_FALSE(shownMessages.empty());
        EXPECT_TRUE(shownMessages.back().tabColumns); // the scores in one column
        EXPECT_EQ(Persons(), Anna + QStringLiteral("Emotional=%1\r\nPhysical=%2\r\nIntellectual=%3"
                                                   "\r\nIntuitional=%4\r\n")
                                        .arg(c.emotional)
                                        .arg(c.physical)
                                        .arg(c.intellectual)
                                        .arg(c.intuitional)
                                        .toUtf8());
    }
}

TEST_F(QuestionnaireDialogTest, GoingBackShowsTheAnswerAndAChangeReplacesIt) {
    Click(form->YesButton());
    Click(form->NextButton());
    Click(form->NoButton());
    Click(form->PreviousButton()); // the No on question 2 is not recorded
    EXPECT_EQ(form->CurrentQuestion(), 0);
    EXPECT_TRUE(form->YesButton()->isChecked());
    EXPECT_TRUE(form->NextButton()->isEnabled());

    Click(form->NoButton());
    Click(form->NextButton());
    EXPECT_FALSE(form->YesButton()->isChecked() || form->NoButton()->isChecked());
    EXPECT_EQ(form->Answers().Entries(), std::vector<std::string>{"4.20.0.0"});
}

TEST_F(QuestionnaireDialogTest, QuickJumpGoesOnAtTheClickAndKeepsTheButton) {
    Click(form->YesButton());
    Click(form->NextButton());
    Click(form->QuickNext());
    EXPECT_FALSE(form->PreviousButton()->isEnabled());

    // Quick jump leaves Yes checked on the question that follows, so the second click hits a
    // button that is already checked. It must still count as an answer, which is why three clicks
    // lead from index 1 to index 4.
    Click(form->YesButton());
    EXPECT_EQ(form->CurrentQuestion(), 2);
    EXPECT_TRUE(form->YesButton()->isChecked());
    Click(form->YesButton());
    EXPECT_EQ(form->CurrentQuestion(), 3);
    Click(form->NoButton());
    EXPECT_EQ(form->CurrentQuestion(), 4);
    EXPECT_EQ(form->Answers().Entries(),
              (std::vector<std::string>{"4.20.0.1", "1.01.1.1", "2.01.1.1", "3.01.1.0"}));

    // A second click turns quick jump off and gives the previous button back.
    Click(form->QuickNext());
    EXPECT_TRUE(form->PreviousButton()->isEnabled());
}

// An answer checked with Space or an arrow key counts as a click: "Next
// question" is enabled and Return goes on. With quick jump on, Space on an
// answer goes on by itself and an arrow key only checks. Alt+Y and Alt+N,
// the answers' mnemonics, are clicks.
TEST_F(QuestionnaireDialogTest, AnAnswerCheckedByKeysCountsAsAClick) {
    // Keys are sent to the widget that has the focus, and there is none until the window is
    // active.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    };
    form->YesButton()->setFocus();
    key(Qt::Key_Space);
    EXPECT_TRUE(form->NextButton()->isEnabled());
    EXPECT_EQ(form->CurrentQuestion(), 0);
    key(Qt::Key_Return);
    ASSERT_EQ(form->CurrentQuestion(), 1);
    form->YesButton()->setFocus();
    key(Qt::Key_Space);
    // The arrow moves the check from Yes to No before Return confirms, so the entry for this
    // question ends in 0.
    key(Qt::Key_Right);
    EXPECT_TRUE(form->NoButton()->isChecked());
    key(Qt::Key_Return);
    ASSERT_EQ(form->CurrentQuestion(), 2);

    // Quick jump: Space goes on, the answer stays checked and "Next question"
    // waits; an arrow key checks the other answer and enables it only.
    form->QuickNext()->setChecked(true);
    form->YesButton()->setFocus();
    key(Qt::Key_Space);
    ASSERT_EQ(form->CurrentQuestion(), 3);
    EXPECT_FALSE(form->NextButton()->isEnabled());
    key(Qt::Key_Right);
    EXPECT_TRUE(form->NoButton()->isChecked());
    EXPECT_TRUE(form->NextButton()->isEnabled());
    EXPECT_EQ(form->CurrentQuestion(), 3);
    key(Qt::Key_Return);
    ASSERT_EQ(form->CurrentQuestion(), 4);
    key(Qt::Key_Y, Qt::AltModifier); // the mnemonic is a click
    EXPECT_EQ(form->CurrentQuestion(), 5);
    // The fifth entry is compared with itself, so this checks the first four and the count of
    // five. The line after it checks that Alt+Y recorded a Yes.
    EXPECT_EQ(form->Answers().Entries(),
              (std::vector<std::string>{"4.20.0.1", "1.01.1.0", "2.01.1.1", "3.01.1.0",
                                        form->Answers().Entries().back()}));
    EXPECT_TRUE(form->Answers().Entries().back().ends_with(".1"));
}

TEST_F(QuestionnaireDialogTest, ClosingEarlyStoresNothing) {
    // After 69 confirmed answers the last question is shown but not yet answered.
    for (int i = 0; i < 69; ++i) {
        Click(form->YesButton());
        Click(form->NextButton());
    }
    EXPECT_EQ(form->Nums()->text(), "70 of 70");
    form->close();
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(Persons(), Anna);
}

TEST_F(QuestionnaireDialogTest, AFailedWriteKeepsTheLastQuestionOpen) {
    // A plain file stands where the path needs a folder, so the data file cannot be created below
    // it.
    WriteHomeFile("blocker", "a file where the folder should be");
    OpenStore(HomePath("blocker/pelmora.dat"));
    // The dialog from SetUp was built with the earlier store, so a new one is needed for this
    // path.
    form = std::make_unique<QuestionnaireDialog>(nullptr, "Anna", *store);
    form->show();
    for (int i = 0; i < 69; ++i) {
        Click(form->YesButton());
        Click(form->NextButton());
    }
    Click(form->YesButton());
    ExpectMessage("Pelmora", "Unable to write to");
    Click(form->NextButton());
    EXPECT_TRUE(form->isVisible());
    // The dialog stays on index 69 with the next button enabled, so the user can try to save
    // again.
    EXPECT_EQ(form->CurrentQuestion(), 69);
    EXPECT_TRUE(form->NextButton()->isEnabled());
}

} // namespace
} // namespace pelmora::dialogs
