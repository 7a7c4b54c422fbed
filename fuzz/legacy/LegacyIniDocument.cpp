/*
 * Reads an INI file into a preamble and a list of sections, and writes it back with untouched
 * lines byte for byte, apart from line ends and leading marks. An item keeps its raw bytes beside
 * the decoded line; once it is marked as changed, the line is written as UTF-8 instead. Lookups go
 * through firstSection_, which maps a case-folded name to the index of the first section of that
 * name, so later twins are kept and written but not found. Whatever shifts sections must call
 * Reindex before the next lookup.
 */
#include "legacy/LegacyIniDocument.h"

#include <QSet>
#include <algorithm>
#include <array>

namespace pelmora::legacy {
namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// The result is a view into the caller's text, which must outlive it.
QStringView TrimBlanks(QStringView text) {
    while (!text.isEmpty() && IsBlank(text.front())) {
        text = text.mid(1);
    }
    while (!text.isEmpty() && IsBlank(text.back())) {
        text.chop(1);
    }
    return text;
}

// The control category includes the tab, so names and keys cannot hold one even in the middle.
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

// One byte becomes one character, so the size is known beforehand. Byte 0x80 takes entry 0 of the
// table, U+20AC, while 0xE9 stays U+00E9.
QString DecodeCp1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = (b >= 0x80 && b <= 0x9F) ? QChar(Cp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

// Decided line by line: one invalid sequence turns its own line to Windows-1252 and leaves the
// others as UTF-8.
QString DecodeLine(QByteArrayView bytes) {
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : DecodeCp1252(bytes);
}

QByteArray Encoded(const QString& line) {
    return line.toUtf8();
}

} // namespace

LegacyIniDocument LegacyIniDocument::Parse(const QByteArray& bytes) {
    LegacyIniDocument doc;
    QByteArrayView rest(bytes);
    // Marks at the start would not survive a rewrite (the first one read back
    // is taken for the mark itself), so all of them go.
    while (rest.startsWith("\xEF\xBB\xBF")) {
        rest = rest.sliced(3);
    }
    while (!rest.isEmpty()) {
        qsizetype end = rest.indexOf('\n');
        if (end < 0) {
            end = rest.size();
        }
        QByteArrayView raw = rest.first(end);
        rest = end < rest.size() ? rest.sliced(end + 1) : QByteArrayView();
        // Takes off one carriage return, so files with either line end read alike; a second one
        // stays part of the line.
        if (raw.endsWith('\r')) {
            raw.chop(1);
        }
        Item item;
        item.raw = raw.toByteArray();
        item.line = DecodeLine(raw);
        const QStringView trimmed = TrimBlanks(item.line);
        const qsizetype close = trimmed.indexOf(u']');
        // The name ends at the first "]" and what follows is ignored here: "[A] x" opens section
        // "A". A line without "]" is no header and is kept as an ordinary line.
        if (trimmed.startsWith(u'[') && close > 0) {
            Section section;
            section.name = TrimBlanks(trimmed.mid(1, close - 1)).toString();
            section.folded = section.name.toCaseFolded();
            // The name is taken before this move, because trimmed looks into item.line.
            section.header = std::move(item);
            if (!doc.firstSection_.contains(section.folded)) {
                doc.firstSection_.insert(section.folded, static_cast<int>(doc.sections_.size()));
            }
            doc.sections_.push_back(std::move(section));
            continue;
        }
        // Lines before the first header get no key, so "a=1" up there is written back but cannot
        // be found.
        if (doc.sections_.empty()) {
            doc.preamble_.push_back(std::move(item));
            continue;
        }
        const qsizetype equals = trimmed.indexOf(u'=');
        const bool comment = trimmed.startsWith(u';') || trimmed.startsWith(u'#');
        if (equals > 0 && !comment) {
            item.key = TrimBlanks(trimmed.left(equals)).toString();
            if (!item.key.isEmpty()) {
                item.folded = item.key.toCaseFolded();
                item.value = TrimBlanks(trimmed.mid(equals + 1)).toString();
            }
        }
        // Comments, blank lines and lines without a key go in too, with an empty key. Lookups skip
        // them by that, and Serialize returns them in place.
        doc.sections_.back().items.push_back(std::move(item));
    }
    return doc;
}

QByteArray LegacyIniDocument::Serialize() const {
    QByteArray bytes;
    auto add = [&bytes](const Item& item) {
        // Line ends were cut off when reading, so all lines now end in CR LF, the last one
        // included.
        bytes += item.changed ? Encoded(item.line) : item.raw;
        bytes += "\r\n";
    };
    for (const Item& item : preamble_) {
        add(item);
    }
    for (const Section& section : sections_) {
        add(section.header);
        for (const Item& item : section.items) {
            add(item);
        }
    }
    return bytes;
}

// The pointer leads into sections_ and is no longer valid once sections are added, erased or
// moved.
const LegacyIniDocument::Section* LegacyIniDocument::FindSection(const QString& folded) const {
    const auto found = firstSection_.constFind(folded);
    return found == firstSection_.cend() ? nullptr : &sections_[static_cast<size_t>(*found)];
}

LegacyIniDocument::Section* LegacyIniDocument::FindSection(const QString& folded) {
    const auto found = firstSection_.constFind(folded);
    return found == firstSection_.cend() ? nullptr : &sections_[static_cast<size_t>(*found)];
}

// Gives the indices, in rising order, of the entries a lookup can reach: for "a=1", "A=2", "b=3"
// these are 0 and 2.
std::vector<size_t> LegacyIniDocument::FirstEntries(const Section& section) {
    std::vector<size_t> entries;
    QSet<QString> seen;
    for (size_t i = 0; i < section.items.size(); ++i) {
        const Item& item = section.items[i];
        if (!item.key.isEmpty() && !seen.contains(item.folded)) {
            seen.insert(item.folded);
            entries.push_back(i);
        }
    }
    return entries;
}

void LegacyIniDocument::Reindex() {
    firstSection_.clear();
    // QHash::insert keeps the last value; walk backwards so the first wins.
    for (size_t i = sections_.size(); i-- > 0;) {
        firstSection_.insert(sections_[i].folded, static_cast<int>(i));
    }
}

// The first entry with the key wins. The value comes as stored, with its quotes, and nullptr means
// a missing section or key, while "a=" gives an empty string. The pointer holds until the document
// changes.
const QString* LegacyIniDocument::FindValue(const QString& section, const QString& key) const {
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

bool LegacyIniDocument::HasSection(const QString& section) const {
    return FindSection(section.toCaseFolded()) != nullptr;
}

QStringList LegacyIniDocument::SectionNames() const {
    QStringList names;
    names.reserve(static_cast<qsizetype>(sections_.size()));
    for (const Section& section : sections_) {
        names.append(section.name);
    }
    return names;
}

// Repeated keys are listed as often as they occur, unlike in FirstEntries.
QStringList LegacyIniDocument::SectionKeys(const QString& section) const {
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

void LegacyIniDocument::SetStoredValue(const QString& section, const QString& key,
                                       const QString& storedValue) {
    // Checked before anything is touched, so a throw leaves the document as it was.
    if (!CanHoldSection(section) || !CanHoldKey(key) || !CanHoldValue(storedValue)) {
        throw IniSyntaxError("section, key or value cannot be stored");
    }
    const QString folded = key.toCaseFolded();
    const QString sectionFolded = section.toCaseFolded();
    auto found = firstSection_.constFind(sectionFolded);
    if (found == firstSection_.cend()) {
        Section added;
        added.header.line = QLatin1Char('[') + section + QLatin1Char(']');
        added.header.changed = true;
        added.name = section;
        added.folded = sectionFolded;
        // The index is the current size because the section is appended right after, which spares
        // a Reindex.
        firstSection_.insert(sectionFolded, static_cast<int>(sections_.size()));
        sections_.push_back(std::move(added));
        // Looked up again, since the insert may have moved the hash's contents and made the
        // iterator invalid.
        found = firstSection_.constFind(sectionFolded);
    }
    std::vector<Item>& items = sections_[static_cast<size_t>(*found)].items;
    for (Item& item : items) {
        if (!item.key.isEmpty() && item.folded == folded) {
            // A line read in another encoding is written anew in UTF-8.
            if (item.value != storedValue || (!item.changed && item.raw != Encoded(item.line))) {
                item.value = storedValue;
                item.line = item.key + QLatin1Char('=') + storedValue;
                item.changed = true;
            }
            return;
        }
    }
    // After the last line that is not empty, so blank lines that separate
    // this section from the next stay at its end.
    auto at = items.end();
    // With "a=1" and two blank lines the new entry goes to index 1. In a section of blank lines
    // alone it lands right under the header.
    while (at != items.begin() && TrimBlanks((at - 1)->line).isEmpty()) {
        --at;
    }
    items.insert(at, Item{QByteArray(), true, key + QLatin1Char('=') + storedValue, key, folded,
                          storedValue});
}

void LegacyIniDocument::SetText(const QString& section, const QString& key, const QString& text) {
    SetStoredValue(section, key, EncodeValue(text));
}

// Removes the first section of the name; a later twin then becomes the one that lookups find.
bool LegacyIniDocument::EraseSection(const QString& section) {
    const auto found = firstSection_.constFind(section.toCaseFolded());
    if (found == firstSection_.cend()) {
        return false;
    }
    sections_.erase(sections_.begin() + *found);
    Reindex();
    return true;
}

// The section goes to the end even if its name stays the same. With [A], [B], [C], moving A to "B"
// gives [C], the moved [B], then the old [B]. A second section of the former name stays and is
// found under it from then on.
bool LegacyIniDocument::MoveSection(const QString& formerName, const QString& newName) {
    if (!CanHoldSection(newName)) {
        throw IniSyntaxError("section cannot be stored");
    }
    const auto found = firstSection_.constFind(formerName.toCaseFolded());
    if (found == firstSection_.cend()) {
        return false;
    }
    const auto at = sections_.begin() + *found;
    Section moved = std::move(*at);
    sections_.erase(at);
    if (moved.name != newName) {
        // "[former] rest" becomes "[new] rest".
        const qsizetype close = moved.header.line.indexOf(u']');
        // The part from "]" on is kept, so a comment behind the header survives the new name.
        moved.header.line = QLatin1Char('[') + newName + moved.header.line.mid(close);
        moved.header.changed = true;
        moved.name = newName;
        moved.folded = newName.toCaseFolded();
    }
    // Sections of the new name that would come first and shadow the moved one
    // go behind it, unchanged.
    std::vector<Section> shadowed;
    for (auto it = sections_.begin(); it != sections_.end();) {
        if (it->folded == moved.folded) {
            shadowed.push_back(std::move(*it));
            it = sections_.erase(it);
        } else {
            ++it;
        }
    }
    sections_.push_back(std::move(moved));
    for (Section& section : shadowed) {
        sections_.push_back(std::move(section));
    }
    Reindex();
    return true;
}

// Asks drop about the first entry of a key, from the last such entry to the first, and hands it
// the value as stored. Later repeats are not asked about and stay.
void LegacyIniDocument::RemoveEntries(
    const QString& section, const std::function<bool(const QString&, const QString&)>& drop) {
    Section* found = FindSection(section.toCaseFolded());
    if (found == nullptr) {
        return;
    }
    const std::vector<size_t> entries = FirstEntries(*found);
    // Backwards, so the indices still to visit stay valid.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const Item& item = found->items[*it];
        if (drop(item.key, item.value)) {
            found->items.erase(found->items.begin() + static_cast<std::ptrdiff_t>(*it));
        }
    }
}

void LegacyIniDocument::RenumberEntries(const QString& section) {
    Section* found = FindSection(section.toCaseFolded());
    if (found == nullptr) {
        return;
    }
    int number = 0;
    // The indices are collected once before the loop, so the new keys cannot disturb the walk.
    // Keys 3, 7, 3 become 0, 1, 3, as the repeat is not counted.
    for (size_t i : FirstEntries(*found)) {
        Item& item = found->items[i];
        const QString key = QString::number(number++);
        if (item.key != key) {
            item.key = key;
            item.folded = key;
            item.line = key + QLatin1Char('=') + item.value;
            item.changed = true;
        }
    }
}

bool LegacyIniDocument::ReplaceEntryWithNote(const QString& section, const QString& key,
                                             const QString& note) {
    Section* found = FindSection(section.toCaseFolded());
    if (found == nullptr) {
        return false;
    }
    const QString folded = key.toCaseFolded();
    for (Item& item : found->items) {
        if (!item.key.isEmpty() && item.folded == folded) {
            // The note takes the entry's place in the section. Its empty key hides it from
            // lookups, and the ";" makes it a comment when the file is read again.
            item = Item{QByteArray(), true, QStringLiteral("; ") + note, {}, {}, {}};
            return true;
        }
    }
    return false;
}

// Copies the section with its raw lines, so it is written as it was in the other document. Nothing
// happens if that document lacks it, even when this one has it.
void LegacyIniDocument::RestoreSection(const LegacyIniDocument& from, const QString& section) {
    const QString folded = section.toCaseFolded();
    const Section* before = from.FindSection(folded);
    if (before == nullptr) {
        return;
    }
    if (Section* now = FindSection(folded)) {
        *now = *before;
    } else {
        // The former position is not known here, so a section that is gone comes back at the end.
        sections_.push_back(*before);
    }
    Reindex();
}

// Accepts names that read back the same from "[name]": the reader trims blanks at the ends and
// stops at the first "]".
bool LegacyIniDocument::CanHoldSection(const QString& name) {
    return !name.isEmpty() && !HasControl(name) && !HasEdgeBlank(name) && !name.contains(u'[') &&
           !name.contains(u']');
}

// The reader splits at the first "=", and takes a line that starts with ";" or "#" for a comment.
bool LegacyIniDocument::CanHoldKey(const QString& key) {
    return !key.isEmpty() && !HasControl(key) && !HasEdgeBlank(key) && !key.contains(u'=') &&
           !key.startsWith(u'[') && !key.startsWith(u';') && !key.startsWith(u'#');
}

bool LegacyIniDocument::CanHoldValue(const QString& text) {
    return !text.contains(u'\n') && !text.contains(u'\r') && !text.contains(QChar(0));
}

// Text that already has a pair of quotes gets another, because DecodeValue strips one: "a" with
// its quotes is stored as ""a"" and comes back whole. Edge blanks need quotes since the reader
// would trim them.
QString LegacyIniDocument::EncodeValue(const QString& text) {
    const bool quoted = text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front();
    if (quoted || HasEdgeBlank(text)) {
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

// Strips one pair of equal quotes, single or double. The size check keeps a lone quote character,
// which would otherwise match itself as both ends.
QString LegacyIniDocument::DecodeValue(const QString& storedValue) {
    if (storedValue.size() >= 2 && IsQuote(storedValue.front()) &&
        storedValue.back() == storedValue.front()) {
        return storedValue.mid(1, storedValue.size() - 2);
    }
    return storedValue;
}

} // namespace pelmora::legacy
