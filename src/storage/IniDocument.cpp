/*
 * Holds an INI file as its bytes and a table of line positions, so that lines nobody edits are
 * written back with the bytes they had. Parse records the lines and which of them are section
 * headers; a hash index over the folded names then leads to the first section of a name, whose
 * lines are searched in order. Lines are decoded when they are looked at. An edit appends the new
 * line to the end of the bytes and points the table at it, so line numbers, header numbers and the
 * index have to be kept in step by each method that changes them.
 */
#include "storage/IniDocument.h"

#include "storage/Windows1252.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace pelmora::storage {
namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Takes off spaces and tabs alone, unlike QString::trimmed, which would also drop other white
// space such as a no-break space.
QStringView TrimBlanks(QStringView text) {
    while (!text.isEmpty() && IsBlank(text.front())) {
        text = text.mid(1);
    }
    while (!text.isEmpty() && IsBlank(text.back())) {
        text.chop(1);
    }
    return text;
}

// Tabs count as control characters here as well as line breaks and NUL, so a name with a tab
// inside it is refused.
bool HasControl(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Reading trims the blanks around names and values, so a blank at either end would be lost unless
// it is quoted.
bool HasEdgeBlank(const QString& text) {
    return !text.isEmpty() && (IsBlank(text.front()) || IsBlank(text.back()));
}

bool IsQuote(QChar c) {
    return c == u'"' || c == u'\'';
}

// The encoding is decided for one line at a time, so a file may mix UTF-8 lines with Windows-1252
// lines. A single invalid sequence makes the whole line Windows-1252.
QString DecodeLine(QByteArrayView bytes) {
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : DecodeWindows1252(bytes);
}

// The bytes of a line written anew: UTF-8. A line that starts with the
// character of a byte order mark gets one mark more, as reading takes the
// first one for a mark and drops it.
QByteArray Encoded(const QString& line) {
    constexpr QChar Mark(0xFEFF);
    return line.startsWith(Mark) ? (Mark + line).toUtf8() : line.toUtf8();
}

// Gathers the bits of all bytes and tests the highest one once at the end: it is set when at least
// one byte is 0x80 or more. An empty view counts as ASCII.
bool IsAscii(QByteArrayView bytes) {
    unsigned char any = 0;
    for (const char byte : bytes) {
        any |= static_cast<unsigned char>(byte);
    }
    return any < 0x80;
}

// The step through unsigned char keeps a byte of 0x80 or more from being extended as a negative
// number where char is signed.
char16_t Unit(char c) {
    return static_cast<unsigned char>(c);
}

char16_t Unit(QChar c) {
    return c.unicode();
}

// For ASCII this gives the same result as QString::toCaseFolded, which lets raw bytes be compared
// and hashed against folded text.
char16_t AsciiFolded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char16_t>(c - 'A' + 'a') : Unit(c);
}

// FNV-1a over the UTF-16 units of a case-folded name.
constexpr quint32 HashStart = 2166136261U;
// Takes one unit at a time, so bytes and decoded text can feed the same hash without a string in
// between.
quint32 HashStep(quint32 hash, char16_t unit) {
    return (hash ^ unit) * 16777619U;
}
// The index takes the low bits of a hash as the place to look, and FNV-1a's
// low bits depend only on the low bits of the characters: the high bits are
// folded in, so that names differing in a few digits ("Person 1" to
// "Person 99999") spread over the index.
quint32 HashEnd(quint32 hash) {
    hash ^= hash >> 16;
    hash *= 0x45d9f3bU;
    hash ^= hash >> 16;
    return hash;
}

// Other covers empty lines, comments and lines that have neither a closed bracket nor a key; they
// are kept in the file but do not take part in look-ups.
enum class LineKind { Other, Header, Entry };

// Where the parts of a line stand: a header's name, or an entry's key and
// value, each without the blanks around it.
struct LineShape {
    LineKind kind = LineKind::Other;
    qsizetype nameStart = 0;
    qsizetype nameSize = 0;
    qsizetype valueStart = 0;
    qsizetype valueSize = 0;
};

// The shape of a line, found alike on its bytes (when they are all ASCII,
// which every encoding reads the same) and on its decoded text: a header is
// "[name]" with anything after the bracket; an entry is "key=value" unless
// it starts with ";" or "#". Whether an entry stands inside a section is the
// caller's question.
template <typename View> LineShape ShapeOf(View line) {
    const auto blank = [&line](qsizetype i) {
        const char16_t unit = Unit(line[i]);
        return unit == u' ' || unit == u'\t';
    };
    // Gives a start and a size, not an end. A range of nothing but blanks gives size 0.
    const auto trim = [&blank](qsizetype from, qsizetype to, qsizetype& start, qsizetype& size) {
        while (from < to && blank(from)) {
            ++from;
        }
        while (to > from && blank(to - 1)) {
            --to;
        }
        start = from;
        size = to - from;
    };
    const auto find = [&line](qsizetype from, qsizetype to, char16_t unit) {
        for (qsizetype i = from; i < to; ++i) {
            if (Unit(line[i]) == unit) {
                return i;
            }
        }
        return qsizetype{-1};
    };
    LineShape shape;
    qsizetype begin = 0;
    qsizetype end = 0;
    trim(0, line.size(), begin, end);
    // trim left a size in end; adding begin turns it into the position behind the last character
    // that is not blank.
    end += begin;
    if (begin == end) {
        return shape;
    }
    const char16_t first = Unit(line[begin]);
    if (first == u'[') {
        // The first "]" closes the name. A line without one goes on to the tests below, so "[a=b"
        // is an entry with the key "[a".
        const qsizetype close = find(begin + 1, end, u']');
        if (close >= 0) {
            shape.kind = LineKind::Header;
            trim(begin + 1, close, shape.nameStart, shape.nameSize);
            return shape;
        }
    }
    if (first == u';' || first == u'#') {
        return shape;
    }
    const qsizetype equals = find(begin, end, u'=');
    // The first "=" divides the line: "a=b=c" has the key "a" and the value "b=c". A line that
    // starts with "=" has no key and stays Other.
    if (equals > begin) {
        shape.kind = LineKind::Entry;
        trim(begin, equals, shape.nameStart, shape.nameSize);
        trim(equals + 1, end, shape.valueStart, shape.valueSize);
    }
    return shape;
}

