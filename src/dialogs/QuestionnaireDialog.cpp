#include "dialogs/QuestionnaireDialog.h"
#include "storage/ModelText.h"

#include "controls/LabelButton.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/StaleChange.h"
#include "platform/ErrorGuard.h"
#include "platform/MessageBox.h"
#include "storage/PersonStore.h"
#include "texts/ShownWords.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace pelmora::dialogs {

namespace {

const QSize ClientSize(403, 166);
constexpr int PreviousButtonWidth = 193;

// "12 of 70".
QString QuestionNumberText(int number) {
    //: %1 the number of the question shown, %2 the number of questions
    return texts::FillIn(QCoreApplication::translate("QuestionnaireDialog", "%1 of %2"),
                         {QString::number(number), QString::number(model::QuestionCount)});
}

} // namespace

bool RunQuestionnaire(QWidget* parent, const QString& name, storage::PersonStore& store) {
    QuestionnaireDialog form(parent, name, store);
    return form.exec() == QDialog::Accepted;
}

AnswerButton::AnswerButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {}

// Handles the mnemonic completely and returns true; passing it on to the base class as well would
// click the button a second time.
bool AnswerButton::event(QEvent* event) {
    if (event->type() != QEvent::Shortcut) {
        return QRadioButton::event(event);
    }
    // The mnemonic checks the answer at once (not after the animated click's
    // delay), so the answer is in place when the click is reported.
    setFocus(Qt::ShortcutFocusReason);
    click();
    emit answerClicked();
    return true;
}

void AnswerButton::mouseReleaseEvent(QMouseEvent* event) {
    // Worked out before the base class handles the release, while the signal is sent after it, so
    // receivers find the answer checked. A release outside the button is no click and sends
    // nothing.
    const bool over =
        event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    QRadioButton::mouseReleaseEvent(event);
    if (over) {
        emit answerClicked();
    }
}

void AnswerButton::keyReleaseEvent(QKeyEvent* event) {
    // A held key produces repeated releases. Without this check, holding Space under quick jump
    // would run through the questions.
    const bool space = event->key() == Qt::Key_Space && !event->isAutoRepeat();
    QRadioButton::keyReleaseEvent(event);
    if (space) {
        emit releasedBySpace();
    }
}

QuestionnaireDialog::QuestionnaireDialog(QWidget* parent, const QString& name,
                                         storage::PersonStore& store)
    : QDialog(parent), name_(name), store_(store) {
    BuildControls();
    //: %1 the name of the person who takes the test
    setWindowTitle(texts::FillIn(tr("Test to %1"), {name_}));
    FixDialogSize(*this, ClientSize);
    CentreOverOwner(*this);
    current_ = 0;
    answers_.Clear();
    QuestionSelect();
}

void QuestionnaireDialog::BuildControls() {
    SetDialogBorder(*this);

    auto* label1 = new QLabel(tr("Please answer the question - are you Agree or Disagree?"), this);
    questionNumber_ = new QLabel(this);
    questionNumber_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for the widest number from the start: the dialog takes its size
    // before the first question is shown.
    questionNumber_->setMinimumWidth(
        questionNumber_->fontMetrics().horizontalAdvance(QuestionNumberText(model::QuestionCount)));
    auto* top = new QHBoxLayout;
    top->addWidget(label1, 1);
    top->addWidget(questionNumber_);

    question_ = new QPlainTextEdit(this);
    question_->setReadOnly(true);
    question_->setAccessibleName(tr("Question"));
    question_->setMinimumSize(399, 49);
    question_->setFixedHeight(std::max(49, 3 * question_->fontMetrics().lineSpacing()));
    question_->setFocusPolicy(Qt::NoFocus);
    question_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    question_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Y and N answer (see keyPressEvent); the underlined letters say so.
    yesButton_ = new AnswerButton(tr("&Yes (I am agree)"), this);
    noButton_ = new AnswerButton(tr("&No (I am disagree)"), this);
    auto* answers = new QHBoxLayout;
    answers->addWidget(yesButton_);
    answers->addSpacing(24);
    answers->addWidget(noButton_);
    answers->addStretch(1);
    quickNext_ = new QCheckBox(tr("Use Yes/No button for quick jump to the next question"), this);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(6, 4, 6, 4);
    content->setSpacing(4);
    content->addLayout(top);
    content->addWidget(question_);
    content->addLayout(answers);
    content->addWidget(quickNext_);
    content->addStretch(1);

    previousButton_ = MakeDialogButton(tr("Previous question"), this);
    nextButton_ = MakeDialogButton(tr("Next question"), this);
    LayOutWithButtonBar(*this, content, previousButton_, nextButton_, PreviousButtonWidth);
    SetDefaultButton(*this, nextButton_);

    connect(nextButton_, &controls::LabelButton::clicked, this,
            &QuestionnaireDialog::GoToNextQuestion);
    connect(previousButton_, &controls::LabelButton::clicked, this,
            &QuestionnaireDialog::GoToPreviousQuestion);
    connect(quickNext_, &QCheckBox::clicked, this, &QuestionnaireDialog::QuickNextClick);
    for (AnswerButton* answer : {yesButton_, noButton_}) {
        connect(answer, &AnswerButton::answerClicked, this, &QuestionnaireDialog::AnswerClicked);
        connect(answer, &AnswerButton::releasedBySpace, this, &QuestionnaireDialog::AnswerSpaceUp);
        // An answer checked from the keyboard (Space, an arrow key) is an
        // answer too: "Next question" can go on. Going on at once stays with
        // a click, Y or N, and Space under quick jump.
        connect(answer, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                nextButton_->setEnabled(true);
            }
        });
    }
}

