#pragma once

#include "support/MarkedText.h"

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

} // namespace pelmora::storage::testing
