#include "storage/IniDocument.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace pelmora::storage {
namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QStringView TrimBlanks(QStringView text) {
    while (!text.isEmpty() && IsBlank(text.front())) {
        text = text.mid(1);
    }
    while (!text.isEmpty() && IsBlank(text.back())) {
        text.chop(1);
    }
    return text;
}

bool HasControl(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

bool HasEdgeBlank(const QString& text) {
    return !text.isEmpty() && (IsBlank(text.front()) || IsBlank(text.back()));
}

bool IsQuote(QChar c) {
    return c == u'"' || c == u'\'';
}

// Windows-1252 for bytes 0x80..0x9F; the rest of the code page is Latin-1.
// The five unassigned bytes keep their own code point.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString DecodeCp1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = (b >= 0x80 && b <= 0x9F) ? QChar(Cp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

QString DecodeFile(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes = bytes.sliced(3);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        return DecodeCp1252(bytes);
    }
    // Further marks at the start would not survive a rewrite (the first one
    // read back is taken for the mark itself), so all of them go.
    qsizetype marks = 0;
    while (marks < text.size() && text[marks] == QChar(0xFEFF)) {
        ++marks;
    }
    text.remove(0, marks);
    return text;
}

} // namespace

IniDocument IniDocument::Parse(const QByteArray& bytes) {
    IniDocument doc;
    const QString text = DecodeFile(bytes);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            end = text.size();
        }
        QString line = text.mid(start, end - start);
        start = end + 1;
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        const QStringView trimmed = TrimBlanks(line);
        const qsizetype close = trimmed.indexOf(u']');
        if (trimmed.startsWith(u'[') && close > 0) {
            Section section;
            section.name = TrimBlanks(trimmed.mid(1, close - 1)).toString();
            section.folded = section.name.toCaseFolded();
            section.header = std::move(line);
            if (!doc.firstSection_.contains(section.folded)) {
                doc.firstSection_.insert(section.folded, static_cast<int>(doc.sections_.size()));
            }
            doc.sections_.push_back(std::move(section));
            continue;
        }
        if (doc.sections_.empty()) {
            doc.preamble_.push_back(std::move(line));
            continue;
        }
        Item item;
        const qsizetype equals = trimmed.indexOf(u'=');
        const bool comment = trimmed.startsWith(u';') || trimmed.startsWith(u'#');
        if (equals > 0 && !comment) {
            item.key = TrimBlanks(trimmed.left(equals)).toString();
            if (!item.key.isEmpty()) {
                item.folded = item.key.toCaseFolded();
                item.value = TrimBlanks(trimmed.mid(equals + 1)).toString();
            }
        }
        item.line = std::move(line);
        doc.sections_.back().items.push_back(std::move(item));
    }
    return doc;
}

QByteArray IniDocument::Serialize() const {
    QString text;
    auto add = [&text](const QString& line) {
        text += line;
        text += QLatin1String("\r\n");
    };
    for (const QString& line : preamble_) {
        add(line);
    }
    for (const Section& section : sections_) {
        add(section.header);
        for (const Item& item : section.items) {
            add(item.line);
        }
    }
    return text.toUtf8();
}

const IniDocument::Section* IniDocument::FindSection(const QString& folded) const {
    const auto found = firstSection_.constFind(folded);
    return found == firstSection_.cend() ? nullptr : &sections_[static_cast<size_t>(*found)];
}

void IniDocument::Reindex() {
    firstSection_.clear();
    // QHash::insert keeps the last value; walk backwards so the first wins.
    for (size_t i = sections_.size(); i-- > 0;) {
        firstSection_.insert(sections_[i].folded, static_cast<int>(i));
    }
}

const QString* IniDocument::FindValue(const QString& section, const QString& key) const {
    const Section* found = FindSection(section.toCaseFolded());
    if (found == nullptr) {
        return nullptr;
    }
    const QString folded = key.toCaseFolded();
    for (const Item& item : found->items) {
        if (!item.key.isEmpty() && item.folded == folded) {
            return &item.value;
        }
    }
    return nullptr;
}

bool IniDocument::HasSection(const QString& section) const {
    return FindSection(section.toCaseFolded()) != nullptr;
}

QStringList IniDocument::SectionNames() const {
    QStringList names;
    names.reserve(static_cast<qsizetype>(sections_.size()));
    for (const Section& section : sections_) {
        names.append(section.name);
    }
    return names;
}

QStringList IniDocument::SectionKeys(const QString& section) const {
    QStringList keys;
    if (const Section* found = FindSection(section.toCaseFolded())) {
        for (const Item& item : found->items) {
            if (!item.key.isEmpty()) {
                keys.append(item.key);
            }
        }
    }
    return keys;
}

void IniDocument::SetStoredValue(const QString& section, const QString& key,
                                 const QString& storedValue) {
    if (!CanHoldSection(section) || !CanHoldKey(key) || !CanHoldValue(storedValue)) {
        throw IniSyntaxError("section, key or value cannot be stored");
    }
    const QString folded = key.toCaseFolded();
    const QString sectionFolded = section.toCaseFolded();
    auto found = firstSection_.constFind(sectionFolded);
    if (found == firstSection_.cend()) {
        Section added;
        added.header = QLatin1Char('[') + section + QLatin1Char(']');
        added.name = section;
        added.folded = sectionFolded;
        firstSection_.insert(sectionFolded, static_cast<int>(sections_.size()));
        sections_.push_back(std::move(added));
        found = firstSection_.constFind(sectionFolded);
    }
    std::vector<Item>& items = sections_[static_cast<size_t>(*found)].items;
    for (Item& item : items) {
        if (!item.key.isEmpty() && item.folded == folded) {
            item.value = storedValue;
            item.line = item.key + QLatin1Char('=') + storedValue;
            return;
        }
    }
    // After the last line that is not empty, so blank lines that separate
    // this section from the next stay at its end.
    auto at = items.end();
    while (at != items.begin() && TrimBlanks((at - 1)->line).isEmpty()) {
        --at;
    }
    items.insert(at, Item{key + QLatin1Char('=') + storedValue, key, folded, storedValue});
}

void IniDocument::SetText(const QString& section, const QString& key, const QString& text) {
    SetStoredValue(section, key, EncodeValue(text));
}

bool IniDocument::EraseSection(const QString& section) {
    const QString folded = section.toCaseFolded();
    const auto removed =
        std::erase_if(sections_, [&](const Section& s) { return s.folded == folded; });
    if (removed == 0) {
        return false;
    }
    Reindex();
    return true;
}

bool IniDocument::CanHoldSection(const QString& name) {
    return !name.isEmpty() && !HasControl(name) && !HasEdgeBlank(name) && !name.contains(u'[') &&
           !name.contains(u']');
}

bool IniDocument::CanHoldKey(const QString& key) {
    return !key.isEmpty() && !HasControl(key) && !HasEdgeBlank(key) && !key.contains(u'=') &&
           !key.startsWith(u'[') && !key.startsWith(u';') && !key.startsWith(u'#');
}

bool IniDocument::CanHoldValue(const QString& text) {
    return !text.contains(u'\n') && !text.contains(u'\r') && !text.contains(QChar(0));
}

QString IniDocument::EncodeValue(const QString& text) {
    const bool quoted = text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front();
    if (quoted || HasEdgeBlank(text)) {
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

QString IniDocument::DecodeValue(const QString& storedValue) {
    if (storedValue.size() >= 2 && IsQuote(storedValue.front()) &&
        storedValue.back() == storedValue.front()) {
        return storedValue.mid(1, storedValue.size() - 2);
    }
    return storedValue;
}

} // namespace pelmora::storage