void QuestionnaireDialog::QuestionSelect() {
    const std::string_view entry = model::QuestionTable[static_cast<std::size_t>(current_)];
    // The model marks each question for translation under "Questionnaire".
    const std::string question(model::QuestionText(entry));
    question_->setPlainText(QCoreApplication::translate("Questionnaire", question.c_str()));
    nextButton_->setEnabled(false);
    if (!quickNext_->isChecked()) {
        // Radio buttons of one group cannot be unchecked together while
        // they exclude each other.
        yesButton_->setAutoExclusive(false);
        noButton_->setAutoExclusive(false);
        yesButton_->setChecked(false);
        noButton_->setChecked(false);
        yesButton_->setAutoExclusive(true);
        noButton_->setAutoExclusive(true);
    }
    UpdatePreviousButton();
    questionNumber_->setText(QuestionNumberText(current_ + 1));
    const model::Answer stored = answers_.Stored(model::QuestionCode(entry));
    if (stored != model::Answer::None) {
        (stored == model::Answer::Yes ? yesButton_ : noButton_)->setChecked(true);
        nextButton_->setEnabled(true);
    }
}

void QuestionnaireDialog::UpdatePreviousButton() {
    previousButton_->setEnabled(!quickNext_->isChecked() && current_ > 0);
}

void QuestionnaireDialog::GoToNextQuestion() {
    const std::string_view entry = model::QuestionTable[static_cast<std::size_t>(current_)];
    answers_.Record(model::QuestionCode(entry), yesButton_->isChecked());
    if (current_ == model::QuestionCount - 1) {
        FinishTest();
        return;
    }
    ++current_;
    QuestionSelect();
}

void QuestionnaireDialog::GoToPreviousQuestion() {
    if (current_ == 0) {
        return;
    }
    --current_;
    QuestionSelect();
}

void QuestionnaireDialog::QuickNextClick() {
    UpdatePreviousButton();
}

void QuestionnaireDialog::AnswerClicked() {
    nextButton_->setEnabled(true);
    if (quickNext_->isChecked()) {
        GoToNextQuestion();
    }
}

void QuestionnaireDialog::keyPressEvent(QKeyEvent* event) {
    // Y and N answer as a click on "Yes" or "No" does, and so do the
    // underlined letters of a translated caption ("&Ja"); Return then goes on.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == 0;
    const auto answers = [event](const AnswerButton* button, Qt::Key english) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        return event->key() == english ||
               (!mnemonic.isEmpty() && event->key() == mnemonic[0].key());
    };
    const bool yes = answers(yesButton_, Qt::Key_Y);
    const bool no = !yes && answers(noButton_, Qt::Key_N);
    if (plain && !event->isAutoRepeat() && (yes || no)) {
        (yes ? yesButton_ : noButton_)->setChecked(true);
        event->accept();
        AnswerClicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

void QuestionnaireDialog::AnswerSpaceUp() {
    if (quickNext_->isChecked()) {
        GoToNextQuestion();
    }
}

void QuestionnaireDialog::FinishTest() {
    const model::TestOutcome outcome = model::ScoreTest(answers_);
    // The results replace whatever is stored by then; only a person that
    // another program renamed or deleted during the test is not written
    // back, so the test never brings one back.
    bool stale = false;
    const bool written = platform::Guarded(this, [&] {
        stale = !ChangeUnlessStale(this, [&] {
            store_.WriteTestResults(name_, outcome.scores, model::TestResultWriteOrder);
        });
    });
    if (stale) {
        reject();
        return;
    }
    if (!written) {
        return;
    }
    const QString closing = storage::TextOf(model::FillInScores(
        QCoreApplication::translate("Questionnaire", model::TestClosingText).toStdString(),
        outcome.scores));
    platform::ShowMessage(this, {tr("Test is over"), closing, QMessageBox::Information,
                                 QMessageBox::Ok, QMessageBox::Ok,
                                 /*tabColumns=*/true});
    accept();
}

} // namespace pelmora::dialogs
