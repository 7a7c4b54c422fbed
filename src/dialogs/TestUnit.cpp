/*
 * Leads a person through a fixed table of yes/no questions and stores the scores at the end.
 * QuestionSelect shows the question at FCurrent, NextBtnClick records its answer in FAnswers and
 * moves on, and after the last question FinishTest scores the answers, writes them and closes the
 * dialog. Nothing reaches the store before that point. In quick mode, giving an answer also does
 * the work of the Next button, and going back is switched off. The answer buttons send their own
 * release signals, so that choosing an answer which is already ticked still counts.
 */
#include "dialogs/TestUnit.h"
#include "storage/ModelText.h"

#include "controls/ProCtrls.h"
#include "dialogs/DialogFrame.h"
#include "platform/ErrorGuard.h"
#include "platform/MessageBox.h"
#include "storage/PersonStore.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace pelmora::dialogs {

namespace {

const QSize ClientSize(403, 166);
constexpr int PrevBtnWidth = 193;

} // namespace

bool ExecTestForm(QWidget* parent, const QString& name, storage::PersonStore& store) {
    TTestForm form(parent, name, store);
    return form.exec() == QDialog::Accepted;
}

TAnswerButton::TAnswerButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {}

void TAnswerButton::mouseReleaseEvent(QMouseEvent* event) {
    // Decided from the event before the base class handles it. A press that is dragged off the
    // button and released outside gives no signal.
    const bool over =
        event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    QRadioButton::mouseReleaseEvent(event);
    // Sent after the base class has updated the tick, because the receiver may record the answer
    // at once from isChecked.
    if (over) {
        emit releasedByMouse();
    }
}

void TAnswerButton::keyReleaseEvent(QKeyEvent* event) {
    // A held key can produce repeated release events; only the real release counts, so one press
    // cannot answer several questions in quick mode.
    const bool space = event->key() == Qt::Key_Space && !event->isAutoRepeat();
    QRadioButton::keyReleaseEvent(event);
    if (space) {
        emit releasedBySpace();
    }
}

TTestForm::TTestForm(QWidget* parent, const QString& name, storage::PersonStore& store)
    : QDialog(parent), FName(name), FStore(store) {
    // QuestionSelect comes last in this constructor, since it writes to the controls made here and
    // reads FCurrent and FAnswers.
    BuildControls();
    setWindowTitle(QStringLiteral("Test to ") + FName);
    FixDialogSize(*this, ClientSize);
    CentreOverOwner(*this);
    FCurrent = 0;
    FAnswers.Clear();
    QuestionSelect();
}

void TTestForm::BuildControls() {
    SetDialogBorder(*this);

    auto* label1 =
        new QLabel(QStringLiteral("Please answer the question - are you Agree or Disagree?"), this);
    FNums = new QLabel(this);
    FNums->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* top = new QHBoxLayout;
    top->addWidget(label1, 1);
    top->addWidget(FNums);

    FQuestion = new QPlainTextEdit(this);
    FQuestion->setReadOnly(true);
    FQuestion->setAccessibleName(QStringLiteral("Question"));
    // Only the width of 399 lasts as a minimum; setFixedHeight on the next line replaces the
    // height.
    FQuestion->setMinimumSize(399, 49);
    // Room for three lines of text, but at least 49 pixels: a line spacing of 15 gives 45 and so
    // 49, a spacing of 20 gives 60.
    FQuestion->setFixedHeight(std::max(49, 3 * FQuestion->fontMetrics().lineSpacing()));
    // Without the focus the text field cannot take the keys that keyPressEvent waits for.
    FQuestion->setFocusPolicy(Qt::NoFocus);
    FQuestion->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    FQuestion->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    FYesBtn = new TAnswerButton(QStringLiteral("Yes (I am agree)"), this);
    FNoBtn = new TAnswerButton(QStringLiteral("No (I am disagree)"), this);
    auto* answers = new QHBoxLayout;
    answers->addWidget(FYesBtn);
    answers->addSpacing(24);
    answers->addWidget(FNoBtn);
    answers->addStretch(1);
    FQuickNext = new QCheckBox(
        QStringLiteral("Use Yes/No button for quick jump to the next question"), this);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(6, 4, 6, 4);
    content->setSpacing(4);
    content->addLayout(top);
    content->addWidget(FQuestion);
    content->addLayout(answers);
    content->addWidget(FQuickNext);
    content->addStretch(1);

    FPrevBtn = MakeDialogButton(QStringLiteral("Previous question"), this);
    FNextBtn = MakeDialogButton(QStringLiteral("Next question"), this);
    LayOutWithButtonBar(*this, content, FPrevBtn, FNextBtn, PrevBtnWidth);
    SetDefaultButton(*this, FNextBtn);

    connect(FNextBtn, &controls::TProLabel::clicked, this, &TTestForm::NextBtnClick);
    connect(FPrevBtn, &controls::TProLabel::clicked, this, &TTestForm::PrevBtnClick);
    connect(FQuickNext, &QCheckBox::clicked, this, &TTestForm::QuickNextClick);
    for (TAnswerButton* answer : {FYesBtn, FNoBtn}) {
        connect(answer, &TAnswerButton::releasedByMouse, this, &TTestForm::AnswerMouseUp);
        connect(answer, &TAnswerButton::releasedBySpace, this, &TTestForm::AnswerSpaceUp);
    }
}

