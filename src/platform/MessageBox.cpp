/*
 * Answers each message request either through the installed handler or with a real modal box.
 * ShowNotice and direct callers meet in ShowMessage, which looks at the shared handler on every
 * call, so a change made by SetMessageHandler counts from the next message on. For tab columns the
 * box is first built as usual, then its text label gives way to the grid from MakeTabColumns.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

namespace pelmora::platform {

namespace {
MessageHandler& Handler() {
    static MessageHandler h;
    return h;
}
} // namespace

QMessageBox::StandardButton ShowMessage(QWidget* parent, const MessageRequest& request) {
    if (Handler()) {
        return Handler()(request);
    }
    QMessageBox box(request.icon, request.title, request.text, request.buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (request.tabColumns) {
        // The label is found by Qt's internal object name; if there is none, the box keeps its
        // ordinary text.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            QWidget* columns = MakeTabColumns(request.text, &box);
            // replaceWidget hands over the old layout item, which must be deleted here; the label
            // itself remains a child of the box and would still be drawn if not hidden.
            delete box.layout()->replaceWidget(label, columns);
            label->hide();
        }
    }
    if (request.defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(request.defaultButton);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QWidget* MakeTabColumns(const QString& text, QWidget* parent) {
    auto* widget = new QWidget(parent);
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(widget->fontMetrics().horizontalAdvance(QStringLiteral("  ")));
    auto addLabel = [widget, grid](const QString& part, int row, int column, int span) {
        auto* label = new QLabel(part, widget);
        label->setTextFormat(Qt::PlainText);
        grid->addWidget(label, row, column, 1, span);
    };
    // CR LF stands first, so that it counts as one break, not two.
    static const QRegularExpression LineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(LineEnd);
    for (int row = 0; row < lines.size(); ++row) {
        const QString& line = lines[row];
        const auto firstTab = line.indexOf(u'\t');
        if (firstTab < 0) {
            addLabel(line, row, 0, 2);
            continue;
        }
        // "Name:\t\t42" gives "Name:" and "42"; text between the first and last tab is dropped.
        addLabel(line.left(firstTab).trimmed(), row, 0, 1);
        addLabel(line.mid(line.lastIndexOf(u'\t') + 1), row, 1, 1);
    }
    grid->setColumnStretch(1, 1);
    // A screen reader reads the lines as one text: their breaks and tabs
    // become single blanks.
    widget->setAccessibleName(text.simplified());
    return widget;
}

void ShowNotice(QWidget* parent, const QString& title, const QString& text) {
    ShowMessage(parent, {title, text, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok});
}

void SetMessageHandler(MessageHandler h) {
    Handler() = std::move(h);
}

} // namespace pelmora::platform
