/*
 * Turns the bytes of a CSV file into contact entries in three steps: ReadCsv decodes the text and
 * splits it into a header and rows, GuessCsvColumns works out which column holds what, and
 * CsvEntries builds an entry from each row with those columns. The steps share no state but the
 * CsvTable and CsvColumns handed from one to the next. Columns travel as plain indexes with -1 for
 * none, and Cell makes empty text of -1 or of a row that is too short, so rows may differ in
 * length.
 */
#include "contacts/CsvReader.h"

#include "contacts/TextDecoding.h"
#include "model/Cycles.h"
#include "storage/ModelText.h"

#include <algorithm>
#include <optional>

namespace pelmora::contacts {
namespace {

using namespace std::chrono;

// How many of the first rows the guesses look at.
constexpr std::size_t SampleRows = 50;

// Counts the candidates up to the first line break outside quotes. A doubled quote flips the state
// twice and so changes nothing. On a tie the comma wins over both others, and ";" wins over tab:
// one comma and one ";" give a comma.
QChar GuessSeparator(QStringView text) {
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && (c == u'\n' || c == u'\r')) {
            break;
        } else if (!quoted) {
            commas += c == u',' ? 1 : 0;
            semicolons += c == u';' ? 1 : 0;
            tabs += c == u'\t' ? 1 : 0;
        }
    }
    if (semicolons > commas && semicolons >= tabs) {
        return u';';
    }
    if (tabs > commas && tabs > semicolons) {
        return u'\t';
    }
    return u',';
}

// Walks the text once, with quoted telling whether separators and line breaks are data or
// structure. Text after a closing quote is added to the same field.
std::vector<QStringList> ParseRows(QStringView text, QChar separator) {
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool wasQuoted = false; // the field began with a quote
    const auto endField = [&] {
        row.append(field);
        field.clear();
        wasQuoted = false;
    };
    const auto endRow = [&] {
        endField();
        // An empty line arrives here as one empty field and is dropped. A line holding just a
        // separator has two empty fields and is kept as a row.
        if (row.size() > 1 || !row.front().isEmpty()) {
            rows.push_back(row);
        }
        row.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != u'"') {
                // Line breaks in quotes go into the field as they are, so one row can span several
                // lines.
                field.append(c);
            } else if (i + 1 < text.size() && text[i + 1] == u'"') {
                field.append(c);
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == u'"' && field.isEmpty() && !wasQuoted) {
            quoted = true;
            wasQuoted = true;
        } else if (c == separator) {
            endField();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
            endRow();
        } else {
            field.append(c);
        }
    }
    // The last line may lack a line break. For "a," the row holds "a" and the field is empty, yet
    // endRow still has to add the empty second field. An unclosed quote ends here too, with the
    // rest of the text in its field.
    if (!field.isEmpty() || !row.isEmpty() || wasQuoted) {
        endRow();
    }
    return rows;
}

QString Cell(const QStringList& row, int column) {
    return column >= 0 && column < row.size() ? row[column] : QString();
}

// The header as letters only, lower case: "First Name" and "first_name" are
// both "firstname".
QString Letters(const QString& header) {
    QString letters;
    for (const QChar c : header) {
        if (c.isLetter()) {
            letters.append(c.toLower());
        }
    }
    return letters;
}

// The leftmost matching column wins, whatever the order of the names. The names must be lower-case
// letters without blanks, because they are compared with what Letters returns.
int FindHeader(const QStringList& header, std::initializer_list<const char16_t*> names) {
    for (int column = 0; column < header.size(); ++column) {
        const QString letters = Letters(header[column]);
        for (const char16_t* name : names) {
            if (letters == QStringView(name)) {
                return column;
            }
        }
    }
    return -1;
}

int FindBirthdayHeader(const QStringList& header) {
    for (int column = 0; column < header.size(); ++column) {
        const QString letters = Letters(header[column]);
        // "Date of birth" becomes "dateofbirth" and matches by its part. The short words "born"
        // and "dob" must be the whole header, or longer words that contain them would match.
        if (letters.contains(u"birth") || letters.contains(u"bday") || letters == u"born" ||
            letters == u"dob") {
            return column;
        }
    }
    return -1;
}

QStringList Samples(const CsvTable& table, int column) {
    QStringList samples;
    // The limit counts rows, not filled cells: a column with blanks among the first 50 rows gives
    // fewer samples, perhaps none.
    for (std::size_t row = 0; row < table.rows.size() && row < SampleRows; ++row) {
        const QString cell = Cell(table.rows[row], column).trimmed();
        if (!cell.isEmpty()) {
            samples.append(cell);
        }
    }
    return samples;
}

// How many of the samples read as a date in their best order.
int DateCount(const QStringList& samples, sys_days today) {
    const DateOrder order = GuessDateOrder(samples, today);
    return static_cast<int>(std::count_if(samples.begin(), samples.end(), [&](const QString& s) {
        // Only whole dates count here; a day and month without a year has the problem NoYear.
        return ReadTableBirthday(s, order, today).problem == BirthdayProblem::None;
    }));
}