// One line read on demand: ASCII bytes as they stand, any other line decoded
// first (as UTF-8 when it is valid UTF-8, else as Windows-1252).
class LineReader {
public:
    // The reader views the caller's bytes and does not copy them. It must not be used after bytes_
    // has grown, since appending may move the bytes.
    explicit LineReader(QByteArrayView raw) : raw_(raw), ascii_(IsAscii(raw)) {
        if (ascii_) {
            shape_ = ShapeOf(raw_);
        } else {
            text_ = DecodeLine(raw_);
            shape_ = ShapeOf(QStringView(text_));
        }
    }

    LineKind Kind() const { return shape_.kind; }
    // The whole line as text.
    QString Text() const { return ascii_ ? QString::fromLatin1(raw_) : text_; }
    // A header's name or an entry's key.
    QString Name() const { return Part(shape_.nameStart, shape_.nameSize); }
    // The value as stored: blanks around it are gone, but quotes are still there for DecodeValue
    // to take off.
    QString Value() const { return Part(shape_.valueStart, shape_.valueSize); }
    QString FoldedName() const { return Name().toCaseFolded(); }

    // The argument must already be case-folded. An ASCII line is compared byte by byte without
    // making a string, and a different length settles it at once because folding ASCII keeps the
    // length.
    bool NameIs(QStringView folded) const {
        if (!ascii_) {
            return FoldedName() == folded;
        }
        if (shape_.nameSize != folded.size()) {
            return false;
        }
        const QByteArrayView name = raw_.sliced(shape_.nameStart, shape_.nameSize);
        for (qsizetype i = 0; i < name.size(); ++i) {
            if (AsciiFolded(name[i]) != folded[i].unicode()) {
                return false;
            }
        }
        return true;
    }

    bool SameName(const LineReader& other) const {
        if (ascii_ && other.ascii_) {
            // The sizes are compared first, as std::equal gets no end for the second range and
            // would otherwise read past the shorter name.
            return shape_.nameSize == other.shape_.nameSize &&
                   std::equal(raw_.begin() + shape_.nameStart,
                              raw_.begin() + shape_.nameStart + shape_.nameSize,
                              other.raw_.begin() + other.shape_.nameStart,
                              [](char a, char b) { return AsciiFolded(a) == AsciiFolded(b); });
        }
        return FoldedName() == other.FoldedName();
    }

    // Both branches must give what HashOf gives for the folded name; if they differed, a section
    // would be filed in one place and looked for in another.
    quint32 NameHash() const {
        quint32 hash = HashStart;
        if (ascii_) {
            for (const char c : raw_.sliced(shape_.nameStart, shape_.nameSize)) {
                hash = HashStep(hash, AsciiFolded(c));
            }
            return HashEnd(hash);
        }
        for (const QChar c : FoldedName()) {
            hash = HashStep(hash, c.unicode());
        }
        return HashEnd(hash);
    }

private:
    QString Part(qsizetype start, qsizetype size) const {
        return ascii_ ? QString::fromLatin1(raw_.sliced(start, size)) : text_.mid(start, size);
    }

    QByteArrayView raw_;
    bool ascii_;
    QString text_;
    LineShape shape_;
};

// The look-up side of NameHash: it expects a name that is folded already.
quint32 HashOf(QStringView folded) {
    quint32 hash = HashStart;
    for (const QChar c : folded) {
        hash = HashStep(hash, c.unicode());
    }
    return HashEnd(hash);
}

// Room for the case-folded form of a short ASCII name, so that a look-up
// of many names does not make a string for each.
struct FoldScratch {
    // The view returned by FoldedName points into this object, so it holds until the next call
    // with the same scratch.
    std::array<char16_t, 64> units{};
    QString folded;
};

// The case-folded name, in scratch.units when it is ASCII and fits there
// (folding ASCII changes only A to Z), else in scratch.folded.
QStringView FoldedName(const QString& name, FoldScratch& scratch) {
    if (name.size() <= static_cast<qsizetype>(scratch.units.size())) {
        qsizetype i = 0;
        for (; i < name.size(); ++i) {
            const char16_t unit = name[i].unicode();
            // From 0x80 on folding needs Qt's tables and may change the length, so the whole name
            // is folded again below.
            if (unit >= 0x80) {
                break;
            }
            scratch.units[static_cast<std::size_t>(i)] = AsciiFolded(static_cast<char>(unit));
        }
        if (i == name.size()) {
            return QStringView(scratch.units.data(), name.size());
        }
    }
    scratch.folded = name.toCaseFolded();
    return scratch.folded;
}

