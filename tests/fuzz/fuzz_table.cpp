// The JSON property table reader: no crash or sanitizer report on any bytes, an error that
// points inside the text, and a table read that comes back unchanged from the JSON it writes.
// And the input as a message echoes it: UTF-8 with no control character or line break.
#include "cli/table/propertytable.h"
#include "cli/terminal/printable.h"
#include "cli/terminal/utf8.h"
#include "require.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

void checkEcho(QByteArrayView input)
{
    const QByteArray shown = printable(input);
    for (qsizetype at = 0; at < shown.size();) {
        const std::optional<Utf8Character> c = utf8CharacterAt(shown, at);
        require(c.has_value());
        require(c->value >= 0x20 && !(c->value >= 0x7F && c->value <= 0x9F) &&
                !isLineBreak(c->value));
        at += c->bytes;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkEcho(json);
    // In every style: the VBA and Gambas styles hold the names to their languages' rules.
    for (const CodeStyle& style : codeStyles()) {
        PropertyTable table;
        try {
            table = readPropertyTable(json, style);
        } catch (const TableError& error) {
            require(error.line() >= 1 && error.column() >= 1);
            require(error.line() <= json.count('\n') + json.count('\r') + 1);
            continue;
        }
        require(readPropertyTable(writePropertyTable(table), style) == table);
    }
    return 0;
}
