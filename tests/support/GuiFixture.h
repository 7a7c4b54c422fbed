#pragma once

#include "platform/MessageBox.h"

#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <deque>
#include <gtest/gtest.h>
#include <vector>

namespace pelmora::testing {

// The shared fixture of GUI tests: a private PELMORA_HOME, a fixed today
// (7 September 1999 unless a test sets another), and a guard for message
// boxes. A box that the test did not announce with ExpectMessage fails the
// test and is answered with its default button; no box can hang a run.
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The next message box must have this title and a text that contains
    // textPart; it is answered with answer.
    void ExpectMessage(const QString& title, const QString& textPart,
                       QMessageBox::StandardButton answer = QMessageBox::Ok);

    void SetToday(std::chrono::sys_days day);

    // Files in the private data folder.
    QString HomePath(const QString& fileName) const;
    void WriteHomeFile(const QString& fileName, const QByteArray& content) const;
    QByteArray ReadHomeFile(const QString& fileName) const;

    // Every message box shown so far, in order.
    std::vector<platform::MessageRequest> shownMessages;

private:
    struct Expected {
        QString title;
        QString textPart;
        QMessageBox::StandardButton answer;
    };
    std::deque<Expected> expected_;
    QTemporaryDir home_;
    QByteArray oldHome_;
    bool hadHome_ = false;
};

} // namespace pelmora::testing