// Whether a line reads as nothing but blanks.
bool IsBlankLine(QByteArrayView raw) {
    if (IsAscii(raw)) {
        // An empty line passes too, as all_of is true for an empty range.
        return std::all_of(raw.begin(), raw.end(), [](char c) { return c == ' ' || c == '\t'; });
    }
    return TrimBlanks(DecodeLine(raw)).isEmpty();
}

// Whether a line could start a section: only then is it worth a closer look.
bool MayBeHeader(QByteArrayView raw) {
    for (const char c : raw) {
        if (c != ' ' && c != '\t') {
            // A byte of 0x80 or more may be anything until the line is decoded, so it gets the
            // closer look as well; other lines are turned away at their first byte that is not a
            // blank.
            return c == '[' || static_cast<unsigned char>(c) >= 0x80;
        }
    }
    return false;
}

} // namespace

IniDocument IniDocument::Parse(const QByteArray& bytes) {
    IniDocument doc;
    QByteArrayView rest(bytes);
    // Marks at the start would not survive a rewrite (the first one read back
    // is taken for the mark itself), so all of them go.
    while (rest.startsWith("\xEF\xBB\xBF")) {
        rest = rest.sliced(3);
    }
    doc.bytes_ = bytes;
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype at = size - rest.size();
    // One place for each line break and one for a last line without a break, so the table does not
    // grow while it is filled.
    doc.lines_.reserve(static_cast<size_t>(std::count(rest.begin(), rest.end(), '\n')) + 1);
    while (at < size) {
        const auto* newline = static_cast<const char*>(std::memchr(data + at, '\n', size - at));
        // next is where the following line starts, and end is where this one stops. For "a=1\r\n"
        // at 0, next is 5, while end is 4 and then 3 once the "\r" is dropped.
        const qsizetype next = newline == nullptr ? size : newline - data + 1;
        qsizetype end = newline == nullptr ? size : newline - data;
        if (end > at && data[end - 1] == '\r') {
            --end;
        }
        const Line line{static_cast<quint32>(at), static_cast<quint32>(end - at)};
        const QByteArrayView raw = doc.Bytes(line);
        if (MayBeHeader(raw) && LineReader(raw).Kind() == LineKind::Header) {
            // Taken before the line is added, so the size is the line's own number. "a=1", "[X]",
            // "b=2" gives sections_ the single number 1, and "a=1" belongs to no section.
            doc.sections_.push_back(static_cast<quint32>(doc.lines_.size()));
        }
        doc.lines_.push_back(line);
        at = next;
    }
    // Needs the complete list of headers and the line table, since indexing reads the names back
    // out of the lines.
    doc.Reindex();
    return doc;
}

namespace {

// In the bytes of a line that starts (after blanks) with "[" at open: the
// name between it and the first "]", without blanks; nullopt when there is
// no "]", so the line is no header.
std::optional<QByteArrayView> HeaderName(QByteArrayView line, qsizetype open) {
    const qsizetype close = line.indexOf(']', open + 1);
    if (close < 0) {
        return std::nullopt;
    }
    qsizetype from = open + 1;
    qsizetype to = close;
    while (from < to && (line[from] == ' ' || line[from] == '\t')) {
        ++from;
    }
    while (to > from && (line[to - 1] == ' ' || line[to - 1] == '\t')) {
        --to;
    }
    return line.sliced(from, to - from);
}

} // namespace

// Picks the wanted sections out of a file that arrives in pieces, without building a line table
// for the rest. The names must come case-folded, as they are compared with NameIs.
IniDocument::SectionPicker::SectionPicker(QStringList foldedNames)
    : names_(std::move(foldedNames)), found_(static_cast<std::size_t>(names_.size()), false),
      wanted_(names_.size()) {}

