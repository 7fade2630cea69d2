#include "model/reading/propertyreaderstate.h"

#include "model/reading/doccomments.h"
#include "model/reading/helplines.h"
#include "model/writing/codewriter.h"

// A record's help: the comment block above its first member, or a VB.NET documentation
// comment's summary.

namespace propertyreading {

std::vector<std::string> PropertyReader::helpOf(const Candidate& c, TProperty& p) const
{
    // VB.NET: a documentation comment's summary.
    if (isVbNet() && c.property) {
        DocComment doc = readDocComment(c.property->comments.of(m_module.text));
        if (doc.isDoc)
            return std::move(doc.help);
    }
    const std::vector<const Member*> members =
        c.property ? std::vector<const Member*>{c.property} : proceduresInTextOrder(c);
    for (const Member* m : members) {
        const std::string_view block = m->comments.of(m_module.text);
        std::vector<std::string> help = helpLines(block, m_style);
        std::vector<std::string> withCode = helpLines(block, m_style, true);
        if (withCode.empty())
            continue;
        if (help != withCode) {
            p.Help = withCode;
            if (writtenByTheWriter(c, members, p))
                return withCode;
        }
        return help;
    }
    return {};
}

bool PropertyReader::writtenByTheWriter(const Candidate& c,
                                        const std::vector<const Member*>& members,
                                        const TProperty& p) const
{
    struct TextSink
    {
        std::string text;
        std::string_view lineBreak;
        void put(std::string_view s) { text += s; }
        void endLine() { text += lineBreak; }
    };
    const Member& first = *members.front();
    const Member& last = *members.back();
    std::string_view lineBreak = "\n";
    for (std::size_t k = first.firstToken; k < last.endToken; ++k) {
        if (m_module.tokens[k].kind == TokenKind::LineBreak) {
            lineBreak = m_module.tokens[k].text(m_module.text);
            break;
        }
    }
    TextSink sink{{}, lineBreak};
    CodeWriter<TextSink> writer(sink, m_style, m_out.valueTypes);
    if (c.property && m_style.hasPropertyLines())
        writer.propertyLine(p);
    else
        writer.subs(p);
    // The empty lines around them belong to no member; a copy may have lost those at its end.
    const auto withoutBreaks = [&](std::string_view t) {
        while (t.starts_with(lineBreak))
            t.remove_prefix(lineBreak.size());
        while (t.ends_with(lineBreak))
            t.remove_suffix(lineBreak.size());
        return t;
    };
    return withoutBreaks(m_module.text.substr(
               first.span.begin, last.span.end - first.span.begin)) == withoutBreaks(sink.text);
}

} // namespace propertyreading
