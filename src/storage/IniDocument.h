#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace pelmora::storage {

// Thrown by IniDocument when asked to store a section, key or value that the
// INI syntax cannot hold so that it reads back the same; ProfileFile turns it
// into CannotStoreMessage, naming the text refused.
class IniSyntaxError : public std::runtime_error {
public:
    explicit IniSyntaxError(const QString& refused)
        : std::runtime_error(QStringLiteral("'%1' cannot be stored").arg(refused).toStdString()),
          refused_(refused) {}

    const QString& Refused() const { return refused_; }

private:
    QString refused_;
};

// The parsed contents of one INI file, line by line, so that a rewrite keeps
// every line it does not change (comments, garbage, duplicate keys, lines in
// another encoding) byte for byte. Values are kept in their stored form
// (blanks around them removed, quotes still on); ProfileFile strips the
// quotes when reading text.
//
// The document holds the file's bytes once and each line as a place in them;
// a line is decoded only when a read asks for it, so a file of a hundred
// thousand persons costs little more than its own size. A changed line's
// bytes are added after the others. Copies share the bytes until one of them
// changes.
//
// Of several sections whose names differ only in letter case, the first is
// the one read and the one every operation here acts on; the later ones are
// shadowed and kept as they stand.
class IniDocument {
public:
    // Never fails. Each line is read as UTF-8 when it is valid UTF-8 and as
    // Windows-1252 otherwise, so one foreign line does not spoil the others;
    // LF or CR LF; byte order marks at the start are skipped.
    static IniDocument Parse(const QByteArray& bytes);
    // A document of only the first section of each of the names (case-folded)
    // that a file holds, each with every line it has there: what Parse of the
    // whole file gives for those sections, found without parsing the other
    // lines. The file is fed in pieces of whole lines (the last piece may end
    // without a line end), so that it need not be held whole; once Done(),
    // the rest of the file cannot change what Take() gives.
    class SectionPicker {
    public:
        explicit SectionPicker(QStringList foldedNames);
        void Feed(QByteArrayView lines);
        bool Done() const { return wanted_ == 0 && !open_; }
        IniDocument Take();

    private:
        void Match(QByteArrayView line, QByteArrayView name, qsizetype& open, qsizetype lineStart);

        QStringList names_;
        std::vector<bool> found_;
        qsizetype wanted_ = 0;
        bool atStart_ = true;
        bool open_ = false; // the last piece ended inside a section picked
        QByteArray picked_;
    };
    // Every line with CR LF after it: lines read and not changed as they
    // were read, the others in UTF-8.
    QByteArray Serialize() const;
    // Serialize(); from then on the document takes its lines from the bytes
    // returned, as if it had read them, so the space of earlier changes goes.
    QByteArray SerializeAndKeep();

    // The stored value of the first such key in the first such section, or
    // nullptr. Names compare without regard to case. The text is decoded on
    // request and kept until the document next changes; StoredValue does
    // without keeping it.
    const QString* FindValue(const QString& section, const QString& key) const;
    // What FindValue points to, as a value; nullopt where it gives nullptr.
    std::optional<QString> StoredValue(const QString& section, const QString& key) const;
    // StoredValue of several keys in each of the sections, in their order,
    // one list for each key (fallbacks: one for each key, where there is
    // none); each section is looked up once for all of them.
    std::vector<QStringList> StoredValues(const QStringList& sections, const QStringList& keys,
                                          const QStringList& fallbacks) const;
    // StoredValues of the sections that are read (ReadSectionNames), in file
    // order: one pass through the file, without a look-up by name.
    std::vector<QStringList> ReadSectionValues(const QStringList& keys,
                                               const QStringList& fallbacks) const;
    bool HasSection(const QString& section) const;
    // The name of the first section of that name as its header spells it.
    std::optional<QString> StoredSectionName(const QString& section) const;
    QStringList SectionNames() const;
    // The names of the sections that are read: of sections whose names differ
    // only in letter case the first, in file order.
    QStringList ReadSectionNames() const;
    QStringList SectionKeys(const QString& section) const;
    // The first section of that name as stored, to tell whether it has
    // changed: its name as its header spells it, and its header and every
    // line in it that is not blank, each as stored (a line end after each).
    // Blank lines are left out, as writes to other sections may add or drop
    // them at its end. nullopt when there is no such section.
    struct StoredSection {
        QString name;
        QByteArray lines;
    };
    std::optional<StoredSection> FindStoredSection(const QString& section) const;

