#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace pelmora::storage {

// Thrown by IniDocument when asked to store a section, key or value that the
// INI syntax cannot hold so that it reads back the same; ProfileFile turns it
// into "Unable to write to <path>".
class IniSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The parsed contents of one INI file, line by line, so that a rewrite keeps
// every line it does not change (comments, garbage, duplicate keys) as it was.
// Values are kept in their stored form (blanks around them removed, quotes
// still on); ProfileFile strips the quotes when reading text.
class IniDocument {
public:
    // Never fails: UTF-8, or Windows-1252 when the bytes are not valid UTF-8;
    // LF or CR LF; a UTF-8 byte order mark is skipped.
    static IniDocument Parse(const QByteArray& bytes);
    // UTF-8 with CR LF after every line.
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
    // Removes every section of that name with all its lines; false when there
    // was none.
    bool EraseSection(const QString& section);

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
        QString line;   // the line as it stands in the file (without line end)
        QString key;    // empty for a line that is not an entry
        QString folded; // case-folded key
        QString value;  // stored value of an entry
    };
    struct Section {
        QString header; // the section's line as it stands in the file
        QString name;
        QString folded;
        std::vector<Item> items;
    };

    const Section* FindSection(const QString& folded) const;
    void Reindex();

    std::vector<QString> preamble_; // lines before the first section
    std::vector<Section> sections_;
    QHash<QString, int> firstSection_; // folded name -> index of its first section
};

} // namespace pelmora::storage
