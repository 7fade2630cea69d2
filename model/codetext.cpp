#include "codetext.h"

#include "propertylist.h"
#include "readers.h"

#include <algorithm>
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
        if (s.empty())
            return; // a literal that a style leaves out has no data to copy
        std::memcpy(out, s.data(), s.size());
        out += s.size();
    }
    void endLine() { put(lineBreak); }
};

// Compares what the writer writes with the lines of a text as it goes, without building it.
struct CompareSink
{
    const std::vector<CodeLine>& lines;
    std::size_t line = 0;
    std::size_t at = 0; // in the current line
    bool same = true;

    void put(std::string_view s)
    {
        if (!same || s.empty())
            return;
        const std::string_view text = line < lines.size() ? lines[line].text : std::string_view();
        same = line < lines.size() && text.substr(at).starts_with(s);
        at += s.size();
    }
    void endLine()
    {
        if (!same)
            return;
        same = line < lines.size() && at == lines[line].text.size();
        ++line;
        at = 0;
    }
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
    CodeWriter(Sink& sink, const CodeStyle& style)
        : m_sink(sink), m_style(style), m_l(style.literals), m_indent(style.indent)
    {
    }

    template <typename Records>
    void text(const Records& properties)
    {
        if (properties.begin() == properties.end())
            return;
        switch (m_style.layout) {
        case CodeLayout::SubsAfterDeclarations:
            // The declarations gather at the top with the newest record first.
            for (auto it = properties.rbegin(); it != properties.rend(); ++it)
                declaration(*it, true);
            break;
        case CodeLayout::PropertyProcedures:
            for (const TProperty& p : properties)
                declaration(p, false);
            endLine();
            initializer(properties);
            break;
        case CodeLayout::PropertyFunctions:
            for (const TProperty& p : properties)
                propertyLine(p);
            endLine();
            for (const TProperty& p : properties)
                declaration(p, true);
            endLine();
            break;
        }
        for (const TProperty& p : properties)
            subs(p);
    }

    void subs(const TProperty& p)
    {
        const bool object = isObjectType(m_style, p.AType);
        const bool separated = m_style.layout == CodeLayout::SubsAfterDeclarations;
        if (p.ARead)
            getter(p, object);
        if (separated || p.ARead)
            endLine();
        if (p.AWrite) {
            setter(p, object);
            if (!separated)
                endLine();
        }
    }

private:
    void declaration(const TProperty& p, bool withDefault)
    {
        put(m_l.declaration, p.APrefix, p.Description, m_l.as, p.AType);
        if (withDefault && !p.DefaultValue.empty())
            put(m_l.defaultMark, p.DefaultValue);
        endLine();
    }

    // The Sub that sets the defaults, when a record has one.
    template <typename Records>
    void initializer(const Records& properties)
    {
        if (std::none_of(properties.begin(), properties.end(),
                         [](const TProperty& p) { return !p.DefaultValue.empty(); }))
            return;
        line(m_l.initializer);
        for (const TProperty& p : properties) {
            if (!p.DefaultValue.empty())
                line(m_indent, set(p), p.APrefix, p.Description, m_l.defaultMark, p.DefaultValue);
        }
        line(m_l.endInitializer);
        endLine();
    }

    void propertyLine(const TProperty& p)
    {
        if (!p.ARead && !p.AWrite)
            return;
        help(p);
        line(p.ARead ? (p.AWrite ? m_l.property : m_l.readProperty) : m_l.writeProperty,
             p.Description, m_l.as, p.AType);
    }

    void getter(const TProperty& p, bool object)
    {
        if (m_style.layout != CodeLayout::PropertyFunctions)
            help(p);
        line(m_l.getterHead, p.Description, m_l.getterType, p.AType);
        if (m_style.layout == CodeLayout::PropertyProcedures)
            line(m_indent, object ? m_l.objectSet : "", p.Description, m_l.returned, p.APrefix,
                 p.Description);
        else
            line(m_indent, m_l.returned, p.APrefix, p.Description);
        line(m_l.endGetter);
    }

    void setter(const TProperty& p, bool object)
    {
        if (m_style.layout != CodeLayout::PropertyFunctions)
            help(p);
        line(object ? m_l.objectSetterHead : m_l.setterHead, p.Description, m_l.setterType, p.AType,
             m_l.setterEnd);
        if (p.ATest) {
            line(m_indent, object ? m_l.objectTestHead : m_l.testHead, p.APrefix, p.Description,
                 object ? m_l.objectTestTail : m_l.testTail);
            line(m_indent, m_indent, set(object), p.APrefix, p.Description, m_l.assignment);
            line(m_indent, m_l.endIf);
        } else {
            line(m_indent, set(object), p.APrefix, p.Description, m_l.assignment);
        }
        line(m_l.endSetter);
    }

    std::string_view set(bool object) const { return object ? m_l.objectSet : std::string_view(); }
    std::string_view set(const TProperty& p) const { return set(isObjectType(m_style, p.AType)); }

    void help(const TProperty& p)
    {
        for (const std::string& h : p.Help) {
            if (h.empty())
                line(m_l.emptyHelp);
            else
                line(m_l.help, h);
        }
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
    const CodeStyle& m_style;
    const CodeLiterals& m_l;
    std::string_view m_indent;
};

} // namespace

std::string generateCodeText(const TPropertyList& properties, std::string_view lineBreak)
{
    return generateCodeText(properties, defaultCodeStyle(), lineBreak);
}

std::string generateCodeText(const TPropertyList& properties, const CodeStyle& style)
{
    return generateCodeText(properties, style, style.lineBreak);
}

std::string generateCodeText(const TPropertyList& properties, const CodeStyle& style,
                             std::string_view lineBreak)
{
    std::string text;
    generateCodeText(properties, style, text, lineBreak);
    return text;
}

void generateCodeText(const TPropertyList& properties, std::string& text,
                      std::string_view lineBreak)
{
    generateCodeText(properties, defaultCodeStyle(), text, lineBreak);
}

void generateCodeText(const TPropertyList& properties, const CodeStyle& style, std::string& text,
                      std::string_view lineBreak)
{
    SizeSink measure{lineBreak};
    CodeWriter<SizeSink>(measure, style).text(properties);

    // Every byte is written below; resize_and_overwrite would save the zero fill but is C++23.
    text.resize(measure.size);
    WriteSink write{lineBreak, text.data()};
    CodeWriter<WriteSink>(write, style).text(properties);
}

std::size_t subsLineCount(const TProperty& property, const CodeStyle& style)
{
    LineCountSink count;
    CodeWriter<LineCountSink>(count, style).subs(property);
    return count.lines;
}

bool readers::writesLines(const std::vector<TProperty>& properties, const CodeStyle& style,
                          const std::vector<CodeLine>& lines)
{
    CompareSink compare{lines};
    CodeWriter<CompareSink>(compare, style).text(properties);
    return compare.same && compare.line == lines.size();
}
