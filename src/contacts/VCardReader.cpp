/*
 * Reads vCard bytes into contact entries, one logical line at a time. Feed joins continuation
 * lines to the pending line and, once a line arrives that does not belong to it, passes the
 * pending one to State::Take, which parses it and hands it to the CardReader of the open card.
 * Finish flushes the last line and any card still open. Values stay bytes until ValueText, because
 * only a property's own parameters tell its encoding and character set; backslash escapes are read
 * after that.
 */
#include "contacts/VCardReader.h"

#include "contacts/BirthdayText.h"
#include "contacts/TextDecoding.h"
#include "model/Cycles.h"
#include "storage/ModelText.h"

#include <QByteArray>
#include <QList>
#include <optional>
#include <utility>

namespace pelmora::contacts {
namespace {

using namespace std::chrono;

// One property line after unfolding: "group.NAME;param;param:value".
struct Property {
    QByteArray name; // upper case, without its group
    QList<QByteArray> params;
    QByteArray value;
};

bool StartsWithBlank(QByteArrayView line) {
    return !line.isEmpty() && (line.front() == ' ' || line.front() == '\t');
}

// The index of the ":" that ends the name and parameters, outside quoted
// parameter values; -1 when there is none.
qsizetype ValueColon(QByteArrayView line) {
    // A colon between quotes belongs to a parameter: in ADR;LABEL="a:b":x the result is 15, not
    // 12. A quote left open hides every colon after it.
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == ':' && !quoted) {
            return i;
        }
    }
    return -1;
}

bool IsQuotedPrintable(QByteArrayView line) {
    const qsizetype colon = ValueColon(line);
    // Only the part before the colon is searched, so a value that merely mentions the encoding
    // does not count. This finds the bare 2.1 form as well as ENCODING=.
    return colon > 0 && line.first(colon).toByteArray().toUpper().contains("QUOTED-PRINTABLE");
}

// Splits the parameters at ";" outside quotes.
QList<QByteArray> SplitParams(QByteArrayView text) {
    QList<QByteArray> params;
    bool quoted = false;
    qsizetype start = 0;
    // The loop runs one step past the end to append the last piece. Even an empty text gives one
    // piece, so ParseProperty can take the first without a check.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == '"') {
            quoted = !quoted;
        } else if (i == text.size() || (text[i] == ';' && !quoted)) {
            params.append(text.sliced(start, i - start).toByteArray());
            start = i + 1;
        }
    }
    return params;
}

Property ParseProperty(QByteArrayView line) {
    Property property;
    const qsizetype colon = ValueColon(line);
    // A line without a colon, or with nothing before it, comes back with an empty name, which
    // CardReader::Take matches to no property.
    if (colon <= 0) {
        return property;
    }
    QList<QByteArray> head = SplitParams(line.first(colon));
    QByteArray name = head.takeFirst().trimmed().toUpper();
    // A group prefix is cut off here: "item1.BDAY" becomes "BDAY".
    const qsizetype dot = name.lastIndexOf('.');
    property.name = dot >= 0 ? name.mid(dot + 1) : name;
    property.params = head;
    property.value = line.sliced(colon + 1).toByteArray();
    return property;
}

// The value of a parameter (upper-cased name), without quotes; a bare 2.1
// parameter ("QUOTED-PRINTABLE") counts as the value of ENCODING.
QByteArray ParamValue(const Property& property, QByteArrayView name) {
    for (const QByteArray& param : property.params) {
        const qsizetype equals = param.indexOf('=');
        QByteArray key = (equals < 0 ? param : param.left(equals)).trimmed().toUpper();
        if (equals < 0) {
            if (name == "ENCODING" &&
                (key == "QUOTED-PRINTABLE" || key == "BASE64" || key == "B")) {
                return key;
            }
            continue;
        }
        if (key == name) {
            QByteArray value = param.mid(equals + 1).trimmed();
            // The size check keeps a single quote character from counting as both the opening and
            // the closing one.
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
                value = value.mid(1, value.size() - 2);
            }
            return value;
        }
    }
    return {};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

