#pragma once

#include "contacts/BirthdayText.h"
#include "contacts/ContactEntry.h"
#include "model/Components.h"

#include <QByteArrayView>
#include <QStringList>
#include <array>
#include <chrono>
#include <vector>

namespace pelmora::contacts {

// A table read from a CSV file: the header row and the rows below it.
struct CsvTable {
    QChar separator = u',';
    QStringList header;
    std::vector<QStringList> rows;
};

// Reads a CSV file as RFC 4180 has it: fields in double quotes may hold the
// separator, line breaks and doubled quotes; lines end in CR LF, LF or CR.
// The text is UTF-8, with or without a byte order mark, else Windows-1252.
// The separator is the one of ",", ";" and tab that the header row holds most
// often outside quotes (a spreadsheet in a language whose decimal mark is a
// comma writes ";"). Empty lines are no rows. Never fails.
CsvTable ReadCsv(QByteArrayView bytes);

// Which columns hold what (-1: none).
struct CsvColumns {
    int name = -1;
    // A column whose text follows the name's after a blank: the family name
    // when the name column holds the given name.
    int familyName = -1;
    int birthday = -1;
    // An address book that writes the birthday in three columns (year,
    // month, day): used instead of birthday when all three are set.
    std::array<int, 3> birthParts{-1, -1, -1};
    DateOrder order = DateOrder::YearMonthDay;
    // Pelmora's own export: one column per cycle, by the cycle's name.
    std::array<int, model::CycleCount> testResults{-1, -1, -1, -1};
};

// Guesses the columns from the header ("Name", "Full name", "Display name";
// "First name" and "Last name"; "Birth Year", "Birth Month" and "Birth Day"
// together; anything else with "birth", "bday", "born" or "DOB"), else from the first rows (the
// first column of dates, the first column of other text that is not numbers); and the date order
// from the birthday column's first rows.
CsvColumns GuessCsvColumns(const CsvTable& table, std::chrono::sys_days today);

// The persons of the table's rows with these columns, in row order.
std::vector<ContactEntry> CsvEntries(const CsvTable& table, const CsvColumns& columns,
                                     std::chrono::sys_days today);

} // namespace pelmora::contacts