// A piece has to begin at the start of a line and end with a whole line: its first byte is treated
// as a line start, and a header cut in two would not be recognised.
void IniDocument::SectionPicker::Feed(QByteArrayView lines) {
    if (Done()) {
        return;
    }
    const char* data = lines.data();
    const qsizetype size = lines.size();
    qsizetype begin = 0;
    if (atStart_) {
        // The marks at the start of the file, as Parse skips them.
        while (lines.sliced(begin).startsWith("\xEF\xBB\xBF")) {
            begin += 3;
        }
        // Stays set while nothing but marks has arrived, so that marks at the start of the next
        // piece are skipped too.
        atStart_ = begin == size;
    }
    qsizetype open = open_ ? begin : -1; // where the section being picked starts
    // Only a line whose first byte other than blanks is "[" can be a header:
    // the search goes from one "[" to the next, not through every line.
    qsizetype at = begin;
    // Goes on after the last wanted name was found while its section is open, because the next
    // header has to be found to know where it ends.
    while (at < size && (wanted_ > 0 || open >= 0)) {
        const auto* bracket = static_cast<const char*>(std::memchr(data + at, '[', size - at));
        if (bracket == nullptr) {
            break;
        }
        const qsizetype b = bracket - data;
        qsizetype lineStart = b;
        // Steps back over the blanks before the bracket. If that does not reach the start of a
        // line, as in "a=[b]", the bracket stands inside other text and the line is passed over.
        while (lineStart > at && (data[lineStart - 1] == ' ' || data[lineStart - 1] == '\t')) {
            --lineStart;
        }
        const auto* newline = static_cast<const char*>(std::memchr(bracket, '\n', size - b));
        const qsizetype next = newline == nullptr ? size : newline - data + 1;
        if (lineStart == begin || data[lineStart - 1] == '\n') {
            qsizetype end = newline == nullptr ? size : newline - data;
            if (end > lineStart && data[end - 1] == '\r') {
                --end;
            }
            const QByteArrayView line(data + lineStart, end - lineStart);
            if (const auto name = HeaderName(line, b - lineStart)) {
                // A header ends the open section whether or not its own name is wanted, so this
                // comes before Match, which may open the next one at the same place.
                if (open >= 0) {
                    picked_.append(data + open, lineStart - open);
                    open = -1;
                }
                Match(line, *name, open, lineStart);
            }
        }
        // Further brackets in the same line cannot start a header, so the search goes on with the
        // next line.
        at = next;
    }
    // The section may continue in the next piece: what is here is copied now, and open_ makes the
    // next call start inside it.
    if (open >= 0) {
        picked_.append(data + open, size - open);
    }
    open_ = open >= 0;
}

void IniDocument::SectionPicker::Match(QByteArrayView line, QByteArrayView name, qsizetype& open,
                                       qsizetype lineStart) {
    const bool ascii = IsAscii(name);
    for (qsizetype k = 0; k < names_.size(); ++k) {
        const auto at = static_cast<std::size_t>(k);
        // A name already found is passed over, so a later section of that name is left out, just
        // as a look-up reads the first one. For an ASCII name a different length rules out a match
        // before a reader is made.
        if (found_[at] || (ascii && name.size() != names_[k].size())) {
            continue;
        }
        if (LineReader(line).NameIs(names_[k])) {
            found_[at] = true;
            --wanted_;
            // Feed copies from here on, so the header line itself is part of what is picked.
            open = lineStart;
            return;
        }
    }
}

IniDocument IniDocument::SectionPicker::Take() {
    // Leaves picked_ empty and parses the collected bytes like a small file of their own.
    return Parse(std::exchange(picked_, QByteArray()));
}

QByteArray IniDocument::Serialize() const {
    size_t total = 0;
    for (const Line line : lines_) {
        // The two bytes are for the CR LF, which is written after the last line too and whatever
        // line ending the file had before.
        total += line.size + 2;
    }
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(total));
    for (const Line line : lines_) {
        bytes.append(Bytes(line));
        bytes.append("\r\n", 2);
    }
    return bytes;
}

// Gives the bytes to write and makes them this document's own storage as well. The old texts that
// edits left behind in bytes_ are dropped by this, while line numbers and sections stay as they
// are.
QByteArray IniDocument::SerializeAndKeep() {
    QByteArray bytes = Serialize();
    quint32 at = 0;
    for (Line& line : lines_) {
        line.start = at;
        // Must step exactly as Serialize writes: lines of 3 and 5 bytes start at 0 and 5, the
        // first one followed by its CR LF.
        at += line.size + 2;
    }
    bytes_ = bytes;
    // Read again, marks at the start of the file would be taken for the
    // file's own and dropped: so they are here.
    if (!lines_.empty()) {
        Line& first = lines_.front();
        // Only the view of the first line moves past the marks; the bytes returned still contain
        // them.
        while (Bytes(first).startsWith("\xEF\xBB\xBF")) {
            first.start += 3;
            first.size -= 3;
        }
    }
    Changed();
    return bytes;
}

// Gives the section's place in sections_, or -1. The name must be folded. Collisions are resolved
// by going to the next slot, and the search ends at an empty slot, which exists because IndexLast
// keeps the index at most half full.
qsizetype IniDocument::FindSection(QStringView folded) const {
    if (slots_.empty()) {
        return -1;
    }
    const quint32 hash = HashOf(folded);
    // Works as a remainder because the number of slots is a power of two.
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        // Slots hold the section's place plus one, so that 0 can mean empty.
        if (slot.section == 0) {
            return -1;
        }
        // The stored hash is compared first, which saves reading the header line for most slots
        // that hold another name.
        if (slot.hash == hash &&
            LineReader(LineBytes(sections_[slot.section - 1])).NameIs(folded)) {
            return static_cast<qsizetype>(slot.section - 1);
        }
    }
}

// Gives a line number in lines_, or -1. The first entry with the key wins, so a later one with the
// same key is not seen.
qsizetype IniDocument::FindEntry(size_t s, const QString& folded) const {
    for (size_t i = FirstLineOf(s); i < EndOf(s); ++i) {
        const LineReader line(LineBytes(i));
        if (line.Kind() == LineKind::Entry && line.NameIs(folded)) {
            return static_cast<qsizetype>(i);
        }
    }
    return -1;
}