QByteArray DecodeQuotedPrintable(QByteArrayView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An "=" without two hex digits after it is kept as it stands. "=C3=A9" gives the bytes 12
        // * 16 + 3 = 195 and 10 * 16 + 9 = 169, which are one "é" in UTF-8, so the character set
        // can be applied only after the whole value is decoded.
        if (text[i] == '=' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
            HexDigit(text[i + 2]) >= 0) {
            bytes.append(static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2])));
            i += 2;
        } else if (text[i] == '=' && i + 1 == text.size()) {
            // a soft line break left at the very end
        } else {
            bytes.append(text[i]);
        }
    }
    return bytes;
}

// The value as text: transfer encoding first, then the character set.
QString ValueText(const Property& property) {
    const QByteArray encoding = ParamValue(property, "ENCODING").toUpper();
    QByteArray bytes = property.value;
    if (encoding == "QUOTED-PRINTABLE") {
        bytes = DecodeQuotedPrintable(bytes);
    } else if (encoding == "BASE64" || encoding == "B") {
        bytes = QByteArray::fromBase64(bytes);
    }
    // Without a CHARSET the name is empty, and DecodeCharset then tries UTF-8 before Windows-1252.
    return DecodeCharset(bytes, QString::fromLatin1(ParamValue(property, "CHARSET")));
}

// Reads back "\\,", "\\;", "\\\\" and "\\n" (and "\\N").
QString Unescape(QStringView text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash before any other character yields that character; one at the very end has
        // nothing to escape and stays.
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[++i];
            plain.append(next == u'n' || next == u'N' ? QChar(u'\n') : next);
        } else {
            plain.append(text[i]);
        }
    }
    return plain;
}

// The components of a structured value (N), split at unescaped ";".
QStringList Components(QStringView text) {
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == u';') {
            parts.append(Unescape(text.mid(start, i - start)));
            start = i + 1;
        } else if (text[i] == u'\\') {
            // Steps over the escaped character, so "Lee\;Ng;Ann" splits into "Lee;Ng" and "Ann".
            // Unescaping before the split would lose that difference.
            ++i;
        }
    }
    return parts;
}

// "Family;Given;Additional;Prefix;Suffix" as "Given Family".
QString NameFromParts(QStringView text) {
    const QStringList parts = Components(text);
    QStringList words;
    // Given name first, then family name; a missing or blank part adds no stray space.
    // "Lee;Ann;;Dr.;" gives "Ann Lee".
    for (const qsizetype index : {qsizetype{1}, qsizetype{0}}) {
        if (index < parts.size()) {
            const QString word = QString(parts[index]).replace(u',', u' ').trimmed();
            if (!word.isEmpty()) {
                words.append(word);
            }
        }
    }
    return words.join(u' ');
}

// What one card has gathered; the first of each property counts.
class CardReader {
public:
    explicit CardReader(sys_days today) : today_(today) {}

    void Take(const Property& property) {
        const QByteArray& name = property.name;
        if (name == "FN" && !fullName_) {
            fullName_ = Unescape(ValueText(property));
        } else if (name == "N" && !parts_) {
            // The value goes in still escaped, since NameFromParts has to split it before
            // unescaping.
            parts_ = NameFromParts(ValueText(property));
        } else if (name == "BDAY" && !birthday_) {
            birthday_ = Unescape(ValueText(property)).trimmed();
            // Any non-empty value of the parameter sets the flag; it is read from the same
            // property as the birthday it describes.
            yearOmitted_ = !ParamValue(property, "X-APPLE-OMIT-YEAR").isEmpty();
        } else if (name.startsWith("X-PELMORA-")) {
            // 10 is the length of "X-PELMORA-"; what remains is compared with the upper-case cycle
            // names that PersonsVCard writes.
            const QByteArray cycle = name.mid(10);
            for (const model::ComponentKind kind : model::Cycles) {
                auto& result = entry_.testResults[model::ComponentIndex(kind)];
                if (cycle == storage::ComponentText(kind).toUpper().toLatin1() && !result) {
                    result = ReadTestResultText(ValueText(property));
                }
            }
        }
    }