void TTestForm::QuestionSelect() {
    const std::string_view entry = model::QuestionTable[static_cast<std::size_t>(FCurrent)];
    FQuestion->setPlainText(storage::TextOf(model::QuestionText(entry)));
    // Next stays off until the question has an answer, because NextBtnClick would record an
    // unanswered one as No. In quick mode the previous tick stays visible, and this keeps it from
    // passing for an answer to the new question.
    FNextBtn->setEnabled(false);
    if (!FQuickNext->isChecked()) {
        // Radio buttons of one group cannot be unchecked together while
        // they exclude each other.
        FYesBtn->setAutoExclusive(false);
        FNoBtn->setAutoExclusive(false);
        FYesBtn->setChecked(false);
        FNoBtn->setChecked(false);
        FYesBtn->setAutoExclusive(true);
        FNoBtn->setAutoExclusive(true);
    }
    UpdatePrevBtn();
    FNums->setText(QString::number(FCurrent + 1) + QStringLiteral(" of ") +
                   QString::number(model::QuestionCount));
    // An answer recorded earlier is shown again when the user comes back to its question, and Next
    // is enabled at once.
    const model::Answer stored = FAnswers.Stored(model::QuestionCode(entry));
    if (stored != model::Answer::None) {
        (stored == model::Answer::Yes ? FYesBtn : FNoBtn)->setChecked(true);
        FNextBtn->setEnabled(true);
    }
}

void TTestForm::UpdatePrevBtn() {
    // Going back needs quick mode off and a question before this one. Both conditions can change,
    // so QuestionSelect and QuickNextClick each call this.
    FPrevBtn->setEnabled(!FQuickNext->isChecked() && FCurrent > 0);
}

void TTestForm::NextBtnClick() {
    const std::string_view entry = model::QuestionTable[static_cast<std::size_t>(FCurrent)];
    // Only the Yes button is read: anything else is recorded as No.
    FAnswers.Record(model::QuestionCode(entry), FYesBtn->isChecked());
    // Tested before FCurrent moves. With 70 questions the last index is 69, and it stays 69 if
    // FinishTest cannot write, so another click on Next records the answer and tries again.
    if (FCurrent == model::QuestionCount - 1) {
        FinishTest();
        return;
    }
    ++FCurrent;
    QuestionSelect();
}

void TTestForm::PrevBtnClick() {
    if (FCurrent == 0) {
        return;
    }
    // Only NextBtnClick records, so a tick just set on the question being left is not kept.
    --FCurrent;
    QuestionSelect();
}

void TTestForm::QuickNextClick() {
    UpdatePrevBtn();
}

void TTestForm::AnswerMouseUp() {
    // Also called for the Y and N keys, with the answer already ticked.
    FNextBtn->setEnabled(true);
    if (FQuickNext->isChecked()) {
        NextBtnClick();
    }
}

void TTestForm::keyPressEvent(QKeyEvent* event) {
    // Y and N answer as a click on "Yes" or "No" does; Return then goes on.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == 0;
    // Y and N count only without Ctrl, Alt or Shift; the keypad flag is ignored. Repeats of a held
    // key are dropped, or quick mode would run through the questions.
    if (plain && !event->isAutoRepeat() &&
        (event->key() == Qt::Key_Y || event->key() == Qt::Key_N)) {
        (event->key() == Qt::Key_Y ? FYesBtn : FNoBtn)->setChecked(true);
        event->accept();
        AnswerMouseUp();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TTestForm::AnswerSpaceUp() {
    if (FQuickNext->isChecked()) {
        NextBtnClick();
    }
}

void TTestForm::FinishTest() {
    const model::TestOutcome outcome = model::ScoreTest(FAnswers);
    const bool written = platform::Guarded(
        this, [&] { FStore.WriteTestResults(FName, outcome.scores, model::TestResultWriteOrder); });
    // After a failed write the dialog stays open with all its answers; the closing message and
    // accept are for stored results only.
    if (!written) {
        return;
    }
    platform::ShowMessage(this, {QStringLiteral("Test is over"), storage::TextOf(outcome.message),
                                 QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok,
                                 /*tabColumns=*/true});
    accept();
}

} // namespace pelmora::dialogs