// The line numbers of the entries that a look-up would find, in file order: a repeated key is
// listed at its first place only.
std::vector<size_t> IniDocument::FirstEntries(size_t s) const {
    std::vector<size_t> entries;
    QSet<QString> seen;
    for (size_t i = FirstLineOf(s); i < EndOf(s); ++i) {
        const LineReader line(LineBytes(i));
        if (line.Kind() != LineKind::Entry) {
            continue;
        }
        const QString folded = line.FoldedName();
        if (!seen.contains(folded)) {
            seen.insert(folded);
            entries.push_back(i);
        }
    }
    return entries;
}

// Appends the text to bytes_ and returns its position; the caller puts it into lines_. The bytes
// may move, so readers and views made before the call must not be used after it.
IniDocument::Line IniDocument::AddLine(const QString& text) {
    const QByteArray encoded = Encoded(text);
    const Line line{static_cast<quint32>(bytes_.size()), static_cast<quint32>(encoded.size())};
    bytes_.append(encoded);
    return line;
}

// The sections behind the given one move down by the number of lines added. The given section's
// own header number stays, so the place must lie within that section.
void IniDocument::InsertLines(size_t at, const std::vector<Line>& lines, size_t section) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), lines.begin(), lines.end());
    for (size_t s = section + 1; s < sections_.size(); ++s) {
        sections_[s] += static_cast<quint32>(lines.size());
    }
}

// The counterpart of InsertLines. When the header line is erased too, the section's number is left
// in sections_, and the caller has to remove it or put new lines in its place.
void IniDocument::EraseLines(size_t first, size_t end, size_t section) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(first),
                 lines_.begin() + static_cast<std::ptrdiff_t>(end));
    for (size_t s = section + 1; s < sections_.size(); ++s) {
        sections_[s] -= static_cast<quint32>(end - first);
    }
}

void IniDocument::Reindex() {
    size_t capacity = 16;
    // Twice as many slots as sections: 20 sections go from 16 over 32 to 64. This also means that
    // IndexLast, called below, does not find the index too full and call back here.
    while (capacity < 2 * sections_.size()) {
        capacity *= 2;
    }
    slots_.assign(capacity, Slot{});
    read_.assign(sections_.size(), false);
    indexed_ = 0;
    while (indexed_ < sections_.size()) {
        IndexLast();
    }
}

// Adds section number indexed_ to the index, unless an earlier section of
// the same name is there: that one is read and this one is shadowed.
void IniDocument::IndexLast() {
    // With 16 slots the ninth section gets here: 2 * 9 is more than 16, and the rebuild gives 32
    // slots and indexes it as well. An index that was never built has no slots and is made in the
    // same way.
    if (2 * (indexed_ + 1) > slots_.size()) {
        Reindex();
        return;
    }
    const LineReader header(LineBytes(sections_[indexed_]));
    const quint32 hash = header.NameHash();
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.section == 0) {
            slot = Slot{static_cast<quint32>(indexed_ + 1), hash};
            // sections_ may have grown since the last rebuild, so the flags are brought to its
            // size first.
            read_.resize(sections_.size());
            read_[indexed_] = true;
            break;
        }
        // The name is taken by an earlier section: no slot and no flag is set for this one, but it
        // still counts as indexed.
        if (slot.hash == hash &&
            header.SameName(LineReader(LineBytes(sections_[slot.section - 1])))) {
            break;
        }
    }
    ++indexed_;
}

const QString* IniDocument::FindValue(const QString& section, const QString& key) const {
    const qsizetype s = FindSection(section.toCaseFolded());
    if (s < 0) {
        return nullptr;
    }
    const qsizetype line = FindEntry(static_cast<size_t>(s), key.toCaseFolded());
    if (line < 0) {
        return nullptr;
    }
    // The decoded text is kept in decoded_, and the pointer returned points into it. The key is a
    // line number, so what is kept holds only until an edit.
    const auto found = decoded_.try_emplace(
        static_cast<size_t>(line), LineReader(LineBytes(static_cast<size_t>(line))).Value());
    return &found.first->second;
}

// Does the same search as FindValue but returns a string of its own and leaves decoded_ alone.
// Quotes around the value are still on.
std::optional<QString> IniDocument::StoredValue(const QString& section, const QString& key) const {
    const qsizetype s = FindSection(section.toCaseFolded());
    if (s < 0) {
        return std::nullopt;
    }
    const qsizetype line = FindEntry(static_cast<size_t>(s), key.toCaseFolded());
    if (line < 0) {
        return std::nullopt;
    }
    return LineReader(LineBytes(static_cast<size_t>(line))).Value();
}

// The values of a few keys in one section after another, one list for each
// key: the lines of each section are read once for all keys, and of two
// equal keys the first counts.
class IniDocument::KeyScan {
public:
    // Keeps a reference to fallbacks, which must outlive the scan and hold an entry for each key.
    KeyScan(const QStringList& keys, const QStringList& fallbacks, qsizetype sections)
        : fallbacks_(fallbacks), values_(static_cast<std::size_t>(keys.size())),
          found_(static_cast<std::size_t>(keys.size())) {
        for (const QString& key : keys) {
            folded_.append(key.toCaseFolded());
        }
        for (QStringList& list : values_) {
            list.reserve(sections);
        }
    }