    // Sets the value (already in stored form, see EncodeValue) of the key:
    // replaces the first existing entry in place, else appends the key to the
    // first such section, else appends a new section. Throws IniSyntaxError
    // for a section, key or value the syntax cannot hold.
    void SetStoredValue(const QString& section, const QString& key, const QString& storedValue);
    // SetStoredValue(section, key, EncodeValue(text)).
    void SetText(const QString& section, const QString& key, const QString& text);
    // Removes the first section of that name with all its lines; false when
    // there was none. A shadowed section of the same name stays (and is the
    // one read from then on).
    bool EraseSection(const QString& section);
    // Moves the first section of the former name, with every line it holds,
    // to the end of the file under the new name; the part of its header line
    // after the closing bracket stays. Later sections of the new name (other
    // than the moved one) follow it, so that the moved one is the one read.
    // False when there is no such section. Throws IniSyntaxError for a name
    // the syntax cannot hold.
    bool MoveSection(const QString& formerName, const QString& newName);
    // In the first section of that name: removes the first entry of each key
    // for which drop(key, storedValue) is true. Other lines stay.
    void RemoveEntries(const QString& section,
                       const std::function<bool(const QString&, const QString&)>& drop);
    // In the first section of that name: gives the first entry of each key the
    // keys "0", "1", ... in file order, keeping their values and other lines.
    void RenumberEntries(const QString& section);

    // In the first section of that name: puts the comment line "; <note>" in
    // the place of the first entry of the key. False when there is no such
    // entry. The note must not hold a line break.
    bool ReplaceEntryWithNote(const QString& section, const QString& key, const QString& note);
    // Makes the first section of that name hold exactly the lines it holds in
    // from (the section as it was before a change): undoes a change of one
    // section without touching the others. Nothing changes when from has no
    // such section; a section missing here is added at the end.
    void RestoreSection(const IniDocument& from, const QString& section);

    // What a section name or key must look like to read back unchanged.
    static bool CanHoldSection(const QString& name);
    static bool CanHoldKey(const QString& key);
    // A text value can be stored unless it holds a line break or NUL.
    static bool CanHoldValue(const QString& text);
    // The stored form of a text: the text itself, or the text inside double
    // quotes when reading would otherwise change it (enclosing quotes, blanks
    // at either end).
    static QString EncodeValue(const QString& text);
    // The text of a stored value: without one pair of enclosing quotes.
    static QString DecodeValue(const QString& storedValue);
    // DecodeValue in the place of the stored value (no copy of a value
    // without quotes).
    static void DecodeInPlace(QString& storedValue);

private:
    // A line as a place in bytes_ (without its line end).
    struct Line {
        quint32 start = 0;
        quint32 size = 0;
    };
    // One place of the hash index of sections: 1 + the section's number (0
    // for a free place), and the hash of its case-folded name.
    struct Slot {
        quint32 section = 0;
        quint32 hash = 0;
    };

    QByteArrayView Bytes(Line line) const {
        return QByteArrayView(bytes_).sliced(line.start, line.size);
    }
    QByteArrayView LineBytes(size_t index) const { return Bytes(lines_[index]); }
    // The lines of section number s: [first, end).
    size_t FirstLineOf(size_t s) const { return sections_[s] + 1; }
    size_t EndOf(size_t s) const {
        return s + 1 < sections_.size() ? sections_[s + 1] : lines_.size();
    }
    // The number of the first section of the case-folded name, or -1.
    qsizetype FindSection(QStringView folded) const;
    class KeyScan;
    // The line of the first entry of the case-folded key in section s, or -1.
    qsizetype FindEntry(size_t s, const QString& folded) const;
    // Indices of the entry lines that count in section s: the first of each key.
    std::vector<size_t> FirstEntries(size_t s) const;
    // A line of new bytes (UTF-8 of the text).
    Line AddLine(const QString& text);
    void InsertLines(size_t at, const std::vector<Line>& lines, size_t section);
    void EraseLines(size_t first, size_t end, size_t section);
    void Changed() { decoded_.clear(); }
    // The index anew from every section, or with one section added at the end.
    void Reindex();
    void IndexLast();

    QByteArray bytes_;              // the file's bytes, then the bytes of changed lines
    std::vector<Line> lines_;       // every line in file order
    std::vector<quint32> sections_; // the index in lines_ of each section's header line
    std::vector<Slot> slots_;       // the first section of each name, by name
    size_t indexed_ = 0;            // sections looked at for slots_
    std::vector<bool> read_;        // by section: in slots_ (the first of its name)
    // What FindValue returned, by line, until the next change.
    mutable std::unordered_map<size_t, QString> decoded_;
};

} // namespace pelmora::storage
