// CSV files of any bytes, with the guessed columns and with every date
// order: reading never crashes, and what it reads makes a sound preview
// whose persons export and read back unchanged.
#include "FuzzImport.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pelmora::contacts;
    if (size > 256 * 1024) {
        return 0;
    }
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const CsvTable table = ReadCsv(bytes);
    CsvColumns columns = GuessCsvColumns(table, fuzzing::Today);
    for (const DateOrder order :
         {DateOrder::YearMonthDay, DateOrder::DayMonthYear, DateOrder::MonthDayYear}) {
        columns.order = order;
        fuzzing::CheckImport(CsvEntries(table, columns, fuzzing::Today));
    }
    return 0;
}
