#pragma once

#include "model/Questionnaire.h"

#include <QDialog>
#include <QRadioButton>
#include <QString>
#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace pelmora::controls {
class LabelButton;
}

namespace pelmora::storage {
class PersonStore;
}

namespace pelmora::dialogs {

// Runs the 70-question test for the person name, modally, centred over
// parent's window. After the last answer the four scores are written through
// the store, the closing message is shown in a box titled "Test is over", and
// the result is true (OK). Closing the dialog earlier stores nothing and gives
// false (Cancel). A failed write is shown in a box titled "Pelmora"; the
// dialog then stays on the last question, so the user can try again or close.
bool RunQuestionnaire(QWidget* parent, const QString& name, storage::PersonStore& store);

// A Yes/No radio button that reports a click on it (the mouse button
// released over it, or its mnemonic Alt+Y or Alt+N) and the space bar released
// on it, each after the button's own handling (so the button is checked by
// then).
class AnswerButton : public QRadioButton {
    Q_OBJECT

public:
    AnswerButton(const QString& caption, QWidget* parent);

signals:
    void answerClicked();
    void releasedBySpace();

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

// The test dialog. Use RunQuestionnaire; the class is public for tests.
class QuestionnaireDialog : public QDialog {
    Q_OBJECT

public:
    QuestionnaireDialog(QWidget* parent, const QString& name, storage::PersonStore& store);

    // The current question, 0-based, and the answers given so far.
    int CurrentQuestion() const { return current_; }
    const model::AnswerList& Answers() const { return answers_; }

    QLabel* Nums() const { return questionNumber_; }
    QPlainTextEdit* Question() const { return question_; }
    AnswerButton* YesButton() const { return yesButton_; }
    AnswerButton* NoButton() const { return noButton_; }
    QCheckBox* QuickNext() const { return quickNext_; }
    controls::LabelButton* PreviousButton() const { return previousButton_; }
    controls::LabelButton* NextButton() const { return nextButton_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void QuestionSelect();
    void UpdatePreviousButton();
    void GoToNextQuestion();
    void GoToPreviousQuestion();
    void QuickNextClick();
    void AnswerClicked();
    void AnswerSpaceUp();
    void FinishTest();

    QString name_;
    storage::PersonStore& store_;
    model::AnswerList answers_;
    int current_ = 0;

    QLabel* questionNumber_ = nullptr;
    QPlainTextEdit* question_ = nullptr;
    AnswerButton* yesButton_ = nullptr;
    AnswerButton* noButton_ = nullptr;
    QCheckBox* quickNext_ = nullptr;
    controls::LabelButton* previousButton_ = nullptr;
    controls::LabelButton* nextButton_ = nullptr;
};

} // namespace pelmora::dialogs
