#pragma once

#include <QTranslator>

namespace pelmora::texts {

// Translates every text into the test language: the text between "[" and "]"
// with its letters lengthened by a third ("~" at the end), its %1, %n, tabs,
// line breaks and "&" marks kept, so that a window shows at once which texts
// escaped translation and which do not fit their place.
class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

    // The test language's form of one English text, line by line.
    static QString PseudoText(const QString& english);
};

} // namespace pelmora::texts