    // The values of section s; the fallbacks when s < 0 (no such section).
    void Add(const IniDocument& doc, qsizetype s) {
        // Each list grows by exactly one value per call, the fallback first, which is replaced
        // below if the key turns up. So the lists stay in step with the sections even where keys
        // are missing.
        for (qsizetype k = 0; k < folded_.size(); ++k) {
            values_[static_cast<std::size_t>(k)].append(fallbacks_[k]);
        }
        if (s < 0) {
            return;
        }
        // The flags belong to one section and are cleared for the next.
        std::fill(found_.begin(), found_.end(), false);
        qsizetype missing = folded_.size();
        const auto section = static_cast<size_t>(s);
        // Stops as soon as all keys are found, so the rest of a long section is not read.
        for (size_t i = doc.FirstLineOf(section); missing > 0 && i < doc.EndOf(section); ++i) {
            const LineReader line(doc.LineBytes(i));
            if (line.Kind() != LineKind::Entry) {
                continue;
            }
            for (qsizetype k = 0; k < folded_.size(); ++k) {
                const auto at = static_cast<std::size_t>(k);
                if (!found_[at] && line.NameIs(folded_[k])) {
                    found_[at] = true;
                    values_[at].last() = line.Value();
                    --missing;
                    break;
                }
            }
        }
    }

    // Moves the lists out, so the scan is finished after this.
    std::vector<QStringList> Take() { return std::move(values_); }

private:
    const QStringList& fallbacks_;
    QStringList folded_;
    std::vector<QStringList> values_;
    std::vector<bool> found_;
};

// The result is ordered by key and then by section: result[k][i] belongs to keys[k] and
// sections[i]. A section that does not exist gives the fallbacks, so the positions still match.
std::vector<QStringList> IniDocument::StoredValues(const QStringList& sections,
                                                   const QStringList& keys,
                                                   const QStringList& fallbacks) const {
    KeyScan scan(keys, fallbacks, sections.size());
    FoldScratch scratch;
    for (const QString& section : sections) {
        const qsizetype s = FindSection(FoldedName(section, scratch));
        scan.Add(*this, s);
    }
    return scan.Take();
}

// Goes through the sections in the same order and with the same test as ReadSectionNames, so value
// i of a list belongs to name i there.
std::vector<QStringList> IniDocument::ReadSectionValues(const QStringList& keys,
                                                        const QStringList& fallbacks) const {
    KeyScan scan(keys, fallbacks, static_cast<qsizetype>(sections_.size()));
    for (size_t s = 0; s < sections_.size(); ++s) {
        // The flags may be fewer than the sections when the last ones added were shadowed; those
        // without a flag are not read.
        if (s < read_.size() && read_[s]) {
            scan.Add(*this, static_cast<qsizetype>(s));
        }
    }
    return scan.Take();
}

bool IniDocument::HasSection(const QString& section) const {
    return FindSection(section.toCaseFolded()) >= 0;
}

std::optional<QString> IniDocument::StoredSectionName(const QString& section) const {
    const qsizetype s = FindSection(section.toCaseFolded());
    if (s < 0) {
        return std::nullopt;
    }
    return LineReader(LineBytes(sections_[static_cast<size_t>(s)])).Name();
}

// Lists repeated names too, unlike ReadSectionNames, which leaves out sections shadowed by an
// earlier one.
QStringList IniDocument::SectionNames() const {
    QStringList names;
    names.reserve(static_cast<qsizetype>(sections_.size()));
    for (const quint32 header : sections_) {
        names.append(LineReader(LineBytes(header)).Name());
    }
    return names;
}

QStringList IniDocument::ReadSectionNames() const {
    QStringList names;
    names.reserve(static_cast<qsizetype>(sections_.size()));
    for (size_t s = 0; s < sections_.size(); ++s) {
        if (s < read_.size() && read_[s]) {
            names.append(LineReader(LineBytes(sections_[s])).Name());
        }
    }
    return names;
}

std::optional<IniDocument::StoredSection>
IniDocument::FindStoredSection(const QString& section) const {
    const qsizetype found = FindSection(section.toCaseFolded());
    if (found < 0) {
        return std::nullopt;
    }
    const auto s = static_cast<size_t>(found);
    StoredSection stored{LineReader(LineBytes(sections_[s])).Name(), {}};
    // Starts at the header line. Blank lines are left out and line ends are always "\n", so two
    // copies that differ only in those give the same bytes.
    for (size_t i = sections_[s]; i < EndOf(s); ++i) {
        const QByteArrayView raw = LineBytes(i);
        if (!IsBlankLine(raw)) {
            stored.lines.append(raw).append('\n');
        }
    }
    return stored;
}

// The keys as spelled in the file and in its order; a key that stands there twice is listed twice.
QStringList IniDocument::SectionKeys(const QString& section) const {
    QStringList keys;
    const qsizetype s = FindSection(section.toCaseFolded());
    if (s < 0) {
        return keys;
    }
    for (size_t i = FirstLineOf(static_cast<size_t>(s)); i < EndOf(static_cast<size_t>(s)); ++i) {
        const LineReader line(LineBytes(i));
        if (line.Kind() == LineKind::Entry) {
            keys.append(line.Name());
        }
    }
    return keys;
}

