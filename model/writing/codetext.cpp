#include "model/writing/codetext.h"

#include "model/records/propertylist.h"
#include "model/styles/styletable.h"
#include "model/writing/codewriter.h"

#include <cstring>
#include <utility>

namespace {

// Measures the text in a first pass so the second can write it into one allocation.
struct SizeSink
{
    std::string_view lineBreak;
    std::size_t size = 0;
    void put(std::string_view s) { size += s.size(); }
    void endLine() { size += lineBreak.size(); }
};

struct WriteSink
{
    std::string_view lineBreak;
    char* out;
    void put(std::string_view s)
    {
        if (s.empty())
            return; // a literal that a style leaves out has no data to copy
        std::memcpy(out, s.data(), s.size());
        out += s.size();
    }
    void endLine() { put(lineBreak); }
};

struct LineCountSink
{
    std::size_t lines = 0;
    void put(std::string_view) {}
    void endLine() { ++lines; }
};

// One of the table's styles, fixed when the writer is compiled.
template <std::size_t Row>
struct TableStyle
{
    static constexpr const CodeStyle& style = codestyles::codeStyleTable[Row];
    explicit TableStyle(const CodeStyle&) {}
};

// Writes with the style fixed at compile time when it is one of the table's.
template <typename Sink, typename Records>
void writeText(Sink& sink, const CodeStyle& style, const Records& properties)
{
    const bool fixed = [&]<std::size_t... Rows>(std::index_sequence<Rows...>)
    {
        const auto writeRow = [&]<std::size_t Row>() {
            if (&style != &codestyles::codeStyleTable[Row])
                return false;
            CodeWriter<Sink, TableStyle<Row>>(sink, style, properties.valueTypes())
                .text(properties);
            return true;
        };
        return (writeRow.template operator()<Rows>() || ...);
    }
    (std::make_index_sequence<codestyles::codeStyleTable.size()>());
    if (!fixed)
        CodeWriter<Sink>(sink, style, properties.valueTypes()).text(properties);
}

} // namespace

std::string generateCodeText(const TPropertyList& properties, const CodeStyle& style,
                             std::string_view lineBreak)
{
    std::string text;
    generateCodeText(properties, style, text, lineBreak);
    return text;
}

void generateCodeText(const TPropertyList& properties, const CodeStyle& style, std::string& text,
                      std::string_view lineBreak)
{
    SizeSink measure{lineBreak};
    writeText(measure, style, properties);

    // Every byte is written below; resize_and_overwrite would save the zero fill but is C++23.
    text.resize(measure.size);
    WriteSink write{lineBreak, text.data()};
    writeText(write, style, properties);
}

std::size_t subsLineCount(const TProperty& property, const CodeStyle& style)
{
    LineCountSink count;
    CodeWriter<LineCountSink>(count, style).subs(property);
    return count.lines;
}
