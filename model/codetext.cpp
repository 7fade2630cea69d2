#include "codetext.h"

#include "propertylist.h"

#include <cstring>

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

template <typename Sink>
class CodeWriter
{
public:
    explicit CodeWriter(Sink& sink) : m_sink(sink) {}

    void declaration(const TProperty& p)
    {
        put("Private ", p.APrefix, p.Description, " As ", p.AType);
        if (!p.DefaultValue.empty())
            put("=", p.DefaultValue);
        endLine();
    }

    void subs(const TProperty& p)
    {
        if (p.ARead) {
            help(p);
            line("Sub get", p.Description, " As ", p.AType);
            line("\tReturn ", p.APrefix, p.Description);
            line("End Sub");
        }
        endLine();
        if (p.AWrite) {
            help(p);
            line("Sub set", p.Description, "(value As ", p.AType, ")");
            if (p.ATest) {
                line("\tIf ", p.APrefix, p.Description, "<>value Then 'lets see if its changed");
                line("\t\t", p.APrefix, p.Description, " = value");
                line("\tEnd If");
            } else {
                line("\t", p.APrefix, p.Description, " = value");
            }
            line("End Sub");
        }
    }

private:
    void help(const TProperty& p)
    {
        for (const std::string& h : p.Help)
            line("'", h);
    }

    template <typename... Parts>
    void put(const Parts&... parts)
    {
        (m_sink.put(std::string_view(parts)), ...);
    }

    template <typename... Parts>
    void line(const Parts&... parts)
    {
        put(parts...);
        endLine();
    }

    void endLine() { m_sink.endLine(); }

    Sink& m_sink;
};

template <typename Sink>
void writeCode(Sink& sink, const TPropertyList& properties)
{
    CodeWriter<Sink> writer(sink);
    // The declarations gather at the top with the newest record first.
    for (auto it = properties.rbegin(); it != properties.rend(); ++it)
        writer.declaration(*it);
    for (const TProperty& p : properties)
        writer.subs(p);
}

} // namespace

std::string generateCodeText(const TPropertyList& properties, std::string_view lineBreak)
{
    std::string text;
    generateCodeText(properties, text, lineBreak);
    return text;
}

void generateCodeText(const TPropertyList& properties, std::string& text,
                      std::string_view lineBreak)
{
    SizeSink measure{lineBreak};
    writeCode(measure, properties);

    // Every byte is written below; resize_and_overwrite would save the zero fill but is C++23.
    text.resize(measure.size);
    WriteSink write{lineBreak, text.data()};
    writeCode(write, properties);
}

std::size_t subsLineCount(const TProperty& property)
{
    LineCountSink count;
    CodeWriter<LineCountSink>(count).subs(property);
    return count.lines;
}
