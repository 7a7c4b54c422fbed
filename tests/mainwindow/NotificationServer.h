#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <unistd.h>

namespace pelmora::mainwindow::testing {

// A real desktop notification service for the tests: dunst on its own X
// display (Xvfb) and its own session bus (dbus-daemon), so no notification
// reaches the desktop of whoever runs the tests. dunstctl, on the same bus,
// reads what dunst shows and invokes actions as a user's click does.
class NotificationServer {
public:
    // Empty when the tools are there; else why they cannot run.
    static QString MissingTool() {
        for (const char* tool : {"Xvfb", "dbus-daemon", "dunst", "dunstctl"}) {
            if (QStandardPaths::findExecutable(tool).isEmpty()) {
                return QString("%1 is not installed (scripts/install-deps installs it)").arg(tool);
            }
        }
        return QString();
    }

    // Starts the three; Error() tells what failed.
    bool Start() {
        if (!folder_.isValid()) {
            error_ = "no temporary folder";
            return false;
        }
        return StartDisplay() && StartBus() && StartDunst();
    }

    ~NotificationServer() {
        for (QProcess* process : {&dunst_, &bus_, &display_}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(2000)) {
                    process->kill();
                    process->waitForFinished(2000);
                }
            }
        }
    }

    const QString& Error() const { return error_; }
    const QString& BusAddress() const { return address_; }

    // Runs dunstctl with the arguments; its standard output.
    QString Dunstctl(const QStringList& arguments) const {
        QProcess control;
        control.setProcessEnvironment(Environment());
        control.start("dunstctl", arguments);
        control.waitForFinished(5000);
        return QString::fromUtf8(control.readAllStandardOutput()).trimmed();
    }
    int Displayed() const { return Dunstctl({"count", "displayed"}).toInt(); }

private:
    QProcessEnvironment Environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display_.property("display").toString());
        environment.insert("DBUS_SESSION_BUS_ADDRESS", address_);
        environment.insert("XDG_RUNTIME_DIR", folder_.path());
        environment.insert("HOME", folder_.path());
        environment.remove("WAYLAND_DISPLAY");
        return environment;
    }

    // The first free display number from one the process id makes likely
    // free; Xvfb ends at once on a taken one.
    bool StartDisplay() {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const int number = 200 + (static_cast<int>(getpid()) + attempt * 7) % 600;
            const QString socket = QString("/tmp/.X11-unix/X%1").arg(number);
            if (QFile::exists(socket) || QFile::exists(QString("/tmp/.X%1-lock").arg(number))) {
                continue;
            }
            display_.setProcessChannelMode(QProcess::MergedChannels);
            display_.start("Xvfb", {QString(":%1").arg(number), "-screen", "0", "640x480x24",
                                    "-nolisten", "tcp"});
            for (int wait = 0; wait < 100 && display_.state() != QProcess::NotRunning; ++wait) {
                if (QFile::exists(socket)) {
                    display_.setProperty("display", QString(":%1").arg(number));
                    return true;
                }
                QTest::qWait(50);
            }
            display_.kill();
            display_.waitForFinished(2000);
        }
        error_ = "Xvfb did not start: " + QString::fromLocal8Bit(display_.readAll());
        return false;
    }

    bool StartBus() {
        bus_.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1",
                                   QString("--address=unix:path=%1/bus").arg(folder_.path())});
        if (!bus_.waitForReadyRead(5000)) {
            error_ =
                "dbus-daemon did not start: " + QString::fromLocal8Bit(bus_.readAllStandardError());
            return false;
        }
        address_ = QString::fromUtf8(bus_.readLine()).trimmed();
        return true;
    }

    bool StartDunst() {
        const QString config = folder_.filePath("dunstrc");
        QFile empty(config);
        empty.open(QIODevice::WriteOnly);
        empty.close();
        dunst_.setProcessEnvironment(Environment());
        dunst_.setProcessChannelMode(QProcess::MergedChannels);
        dunst_.start("dunst", {"-config", config});
        // dunst is ready when dunstctl reaches it.
        for (int wait = 0; wait < 100 && dunst_.state() != QProcess::NotRunning; ++wait) {
            if (Dunstctl({"is-paused"}) == "false") {
                return true;
            }
            QTest::qWait(50);
        }
        error_ = "dunst did not start: " + QString::fromLocal8Bit(dunst_.readAll());
        return false;
    }

    QTemporaryDir folder_;
    QProcess display_;
    QProcess bus_;
    QProcess dunst_;
    QString address_;
    QString error_;
};

} // namespace pelmora::mainwindow::testing