    // A blank FN falls back on N, and with neither the name is empty. The entry is still given, so
    // the caller has to deal with a nameless one.
    ContactEntry Finish() {
        entry_.name =
            fullName_ && !fullName_->trimmed().isEmpty() ? *fullName_ : parts_.value_or(QString());
        entry_.birthdayText = birthday_.value_or(QString());
        entry_.birthday =
            birthday_ ? ReadVCardBirthday(*birthday_, yearOmitted_, today_) : Birthday{};
        return entry_;
    }

private:
    sys_days today_;
    ContactEntry entry_;
    std::optional<QString> fullName_;
    std::optional<QString> parts_;
    std::optional<QString> birthday_;
    bool yearOmitted_ = false;
};

QByteArrayView WithoutByteOrderMark(QByteArrayView bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

} // namespace

struct VCardStream::State {
    explicit State(sys_days day) : today(day) {}
    sys_days today;
    std::vector<ContactEntry> entries;
    std::optional<CardReader> card;
    // Counts the cards open around the current line. While lines are taken, card holds a reader
    // exactly when this is above zero.
    int depth = 0;
    bool atStart = true;
    // The logical line read last: a line that follows may still belong to it
    // (a folded line, a quoted-printable soft break).
    std::optional<QByteArray> pending;

    void Take(const QByteArray& line) {
        const Property property = ParseProperty(line);
        const QByteArray value = property.value.trimmed().toUpper();
        if (property.name == "BEGIN" && value == "VCARD") {
            if (depth++ == 0) {
                card.emplace(today);
            }
        } else if (property.name == "END" && value == "VCARD" && depth > 0) {
            if (--depth == 0) {
                entries.push_back(card->Finish());
                card.reset();
            }
        } else if (depth == 1) {
            card->Take(property);
        }
    }
};

VCardStream::VCardStream(sys_days today) : state_(std::make_unique<State>(today)) {}

VCardStream::~VCardStream() = default;

void VCardStream::Feed(QByteArrayView bytes) {
    if (state_->atStart && !bytes.isEmpty()) {
        bytes = WithoutByteOrderMark(bytes);
        state_->atStart = false;
    }
    std::optional<QByteArray>& pending = state_->pending;
    qsizetype start = 0;
    // Whatever is left at the end of the bytes is taken for a whole line, which is why a piece
    // must not stop in the middle of one.
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            end = bytes.size();
        }
        QByteArrayView line = bytes.sliced(start, end - start);
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        start = end + 1;
        // This test comes before the one for folding: after a soft break a leading blank is part
        // of the value, and unfolding would swallow it.
        if (pending && pending->endsWith('=') && IsQuotedPrintable(*pending)) {
            pending->chop(1);
            pending->append(line);
        } else if (StartsWithBlank(line) && pending) {
            pending->append(line.sliced(1));
        } else {
            if (pending) {
                state_->Take(*pending);
            }
            // Copied, because the line may have to outlive the caller's bytes until the next Feed.
            pending = line.toByteArray();
        }
    }
}

std::vector<ContactEntry> VCardStream::Finish() {
    // The last line is still pending here, as no later line has shown it to be complete; often it
    // is the END that closes the last card.
    if (state_->pending) {
        state_->Take(*std::exchange(state_->pending, std::nullopt));
    }
    if (state_->card) {
        state_->entries.push_back(state_->card->Finish());
        state_->card.reset();
    }
    // The entries are moved out, so this is called once, after the last Feed.
    return std::move(state_->entries);
}

std::vector<ContactEntry> ReadVCards(QByteArrayView bytes, sys_days today) {
    VCardStream stream(today);
    stream.Feed(bytes);
    return stream.Finish();
}

bool LooksLikeVCard(QByteArrayView bytes) {
    // Only the first 64 bytes are looked at, so blank lines and the BEGIN line must fit into them
    // together.
    const QByteArray start = WithoutByteOrderMark(bytes)
                                 .first(std::min<qsizetype>(WithoutByteOrderMark(bytes).size(), 64))
                                 .toByteArray()
                                 .trimmed()
                                 .toUpper();
    return start.startsWith("BEGIN:VCARD");
}

} // namespace pelmora::contacts
