/*
 * Builds and runs the modal About dialog and tells whether one is showing. ShowAbout stacks three
 * centred labels, fixes the dialog to the size they need and blocks until it closes. No pointer to
 * the dialog is kept: AboutBoxOpen finds it among the top-level widgets by the object name
 * ShowAbout gives it.
 */
#include "desktop/AboutBox.h"

#include "platform/DialogBorder.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QSysInfo>
#include <QVBoxLayout>
#include <QWidget>

namespace pelmora::desktop {

namespace {

constexpr char AboutObjectName[] = "AboutForm";

QLabel* AddLine(QVBoxLayout* layout, const QString& text, const QString& name) {
    // The label starts without a parent; adding it to the dialog's layout makes the dialog its
    // owner.
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter);
    layout->addWidget(label);
    return label;
}

} // namespace

QString AboutProgramLine() {
    // Latin-1 in the program file, where the package check finds it.
    return QString::fromLatin1("Pelmora v" PELMORA_VERSION);
}

QString AboutPlatformLine() {
#if defined(Q_OS_LINUX)
    return QCoreApplication::translate("AboutBox", "for Linux");
#elif defined(Q_OS_FREEBSD)
    return QCoreApplication::translate("AboutBox", "for FreeBSD");
#elif defined(Q_OS_MACOS)
    return QCoreApplication::translate("AboutBox", "for macOS");
#elif defined(Q_OS_WIN)
    return QCoreApplication::translate("AboutBox", "for Windows");
#else
    //: %1 the name of the operating system's kernel
    return QCoreApplication::translate("AboutBox", "for %1").arg(QSysInfo::kernelType());
#endif
}

void ShowAbout(QWidget* parent) {
    QDialog box(parent);
    box.setObjectName(AboutObjectName);
    box.setWindowTitle(QCoreApplication::translate("AboutBox", AboutTitle));
    platform::SetFixedDialogBorder(box);
    auto* layout = new QVBoxLayout(&box);
    layout->setContentsMargins(24, 16, 24, 20);
    layout->setSpacing(6);
    QLabel* name = AddLine(layout, AboutProgramLine(), "ProductName");
    QFont bold = name->font();
    // Set before the size is fixed below, so that the wider bold text is measured.
    bold.setBold(true);
    name->setFont(bold);
    AddLine(layout, AboutPlatformLine(), "PlatformLine");
    AddLine(layout, QCoreApplication::translate("AboutBox", AboutPurposeLine), "PurposeLine");
    box.setFixedSize(box.sizeHint());
    platform::KeepTitleWhole(box);
    box.exec();
}

bool AboutBoxOpen() {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        // ShowAbout blocks its caller, so this can be true only for code run from the dialog's own
        // event loop.
        if (widget->objectName() == AboutObjectName && widget->isVisible()) {
            return true;
        }
    }
    return false;
}

} // namespace pelmora::desktop
