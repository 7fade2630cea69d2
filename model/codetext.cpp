#include "codetext.h"

#include "codestyletable.h"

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

// Where the writer takes its style from: one of the table's, fixed when it is compiled, so that
// every literal's length is a constant and each copy a few moves; or any description given.
template <CodeStyleId Id>
struct FixedStyle
{
    static constexpr const CodeStyle& style =
        codestyles::codeStyleTable[static_cast<std::size_t>(Id)];
    explicit FixedStyle(const CodeStyle&) {}
};

struct GivenStyle
{
    const CodeStyle& style;
};

template <typename Sink, typename Style = GivenStyle>
class CodeWriter
{
public:
    CodeWriter(Sink& sink, const CodeStyle& style) : m_sink(sink), m_from{style} {}

    template <typename Records>
    void text(const Records& properties)
    {
        if (properties.begin() == properties.end())
            return;
        switch (style().layout) {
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
        const bool object = isObjectType(style(), p.AType);
        const bool separated = style().layout == CodeLayout::SubsAfterDeclarations;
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
        put(literals().declaration, p.APrefix, p.Description, literals().as, p.AType);
        if (withDefault && !p.DefaultValue.empty())
            put(literals().defaultMark, p.DefaultValue);
        endLine();
    }

    // The Sub that sets the defaults, when a record has one.
    template <typename Records>
    void initializer(const Records& properties)
    {
        if (std::none_of(properties.begin(), properties.end(),
                         [](const TProperty& p) { return !p.DefaultValue.empty(); }))
            return;
        line(literals().initializer);
        for (const TProperty& p : properties) {
            if (!p.DefaultValue.empty())
                line(style().indent, set(p), p.APrefix, p.Description, literals().defaultMark,
                     p.DefaultValue);
        }
        line(literals().endInitializer);
        endLine();
    }

    void propertyLine(const TProperty& p)
    {
        if (!p.ARead && !p.AWrite)
            return;
        help(p);
        line(p.ARead ? (p.AWrite ? literals().property : literals().readProperty)
                     : literals().writeProperty,
             p.Description, literals().as, p.AType);
    }

    void getter(const TProperty& p, bool object)
    {
        if (style().layout != CodeLayout::PropertyFunctions)
            help(p);
        line(literals().getterHead, p.Description, literals().getterType, p.AType);
        if (style().layout == CodeLayout::PropertyProcedures)
            line(style().indent, object ? literals().objectSet : "", p.Description,
                 literals().returned, p.APrefix, p.Description);
        else
            line(style().indent, literals().returned, p.APrefix, p.Description);
        line(literals().endGetter);
    }

    void setter(const TProperty& p, bool object)
    {
        if (style().layout != CodeLayout::PropertyFunctions)
            help(p);
        line(object ? literals().objectSetterHead : literals().setterHead, p.Description,
             literals().setterType, p.AType, literals().setterEnd);
        if (p.ATest) {
            line(style().indent, object ? literals().objectTestHead : literals().testHead,
                 p.APrefix, p.Description,
                 object ? literals().objectTestTail : literals().testTail);
            line(style().indent, style().indent, set(object), p.APrefix, p.Description,
                 literals().assignment);
            line(style().indent, literals().endIf);
        } else {
            line(style().indent, set(object), p.APrefix, p.Description, literals().assignment);
        }
        line(literals().endSetter);
    }

    std::string_view set(bool object) const
    {
        return object ? literals().objectSet : std::string_view();
    }
    std::string_view set(const TProperty& p) const { return set(isObjectType(style(), p.AType)); }

    void help(const TProperty& p)
    {
        for (const std::string& h : p.Help) {
            if (h.empty())
                line(literals().emptyHelp);
            else
                line(literals().help, h);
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

    const CodeStyle& style() const { return m_from.style; }
    const CodeLiterals& literals() const { return m_from.style.literals; }

    Sink& m_sink;
    Style m_from;
};

// Writes with the style fixed at compile time when it is one of the table's.
template <typename Sink, typename Records>
void writeText(Sink& sink, const CodeStyle& style, const Records& properties)
{
    const auto fixed = [&]<CodeStyleId Id>() {
        if (&style != &codestyles::codeStyleTable[static_cast<std::size_t>(Id)])
            return false;
        CodeWriter<Sink, FixedStyle<Id>>(sink, style).text(properties);
        return true;
    };
    if (!fixed.template operator()<CodeStyleId::SubGetSet>() &&
        !fixed.template operator()<CodeStyleId::Vba>() &&
        !fixed.template operator()<CodeStyleId::Gambas>())
        CodeWriter<Sink>(sink, style).text(properties);
}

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

bool readers::writesLines(const std::vector<TProperty>& properties, const CodeStyle& style,
                          const std::vector<CodeLine>& lines)
{
    CompareSink compare{lines};
    CodeWriter<CompareSink>(compare, style).text(properties);
    return compare.same && compare.line == lines.size();
}