// "yyyy-mm-dd" of three columns; "--mm-dd" without a year, empty when all
// three are empty.
QString JoinedBirthday(const QStringList& row, const std::array<int, 3>& parts) {
    const QString year = Cell(row, parts[0]).trimmed();
    const QString month = Cell(row, parts[1]).trimmed();
    const QString day = Cell(row, parts[2]).trimmed();
    if (year.isEmpty() && month.isEmpty() && day.isEmpty()) {
        return {};
    }
    // With no year, the "-" in its place and the one after it make "--04-12". A missing month
    // gives "1985--12", which is not empty and so still reaches the date reader as text.
    return (year.isEmpty() ? QStringLiteral("-") : year) + u'-' + month + u'-' + day;
}

} // namespace

CsvTable ReadCsv(QByteArrayView bytes) {
    const QString text = DecodeFileText(bytes);
    CsvTable table;
    table.separator = GuessSeparator(text);
    table.rows = ParseRows(text, table.separator);
    // A file without rows leaves the header empty, and the guesses, which walk the header, then
    // find no column.
    if (!table.rows.empty()) {
        table.header = table.rows.front();
        table.rows.erase(table.rows.begin());
    }
    return table;
}

CsvColumns GuessCsvColumns(const CsvTable& table, sys_days today) {
    CsvColumns columns;
    const QStringList& header = table.header;
    columns.name = FindHeader(header, {u"name", u"fullname", u"displayname", u"formattedname",
                                       u"fn", u"contactname", u"contact"});
    // A family name is looked for only beside a given name; a full name column needs nothing
    // added.
    if (columns.name < 0) {
        columns.name = FindHeader(header, {u"firstname", u"givenname", u"given", u"forename"});
        if (columns.name >= 0) {
            columns.familyName =
                FindHeader(header, {u"lastname", u"familyname", u"surname", u"family"});
        }
    }
    // "Birth Day" and "Birthday" both shorten to "birthday". The column is a day of the month only
    // when year and month columns exist as well; otherwise the parts are cleared and it can be
    // found as a whole date.
    columns.birthParts = {FindHeader(header, {u"birthyear"}), FindHeader(header, {u"birthmonth"}),
                          FindHeader(header, {u"birthday", u"birthdayofmonth"})};
    const bool inParts = std::count(columns.birthParts.begin(), columns.birthParts.end(), -1) == 0;
    if (!inParts) {
        columns.birthParts = {-1, -1, -1};
        columns.birthday = FindBirthdayHeader(header);
    }
    // Without telling headers: the first column of dates, and the first
    // column of other text that is not numbers.
    for (int column = 0; column < header.size(); ++column) {
        const QStringList samples = Samples(table, column);
        if (samples.isEmpty()) {
            continue;
        }
        // More than half of the samples must be dates: 26 of 50 are enough (52 > 50), 25 are not.
        const bool dates = qsizetype{DateCount(samples, today)} * 2 > samples.size();
        const bool numbers = std::all_of(samples.begin(), samples.end(), [](const QString& s) {
            bool ok = false;
            s.toDouble(&ok);
            return ok;
        });
        if (dates && columns.birthday < 0 && !inParts) {
            columns.birthday = column;
        } else if (!dates && !numbers && columns.name < 0) {
            columns.name = column;
        }
    }
    if (columns.birthday >= 0) {
        // This has to wait until the loop above has settled the birthday column. With a birthday
        // in three parts the order is not needed and keeps its default.
        columns.order = GuessDateOrder(Samples(table, columns.birthday), today);
    }
    for (const model::ComponentKind cycle : model::Cycles) {
        const QString name = storage::ComponentText(cycle);
        for (int column = 0; column < header.size(); ++column) {
            if (header[column].trimmed().compare(name, Qt::CaseInsensitive) == 0) {
                columns.testResults[model::ComponentIndex(cycle)] = column;
                break;
            }
        }
    }
    return columns;
}

std::vector<ContactEntry> CsvEntries(const CsvTable& table, const CsvColumns& columns,
                                     sys_days today) {
    std::vector<ContactEntry> entries;
    entries.reserve(table.rows.size());
    const bool inParts = std::count(columns.birthParts.begin(), columns.birthParts.end(), -1) == 0;
    for (const QStringList& row : table.rows) {
        ContactEntry entry;
        entry.name = Cell(row, columns.name);
        const QString family = Cell(row, columns.familyName).trimmed();
        if (!family.isEmpty()) {
            // An empty given name leaves a blank before the family name, which ImportPreview
            // trims.
            entry.name = entry.name.trimmed() + u' ' + family;
        }
        if (inParts) {
            entry.birthdayText = JoinedBirthday(row, columns.birthParts);
            // JoinedBirthday writes the year first, so the guessed order of the table must not be
            // used here.
            entry.birthday = ReadTableBirthday(entry.birthdayText, DateOrder::YearMonthDay, today);
        } else {
            entry.birthdayText = Cell(row, columns.birthday).trimmed();
            entry.birthday = ReadTableBirthday(entry.birthdayText, columns.order, today);
        }
        for (std::size_t cycle = 0; cycle < entry.testResults.size(); ++cycle) {
            // A cycle without a column keeps its initial value. With a column, an empty cell or a
            // number such as 101 gives no result.
            if (columns.testResults[cycle] >= 0) {
                entry.testResults[cycle] =
                    ReadTestResultText(Cell(row, columns.testResults[cycle]));
            }
        }
        entries.push_back(entry);
    }
    return entries;
}

} // namespace pelmora::contacts