void IniDocument::SetStoredValue(const QString& section, const QString& key,
                                 const QString& storedValue) {
    // All three texts are checked before anything is changed, so an exception leaves the document
    // as it was.
    if (!CanHoldSection(section)) {
        throw IniSyntaxError(section);
    }
    if (!CanHoldKey(key)) {
        throw IniSyntaxError(key);
    }
    if (!CanHoldValue(storedValue)) {
        throw IniSyntaxError(storedValue);
    }
    Changed();
    const qsizetype found = FindSection(section.toCaseFolded());
    if (found < 0) {
        // The number of the header line that is added next.
        sections_.push_back(static_cast<quint32>(lines_.size()));
        lines_.push_back(AddLine(QLatin1Char('[') + section + QLatin1Char(']')));
        lines_.push_back(AddLine(key + QLatin1Char('=') + storedValue));
        // Comes after the lines are added because it reads the name from the header line.
        IndexLast();
        return;
    }
    const auto s = static_cast<size_t>(found);
    const qsizetype entry = FindEntry(s, key.toCaseFolded());
    if (entry >= 0) {
        const auto i = static_cast<size_t>(entry);
        const QByteArrayView raw = LineBytes(i);
        const LineReader line(raw);
        // A line read in another encoding is written anew in UTF-8.
        if (line.Value() != storedValue || (!IsAscii(raw) && raw != Encoded(DecodeLine(raw)))) {
            // The text is complete before AddLine is called, since line still views bytes that the
            // call may move. The key keeps its spelling from the file, and a line whose value is
            // unchanged keeps its blanks around the "=".
            const QString text = line.Name() + QLatin1Char('=') + storedValue;
            lines_[i] = AddLine(text);
        }
        return;
    }
    // After the last line that is not empty, so blank lines that separate
    // this section from the next stay at its end.
    size_t at = EndOf(s);
    while (at > FirstLineOf(s) && IsBlankLine(LineBytes(at - 1))) {
        --at;
    }
    InsertLines(at, {AddLine(key + QLatin1Char('=') + storedValue)}, s);
}

void IniDocument::SetText(const QString& section, const QString& key, const QString& text) {
    SetStoredValue(section, key, EncodeValue(text));
}

// Removes the first section of the name with its header. If another one of that name follows, it
// is the one found from then on.
bool IniDocument::EraseSection(const QString& section) {
    const qsizetype found = FindSection(section.toCaseFolded());
    if (found < 0) {
        return false;
    }
    Changed();
    const auto s = static_cast<size_t>(found);
    // The lines go first, while sections_ still tells where this section ends; then its number is
    // dropped. The later sections now have other places, so the index is built anew.
    EraseLines(sections_[s], EndOf(s), s);
    sections_.erase(sections_.begin() + found);
    Reindex();
    return true;
}

// Renames the section and moves it to the end, with its lines unchanged, behind all sections that
// do not carry the new name. Returns false and changes nothing when the former name is not there.
bool IniDocument::MoveSection(const QString& formerName, const QString& newName) {
    if (!CanHoldSection(newName)) {
        throw IniSyntaxError(newName);
    }
    const qsizetype found = FindSection(formerName.toCaseFolded());
    if (found < 0) {
        return false;
    }
    Changed();
    const auto moved = static_cast<size_t>(found);
    Line header = lines_[sections_[moved]];
    {
        const LineReader line(Bytes(header));
        if (line.Name() != newName) {
            // "[former] rest" becomes "[new] rest".
            const QString text = line.Text();
            header = AddLine(QLatin1Char('[') + newName + text.mid(text.indexOf(u']')));
        }
    }
    // Sections of the new name that would come first and shadow the moved one
    // go behind it, unchanged.
    const QString folded = newName.toCaseFolded();
    // The new order of the sections. Moving A to the name B in A, B, C, B gives C, the moved
    // section, then the two old B sections, so that a look-up for B finds the moved one.
    std::vector<size_t> order;
    std::vector<size_t> shadowed;
    order.reserve(sections_.size());
    for (size_t s = 0; s < sections_.size(); ++s) {
        if (s == moved) {
            continue;
        }
        (LineReader(LineBytes(sections_[s])).NameIs(folded) ? shadowed : order).push_back(s);
    }
    order.push_back(moved);
    order.insert(order.end(), shadowed.begin(), shadowed.end());

    // Lines before the first header belong to no section and stay at the top. The list has a
    // front, as the moved section was found in it.
    std::vector<Line> lines(lines_.begin(), lines_.begin() + sections_.front());
    lines.reserve(lines_.size());
    std::vector<quint32> sections;
    sections.reserve(sections_.size());
    for (const size_t s : order) {
        sections.push_back(static_cast<quint32>(lines.size()));
        // lines_ still holds the former header, so the new one is put in here. Both tables are
        // built aside because the old ones are read until the loop ends.
        lines.push_back(s == moved ? header : lines_[sections_[s]]);
        lines.insert(lines.end(), lines_.begin() + static_cast<std::ptrdiff_t>(FirstLineOf(s)),
                     lines_.begin() + static_cast<std::ptrdiff_t>(EndOf(s)));
    }
    lines_ = std::move(lines);
    sections_ = std::move(sections);
    Reindex();
    return true;
}

