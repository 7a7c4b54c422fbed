#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

// The INI document as it stood while it kept every line as decoded strings:
// the oracle that the fuzzer and the parity test hold the document of
// src/storage against. Not part of the program.
namespace pelmora::legacy {

// Thrown by IniDocument when asked to store a section, key or value that the
// INI syntax cannot hold so that it reads back the same; ProfileFile turns it
// into "Unable to write to <path>".
class IniSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The parsed contents of one INI file, line by line, so that a rewrite keeps
// every line it does not change (comments, garbage, duplicate keys, lines in
// another encoding) byte for byte. Values are kept in their stored form
// (blanks around them removed, quotes still on); ProfileFile strips the
// quotes when reading text.
//
// Of several sections whose names differ only in letter case, the first is
// the one read and the one every operation here acts on; the later ones are
// shadowed and kept as they stand.
class LegacyIniDocument {
public:
    // Never fails. Each line is read as UTF-8 when it is valid UTF-8 and as
    // Windows-1252 otherwise, so one foreign line does not spoil the others;
    // LF or CR LF; byte order marks at the start are skipped.
    static LegacyIniDocument Parse(const QByteArray& bytes);
    // Every line with CR LF after it: lines read and not changed as they
    // were read, the others in UTF-8.
    QByteArray Serialize() const;

    // The stored value of the first such key in the first such section, or
    // nullptr. Names compare without regard to case.
    const QString* FindValue(const QString& section, const QString& key) const;
    bool HasSection(const QString& section) const;
    QStringList SectionNames() const;
    QStringList SectionKeys(const QString& section) const;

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
    void RestoreSection(const LegacyIniDocument& from, const QString& section);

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

private:
    struct Item {
        QByteArray raw;       // the line's bytes as read (without line end)
        bool changed = false; // when true, the line is written from `line`
        QString line;         // the line as it stands in the file (without line end)
        QString key;          // empty for a line that is not an entry
        QString folded;       // case-folded key
        QString value;        // stored value of an entry
    };
    struct Section {
        Item header; // the section's line as it stands in the file
        QString name;
        QString folded;
        std::vector<Item> items;
    };

    const Section* FindSection(const QString& folded) const;
    Section* FindSection(const QString& folded);
    // Indices of the entry items that count: the first of each key.
    static std::vector<size_t> FirstEntries(const Section& section);
    void Reindex();

    std::vector<Item> preamble_; // lines before the first section
    std::vector<Section> sections_;
    QHash<QString, int> firstSection_; // folded name -> index of its first section
};

} // namespace pelmora::legacy
