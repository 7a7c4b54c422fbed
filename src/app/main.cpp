#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Pelmora"));
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