// Asks drop about the first entry of each key, from the last line to the first. drop must not
// change this document, as the line numbers collected before would no longer fit.
void IniDocument::RemoveEntries(const QString& section,
                                const std::function<bool(const QString&, const QString&)>& drop) {
    const qsizetype found = FindSection(section.toCaseFolded());
    if (found < 0) {
        return;
    }
    Changed();
    const auto s = static_cast<size_t>(found);
    const std::vector<size_t> entries = FirstEntries(s);
    // Backwards, so the indices still to visit stay valid.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const LineReader line(LineBytes(*it));
        if (drop(line.Name(), line.Value())) {
            EraseLines(*it, *it + 1, s);
        }
    }
}

// Gives the entries the keys 0, 1, 2 and so on in file order: "5=a", "2=b", "9=c" becomes "0=a",
// "1=b", "2=c".
void IniDocument::RenumberEntries(const QString& section) {
    const qsizetype found = FindSection(section.toCaseFolded());
    if (found < 0) {
        return;
    }
    Changed();
    int number = 0;
    for (const size_t i : FirstEntries(static_cast<size_t>(found))) {
        const QString key = QString::number(number++);
        const LineReader line(LineBytes(i));
        // A line that already has its number is left with the bytes it has.
        if (line.Name() != key) {
            const QString text = key + QLatin1Char('=') + line.Value();
            lines_[i] = AddLine(text);
        }
    }
}

bool IniDocument::ReplaceEntryWithNote(const QString& section, const QString& key,
                                       const QString& note) {
    const qsizetype found = FindSection(section.toCaseFolded());
    if (found < 0) {
        return false;
    }
    const qsizetype entry = FindEntry(static_cast<size_t>(found), key.toCaseFolded());
    if (entry < 0) {
        return false;
    }
    Changed();
    // The leading ";" makes the line a comment, so the key is no longer found here. One line takes
    // the place of another, so no section moves. The note must be a single line.
    lines_[static_cast<size_t>(entry)] = AddLine(QStringLiteral("; ") + note);
    return true;
}

// Puts the section back as it stands in from, in place of the one here or at the end if there is
// none. When from has no such section, nothing is changed.
void IniDocument::RestoreSection(const IniDocument& from, const QString& section) {
    const QString folded = section.toCaseFolded();
    const qsizetype before = from.FindSection(folded);
    if (before < 0) {
        return;
    }
    Changed();
    // The lines as they were, bytes and all, copied first: from may share
    // its bytes with this document.
    const auto b = static_cast<size_t>(before);
    QByteArray copied;
    std::vector<Line> lines;
    for (size_t i = from.sections_[b]; i < from.EndOf(b); ++i) {
        const QByteArrayView raw = from.LineBytes(i);
        // The place the line will have once copied is appended: with 100 bytes here, lines of 4
        // and 6 bytes start at 100 and 104. Nothing else may be added to bytes_ before that.
        lines.push_back(Line{static_cast<quint32>(bytes_.size() + copied.size()),
                             static_cast<quint32>(raw.size())});
        copied.append(raw);
    }
    bytes_.append(copied);
    const qsizetype now = FindSection(folded);
    if (now < 0) {
        sections_.push_back(static_cast<quint32>(lines_.size()));
        lines_.insert(lines_.end(), lines.begin(), lines.end());
    } else {
        const auto s = static_cast<size_t>(now);
        const size_t first = sections_[s];
        // Takes out the old header and lines and puts the new ones at the same place, so the
        // section keeps its position among the others and sections_[s] stays right.
        EraseLines(first, EndOf(s), s);
        InsertLines(first, lines, s);
    }
    Reindex();
}

// A name passes if it reads back the same: a "]" would end it early, and blanks at its ends would
// be trimmed away.
bool IniDocument::CanHoldSection(const QString& name) {
    return !name.isEmpty() && !HasControl(name) && !HasEdgeBlank(name) && !name.contains(u'[') &&
           !name.contains(u']');
}

// An "=" would cut the key short, and a "[", ";" or "#" at its start could turn the entry into a
// header or a comment.
bool IniDocument::CanHoldKey(const QString& key) {
    return !key.isEmpty() && !HasControl(key) && !HasEdgeBlank(key) && !key.contains(u'=') &&
           !key.startsWith(u'[') && !key.startsWith(u';') && !key.startsWith(u'#');
}

// A line break would split the entry into two lines. Blanks at the ends are accepted although
// reading trims them; EncodeValue puts quotes around such a text first.
bool IniDocument::CanHoldValue(const QString& text) {
    return !text.contains(u'\n') && !text.contains(u'\r') && !text.contains(QChar(0));
}

QString IniDocument::EncodeValue(const QString& text) {
    // A text that has quotes of its own gets another pair, since reading takes one pair off: 'a'
    // is stored as "'a'" and comes back as 'a'. Quotes inside the text need no marking, as only
    // the two ends are looked at.
    const bool quoted = text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front();
    if (quoted || HasEdgeBlank(text)) {
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

QString IniDocument::DecodeValue(const QString& storedValue) {
    QString text = storedValue;
    DecodeInPlace(text);
    return text;
}

// Takes off one pair of equal quotes, so "" becomes an empty text. A lone quote is shorter than
// two characters and stays, as do ends that differ.
void IniDocument::DecodeInPlace(QString& storedValue) {
    if (storedValue.size() >= 2 && IsQuote(storedValue.front()) &&
        storedValue.back() == storedValue.front()) {
        storedValue = storedValue.mid(1, storedValue.size() - 2);
    }
}

} // namespace pelmora::storage
