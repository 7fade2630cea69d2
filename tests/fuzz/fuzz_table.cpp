// The JSON property table reader: no crash or sanitizer report on any bytes, an error that
// points inside the text, and a table read that comes back unchanged from the JSON it writes.
#include "propertytable.h"
#include "require.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::vector<TProperty> table;
    try {
        table = readPropertyTable(json);
    } catch (const TableError& error) {
        require(error.line() >= 1 && error.column() >= 1);
        require(error.line() <= json.count('\n') + json.count('\r') + 1);
        return 0;
    }
    require(readPropertyTable(writePropertyTable(table)) == table);
    return 0;
}
