#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace pelmora::storage::testing {

// Marks every text it translates "[...]" while it lives, in an application
// of its own (the tests of these layers have none): a text shown without
// the marks escaped translation.
class MarkingLanguage : public QTranslator {
public:
    MarkingLanguage() : app_(argc_, argv_) { QCoreApplication::installTranslator(this); }
    ~MarkingLanguage() override { QCoreApplication::removeTranslator(this); }
    MarkingLanguage(const MarkingLanguage&) = delete;
    MarkingLanguage& operator=(const MarkingLanguage&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* /*context*/, const char* sourceText,
                      const char* /*disambiguation*/, int /*n*/) const override {
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }

private:
    int argc_ = 1;
    char name_[6] = "tests";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication app_;
};

// The letters of text outside its marks once the data words (paths, names:
// texts that are not Pelmora's own) are taken out.
inline QString LettersOutsideMarks(const QString& text, const QStringList& data = {}) {
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'[') {
            ++depth;
        } else if (c == u']' && depth > 0) {
            --depth;
        } else if (depth == 0) {
            outside += c;
        }
    }
    for (const QString& word : data) {
        outside.replace(word, QStringLiteral(" "));
    }
    QString letters;
    for (const QChar c : outside) {
        if (c.isLetter()) {
            letters += c;
        }
    }
    return letters;
}

} // namespace pelmora::storage::testing
