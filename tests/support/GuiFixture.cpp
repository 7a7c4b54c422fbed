/*
 * Sets up the process-wide state a GUI test runs in, namely PELMORA_HOME, the fixed date and the
 * message handler, and undoes it in TearDown. ExpectMessage adds to the back of expected_ and the
 * handler takes from the front, so boxes must appear in the order they were announced.
 * Expectations left over at the end fail the test.
 */
#include "support/GuiFixture.h"

#include "platform/Clock.h"
#include "support/ModalDialogs.h"

#include <QDir>
#include <QFile>

namespace pelmora::testing {

using namespace std::chrono;

void GuiTest::SetUp() {
    ASSERT_TRUE(home_.isValid());
    // Kept apart from the value, so that a variable that was set but empty comes back empty, not
    // unset.
    hadHome_ = qEnvironmentVariableIsSet("PELMORA_HOME");
    oldHome_ = qgetenv("PELMORA_HOME");
    qputenv("PELMORA_HOME", QDir::toNativeSeparators(home_.path()).toLocal8Bit());
    platform::SetFixedToday(sys_days{year{1999} / September / 7});
    platform::SetMessageHandler([this](const platform::MessageRequest& request) {
        shownMessages.push_back(request);
        if (expected_.empty()) {
            ADD_FAILURE() << "unexpected message box \"" << request.title.toStdString()
                          << "\": " << request.text.toStdString();
            // The calling code still needs an answer to go on: the box's default button, or Cancel
            // when it has none.
            return request.defaultButton != QMessageBox::NoButton ? request.defaultButton
                                                                  : QMessageBox::Cancel;
        }
        // Copied, because pop_front destroys the element. The entry is used up and its answer
        // given even when the checks below fail.
        const Expected next = expected_.front();
        expected_.pop_front();
        EXPECT_EQ(request.title.toStdString(), next.title.toStdString());
        EXPECT_TRUE(request.text.contains(next.textPart))
            << "message \"" << request.text.toStdString() << "\" lacks \""
            << next.textPart.toStdString() << "\"";
        return next.answer;
    });
}

void GuiTest::TearDown() {
    EndModalGuards();
    // The handler holds this, so it must go before the fixture is destroyed.
    platform::SetMessageHandler({});
    platform::SetFixedToday(std::nullopt);
    EXPECT_TRUE(expected_.empty()) << expected_.size() << " expected message box(es) never shown";
    if (hadHome_) {
        qputenv("PELMORA_HOME", oldHome_);
    } else {
        qunsetenv("PELMORA_HOME");
    }
}

void GuiTest::ExpectMessage(const QString& title, const QString& textPart,
                            QMessageBox::StandardButton answer) {
    expected_.push_back({title, textPart, answer});
}

void GuiTest::SetToday(sys_days day) {
    platform::SetFixedToday(day);
}

QString GuiTest::HomePath(const QString& fileName) const {
    return QDir(home_.path()).filePath(fileName);
}

void GuiTest::WriteHomeFile(const QString& fileName, const QByteArray& content) const {
    QFile file(HomePath(fileName));
    // A failed open leaves only this helper; the test itself runs on with the failure recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray GuiTest::ReadHomeFile(const QString& fileName) const {
    QFile file(HomePath(fileName));
    // A file that cannot be opened reads as empty, just like one with no content.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

} // namespace pelmora::testing
