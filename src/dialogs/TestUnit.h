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
class TProLabel;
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
bool ExecTestForm(QWidget* parent, const QString& name, storage::PersonStore& store);

// A Yes/No radio button that reports the mouse button released over it and
// the space bar released on it, each after the button's own handling (so the
// button is checked by then).
class TAnswerButton : public QRadioButton {
    Q_OBJECT

public:
    TAnswerButton(const QString& caption, QWidget* parent);

signals:
    void releasedByMouse();
    void releasedBySpace();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

// The test dialog. Use ExecTestForm; the class is public for tests.
class TTestForm : public QDialog {
    Q_OBJECT

public:
    TTestForm(QWidget* parent, const QString& name, storage::PersonStore& store);

    // The current question, 0-based, and the answers given so far.
    int CurrentQuestion() const { return FCurrent; }
    const model::AnswerList& Answers() const { return FAnswers; }

    QLabel* Nums() const { return FNums; }
    QPlainTextEdit* Question() const { return FQuestion; }
    TAnswerButton* YesBtn() const { return FYesBtn; }
    TAnswerButton* NoBtn() const { return FNoBtn; }
    QCheckBox* QuickNext() const { return FQuickNext; }
    controls::TProLabel* PrevBtn() const { return FPrevBtn; }
    controls::TProLabel* NextBtn() const { return FNextBtn; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void QuestionSelect();
    void UpdatePrevBtn();
    void NextBtnClick();
    void PrevBtnClick();
    void QuickNextClick();
    void AnswerMouseUp();
    void AnswerSpaceUp();
    void FinishTest();

    QString FName;
    storage::PersonStore& FStore;
    model::AnswerList FAnswers;
    int FCurrent = 0;

    QLabel* FNums = nullptr;
    QPlainTextEdit* FQuestion = nullptr;
    TAnswerButton* FYesBtn = nullptr;
    TAnswerButton* FNoBtn = nullptr;
    QCheckBox* FQuickNext = nullptr;
    controls::TProLabel* FPrevBtn = nullptr;
    controls::TProLabel* FNextBtn = nullptr;
};

} // namespace pelmora::dialogs
