// main() for test programs that need a QApplication. It runs offscreen unless
// the caller chose a platform, and never needs a display to list the tests.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A test blocked in a nested modal loop would not end when `timeout` or a
// person sends it SIGTERM: the window's own handler asks the event loop to
// quit, and a test runs no application loop to quit. A signal sent from
// outside therefore ends the test program a second later, whoever else
// handles it; one the test raises itself is left to the code under test.
extern "C" void EndSoonOnOutsideSignal(int, siginfo_t* info, void*) {
    if (info != nullptr && info->si_pid != ::getpid()) {
        static const char note[] = "test program: ended from outside, stopping in a second\n";
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, note, sizeof note - 1);
        ::alarm(1);
    }
}

void EndOnOutsideSignals() {
    struct sigaction action {};
    action.sa_sigaction = &EndSoonOnOutsideSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(signalNumber, &action, nullptr);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid()) {
        QFile::setPermissions(runtimeDir.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    }
    EndOnOutsideSignals();
    ::testing::InitGoogleTest(&argc, argv);
    // Qt's own file dialog on every platform, so that tests can fill it in.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
